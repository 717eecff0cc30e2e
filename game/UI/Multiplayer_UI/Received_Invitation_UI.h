// Received_Invitation_UI: the pop-up for an invitation to another player's
// room: who invites, accept and reject. Either answer clears the pending
// invitation of PlatformSdk; accepting joins the room through the lobby screen.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Label;
}

namespace ff::game {

class Button_Normal;
class Multiplayer_Game_UI;

class Received_Invitation_UI : public Control {
    FF_CLASS(Received_Invitation_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Received_Invitation_UI".
    static Node* build();

    static constexpr Vector2 SIZE{420, 180};

    Received_Invitation_UI();

    int64_t Lobby_ID = 0;
    // Its parent, when that is the lobby screen.
    ::ff::game::Multiplayer_Game_UI* Multiplayer_Game_UI = nullptr;

    void set_data(const String& Inviter_Name, int64_t lobby_ID);
    void accept();
    void reject();
    String inviter_text() const;

protected:
    void _ready() override;

private:
    Label* inviter_ = nullptr;
};

}  // namespace ff::game
