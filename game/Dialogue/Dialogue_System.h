// Dialogue_System: a character's speech node. It is the character's speech
// bubble, and on the player it also drives a conversation with a
// conversation body: the body's paragraph shown one line per press, each line
// in the speaker's bubble, until the paragraph ends the conversation.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Control;
}

namespace ff::game {

class Dialogue_System : public Node2D {
    FF_CLASS(Dialogue_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // A speech bubble over `holder`: the box "Dialog_Box", hidden, with the
    // line's translation key in its "Label". It grows upwards as lines wrap.
    static Control* add_dialog_box(Node* holder);
    static void show_dialog_box(Control* box, const String& text);
    static void hide_dialog_box(Control* box);
    // The text key of `line` in paragraph `paragraph` of `theme` in a
    // dialogue table (theme -> list of paragraphs "0", "1", ... of
    // {"Name", "Content"}); empty when the table has no such line.
    static String line_content(const Dictionary& table, const String& theme, int paragraph, int line);

    // The character this node speaks for: its parent.
    Node* Owner = nullptr;
    // The body being talked to; null between conversations.
    ObjectId Character;
    Dictionary Dialogue_Map;
    Dictionary Dialogue_Paragraph;
    int Dialogue_Line_Num = 0;
    // A paragraph is running, so Esc moves it on instead of pausing.
    bool in_Dialogue_Paragraph = false;
    Control* Dialog_Box = nullptr;

    // The player stands at the body's conversation position: the lines start.
    void enter_dialogue(Node* character);
    void start_dialogue(const String& theme);
    void next();
    // Called by the owner when its conversation ends.
    void quit_conversation();
    // This character's own bubble, untimed.
    void display_dialogue(const String& text);
    // The same for `seconds`, unless a later line replaces it first.
    void display_dialogue_2(const String& text, double seconds);
    void hide_box();

    Signal<> signal_end_conversation;

protected:
    void _ready() override;

private:
    Task hide_line_later(double seconds, int line);
    int timed_line_ = 0;
    Node* partner() const;
    Object* partner_bubble() const;
    void show_line();
    void hide_both_boxes();
    // Asks the owner to end its conversation, and ends this side too if the
    // owner was past the point of listening.
    void end_conversation();
};

}  // namespace ff::game
