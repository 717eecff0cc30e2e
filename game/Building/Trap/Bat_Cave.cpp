/*
 * Waits for the sealing brick to leave the tree, then lets a repeating timer release bats into the
 * current scene until `Bat_Num` is used up. Control runs from `on_brick_gone` through a queued
 * `start_release` to `release_bat`, which picks an id and a place, sends them to the clients and
 * makes the same bat locally. On a client `instance_bat` is entered by the host's call instead and
 * first checks what it was sent. `released_` counts the bats really made and bounds that check.
 */
#include "game/Building/Trap/Bat_Cave.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Bat_Cave)

namespace {
constexpr const char* BRICK_SCENE = "Environment/Brick_Stone01";
}  // namespace

void Bat_Cave::bind(ClassInfo& c) {
    c.property("Bat_Num", &Bat_Cave::Bat_Num);
    c.property("Bat", &Bat_Cave::Bat);
    c.method("release_bat", &Bat_Cave::release_bat, CALL_SCRIPT);
    c.method("instance_bat", &Bat_Cave::instance_bat, CALL_FROM_HOST);
}

Bat_Cave::Bat_Cave() { set_name("Bat_Cave"); }

Node* Bat_Cave::build() {
    auto* cave = new Bat_Cave();
    cave->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Bat_Cave.png");
    // Not started here: it waits for `start_release`.
    auto* timer = cave->add_new<Timer>("Timer", RELEASE_PERIOD);
    timer->signal_timeout.connect(cave, &Bat_Cave::release_bat);
    if (Node* brick = SceneRegistry::get().instance(BRICK_SCENE)) {
        brick->set_name("Brick_Stone01");
        cave->add_child(brick);
    }
    return cave;
}

void Bat_Cave::_ready() {
    Node2D::_ready();
    // Replaces any `Bat_Num` set before the cave is ready: 6 plus a draw from 0 to 3.
    Bat_Num = FEWEST_BATS + int(Rng::global().randi_range(0, MORE_BATS_AT_MOST));
    Cable_Parts::night_tint(this);
    if (Node* brick = get_node_or_null("Brick_Stone01"))
        brick->signal_tree_exited.connect(this, &Bat_Cave::on_brick_gone);
}

// The brick leaves first when the whole map goes too, so the cave looks again
// once the frame's frees are done: a cave freed with its map is gone by then.
void Bat_Cave::on_brick_gone() {
    if (NetWorkManager::is_client()) return;
    MessageQueue::get().push(get_instance_id(), [id = get_instance_id()] {
        if (auto* cave = object_cast<Bat_Cave>(id)) cave->start_release();
    });
}

void Bat_Cave::start_release() {
    // The cave may still exist but be on its way out with its map; then no bats are started.
    if (!is_inside_tree() || is_queued_for_deletion()) return;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
}

void Bat_Cave::release_bat() {
    const Vector2 at = get_global_position() +
                       Vector2(Rng::global().randf_range(-SPREAD, SPREAD), Rng::global().randf_range(-SPREAD, SPREAD));
    NetWorkManager* net = NetWorkManager::get();
    // Without a network manager the ids are simply 1, 2, 3 and so on, as `released_` grows with
    // each bat made.
    const int64_t nid = net ? net->new_nid() : released_ + 1;
    if (NetWorkManager* online = NetWorkManager::get_online()) online->puppet_rpc(this, "instance_bat", Array{nid, at});
    instance_bat(nid, at);
    // Counts attempts, not successes: a bat that could not be made still uses up its turn, so the
    // timer stops even when the scene is missing. From 6, the sixth timeout reaches 0 and stops
    // it.
    if (--Bat_Num <= 0)
        if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->stop();
}

void Bat_Cave::instance_bat(int64_t nid, Vector2 pos) {
    if (NetWorkManager::in_peer_call() && !host_bat_fits(nid, pos)) return;
    Node* scene = Global::get() ? Global::get()->get_current_scene() : nullptr;
    auto* bat = scene ? dynamic_cast<Node2D*>(SceneRegistry::get().instance(Bat)) : nullptr;
    if (!bat) {
        log_warning(cat(get_name(), " 放不出蝙蝠：没有场景或没有 ", Bat));
        return;
    }
    bat->set_name(cat("Bat", nid));
    bat->set_position(pos);
    scene->add_child(bat);
    // Set again now that the bat has a parent: `pos` is global, while the `set_position` before it
    // is relative to the scene and matches only if that is not moved.
    bat->set_global_position(pos);
    ++released_;
}

// A client's own draw of the count may differ from the host's, so the host's
// bats are held only to the most a cave ever holds.
bool Bat_Cave::host_bat_fits(int64_t nid, Vector2 pos) {
    if (!NetWorkManager::peer_call_in_scene(this, "instance_bat")) return false;
    const Vector2 off = pos - get_global_position();
    NetWorkManager* net = NetWorkManager::get();
    const bool near = off.is_finite() && std::abs(off.x) <= SPREAD && std::abs(off.y) <= SPREAD;
    // At most 6 + 3 = 9 bats pass, so a tenth is refused. `take_new_id` stands last so that a bat
    // refused for its place or the count never gets as far as claiming an id.
    if (near && released_ < FEWEST_BATS + MORE_BATS_AT_MOST && net && net->take_new_id(nid)) return true;
    log_warning(cat(get_name(), " 收到无效的蝙蝠：", nid, "，丢弃"));
    return false;
}

}  // namespace ff::game
