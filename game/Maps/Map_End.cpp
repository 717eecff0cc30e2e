/*
 * Puts the end piece together in code: the caller's floor, the helicopter in its Leave_Map mode
 * and a 2560 by 200 destroy area become children of one new node, returned without a parent for
 * the caller to place.
 */
#include "game/Maps/Map_End.h"

#include "game/Building/Helicopter.h"
#include "game/Maps/Prop_Destroy_Area.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_End)

namespace {
constexpr Vector2 KILL_ZONE_SIZE{2560, 200};
constexpr Vector2 KILL_ZONE_AT{1280, 1000};
}  // namespace

Map_End::Map_End() { set_name("Map_End"); }

Node* Map_End::build_named(const String& name, Node* floor) {
    auto* end = new Map_End();
    end->set_name(name);
    end->add_child(floor);
    end->add_child(Helicopter::build_as("Helicopter", Helicopter::Leave_Map, HELICOPTER_AT));
    auto* zone = static_cast<Node2D*>(Prop_Destroy_Area::build(KILL_ZONE_SIZE));
    zone->set_position(KILL_ZONE_AT);
    end->add_child(zone);
    return end;
}

}  // namespace ff::game
