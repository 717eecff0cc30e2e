// NPC_Dialogue_System: the speech bubble of a non-player character, the
// character's member Dialogue_System. The conversation shows the
// character's lines in it, each until the next press.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Control;
}

namespace ff::game {

class NPC_Dialogue_System : public Node2D {
    FF_CLASS(NPC_Dialogue_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The node "NPC_Dialogue_System" with its hidden "Dialog_Box".
    static NPC_Dialogue_System* build();

    // The character it speaks for: its parent.
    Node* Owner = nullptr;
    Control* Dialog_Box = nullptr;

    void display_dialogue(const String& text);
    // The same for `seconds`, unless a later line replaces it first.
    void display_dialogue_2(const String& text, double seconds);
    void hide_box();

protected:
    void _ready() override;

private:
    Task hide_line_later(double seconds, int line);
    int timed_line_ = 0;
};

}  // namespace ff::game
