// Friend_Invitation_UI: one friend row of the lobby screen: avatar, name,
// status and an invite button that rests a while after each invitation.
// The lobby screen sets Platform_ID and Multiplayer_Game_UI and fills it.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {
class Label;
class TextureRect;
class Timer;
}  // namespace ff

namespace ff::game {

class Button_Normal;
class Multiplayer_Game_UI;

class Friend_Invitation_UI : public Control {
    FF_CLASS(Friend_Invitation_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Friend_Invitation_UI".
    static Node* build();

    static constexpr Vector2 SIZE{420, 64};
    // Rest of the invite button after an invitation, so a friend is not flooded.
    static constexpr double INVITE_REST_SECONDS = 5.0;
    // The largest avatar side accepted: a bigger one is no avatar.
    static constexpr int MAX_AVATAR_SIZE = 256;

    Friend_Invitation_UI();

    int64_t Platform_ID = 0;
    String Player_Name;
    int Status = 0;
    TextureRef Avatar_Tex;
    ::ff::game::Multiplayer_Game_UI* Multiplayer_Game_UI = nullptr;

    // From "name" and "status": 0 offline, 1 online, 2 busy; other codes
    // disable the row and leave the status text.
    void set_data(const Dictionary& data);
    // `buffer` holds size × size RGBA pixels, 8 bits a channel; another
    // id's avatar or a buffer of the wrong length is left alone.
    void loaded_avatar(int64_t id, int size, const std::vector<uint8_t>& buffer);
    void set_disabled();
    bool is_disabled() const { return disabled_; }

protected:
    void _ready() override;

private:
    void on_invite();
    void on_rest_over();
    void enable();

    Label* name_label_ = nullptr;
    Label* status_label_ = nullptr;
    TextureRect* avatar_ = nullptr;
    Button_Normal* invite_ = nullptr;
    Timer* rest_ = nullptr;
    bool disabled_ = false;
};

}  // namespace ff::game
