// PlayerUI: the local player's head-up display, under the player's node "UI"
// beside the short-notice stack. It shows the coin and beast-card counters.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
}  // namespace ff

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

private:
    Label* money_label_ = nullptr;
    Label* beast_card_label_ = nullptr;
    AnimationPlayer* money_animation_ = nullptr;
    AnimationPlayer* beast_card_animation_ = nullptr;
};

}  // namespace ff::game
