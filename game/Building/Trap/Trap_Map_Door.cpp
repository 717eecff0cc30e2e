/*
 * Sets two barriers under the floor at the ends of a map brick and raises them together, once.
 * build() makes the parts and a "show" animation with one track for each part; launch() shows the
 * node, plays it and alerts the local player. Nothing here tells other machines, so launch() has
 * to be called on each of them.
 */
#include "game/Building/Trap/Trap_Map_Door.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/TrapMap_Door_Component.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Trap_Map_Door)

namespace {
constexpr double GROUND_Y = 600;
constexpr const char* PART_SCENE = "Building/Trap/TrapMap_Door_Component";
constexpr const char* NOTICE = "K_TrapMap_Door_Up";

// Each part climbs out of the floor to stand on it.
AnimationRef rise(const std::vector<Node*>& parts) {
    auto anim = std::make_shared<Animation>();
    anim->length = Trap_Map_Door::RISE_SECONDS;
    for (Node* part : parts) {
        // Read from the part as it stands, and the track finds the part by name, so build() must
        // have set both name and position before calling this.
        const double x = static_cast<Node2D*>(part)->get_position().x;
        const int track = anim->add_value_track(part->get_name(), "position");
        // A part's position is its centre. With the floor at 600 and a height of 400 it goes from
        // 600 + 200 = 800 to 600 - 200 = 400, and then covers 200 to 600.
        anim->insert_value_key(track, 0, Variant(Vector2{x, GROUND_Y + Trap_Map_Door::BARRIER_SIZE.y / 2}));
        anim->insert_value_key(track, Trap_Map_Door::RISE_SECONDS,
                               Variant(Vector2{x, GROUND_Y - Trap_Map_Door::BARRIER_SIZE.y / 2}));
    }
    return anim;
}
}  // namespace

void Trap_Map_Door::bind(ClassInfo& c) {
    c.property("has_Launched", &Trap_Map_Door::has_Launched);
    c.method("launch", &Trap_Map_Door::launch, CALL_SCRIPT);
}

Trap_Map_Door::Trap_Map_Door() { set_name("Trap_Map_Door"); }

Node* Trap_Map_Door::build() {
    auto* door = new Trap_Map_Door();
    // Half a barrier's width in from each end, 24 for a width of 48, so the outer faces are flush
    // with the brick's ends.
    const double xs[] = {BARRIER_SIZE.x / 2, Map_Brick::WIDTH - BARRIER_SIZE.x / 2};
    std::vector<Node*> parts;
    for (int i = 0; i < 2; ++i) {
        auto* part = SceneRegistry::get().instance_as<TrapMap_Door_Component>(PART_SCENE);
        // A part that cannot be made is left out of the animation too; the other keeps its own
        // number and place.
        if (!part) continue;
        part->set_name(cat("TrapMap_Door_Component", i));
        part->set_position({xs[i], GROUND_Y + BARRIER_SIZE.y / 2});
        door->add_child(part);
        parts.push_back(part);
    }
    door->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", rise(parts));
    door->hide();
    return door;
}

void Trap_Map_Door::launch() {
    if (has_Launched) return;
    has_Launched = true;
    show();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("show");
    // Without a Global or a player the barriers still rise; only the shake and the notice are left
    // out.
    if (Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr) {
        player->signal_screen_shake.emit(SHAKE_SECONDS, SHAKE_POWER);
        player->signal_UI_display_notification.emit(NOTICE, "", "Red");
    }
    log_info("陷阱门已升起");
}

}  // namespace ff::game
