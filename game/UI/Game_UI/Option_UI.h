// Option_UI: the settings screen. The main menu holds one copy (registered
// with open_UI, so the cancel action reaches its quit) and the pause menu
// another (shown without registering). Every change takes effect at once;
// the settings file is written only when the screen is left by Exit or quit.
// Its parent offers hide_optione_UI, which quit calls.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class CheckBox;
class HSlider;
class OptionButton;
}  // namespace ff

namespace ff::game {

class InputMap_Set_UI;

class Option_UI : public Control {
    FF_CLASS(Option_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Option_UI".
    static Node* build();

    static constexpr uint32_t SHOW_SOUND = 444261612u;
    static constexpr uint32_t QUIT_SOUND = 3740770184u;
    static constexpr const char* INSTRUCTION_SCENE = "UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI";

    // A line of the screen's lists (content packs, keys): the caption
    // "Name_Label" at the left, `control` filling the rest.
    static void build_line(Control& line, Vector2 size, double label_width, Control* control);

    Option_UI();

    void show_option();
    void update_dlc();
    void back_to_option();
    void quit();

    InputMap_Set_UI* get_input_page() const;
    OptionButton* get_language() const;
    OptionButton* get_item_selection() const;
    CheckBox* get_full_screen() const;
    HSlider* get_slider(const char* name) const;

protected:
    void _ready() override;
    void _input(const InputEvent& event) override;

private:
    void fill_options();
    void set_controls();
    void on_language_selected(int index);
    void on_item_selection_selected(int index);
    void on_full_screen_toggled(bool on);
    void on_bgm_changed(double value);
    void on_sfx_changed(double value);
    void set_value_label(const char* name, double value);
    void on_key_setting_pressed();
    void on_instruction_pressed();
    // The controller's D-pad and interact, through Global, walk and press the
    // focused control as the ui actions do.
    void connect_joypad_action();
    void joypad_action(const char* action);

    // Set while show_option puts the settings in force on the controls, so
    // their own signals do not apply them again.
    bool filling_ = false;
};

}  // namespace ff::game
