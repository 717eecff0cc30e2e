#include "game/Character/Character_Player_Basic.h"

#include "engine/core/Log.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Basic)

void Character_Player_Basic::bind(ClassInfo& c) {
    c.property("is_Invincible", &Character_Player_Basic::is_Invincible);
    c.property("can_Interact", &Character_Player_Basic::can_Interact);
    c.property("state", &Character_Player_Basic::state);
    c.property("Coin_Obtained", &Character_Player_Basic::Coin_Obtained);
    c.property("Coin_Spent", &Character_Player_Basic::Coin_Spent);
    c.method("prepare", &Character_Player_Basic::prepare, CALL_SCRIPT);
    c.method("out_prepare", &Character_Player_Basic::out_prepare, CALL_SCRIPT);
}

Character_Player_Basic::Character_Player_Basic() = default;

void Character_Player_Basic::_ready() {
    Character_basics::_ready();
    Current_Health = Health;
}

void Character_Player_Basic::prepare() {
    is_Invincible = false;
    can_Interact = true;
}

void Character_Player_Basic::out_prepare() {
    is_Invincible = true;
    can_Interact = false;
}

// Once: it stops and tells its listeners; the corpse and game over are the
// player's own death's.
void Character_Player_Basic::Dead() {
    if (is_Dead) return;
    log_info(cat(get_name(), "玩家死亡"));
    signal_character_dead.emit();
    is_Dead = true;
    stay();
    stay_Vertical();
    Velocity = Vector2();
}

}  // namespace ff::game
