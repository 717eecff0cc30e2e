// Dialogue_System: a character's speech node. It is the character's speech
// bubble, timed lines mirrored from the host to the clients, and on the
// player it also drives a conversation with a conversation body: the body's
// paragraph shown one line per press, each line in the speaker's bubble,
// until the paragraph hands over to the option bar or the shop window, or
// ends the conversation.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {
class AudioStreamPlayer2D;
class Timer;
}  // namespace ff

namespace ff::game {

class Dialog_Box;
class PlayerUI;

class Dialogue_System : public Node2D {
    FF_CLASS(Dialogue_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The bubble, its timer and its voice player into a speech node.
    static void add_speech_parts(Node* holder);
    // The text key of `line` in paragraph `paragraph` of `theme` in a
    // dialogue table (theme -> list of paragraphs "0", "1", ... of
    // {"Name", "Content"}); empty when the table has no such line.
    static String line_content(const Dictionary& table, const String& theme, int paragraph, int line);
    // A member of the conversation-body contract, read by name since bodies
    // of several classes meet it; nil, without complaint, when `body` lacks it.
    static Variant body_value(const Object* body, const char* name);
    // `count` bark keys numbered with two digits: stem + "00", stem + "01", ...
    static Array numbered_keys(const char* stem, int count);

    // What a peer's timed line may hold.
    static constexpr long NET_TEXT_MAX_CHARS = 200;
    static constexpr double NET_SECONDS_MAX = 10;

    // The character this node speaks for: its parent.
    Node* Owner = nullptr;
    // The body being talked to; null between conversations.
    ObjectId Character;
    Dictionary Dialogue_Map;
    Dictionary Dialogue_Paragraph;
    int Dialogue_Line_Num = 0;
    // A paragraph is running, so Esc moves it on instead of pausing. It
    // stays set while the option bar or the shop window is up.
    bool in_Dialogue_Paragraph = false;
    // The bartender's paragraph after a drink: its end gives the bar back.
    bool is_After_Drink = false;
    bool Has_Option = false;
    bool Has_Shop = false;
    // This paragraph has handed over already.
    bool Option_is_Showed = false;
    // The character's talking voice; 0 for none.
    uint32_t Sound_ID = 0;
    ::ff::game::Dialog_Box* Dialog_Box = nullptr;
    ::ff::Timer* Timer = nullptr;
    AudioStreamPlayer2D* Voice_Player = nullptr;

    // The player stands at the body's conversation position: the lines start.
    void enter_dialogue(Node* character);
    void start_dialogue(const String& theme);
    void next();
    // Called by the owner when its conversation ends.
    void quit_conversation();
    void show_dialogue_options();
    void show_shop_UI();
    // This character's own bubble, untimed, with its voice.
    void display_dialogue(const String& text);
    // The same for `seconds` and silent; the host's also show on the clients.
    void display_dialogue_2(const String& text, double seconds);
    void hide_box();
    void play_sound();

    bool remote_call_accepted(const String& method, const Array& args, int sender) const override;
    // The bubble of the body being talked to; null between conversations.
    Object* partner_bubble() const;

    Signal<> signal_end_conversation;

protected:
    void _ready() override;
    void _input(const InputEvent& event) override;

private:
    Node* partner() const;
    void show_line();
    void show_own_line(const String& text);
    void hide_both_boxes();
    // The paragraph is over and nothing else is to be said.
    void hand_over();
    PlayerUI* take_hand_over(const char* what);
    void listen(bool on);
    void end_timed_line();
    // Asks the owner to end its conversation, and ends this side too if the
    // owner was past the point of listening.
    void end_conversation();
};

}  // namespace ff::game
