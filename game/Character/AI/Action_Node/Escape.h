// Escape: an enemy whose fear reached Max_Fear_Level ("increase_feal" of the
// character) puts its gun away and flees from where it faced, jumping at
// walls and cliff edges, for the length of its "Timer"; now and then it
// drops a dung pile as it sets off. When the flight ends the node fails but
// keeps the slot, so the gun stays away until another node takes it.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Character_Enemy;

class Escape : public AI_Node_Basic {
    FF_CLASS(Escape, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // For a scene that gives no "Timer".
    static constexpr double DEFAULT_FLIGHT_SECONDS = 4;
    // One entry in DUNG_ODDS drops a pile, DUNG_LIFT px above the node, pushed up.
    static constexpr int DUNG_ODDS = 4;
    static constexpr double DUNG_LIFT = 48;
    static constexpr Vector2 DUNG_IMPULSE{0, -450};
    static constexpr const char* DUNG_SCENE = "Prop/Shit/Shit";
    static constexpr const char* DUNG_PROP = "N4";

    // The side it flees to.
    int Direction = 1;

    // What the fear nodes do on "increase_feal": afraid enough, it escapes.
    static void on_fear_of(Character_Enemy* character);
    // What their timers do: the fear is spent.
    static void calm(Character_Enemy* character);

    void initialize() override;
    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void enter(Character_Enemy* character);
    void flee_step(Character_Enemy* character);
    void drop_dung();
    void on_fear();
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
