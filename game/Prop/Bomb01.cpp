/*
 * A bomb that moves by Falling_Velocity each physics step and bursts once. In a network game a
 * machine moves its own copy, but only a copy whose decides_ is true turns a collision into
 * explode(). That call sends the position to the others and then runs explode_real() locally,
 * which spawns the blast and frees the bomb. exploded_ is the latch that the whole path checks, so
 * a late message or a second collision does nothing.
 */
#include "game/Prop/Bomb01.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Bomb01)

namespace L = Collision_Layers;

void Bomb01::bind(ClassInfo& c) {
    c.property("Camp", &Bomb01::Camp);
    c.property("Network_ID", &Bomb01::Network_ID);
    c.property("Falling_Velocity", &Bomb01::Falling_Velocity);
    c.property("Launcher", &Bomb01::Launcher);
    c.method("set_network_ID", &Bomb01::set_network_ID, CALL_SCRIPT);
    c.method("explode", &Bomb01::explode, CALL_SCRIPT);
    c.method("explode_real", &Bomb01::explode_real, CALL_SCRIPT | CALL_REMOTE);
}

// It meets the ground, platforms, loose bodies and the enemies it is dropped on.
Node* Bomb01::build() {
    auto* bomb = new Bomb01();
    bomb->set_name("Bomb");
    bomb->set_collision_layer(0);
    bomb->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) | L::bit(L::ENEMY));
    bomb->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    bomb->add_new<Sprite>("Sprite")->set_texture_path("Picture/Props/Bomb01.png");
    return bomb;
}

Bomb01::Bomb01() = default;

void Bomb01::_ready() {
    KinematicBody::_ready();
    if (const NetWorkManager* net = NetWorkManager::get_online()) {
        // A Launcher still at 0 becomes this machine's own number, so that copy decides for
        // itself. With Launcher 3, player 2's copy gets decides_ false. Launcher must therefore be
        // set before the bomb enters the tree.
        if (Launcher == 0) Launcher = net->is_Server ? 1 : net->My_Player_Num;
        decides_ = Launcher == (net->is_Server ? 1 : net->My_Player_Num);
    }
    set_physics_process(true);
}

void Bomb01::set_network_ID(int64_t id) {
    Network_ID = id;
    set_name(cat("Bomb", id));
}

void Bomb01::_physics_process(double) {
    if (exploded_) return;
    KinematicCollision hit;
    // The move stands first in the condition so that a copy that does not decide still falls.
    if (move_and_collide(Falling_Velocity, hit) && decides_) explode();
}

void Bomb01::explode() {
    if (exploded_) return;
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->remote_rpc(this, "explode_real", Array{get_global_position()});
    explode_real(get_global_position());
}

void Bomb01::explode_real(Vector2 pos) {
    if (exploded_) return;
    // A direct local call skips this check; a call from a peer must come from the host (1) or the
    // launcher.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && NetWorkManager::in_peer_call()) {
        const int sender = net->rpc_sender();
        if ((sender != 1 && sender != Launcher) || !NetWorkManager::peer_call_in_scene(this, "explode_real")) {
            log_warning(cat(get_name(), " 收到玩家", sender, "的爆炸消息，只听主机或投弹者，丢弃"));
            return;
        }
    }
    // Checked before exploded_ is set, so a message with a NaN or infinite position leaves the
    // bomb able to burst later.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat(get_name(), " 的爆炸位置无效，丢弃"));
        return;
    }
    exploded_ = true;
    if (Node* blast = Global::spawn_in_scene(EXPLOSION, pos, {}, false, this)) blast->call("play");
    queue_free();
}

}  // namespace ff::game
