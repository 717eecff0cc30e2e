// Network_Player_UI: the name plate over each player in an online game, with
// the health and excess-health bars of the other players (the local player's
// health is on the head-up display). The network manager shows it once the
// player's name is known; the ball game's teams recolour it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class ColorRect;
class Label;
class ProgressBar;
}  // namespace ff

namespace ff::game {

class Character_Player_Basic;

class Network_Player_UI : public Node2D {
    FF_CLASS(Network_Player_UI, Node2D)
public:
    static void bind(ClassInfo& c);
    static Network_Player_UI* build(Vector2 at);

    // Names longer than this are cut: the plate is one line over a head.
    static constexpr size_t MOST_NAME_LENGTH = 32;
    // Health from a peer is trusted only in this range.
    static constexpr int MOST_HEALTH = 99;

    static Color player_color(int index);

    Network_Player_UI();

    int Player_Index = 0;
    // The carrier: the widget's parent.
    Character_Player_Basic* Player = nullptr;
    Label* Name_Label = nullptr;
    ProgressBar* HP_Bar = nullptr;
    ProgressBar* ExHP_Bar = nullptr;
    ColorRect* Team_Rect = nullptr;

    void show_network_UI(int index);
    void update_HP();
    // `team` is the carrier's Teams value.
    void show_team(int team);
    void hide_team();

protected:
    void _ready() override;

private:
    bool is_local() const;
    void seed_bars(const Dictionary& entry);
    void set_name_color(Color color);
};

}  // namespace ff::game
