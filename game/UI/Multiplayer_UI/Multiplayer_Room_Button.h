// Multiplayer_Room_Button: one room of the lobby's room list. Pressing it
// selects the room; a room with a password opens its entry, and the room is
// joinable once the typed text is the password. The listing carries only a
// digest of the password, so the row compares digests; the host checks the
// text itself on join.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
class ColorRect;
class Label;
class LineEdit;
}  // namespace ff

namespace ff::game {

class Multiplayer_Game_UI;

class Multiplayer_Room_Button : public Control {
    FF_CLASS(Multiplayer_Room_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Multiplayer_Room_Button".
    static Node* build();

    static constexpr Vector2 SIZE{560, 56};
    static constexpr Color PRESSED_BACKDROP = Color::from_rgba8(103, 83, 57);

    // What the listing carries for a room's password: MD5 of the lobby id
    // and the text, so the text itself never goes over the LAN. "" when open.
    static String password_digest(int64_t lobby_id, const String& password);

    Multiplayer_Room_Button();

    int64_t Lobby_ID = 0;
    String Hash_Code;
    // The listing's password digest; "" for an open room.
    String Password;
    String Current_Password;
    bool Joinable = false;
    bool is_Pressed = false;
    ::ff::game::Multiplayer_Game_UI* Multiplayer_Game_UI = nullptr;

    void set_info(int64_t id, const String& room_name, int player_num, const String& password,
                  const String& hash_code);
    void release();
    // A row of another build: it stays in the list, but cannot be chosen.
    bool is_foreign() const;
    // The host's reason for refusing the join, shown on the row.
    void show_refusal(const String& reason_key);
    void press();

protected:
    void _ready() override;

private:
    void on_password_changed(const String& text);
    void on_mouse_entered();
    void on_mouse_exited();
    void highlight(bool on);

    ColorRect* backdrop_ = nullptr;
    Label* title_ = nullptr;
    Label* count_ = nullptr;
    Label* reason_ = nullptr;
    LineEdit* entry_ = nullptr;
    BaseButton* button_ = nullptr;
    AnimationPlayer* hold_ = nullptr;
};

}  // namespace ff::game
