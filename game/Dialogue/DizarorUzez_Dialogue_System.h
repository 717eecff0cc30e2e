// DizarorUzez_Dialogue_System: the player's speech node, the player's member
// Dialogue_System. It drives the player's conversations, and on the copy of
// another machine's player it shows the busy emoji while that player talks.
#pragma once

#include "game/Dialogue/Dialogue_System.h"

namespace ff::game {

class DizarorUzez_Dialogue_System : public Dialogue_System {
    FF_CLASS(DizarorUzez_Dialogue_System, Dialogue_System)
public:
    static void bind(ClassInfo& c);
    // The node "DizarorUzez_Dialogue_System" over the player's head, with its
    // bubble and the hidden "Interacting_Emoji".
    static Node* build();

    void show_interacting_emoji();
    void hide_interacting_emoji();

protected:
    void _ready() override;

private:
    CanvasItem* emoji_ = nullptr;
};

}  // namespace ff::game
