// Global's storehouse-gate swap between the base and the training house. It
// runs here, not on the gate, because the gate goes with the scene it frees.
#include "engine/core/Log.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"

namespace ff::game {

// Builds the new level and moves the player into it at once; storehouse_gate_task makes it the
// current scene a frame later.
void Global::pass_storehouse_gate(const String& map_path, const String& side, ObjectId player) {
    if (gate_swap_pending_) {
        log_warning(cat("仓库门：上一次切换尚未完成，忽略通往 ", map_path));
        return;
    }
    auto* body = object_cast<Node>(player);
    if (!body || !get_tree()) {
        log_warning(cat("仓库门：没有玩家，不切换到 ", map_path));
        return;
    }
    // Made before the player is touched, so a path that yields no scene leaves the player and the
    // old map as they were.
    Node* level = SceneRegistry::get().instance(map_path);
    if (!level) return;
    log_info(cat("仓库门通往：", map_path));
    // The player must leave the old scene first, or queue_free below would free it along with that
    // scene.
    take_player_out(body);
    auto* body2d = dynamic_cast<Node2D*>(body);
    const Vector2 at = body2d ? body2d->get_global_position() : Vector2{};
    get_tree()->get_root()->add_child(level);
    body->get_parent()->remove_child(body);
    level->add_child(body);
    if (body2d) body2d->set_global_position(at);
    if (Node* old = get_current_scene()) old->queue_free();
    // Set only after every early return, so a refused swap never blocks the next one.
    gate_swap_pending_ = true;
    spawn(storehouse_gate_task(map_path, side, player, level->get_instance_id()));
}

// Resumed once the old scene has left the tree, never inside its removal.
Task Global::storehouse_gate_task(String map_path, String side, ObjectId player, ObjectId level_id) {
    co_await next_frame();
    // Cleared before the level check, so a level freed meanwhile does not lock the gates.
    gate_swap_pending_ = false;
    auto* level = object_cast<Node>(level_id);
    if (!level) co_return;
    Enemy_Activated_List.clear();
    TargetScene = CurrentScene = level_id;
    get_tree()->set_current_scene(level);
    level->call("create_level");
    auto* body = object_cast<Node>(player);
    // A null body is harmless here: the cast in free_followers yields null and it returns.
    if (map_path == Map_base) free_followers(body);
    if (!body) co_return;
    // Any side other than "L" means the right gate.
    const String gate = side == "L" ? Storehouse_Gate::LEFT_GATE : Storehouse_Gate::RIGHT_GATE;
    if (auto* body2d = dynamic_cast<Node2D*>(body)) body2d->set_global_position(beginning_of(level, gate));
    log_info("仓库门切换完成");
}

void Global::free_followers(Node* player) {
    auto* leader = dynamic_cast<Character_Player_Basic*>(player);
    if (!leader) return;
    // The shallow copy holds the same chicks, so the leader's list is already empty when they are
    // queued for freeing.
    const Array squad = leader->FollowerList.duplicate(false);
    leader->FollowerList = Array();
    for (const Variant& v : squad)
        if (auto* chick = dynamic_cast<Node*>(v.as_object())) chick->queue_free();
}

}  // namespace ff::game
