// Enemy_Dialogue_System: an enemy's speech bubble, its child
// "Enemy_Dialogue_System". It barks a random line of a list on the enemy's
// discover and alert signals, each at its own odds, for BARK_SECONDS; the
// enemy hides it before showing a mark. The bubble's voice and its online
// mirroring come with the bubble itself.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Timer;
}  // namespace ff

namespace ff::game {

class Dialog_Box;

class Enemy_Dialogue_System : public Node2D {
    FF_CLASS(Enemy_Dialogue_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The node "Enemy_Dialogue_System" with its hidden "Dialog_Box".
    static Enemy_Dialogue_System* build(Vector2 at);

    static constexpr double BARK_SECONDS = 2;

    // The lines it barks; a kind's scene may replace them.
    Array Dialogue_Discover;
    Array Dialogue_Discover_Nothing;
    Array Dialogue_Enter_Alert;
    Array Dialogue_Exit_Alert;

    // The enemy it speaks for: its parent.
    Node* Owner = nullptr;
    ::ff::game::Dialog_Box* Dialog_Box = nullptr;
    Timer* Bubble_Timer = nullptr;

    void show_discover_dialogue();
    void show_discover_nothing_dialogue();
    void show_alert_dialogue();
    void show_exit_alert_dialogue();
    // A random key of `list` for BARK_SECONDS; nothing for an empty list.
    void display_dialogue_3(const Array& list);
    // A conversation line of its enemy (the boss's talks), shown until the next.
    void display_dialogue(const String& text);
    void hide_box();

    Enemy_Dialogue_System();

protected:
    void _ready() override;

private:
    void connect_owner();
};

}  // namespace ff::game
