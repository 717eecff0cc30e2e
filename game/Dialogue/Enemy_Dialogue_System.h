// Enemy_Dialogue_System: an enemy's speech bubble, its child
// "Enemy_Dialogue_System". It barks a random line of a list on the enemy's
// discover and alert signals, each at its own odds, for BARK_SECONDS and with
// the enemy's voice; there is no cooldown. The enemy hides it before showing
// a mark. The host's lines show on the clients' copies; the voice stays here.
#pragma once

#include "game/Dialogue/Dialogue_System.h"

namespace ff::game {

class Enemy_Dialogue_System : public Dialogue_System {
    FF_CLASS(Enemy_Dialogue_System, Dialogue_System)
public:
    static void bind(ClassInfo& c);
    // The node "Enemy_Dialogue_System" with its hidden bubble, timer and voice player.
    static Enemy_Dialogue_System* build(Vector2 at);

    static constexpr double BARK_SECONDS = 2;
    // Odds of a bark on the quieter moments: losing a trail, calming down.
    static constexpr int NOTHING_ODDS = 3;
    static constexpr int EXIT_ALERT_ODDS = 3;

    // The lines it barks; a kind's scene may replace them.
    Array Dialogue_Discover;
    Array Dialogue_Discover_Nothing;
    Array Dialogue_Enter_Alert;
    Array Dialogue_Exit_Alert;

    void show_discover_dialogue();
    void show_discover_nothing_dialogue();
    void show_alert_dialogue();
    void show_exit_alert_dialogue();
    // A random key of `list` for BARK_SECONDS with the voice; nothing for an empty list.
    void display_dialogue_3(const Array& list);

    Enemy_Dialogue_System();

protected:
    void _ready() override;

private:
    void connect_owner();
};

}  // namespace ff::game
