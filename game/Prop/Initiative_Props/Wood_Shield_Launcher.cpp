/*
 * Builds the wooden shield on the parts build_into lays down, giving it its own picture and
 * hanging a temperature node under it. Heat and cold calls look that child up by name each time
 * and pass the value on; the hit sound is played through a child found the same way.
 */
#include "game/Prop/Initiative_Props/Wood_Shield_Launcher.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Temperature_System.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Shield_Launcher)

void Wood_Shield_Launcher::bind(ClassInfo& c) {
    c.method("increase_temperature", &Wood_Shield_Launcher::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Wood_Shield_Launcher::reduce_temperature, CALL_SCRIPT);
}

Node* Wood_Shield_Launcher::build() {
    auto* s = new Wood_Shield_Launcher();
    s->set_name("Wood_Shield_Launcher");
    build_into(s);
    if (auto* picture = dynamic_cast<Sprite*>(s->get_node_or_null("Shield/Sprite")))
        picture->set_texture_path("Picture/Prop/Icon/Wood_Shield.png");
    // is_Character is cleared before add_child, so the node already has it when it enters the
    // tree. With no such instance the shield is still returned, and the temperature calls do
    // nothing.
    if (auto* temperature = SceneRegistry::get().instance_as<Temperature_System>("Effects/Temperature_System")) {
        temperature->is_Character = false;
        s->add_child(temperature);
    }
    return s;
}

void Wood_Shield_Launcher::play_hit_sound() {
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(WOOD_HIT_SOUND);
}

void Wood_Shield_Launcher::increase_temperature(int value) {
    if (auto* t = dynamic_cast<Temperature_System*>(get_node_or_null("Temperature_System"))) t->increase_temperature(value);
}

void Wood_Shield_Launcher::reduce_temperature(int value) {
    if (auto* t = dynamic_cast<Temperature_System*>(get_node_or_null("Temperature_System"))) t->reduce_temperature(value);
}

}  // namespace ff::game
