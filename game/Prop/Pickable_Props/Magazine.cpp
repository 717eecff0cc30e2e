#include "game/Prop/Pickable_Props/Magazine.h"

#include "engine/scene/Timer.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Magazine)

namespace {
constexpr Vector2 MAGAZINE_SIZE{12, 18};
}

void Magazine::bind(ClassInfo& c) {
    c.property("can_be_Picked", &Magazine::can_be_Picked);
    c.property("Magazine_number", &Magazine::Magazine_number);
    c.method("dead", &Magazine::dead, CALL_FROM_HOST);
}

Node* Magazine::build() {
    auto* magazine = new Magazine();
    magazine->Name = "Magazine";
    magazine->set_name("Magazine");
    magazine->add_to_group("Ammo");
    add_body_parts(magazine, "Picture/Prop/Icon/Magazine.png", MAGAZINE_SIZE);
    auto* timer = magazine->add_new<Timer>("Timer", PICK_DELAY, true, true);
    timer->signal_timeout.connect(magazine, [magazine] { magazine->can_be_Picked = true; });
    return magazine;
}

Magazine::Magazine() = default;

void Magazine::_ready() { Network_Rigidbody::_ready(); }

void Magazine::dead() {
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "dead", Array());
    queue_free();
}

void Magazine::_enter_tree() {
    Network_Rigidbody::_enter_tree();
    if (Global* global = Global::get(); global && !NetWorkManager::is_client()) global->add_to_magazine_lsit(this);
}

void Magazine::_exit_tree() {
    if (Global* global = Global::get()) global->erase_magazine_lsit(this);
    Network_Rigidbody::_exit_tree();
}

}  // namespace ff::game
