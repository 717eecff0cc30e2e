/*
 * Puts the player back into its default form and offers static helpers for the steps that other
 * forms share. change_character() works on its parent node: the current form quits first, then the
 * recorded form, pictures, controls, gun and barks are set over what that form left. The node is
 * needed for this one call only, while the helpers keep no state and work on whichever player they
 * are given.
 */
#include "game/Character/Player_Character_Change/Character_DizarorUzez.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_DizarorUzez)

void Character_DizarorUzez::bind(ClassInfo& c) {
    c.method("change_character", &Character_DizarorUzez::change_character, CALL_SCRIPT);
}

Node* Character_DizarorUzez::build() { return new Character_DizarorUzez(); }

Character_DizarorUzez::Character_DizarorUzez() { set_name("Character_DizarorUzez"); }

Character_Player_Basic* Character_DizarorUzez::player() const { return dynamic_cast<Character_Player_Basic*>(get_parent()); }

void Character_DizarorUzez::change_character() {
    // Queued first, so the node goes on the failing path too; the deletion is deferred, so the
    // parent can still be reached below.
    queue_free();
    Character_Player_Basic* p = player();
    if (!p) {
        log_warning("默认角色不在玩家身上，无法切换");
        return;
    }
    // The old form undoes its own changes before the defaults are written. The form is looked up
    // by id, so one already freed is passed over.
    if (Node* form = object_cast<Node>(p->Current_Character_Node); form && form->has_method("quit")) form->call("quit");
    // Character_Morv's quit() leaves this id alone, so it has to be cleared here.
    p->Current_Character_Node = ObjectId{};
    p->Current_Character_Name = Character_Player_Basic::DEFAULT_FORM;
    p->set_body_sheet(p->Skin_Sheet.empty() ? String(BODY_SHEET) : p->Skin_Sheet);
    set_hands(p, HAND_IDLE, HAND_HOLDING);
    show_change(p);
    if (auto* local = dynamic_cast<Character_Player_Control*>(p); local && !p->is_Network_Player)
        local->use_gun_controls(true);
    arm(p, true);
    set_enemy_dead_barks(p, DizarorUzez_Dialogue_System::default_enemy_dead());
    log_info(cat(p->get_name(), " 切换回默认角色"));
}

void Character_DizarorUzez::show_change(Character_Player_Basic* player) {
    // Up is negative y, so subtracting the height puts the burst above the feet.
    if (Global* global = Global::get())
        global->instance_effect(CHANGE_EFFECT, player->get_global_position() - Vector2(0, CHANGE_EFFECT_HEIGHT));
}

void Character_DizarorUzez::arm(Character_Player_Basic* player, bool on) {
    player->WeaponAvailable = on;
    if (auto* gun = object_cast<CanvasItem>(player->Gun)) gun->set_visible(on);
}

void Character_DizarorUzez::set_hands(Character_Player_Basic* player, const String& hand, const String& holding) {
    if (auto* sprite = dynamic_cast<Sprite*>(player->HandSprite)) sprite->set_texture_path(hand);
    if (Node* props = player->get_node_or_null("Prop_Use_System"); props && props->has_method("set_handsprite"))
        props->call("set_handsprite", Array{holding});
}

void Character_DizarorUzez::set_enemy_dead_barks(Character_Player_Basic* player, const Array& keys) {
    // The list is duplicated, so later changes to the caller's array don't reach the dialogue
    // system.
    if (player->Dialogue_System) player->Dialogue_System->Dialogue_Enemy_Dead = keys.duplicate();
}

}  // namespace ff::game
