// Chat_Console: the chat box of the interface root, a short column of
// coloured lines over the game with a one-line field for typing. Global
// echoes its running messages here; online it is the players' chat. The box
// hides itself a while after the last line arrived.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class ColorRect;
class Label;
class LineEdit;
class Timer;
class VBoxContainer;
}  // namespace ff

namespace ff::game {

class Chat_Console : public Control {
    FF_CLASS(Chat_Console, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Chat_Console".
    static Node* build();

    // The column's tallest; the oldest line goes once a new one passes it.
    static constexpr double HEIGHT_LIMIT = 420;
    static constexpr double WIDTH = 520;
    static constexpr double HIDE_SECONDS = 5.0;
    // Longest line shown, in characters; a peer's longer text is cut.
    static constexpr int MAX_TEXT = 200;

    Chat_Console();

    bool LineEdit_is_Showed = false;
    // The shown lines, oldest first.
    std::vector<ObjectId> Label_List;
    LineEdit* Chat_LineEdit = nullptr;
    Timer* Hide_Timer = nullptr;

    // Opens the field for typing: the console takes the input and the local
    // player stands still until it closes.
    void show_chat();
    void hide_chat();
    // The screen protocol: Global closes the open screen through it.
    void quit();
    // A line as the network's `show_msg` brings it: another player's chat,
    // named and white. Called here, the same as echo.
    void show_msg(const String& text, const String& color);
    // A line of this game's own in its colour, shown until the hide timer runs out.
    void echo(const String& text, const String& color);
    void create_chat(const String& text, const String& color);

    std::vector<Label*> lines() const;

protected:
    void _ready() override;

private:
    void on_hide_timeout();
    void on_text_entered(const String& text);
    void show_peer_line(const String& text);
    void focus_field();
    void lock_player(bool on);

    VBoxContainer* column_ = nullptr;
    ColorRect* backdrop_ = nullptr;
};

// The scene "UI/Multiplayer_UI/Chat_Label": one line of the chat.
Node* build_chat_label();

}  // namespace ff::game
