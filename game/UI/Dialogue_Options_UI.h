// Dialogue_Options_UI: the option bar that ends a conversation with options.
// The display's child "Dialogue_Options_UI": the display's
// show_dialogue_options opens it with the body's option scenes, a row of
// them and a leave button last. It is a screen: Esc, the leave button and
// the options that end the talk call quit, which ends the conversation.
#pragma once

#include "engine/ui/Control.h"
#include "game/UI/Fade_Animation.h"

#include <cstdint>
#include <vector>

namespace ff::game {

class Character_Player_Basic;

class Dialogue_Options_UI : public Control {
    FF_CLASS(Dialogue_Options_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Dialogue_Options_UI", hidden.
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.2;
    // The row comes up this far as it fades in.
    static constexpr double SLIDE = 24;
    static constexpr double GAP = 16;
    // Over the conversation's black bottom edge, across the screen's middle.
    static constexpr Rect2 ROW_RECT{{0, 560}, {1280, 56}};
    static constexpr const char* LEAVE_NAME = "Leave_Button";

    Dialogue_Options_UI();

    // The talking player, from the display each time the bar opens.
    ObjectId Player;
    bool has_Showed = false;
    bool is_Quiting = false;
    // The row's options in order, the leave button last.
    std::vector<ObjectId> Button_List;
    // The option the pad points at.
    int Current_Button_Num = 0;

    void show_dialogue_option(const Array& button_list);
    void joypad_left();
    void joypad_right();
    void joypad_pressed();
    void quit();

    std::vector<Control*> buttons() const;

protected:
    void _ready() override;

private:
    Control* row() const;
    void build_row(const Array& paths);
    void add_option(const Variant& path);
    void add_to_row(Control* option);
    void move_hover(int step);
    void hide_body_bubble(Character_Player_Basic* player) const;
    void on_closed(const String& anim);

    Backwards_Closer closer_;
    // The press that ended the last line is in this frame: it presses nothing.
    uint64_t opened_frame_ = UINT64_MAX;
};

}  // namespace ff::game
