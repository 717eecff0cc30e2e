// NPC_Simple_Dialogue_System: the lean speech bubble of a character that only
// says lines, untimed or for Wait_Time, without a voice. Its scene names it
// "NPC_Dialogue_System", the character's member Dialogue_System; the full
// bubble with voices builds on it.
#pragma once

#include "engine/scene/Node2D.h"
#include "game/Dialogue/Dialog_Box.h"

namespace ff {
class Timer;
}

namespace ff::game {

class NPC_Simple_Dialogue_System : public Node2D {
    FF_CLASS(NPC_Simple_Dialogue_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The node "NPC_Dialogue_System" with its hidden bubble and its timer.
    static NPC_Simple_Dialogue_System* build();

    // The character it speaks for: its parent.
    Node* Owner = nullptr;
    double Wait_Time = ::ff::game::Dialog_Box::WAIT_SECONDS;
    // Named paragraphs it may say of its own accord.
    Dictionary Initiative_Paragraphs;
    ::ff::game::Dialog_Box* Dialog_Box = nullptr;
    ::ff::Timer* Timer = nullptr;

    // Until hide_box.
    virtual void display_dialogue(const String& text);
    // For Wait_Time.
    void display_dialogue_2(const String& text);
    // A paragraph (numbered lines), or the name of one of its own; its line
    // "0" for Wait_Time.
    void display_dialogue_initiative(const Variant& paragraph);
    void hide_box();

protected:
    void _ready() override;
};

}  // namespace ff::game
