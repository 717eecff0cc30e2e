/*
 * Builds a sensor around a prop and runs a sound callback when bodies enter it. add_touch_area has
 * to come before on_touch, which connects nothing if "Touch_Area" is missing, and before play_row,
 * which stays silent without "Sound_Effect".
 */
#include "game/Prop/Prop_Touch_Sound.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game::Prop_Touch_Sound {

namespace L = Collision_Layers;

namespace {
constexpr double MARGIN = 4;
}

void add_touch_area(Node* prop, Vector2 size) {
    auto* area = prop->add_new<Area>("Touch_Area");
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) | L::bit(L::PLAYER) |
                             L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER));
    // The margin counts on both sides: a 40 by 56 box gets a 48 by 64 sensor, 4 beyond each edge.
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size + Vector2(MARGIN, MARGIN) * 2));
    prop->add_new<Sound_Effect>("Sound_Effect");
}

void on_touch(Node* prop, std::function<void()> sound, std::function<bool(Node*)> filter) {
    auto* area = dynamic_cast<Area*>(prop->get_node_or_null("Touch_Area"));
    if (!area) return;
    // The mask includes props, so the prop's own body is ruled out here; an empty filter takes
    // every other body.
    area->signal_body_entered.connect(prop, [prop, sound, filter](Node* body) {
        if (body != prop && (!filter || filter(body))) sound();
    });
}

void play_row(Node* prop, uint32_t id) {
    if (auto* sound = dynamic_cast<Sound_Effect*>(prop->get_node_or_null("Sound_Effect"))) sound->play_sound(id);
}

}  // namespace ff::game::Prop_Touch_Sound
