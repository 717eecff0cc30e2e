#include "game/Building/WeaponShop.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WeaponShop)

void WeaponShop::bind(ClassInfo& c) {
    c.property("is_Available", &WeaponShop::is_Available);
    c.property("in_Mission_Mode", &WeaponShop::in_Mission_Mode);
    c.method("detect_unlock_state", &WeaponShop::detect_unlock_state, CALL_SCRIPT);
}

Node* WeaponShop::build() { return new WeaponShop(); }

WeaponShop::WeaponShop() { set_name("WeaponShop"); }

void WeaponShop::detect_unlock_state() { log_info("武器店重新读取解锁状态"); }

}  // namespace ff::game
