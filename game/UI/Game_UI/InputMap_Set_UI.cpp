/*
 * Keeps two records in step: Player_InputMap, the page's copy of action and code, and InputMap,
 * which holds the bindings in force. A press on a line starts wait_Input(); _input() then takes
 * the next usable key or button to capture(), and change_action_key() writes both records. A new
 * binding therefore works at once, and save_inputmap() only carries the copy into the settings.
 * While a capture runs, Global's Input_Capture holds this page's id, so each way out of a capture
 * has to go through end_capture_state().
 */
#include "game/UI/Game_UI/InputMap_Set_UI.h"

#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/InputEvent_Line.h"
#include "game/UI/Game_UI/Option_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(InputMap_Set_UI)

namespace {
constexpr const char* LINE_SCENE = "UI/Game_UI/InputEvent_Line";
constexpr const char* KEY_LIST = "Keyboard_List";
constexpr const char* JOYPAD_LIST = "Joypad_List";
constexpr const char* WAIT_LABEL = "Wait_Input/Wait_Label";
constexpr double COLUMN_TOP = 84;
constexpr double LINE_GAP = 2;

struct Mouse_Name {
    int64_t code;
    const char* key;
};
constexpr Mouse_Name MOUSE_NAMES[] = {{MOUSE_BUTTON_LEFT, "K_Mouse_Left"},
                                      {MOUSE_BUTTON_RIGHT, "K_Mouse_Right"},
                                      {MOUSE_BUTTON_WHEEL_UP, "K_Wheel_Up"},
                                      {MOUSE_BUTTON_WHEEL_DOWN, "K_Wheel_Down"}};

// The controller's fixed layout: the label, then the text shown as its binding.
constexpr const char* JOYPAD_LINES[][2] = {
    {"K_Move", "K_Pad_L_Stick"},        {"K_Aim", "K_Pad_R_Stick"},
    {"K_Shoot", "K_Pad_R2"},            {"K_Reload", "K_Pad_Triangle"},
    {"K_Switch_Up", "K_Pad_DPad_L"},    {"K_Switch_Down", "K_Pad_DPad_R"},
    {"K_Use_Prop", "K_Pad_R"},          {"K_Interact", "K_Pad_Circle"},
    {"K_Quick_Menu", "K_Pad_L2"},       {"K_Backpack", "K_Pad_Square"},
    {"K_Roll", "K_Pad_L"},              {"K_BACK", "K_Pad_Cross"},
};

// The code alone tells a mouse button from a key, because an action stores a single number. A
// button missing from MOUSE_NAMES would be taken for a key.
bool is_mouse(int64_t code) {
    for (const Mouse_Name& m : MOUSE_NAMES)
        if (m.code == code) return true;
    return false;
}

Label* add_text(Control* parent, const char* name, const char* key, Rect2 rect, int size) {
    auto* label = parent->add_new<Label>(name);
    label->set_text(key);
    label->set_rect(rect);
    label->add_font_size_override("font_size", size);
    return label;
}

// The title sits 32 above the column, at y 52. The column has room for 14 lines of 28 plus a gap
// of 2, so 14 * 30 = 420 pixels, from y 84 to 504.
VBoxContainer* add_column(Control* page, const char* name, const char* title, double x) {
    add_text(page, cat(name, "_Title").c_str(), title, Rect2(x, COLUMN_TOP - 32, InputEvent_Line::SIZE.x, 28), 20);
    auto* column = page->add_new<VBoxContainer>(name);
    column->add_constant_override("separation", int(LINE_GAP));
    column->set_rect(Rect2(x, COLUMN_TOP, InputEvent_Line::SIZE.x, 14 * (InputEvent_Line::SIZE.y + LINE_GAP)));
    return column;
}

// At x 200 and 400 wide, the panel is centred across the 800 of the page. It stays hidden until
// wait_Input() shows it.
void add_wait_panel(Control* page) {
    auto* wait = page->add_new<Panel>("Wait_Input");
    wait->set_rect(Rect2(200, 230, 400, 110));
    add_text(wait, "Wait_Label", "K_Press_Button", Rect2(0, 0, 400, 110), 24)->set_align(Label::ALIGN_CENTER);
    if (auto* label = wait->get_node_as<Label>("Wait_Label")) label->set_valign(Label::VALIGN_CENTER);
    wait->hide();
}
}  // namespace

void InputMap_Set_UI::bind(ClassInfo& c) {
    c.property("Player_InputMap", &InputMap_Set_UI::Player_InputMap);
    c.property("Current_Action_Name", &InputMap_Set_UI::Current_Action_Name);
    c.property("InputMap_Has_Load", &InputMap_Set_UI::InputMap_Has_Load);
    c.method("show_InputMap", &InputMap_Set_UI::show_InputMap, CALL_SCRIPT);
    c.method("load_InputMap", &InputMap_Set_UI::load_InputMap, CALL_SCRIPT);
    c.method("change_action_key", &InputMap_Set_UI::change_action_key, CALL_SCRIPT);
    c.method("test_key_conflict", &InputMap_Set_UI::test_key_conflict, CALL_SCRIPT);
    c.method("quit_wait_Input", &InputMap_Set_UI::quit_wait_Input, CALL_SCRIPT);
    c.method("save_inputmap", &InputMap_Set_UI::save_inputmap, CALL_SCRIPT);
    c.method("quit", &InputMap_Set_UI::quit, CALL_SCRIPT);
}

Node* InputMap_Set_UI::build() {
    auto* page = new InputMap_Set_UI();
    page->set_size(SIZE);
    add_text(page, "Title", "K_Key_Settings", Rect2(0, 8, SIZE.x, 36), 28)->set_align(Label::ALIGN_CENTER);
    add_column(page, KEY_LIST, "K_Keyboard_Mouse", 20);
    // The second column starts at 800 - 370 - 20 = 410. The first one ends at 20 + 370 = 390,
    // which leaves 20 between them.
    add_column(page, JOYPAD_LIST, "K_Controller", SIZE.x - InputEvent_Line::SIZE.x - 20);
    const double y = SIZE.y - Button_Normal::SIZE.y - 20;
    if (Button_Normal* b = Button_Normal::make("Confirm_Button", "K_Confirm")) {
        b->set_position({SIZE.x / 2 - Button_Normal::SIZE.x - 20, y});
        page->add_child(b);
    }
    if (Button_Normal* b = Button_Normal::make("Cancel_Button", "K_Default_Keys")) {
        b->set_position({SIZE.x / 2 + 20, y});
        page->add_child(b);
    }
    add_wait_panel(page);
    return page;
}

// The copy is filled at once, so each remappable action has an entry before the settings are read;
// build_lines() reads its integer codes without testing for a missing one.
InputMap_Set_UI::InputMap_Set_UI() : Control("InputMap_Set_UI") { Player_InputMap = default_input_map(); }

void InputMap_Set_UI::_ready() {
    Control::_ready();
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Confirm_Button")))
        b->signal_pressed.connect(this, &InputMap_Set_UI::on_confirm_pressed);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Cancel_Button")))
        b->signal_pressed.connect(this, &InputMap_Set_UI::set_default);
}

// Built from Global's list on each call. The keys of this map decide which actions load_InputMap()
// accepts from the settings and which ones test_key_conflict() compares.
Dictionary InputMap_Set_UI::default_input_map() {
    Dictionary map;
    for (const Global::Remappable_Action& a : Global::remappable_actions()) map.set(a.name, a.default_code);
    return map;
}

String InputMap_Set_UI::binding_name(int64_t code) {
    for (const Mouse_Name& m : MOUSE_NAMES)
        if (m.code == code) return m.key;
    return key_name(code);
}

// The lines are built on the first call. Later calls show the page as it was left, with bindings
// that were changed but not saved.
void InputMap_Set_UI::show_InputMap() {
    if (!InputMap_Has_Load) load_InputMap();
    show();
}

// Global applied the saved bindings at start-up when a settings file was
// there; without one nothing did, and the page applies what it shows.
void InputMap_Set_UI::load_InputMap() {
    clear_list(KEY_LIST);
    Global* global = Global::get();
    // Read before the flag is set at the end of this method: it tells whether the bindings are
    // already in force or must still be applied below.
    const bool applied = global && global->InputMap_Has_Load;
    const Variant saved = global ? global->Game_Setting.get("Input_Map") : Variant();
    // Defaults go in first and saved codes over them, so an action that is absent from the
    // settings, or stored as something other than an integer, keeps its default.
    Player_InputMap = default_input_map();
    if (saved.is<Dictionary>() && !saved.get<Dictionary>().empty()) {
        // Only the fourteen: the loader dropped anything else already.
        const Dictionary& map = saved.get<Dictionary>();
        for (const Variant& action : Player_InputMap.keys())
            if (const Variant* code = map.find(action); code && code->is<int64_t>()) Player_InputMap.set(action, *code);
        log_info("加载玩家自定义按键");
    } else {
        log_info("加载默认按键");
    }
    build_lines();
    if (!applied)
        for (const Global::Remappable_Action& a : Global::remappable_actions()) {
            const int64_t code = Player_InputMap.get(a.name).get<int64_t>();
            change_action_key(a.name, code, is_mouse(code) ? TYPE_MOUSE : TYPE_KEY);
        }
    build_joypad_lines();
    InputMap_Has_Load = true;
    // Shared through Global, so another instance of the page, whose own flag is still false,
    // builds its lines but does not apply the bindings again.
    if (global) global->InputMap_Has_Load = true;
}

// remove_child() is what ends the loop, since queue_free() alone leaves the child in place until
// later. It also lets the caller refill the column at once without old lines standing among the
// new ones.
void InputMap_Set_UI::clear_list(const char* list) {
    auto* column = dynamic_cast<Control*>(get_node_or_null(list));
    if (!column) return;
    while (column->get_child_count() > 0) {
        Node* line = column->get_child(0);
        column->remove_child(line);
        line->queue_free();
    }
}

// Appends without clearing, so the caller empties the column first, as load_InputMap() and
// set_default() do. The names shown come from Player_InputMap, which must hold the wanted codes by
// then.
void InputMap_Set_UI::build_lines() {
    auto* column = dynamic_cast<Control*>(get_node_or_null(KEY_LIST));
    if (!column) return;
    for (const Global::Remappable_Action& a : Global::remappable_actions()) {
        auto* line = SceneRegistry::get().instance_as<InputEvent_Line>(LINE_SCENE);
        if (!line) return;
        column->add_child(line);
        line->signal_Change_Input.connect(this, &InputMap_Set_UI::wait_Input);
        line->set_Input(a.label, a.name, binding_name(Player_InputMap.get(a.name).get<int64_t>()));
    }
}

void InputMap_Set_UI::build_joypad_lines() {
    clear_list(JOYPAD_LIST);
    auto* column = dynamic_cast<Control*>(get_node_or_null(JOYPAD_LIST));
    if (!column) return;
    for (const auto& row : JOYPAD_LINES) {
        auto* line = SceneRegistry::get().instance_as<InputEvent_Line>(LINE_SCENE);
        if (!line) return;
        column->add_child(line);
        // These lines are not connected to wait_Input(), and set_disabled() keeps them from
        // emitting, so the empty action name reaches nobody.
        line->set_Input(row[0], "", row[1]);
        line->set_disabled();
    }
}

// Tests everything before it writes, so a refused call leaves InputMap and the copy as they were.
// A code must give an event, the action must exist, and the type must fit the code: TYPE_KEY with
// MOUSE_BUTTON_LEFT compares false with true and is refused. Conflicts are not tested here;
// capture() does that beforehand.
void InputMap_Set_UI::change_action_key(const String& action_name, int64_t key, int type) {
    InputEventRef event = Global::binding_event(key);
    InputMap& map = InputMap::get_singleton();
    if (!event || (type == TYPE_MOUSE) != is_mouse(key) || !map.has_action(action_name)) {
        log_warning(cat("忽略无效的按键设置：", action_name));
        return;
    }
    // A match met after other keys still leaves the action on `key` alone,
    // so the copy follows in both cases and a save writes what is in force.
    map.action_rebind(action_name, std::move(event));
    Player_InputMap.set(action_name, key);
}

// Compares with the page's copy and skips the action itself. Pressing the key an action already
// holds is therefore no conflict: it is bound again and the capture ends.
bool InputMap_Set_UI::test_key_conflict(const String& action_name, int64_t key) const {
    for (const Variant& action : Player_InputMap.keys())
        if (action.as_string() != action_name && Player_InputMap.get(action) == Variant(key)) return true;
    return false;
}

// The line is kept by id and not by pointer, because the lines can be removed and freed while the
// id is still stored; capture() looks it up again and skips the text if it finds none.
void InputMap_Set_UI::wait_Input(const String& action_name, Node* line) {
    Current_Action_Name = action_name;
    Current_Line = line ? line->get_instance_id() : ObjectId();
    // A conflict in an earlier capture may have left its message on the label.
    set_wait_text("K_Press_Button");
    if (auto* wait = dynamic_cast<CanvasItem*>(get_node_or_null("Wait_Input"))) wait->show();
    waiting_ = true;
    if (Global* global = Global::get()) global->Input_Capture = get_instance_id();
}

void InputMap_Set_UI::quit_wait_Input() {
    if (auto* wait = dynamic_cast<CanvasItem*>(get_node_or_null("Wait_Input"))) wait->hide();
    end_capture_state();
}

// Clears Input_Capture only when it holds this page's id, so a claim made by another object
// survives. With no capture running it changes nothing, which is why _exit_tree() can call it
// untested.
void InputMap_Set_UI::end_capture_state() {
    waiting_ = false;
    Global* global = Global::get();
    if (global && global->Input_Capture == get_instance_id()) global->Input_Capture = ObjectId();
}

void InputMap_Set_UI::set_wait_text(const String& key) {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null(WAIT_LABEL))) label->set_text(key);
}

// Only during a capture; every key and button then stops here, so neither
// the screens behind nor the buttons under the pointer hear it.
void InputMap_Set_UI::_input(const InputEvent& event) {
    if (waiting_ && !event.is_echo()) {
        // Cancel is tested before the key itself, so a key that triggers ui_cancel ends the
        // capture and cannot be bound here.
        if (event.is_action_pressed("ui_cancel")) {
            quit_wait_Input();
        } else if (const auto* key = dynamic_cast<const InputEventKey*>(&event)) {
            // A key without a name is ignored and the capture goes on, as the line would have no
            // text to show for it.
            if (key->pressed && !key_name(key->keycode).empty()) capture(key->keycode, TYPE_KEY);
        } else if (const auto* mouse = dynamic_cast<const InputEventMouseButton*>(&event)) {
            // The middle button and the side buttons have no code in the file.
            if (mouse->pressed && is_mouse(mouse->button_index)) capture(mouse->button_index, TYPE_MOUSE);
        }
        // The capture may have ended a moment ago in the branches above, but the press that ended
        // it is still marked as handled. Without this, the same press could go on to act
        // elsewhere, for example cancel closing a screen behind.
        if (!dynamic_cast<const InputEventMouseMotion*>(&event))
            if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    }
    Control::_input(event);
}

// On a conflict the page keeps waiting, so the player can press another key straight away; a free
// binding or cancel ends the wait. The line's text is written here because change_action_key()
// touches only the two records.
void InputMap_Set_UI::capture(int64_t code, int type) {
    if (test_key_conflict(Current_Action_Name, code)) {
        set_wait_text("K_Key_Conflict");
        log_info("按键冲突");
        return;
    }
    change_action_key(Current_Action_Name, code, type);
    if (auto* line = object_cast<InputEvent_Line>(Current_Line))
        if (Button* button = line->get_button()) button->set_text(binding_name(code));
    quit_wait_Input();
}

// A running capture ends first, since its line is about to be removed. The copy is replaced before
// build_lines(), which reads the names from it. No conflict test is needed between the steps: the
// whole set is replaced, so an overlap between an old and a new binding is gone by the end of the
// loop.
void InputMap_Set_UI::set_default() {
    if (waiting_) quit_wait_Input();
    clear_list(KEY_LIST);
    Player_InputMap = default_input_map();
    build_lines();
    for (const Global::Remappable_Action& a : Global::remappable_actions())
        change_action_key(a.name, a.default_code, is_mouse(a.default_code) ? TYPE_MOUSE : TYPE_KEY);
    log_info("恢复默认按键");
}

void InputMap_Set_UI::save_inputmap() {
    Global* global = Global::get();
    if (!global) return;
    // A deep copy goes into the settings, so rebinds made later on the page do not reach
    // Game_Setting until the next save.
    const Dictionary copy = Player_InputMap.duplicate(true);
    global->Game_Setting.set("Input_Map", copy);
    log_info(cat("保存按键设置：", Variant(copy).as_string()));
    global->save_game_setting();
}

// Drops an unfinished capture but neither saves nor undoes anything: changed bindings stay in
// force. on_confirm_pressed() saves before it calls this.
void InputMap_Set_UI::quit() {
    if (waiting_) quit_wait_Input();
    if (Option_UI) Option_UI->back_to_option();
}

void InputMap_Set_UI::on_confirm_pressed() {
    save_inputmap();
    quit();
}

// The page can leave the tree in the middle of a capture; Input_Capture would then keep the id of
// a page that no longer takes input.
void InputMap_Set_UI::_exit_tree() {
    end_capture_state();
    Control::_exit_tree();
}

}  // namespace ff::game
