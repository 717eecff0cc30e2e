/*
 * Gives the crushers' fall the shape, picture and alarm of a bell, and decides which landings
 * count. On landing, `landing_allowed` lets local ones through and checks those sent by a peer,
 * while `landed` raises the alert.
 */
#include "game/Building/Trap/Bell_Fall.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Bell.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bell_Fall)

void Bell_Fall::bind(ClassInfo& c) { c.method("land", &Bell_Fall::land, CALL_FROM_HOST); }

Bell_Fall::Bell_Fall() { set_name("Bell_Fall"); }

Node* Bell_Fall::build() {
    auto* bell = new Bell_Fall();
    constexpr Vector2 ground{48, 64};
    // The ground area is 64 high and placed so that its bottom edge lies `GROUND_REACH` below the
    // bell's: 24 + `GROUND_REACH` - 32 for the middle. The damage area sticks out 4 px on each
    // side.
    add_parts(bell, {.Body = Bell::BELL_SIZE, .Damage_Area = Bell::BELL_SIZE + Vector2(8, 8), .Ground_Area = ground,
                     .Ground_Offset = {0, Bell::BELL_SIZE.y / 2 + Crusher_Basic::GROUND_REACH - ground.y / 2}});
    bell->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Bell.png");
    Bell::add_alert_parts(bell);
    return bell;
}

// Clients show the fall; the host's hits are the ones that count.
void Bell_Fall::_ready() {
    Crusher_Basic::_ready();
    if (NetWorkManager::is_client()) damage_areas_off_later();
}

bool Bell_Fall::landing_allowed(Vector2 pos) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !NetWorkManager::in_peer_call()) {
        // Only the server passes its landing on; a client's own goes no further than its machine.
        if (net && net->is_Server) net->puppet_rpc(this, "land", Array{pos});
        return true;
    }
    return NetWorkManager::peer_call_in_scene(this, "land");
}

void Bell_Fall::landed() {
    // Needs no mirroring here, because the landing itself already was.
    if (auto* alert = dynamic_cast<AnimationPlayer*>(get_node_or_null("Alert_AnimationPlayer"))) alert->play("Alert");
    if (auto* area = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) area->warning();
}

}  // namespace ff::game
