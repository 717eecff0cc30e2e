// PlayerUI: the local player's head-up display, under the player's node "UI"
// beside the short-notice stack.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Notification_S_UI;

class PlayerUI : public Control {
    FF_CLASS(PlayerUI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/PlayerUI": the node "UI" holding the display "PlayerUI"
    // and its sibling "Notification_S_UI".
    static Node* build();

    PlayerUI();

    ::ff::game::Notification_S_UI* Notification_S_UI = nullptr;

    // The coin and beast-card counters, from GameData.
    void update_money();
    void update_beast_card_num();

protected:
    void _ready() override;
};

}  // namespace ff::game
