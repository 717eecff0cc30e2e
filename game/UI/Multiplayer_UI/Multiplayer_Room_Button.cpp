/*
 * Builds and runs one selectable row of the room list, with a highlight that fades on hover and
 * press and a password entry for closed rooms. The row's nodes are created by name and looked up
 * by the same names in _ready(), so set_info() can fill the labels only after that. A press
 * reports the row to the lobby screen and then decides Joinable: at once for an open room,
 * otherwise by comparing the digest of the typed text with the listed one. Releasing the row takes
 * Joinable away again.
 */
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"

#include "engine/io/Md5.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Multiplayer_Room_Button)

namespace {
constexpr Color IDLE_BACKDROP = Color::from_rgba8(0, 0, 0, 100);
constexpr Color IDLE_TITLE = Color::from_rgba8(230, 210, 170);
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color UNSEEN{1, 1, 1, 0};
constexpr double HOLD_SECONDS = 0.15;
constexpr int MAX_PASSWORD = 32;
}  // namespace

void Multiplayer_Room_Button::bind(ClassInfo& c) {
    c.property("Lobby_ID", &Multiplayer_Room_Button::Lobby_ID);
    c.property("Hash_Code", &Multiplayer_Room_Button::Hash_Code);
    c.property("Joinable", &Multiplayer_Room_Button::Joinable);
    c.property("is_Pressed", &Multiplayer_Room_Button::is_Pressed);
    c.method("release", &Multiplayer_Room_Button::release, CALL_SCRIPT);
}

String Multiplayer_Room_Button::password_digest(int64_t lobby_id, const String& password) {
    // The lobby id is part of the hashed text, so one password gives different digests in
    // different rooms: id 42 with "abc" hashes "42:abc". The listing's digest must be made from
    // the same form, or no typed text would match it.
    return password.empty() ? String() : String(md5_hex(cat(lobby_id, ":", password)));
}

Node* Multiplayer_Room_Button::build() {
    auto* row = new Multiplayer_Room_Button();
    row->set_custom_minimum_size(SIZE);
    row->set_size(SIZE);
    auto* backdrop = row->add_new<ColorRect>("Backdrop", "Backdrop", IDLE_BACKDROP);
    backdrop->set_size(SIZE);
    // The backdrop, the labels and the highlight ignore the mouse, so presses and hovers reach the
    // button that spans the whole row.
    backdrop->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* button = row->add_new<Button>("Button");
    button->set_flat(true);
    button->set_size(SIZE);
    auto* title = row->add_new<Label>("Title_Label", "Title_Label");
    title->set_translate(false);  // the host's own words
    title->set_position({12, 14});
    title->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* count = row->add_new<Label>("Player_Num_Label", "Player_Num_Label");
    count->set_translate(false);
    count->set_position({SIZE.x - 70, 14});
    count->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* reason = row->add_new<Label>("Reason_Label", "Reason_Label");
    reason->set_position({250, 30});
    reason->set_self_modulate(Color::from_rgba8(239, 37, 37));
    reason->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* entry = row->add_new<LineEdit>("Password_LineEdit");
    entry->set_position({250, 4});
    // The entry ends at x 250 + 220 = 470, short of the player count, which starts at 560 - 70 =
    // 490.
    entry->set_size({220, 28});
    entry->set_secret(true);
    entry->set_max_length(MAX_PASSWORD);
    auto* hold = row->add_new<AnimationPlayer>("Hold_Animation");
    hold->add_animation("Hold", Button_Normal::fade("Highlight", HOLD_SECONDS, UNSEEN, WHITE, false));
    auto* light = row->add_new<ColorRect>("Highlight", "Highlight", PRESSED_BACKDROP);
    light->set_size(SIZE);
    light->set_modulate(UNSEEN);
    light->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Added last, the highlight would draw over the text; at index 1 it lies just above the
    // backdrop and below the button and labels.
    row->move_child(light, 1);
    return row;
}

Multiplayer_Room_Button::Multiplayer_Room_Button() : Control("Multiplayer_Room_Button") {}

void Multiplayer_Room_Button::_ready() {
    Control::_ready();
    backdrop_ = dynamic_cast<ColorRect*>(get_node_or_null("Backdrop"));
    title_ = dynamic_cast<Label*>(get_node_or_null("Title_Label"));
    count_ = dynamic_cast<Label*>(get_node_or_null("Player_Num_Label"));
    reason_ = dynamic_cast<Label*>(get_node_or_null("Reason_Label"));
    entry_ = dynamic_cast<LineEdit*>(get_node_or_null("Password_LineEdit"));
    button_ = dynamic_cast<BaseButton*>(get_node_or_null("Button"));
    hold_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Hold_Animation"));
    if (title_) title_->set_self_modulate(IDLE_TITLE);
    if (entry_) {
        entry_->hide();
        entry_->signal_text_changed.connect(this, &Multiplayer_Room_Button::on_password_changed);
    }
    if (button_) {
        button_->set_toggle_mode(true);
        button_->signal_pressed.connect(this, &Multiplayer_Room_Button::press);
        button_->signal_mouse_entered.connect(this, &Multiplayer_Room_Button::on_mouse_entered);
        button_->signal_mouse_exited.connect(this, &Multiplayer_Room_Button::on_mouse_exited);
    }
}

void Multiplayer_Room_Button::set_info(int64_t id, const String& room_name, int player_num, const String& password,
                                       const String& hash_code) {
    Lobby_ID = id;
    Password = password;
    Hash_Code = hash_code;
    if (title_) title_->set_text(room_name);
    if (count_) count_->set_text(cat(player_num, " / 4"));
    // The labels may still be missing here, but Hash_Code is already stored, and is_foreign()
    // reads it from there.
    if (is_foreign() && button_) button_->set_disabled(true);
    if (is_foreign()) set_modulate({1, 1, 1, 0.5});
}

bool Multiplayer_Room_Button::is_foreign() const {
    const Global* global = Global::get();
    // Without a Global there is nothing to compare with, and the row counts as one of this build.
    return global && Hash_Code != global->Hash_Code;
}

void Multiplayer_Room_Button::press() {
    // Tested here as well as through the disabled button, since press() is public and can be
    // called without it.
    if (is_foreign()) return;
    is_Pressed = true;
    highlight(true);
    // The button is in toggle mode, so a second press would raise it; this keeps it down while the
    // row stays selected.
    if (button_) button_->set_pressed(true);
    if (reason_) reason_->set_text("");
    if (Multiplayer_Game_UI) Multiplayer_Game_UI->change_select_room(this);
    // An open room has no digest to match and on_password_changed() would answer false for it, so
    // it becomes joinable here.
    if (Password.empty()) {
        Joinable = true;
        return;
    }
    if (entry_) {
        entry_->show();
        entry_->grab_focus();
    }
    // release() hides the entry but keeps its text, so a row chosen again is checked against what
    // was typed before and can be joinable without new typing.
    on_password_changed(entry_ ? entry_->get_text() : String());
}

void Multiplayer_Room_Button::on_password_changed(const String& text) {
    Current_Password = text;
    Joinable = !Password.empty() && password_digest(Lobby_ID, text) == Password;
}

void Multiplayer_Room_Button::release() {
    if (entry_) entry_->hide();
    Joinable = false;
    if (button_) button_->set_pressed(false);
    if (hold_) hold_->play_backwards("Hold");
    if (title_) title_->set_self_modulate(IDLE_TITLE);
    is_Pressed = false;
}

// The reason stays on the row until the next press() clears it; release() leaves it in place.
void Multiplayer_Room_Button::show_refusal(const String& reason_key) {
    if (reason_) reason_->set_text(reason_key);
}

void Multiplayer_Room_Button::highlight(bool on) {
    if (on && hold_) hold_->play("Hold");
    if (!on && hold_) hold_->play_backwards("Hold");
    if (title_) title_->set_self_modulate(on ? WHITE : IDLE_TITLE);
}

void Multiplayer_Room_Button::on_mouse_entered() {
    if (!is_Pressed) highlight(true);
}

void Multiplayer_Room_Button::on_mouse_exited() {
    // A selected row keeps its highlight when the mouse leaves; release() is what fades it out.
    if (!is_Pressed) highlight(false);
}

}  // namespace ff::game
