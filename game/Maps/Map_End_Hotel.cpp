/*
 * Builds the hotel or safe-house piece and answers bodies that enter its rest area. build_named
 * names that area "Chick_Rest_Area", and _ready finds it by the same name to connect the handler,
 * so the two strings must agree. The handler then sorts bodies by group: players save their
 * followers, ally chicks stop following.
 */
#include "game/Maps/Map_End_Hotel.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/Area.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Building/Safe_House_01.h"
#include "game/Character/Character_Chick.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Next_Map_Area.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_End_Hotel)

void Map_End_Hotel::bind(ClassInfo& c) {
    c.property("BGM_Has_Stop", &Map_End_Hotel::BGM_Has_Stop);
    c.method("_on_Chick_Rest_Area_body_entered", &Map_End_Hotel::_on_Chick_Rest_Area_body_entered, CALL_SCRIPT);
}

Map_End_Hotel::Map_End_Hotel() { set_name("Map_End_Hotel"); }

Node* Map_End_Hotel::build_named(const String& name, Node* floor) {
    namespace L = Collision_Layers;
    auto* end = new Map_End_Hotel();
    end->set_name(name);
    end->add_child(floor);
    Fixture_Parts::add_area(end, "Chick_Rest_Area", REST_AREA_SIZE, REST_AREA_AT,
                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    // A safe house keeps the bare hotel its exit reads; a hotel piece the whole building.
    auto* hotel = name == "Map_End_Hotel" ? SceneRegistry::get().instance_as<Hotel>("Building/Hotel") : nullptr;
    // Also the fallback when "Building/Hotel" cannot be made, so the exit has a parent in either
    // case.
    if (!hotel) hotel = new Hotel();
    // Children tell the two hotels apart: a building with parts goes to HOTEL_AT, a bare one stays
    // at the origin. This must run before the exit is added, which would give the bare hotel a
    // child.
    hotel->set_position(hotel->get_child_count() ? HOTEL_AT : Vector2());
    end->add_child(hotel);
    auto* exit = static_cast<Node2D*>(Next_Map_Area::build());
    // The exit's position is relative to its hotel, so the hotel's own is taken off: {2200, 600}
    // less {180, 600} gives {2020, 0}, while a bare hotel leaves {2200, 600}. Both end at EXIT_AT
    // on the piece.
    exit->set_position(EXIT_AT - hotel->get_position());
    hotel->add_child(exit);
    if (name == "Map_End_Safe_House") end->add_child(Safe_House_01::build());
    return end;
}

void Map_End_Hotel::_ready() {
    Node2D::_ready();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Chick_Rest_Area")))
        area->signal_body_entered.connect(this, &Map_End_Hotel::_on_Chick_Rest_Area_body_entered);
}

void Map_End_Hotel::_on_Chick_Rest_Area_body_entered(Node* body) {
    if (!body) return;
    if (body->is_in_group("Player")) {
        // Saved on every player entry, so a later entry records the squad again; the latch below
        // covers the music only.
        if (Global* global = Global::get()) global->save_follower_list(body);
        if (!BGM_Has_Stop) {
            BGM_Has_Stop = true;
            if (SoundUi* sound = SoundUi::get()) sound->play_BGM(BGM_STOP);
        }
    } else if (body->is_in_group("Ally")) {
        if (auto* chick = dynamic_cast<Character_Chick*>(body)) {
            chick->quit_Follow_state();
            chick->Follow_Available = false;
        }
    }
}

}  // namespace ff::game
