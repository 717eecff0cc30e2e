// InputMap_Set_UI: the key page of the options screen. It lists the fourteen
// keyboard-and-mouse actions the player may rebind and captures a new key or
// mouse button for one on a click, refusing a binding another action holds;
// below, the fixed controller layout for reading. Confirm writes "Input_Map"
// of the settings file; the second button puts the defaults back unwritten.
// Global applies the saved bindings at start-up, so the page only shows them.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Option_UI;

class InputMap_Set_UI : public Control {
    FF_CLASS(InputMap_Set_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The page as the options screen holds it, child "InputMap_Set_UI".
    static Node* build();

    static constexpr Vector2 SIZE{800, 600};
    static constexpr int TYPE_KEY = 1;
    static constexpr int TYPE_MOUSE = 2;

    InputMap_Set_UI();

    // The options screen, which sets it; the page goes back to it on Confirm.
    ::ff::game::Option_UI* Option_UI = nullptr;
    // The page's copy of the fourteen bindings, action to code.
    Dictionary Player_InputMap;
    // The line being rebound, while a capture runs.
    String Current_Action_Name;
    ObjectId Current_Line;
    // This page has built its lines once.
    bool InputMap_Has_Load = false;

    void show_InputMap();
    void load_InputMap();
    void change_action_key(const String& action_name, int64_t key, int type);
    bool test_key_conflict(const String& action_name, int64_t key) const;
    void wait_Input(const String& action_name, Node* line);
    void quit_wait_Input();
    void save_inputmap();
    void quit();
    // The second button: every action back on its default, nothing written.
    void set_default();

    bool is_waiting() const { return waiting_; }
    // The name the page shows for a binding code.
    static String binding_name(int64_t code);
    static Dictionary default_input_map();

protected:
    void _ready() override;
    void _input(const InputEvent& event) override;
    void _exit_tree() override;

private:
    void build_lines();
    void build_joypad_lines();
    void clear_list(const char* list);
    void capture(int64_t code, int type);
    void set_wait_text(const String& key);
    void on_confirm_pressed();
    void end_capture_state();

    bool waiting_ = false;
};

}  // namespace ff::game
