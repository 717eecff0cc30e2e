#include "game/Character/Character_Player_Basic.h"

#include "engine/core/Log.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Basic)

void Character_Player_Basic::bind(ClassInfo& c) {
    c.property("is_Invincible", &Character_Player_Basic::is_Invincible);
    c.property("can_Interact", &Character_Player_Basic::can_Interact);
    c.property("state", &Character_Player_Basic::state);
    c.property("Coin_Obtained", &Character_Player_Basic::Coin_Obtained);
    c.property("Coin_Spent", &Character_Player_Basic::Coin_Spent);
    c.property("Dialogue_System", &Character_Player_Basic::Dialogue_System);
    c.property("Conversation_Body", &Character_Player_Basic::Conversation_Body);
    c.method("prepare", &Character_Player_Basic::prepare, CALL_SCRIPT);
    c.method("out_prepare", &Character_Player_Basic::out_prepare, CALL_SCRIPT);
    c.method("quit_conversation", &Character_Player_Basic::quit_conversation, CALL_SCRIPT);
    c.signal("quit_conversation", &Character_Player_Basic::signal_quit_conversation);
}

Character_Player_Basic::Character_Player_Basic() = default;

void Character_Player_Basic::_ready() {
    Character_basics::_ready();
    Current_Health = Health;
    Dialogue_System = dynamic_cast<DizarorUzez_Dialogue_System*>(get_node_or_null("DizarorUzez_Dialogue_System"));
}

void Character_Player_Basic::prepare() {
    is_Invincible = false;
    can_Interact = true;
}

void Character_Player_Basic::out_prepare() {
    is_Invincible = true;
    can_Interact = false;
}

void Character_Player_Basic::quit_conversation() {
    if (state != CONVERSATION) return;
    signal_quit_conversation.emit();
    state = NORMAL;
    if (Dialogue_System) Dialogue_System->quit_conversation();
    spawn(release_after_conversation());
    // The body may have gone while the player talked to it.
    if (Object* body = object_from_id(Conversation_Body)) body->set("is_Busy", false);
    log_info(cat(get_name(), "玩家离开对话"));
}

// The interact press that ended the lines must not start a new conversation.
Task Character_Player_Basic::release_after_conversation() {
    co_await next_frame();
    can_Interact = true;
    Global* global = Global::get();
    if (Object* cursor = global ? object_from_id(global->Custom_Cursor) : nullptr) cursor->call("show_crosshair");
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
