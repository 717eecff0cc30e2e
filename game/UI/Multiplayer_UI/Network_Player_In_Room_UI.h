// Network_Player_In_Room_UI: one of the four player slots of the lobby room:
// name, portrait, readiness, supply-drop type and, on the host, a kick
// button. The host's copy decides; its changes go to the same slot on every
// client. The lobby screen sets Platform_ID and Multiplayer_Game_UI.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {
class CheckBox;
class ColorRect;
class Label;
class Popup;
class TextureRect;
}  // namespace ff

namespace ff::game {

class Button_Normal;
class Multiplayer_Game_UI;

class Network_Player_In_Room_UI : public Control {
    FF_CLASS(Network_Player_In_Room_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Network_Player_In_Room_UI".
    static Node* build();

    static constexpr Vector2 SIZE{260, 300};
    static constexpr int AIRDROP_TYPES = 4;
    // Supply pictures by index, then the one for none.
    static const char* airdrop_picture(int index);
    static Color slot_color(const String& name);

    Network_Player_In_Room_UI();

    // Set per slot in the lobby scene; slot 1 is the host's.
    int Player_Num = 1;
    String UI_Color = "Red";
    bool is_Empty = true;
    bool is_Ready = false;
    int Airdrop_Index = -1;
    int64_t Platform_ID = 0;
    ::ff::game::Multiplayer_Game_UI* Multiplayer_Game_UI = nullptr;

    void set_empty();
    void set_info(const Dictionary& info);
    void set_ready(bool flag);
    void lock();
    // A player who takes back readiness may choose the supply again.
    void unlock();
    void set_character_texture(const TextureRef& tex);
    void set_airdrop(int index);
    void open_airdrop_menu();
    void choose_airdrop(int index);
    void kick();

    bool ready_box_shown() const;
    bool kick_shown() const;
    bool airdrop_button_enabled() const;
    String name_text() const;
    Popup* airdrop_menu() const { return menu_; }

protected:
    void _ready() override;

private:
    // The slot of the player on this machine.
    bool is_own() const;
    bool on_host() const;
    void send_to_clients(const char* method, const Variant& value);
    void on_visibility_changed();
    void refresh_airdrop();

    ColorRect* backdrop_ = nullptr;
    Control* details_ = nullptr;
    Label* waiting_ = nullptr;
    Label* name_ = nullptr;
    TextureRect* portrait_ = nullptr;
    TextureRect* airdrop_picture_ = nullptr;
    CheckBox* ready_box_ = nullptr;
    Button_Normal* airdrop_button_ = nullptr;
    Button_Normal* kick_button_ = nullptr;
    Popup* menu_ = nullptr;
};

}  // namespace ff::game
