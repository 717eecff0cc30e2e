#include "game/Building/Snack_Shop.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Snack_Shop)

void Snack_Shop::bind(ClassInfo& c) {
    c.property("is_Available", &Snack_Shop::is_Available);
    c.property("in_Mission_Mode", &Snack_Shop::in_Mission_Mode);
    c.method("detect_unlock_state", &Snack_Shop::detect_unlock_state, CALL_SCRIPT);
}

Node* Snack_Shop::build() { return new Snack_Shop(); }

Snack_Shop::Snack_Shop() { set_name("Snack_Shop"); }

void Snack_Shop::detect_unlock_state() { log_info("小吃店重新读取解锁状态"); }

}  // namespace ff::game
