// DizarorUzez_Dialogue_System: the player's speech node, the player's member
// Dialogue_System. It drives the player's conversations, and on the copy of
// another machine's player it shows the busy emoji while that player talks.
#pragma once

#include "engine/core/Task.h"
#include "game/Dialogue/Dialogue_System.h"

namespace ff::game {

class DizarorUzez_Dialogue_System : public Dialogue_System {
    FF_CLASS(DizarorUzez_Dialogue_System, Dialogue_System)
public:
    static void bind(ClassInfo& c);
    // The node "DizarorUzez_Dialogue_System" over the player's head, with its
    // bubble and the hidden "Interacting_Emoji".
    static Node* build();

    static constexpr double BARK_SECONDS = 2;
    static constexpr double BARK_COOLDOWN_SECONDS = 8;

    // The commander's own keys for an enemy's death.
    static Array default_enemy_dead();
    // The keys said when an enemy dies; the forms swap them.
    Array Dialogue_Enemy_Dead = default_enemy_dead();
    // Between barks, so a burst of kills or hits says one line.
    bool in_Bark_Cooldown = false;

    void show_interacting_emoji();
    void hide_interacting_emoji();
    // Says a random key of `list` for a moment, unless a bark was said lately.
    void display_dialogue_3(const Array& list);

protected:
    void _ready() override;

private:
    Task end_bark(String key);
    CanvasItem* emoji_ = nullptr;
};

}  // namespace ff::game
