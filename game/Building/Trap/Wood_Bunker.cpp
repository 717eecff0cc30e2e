/*
 * Makes a wooden bunker out of the base one: build_into() fits out the node, then build() changes
 * its groups and pictures and adds a temperature node. The two temperature methods do no sums
 * themselves but pass the value on to that node by method name.
 */
#include "game/Building/Trap/Wood_Bunker.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Sprite.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Effects/Temperature_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Bunker)

void Wood_Bunker::bind(ClassInfo& c) {
    c.method("increase_temperature", &Wood_Bunker::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Wood_Bunker::reduce_temperature, CALL_SCRIPT);
}

Wood_Bunker::Wood_Bunker() {
    set_name("Wood_Bunker");
    Name = "Wood_Bunker";
}

Node* Wood_Bunker::build() {
    auto* bunker = build_into(new Wood_Bunker());
    // The groups are changed after build_into() has run, so that the wooden set is what the
    // finished bunker carries. A missing sprite below is passed over and the bunker is still
    // returned.
    bunker->remove_from_group("Metal");
    bunker->add_to_group("Wood");
    bunker->add_to_group("Combustible");
    if (auto* sprite = dynamic_cast<Sprite*>(bunker->get_node_or_null("Sprite")))
        sprite->set_texture_path("Picture/Building/Trap/Wood_Bunker.png");
    if (auto* cover = dynamic_cast<Sprite*>(bunker->get_node_or_null("Sprite2")))
        cover->set_texture_path("Picture/Building/Trap/Wood_Bunker_Cover.png");
    Furniture_Parts::add_temperature(bunker, false);
    return bunker;
}

void Wood_Bunker::increase_temperature(int value) { Temperature_System::pass_to_node(this, "increase_temperature", value); }
void Wood_Bunker::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

}  // namespace ff::game
