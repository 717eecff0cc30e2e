/*
 * Builds the options panel in code, fills its controls from Global, GameData and the window, and
 * applies each change the moment its control reports it. show_option is the way in: it brings the
 * list back, loads the current values under the filling_ flag and rebuilds the DLC lines. quit is
 * the way out and is where the settings are saved. The setting list and the key page are siblings
 * under "Panel", and one is hidden when the other shows. Pad actions arrive as Global's signals
 * and are pushed back into the tree as ui actions.
 */
#include "game/UI/Game_UI/Option_UI.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/DLC_Line.h"
#include "game/UI/Game_UI/InputMap_Set_UI.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Option_UI)

namespace {
constexpr Color DIM = Color::from_rgba8(10, 12, 20, 225);
constexpr Rect2 PANEL_RECT{{240, 60}, {800, 600}};
// The path from the screen to the list; every lookup of a setting control starts from it, so it
// must match the names given in build and build_list.
constexpr const char* LIST = "Panel/Setting_List";
constexpr double LABEL_X = 60, CONTROL_X = 300, ROW_TOP = 70, ROW_STEP = 52;
constexpr Vector2 CONTROL_SIZE{260, 36};
constexpr int FONT_SIZE = 20;
constexpr const char* DLC_LINE_SCENE = "UI/Game_UI/DLC_Line";

Label* add_label(Control* parent, const char* name, const String& key, Rect2 rect, int size) {
    auto* label = parent->add_new<Label>(name);
    label->set_text(key);
    label->set_rect(rect);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    return label;
}

// A row's caption at the left; the control goes at CONTROL_X.
Rect2 row_control(Control* list, const char* label_name, const char* key, int row) {
    // Rows count from 0: row 2 starts at 70 + 52 * 2 = 174.
    const double y = ROW_TOP + ROW_STEP * row;
    add_label(list, label_name, key, Rect2(LABEL_X, y, CONTROL_X - LABEL_X, CONTROL_SIZE.y), FONT_SIZE);
    return Rect2(Vector2(CONTROL_X, y), CONTROL_SIZE);
}

// The order of the items matters: their index is what the selection handlers hand to Global, and
// set_controls selects by the same numbers.
void add_choice(Control* list, const char* name, const char* label_key, int row,
                std::initializer_list<const char*> items) {
    const Rect2 at = row_control(list, cat(name, "_Label").c_str(), label_key, row);
    auto* choose = list->add_new<OptionButton>(name);
    choose->set_rect(at);
    for (const char* item : items) choose->add_item(item);
}

// Makes three nodes from one name: "BGM" gives "BGM_Label", "BGM_Slider" and "BGM_Value".
// get_slider and set_value_label build the last two names again, so the endings must stay alike.
void add_volume(Control* list, const char* name, const char* label_key, int row) {
    const Rect2 at = row_control(list, cat(name, "_Label").c_str(), label_key, row);
    auto* slider = list->add_new<HSlider>(cat(name, "_Slider"));
    slider->set_min(0);
    slider->set_max(100);
    slider->set_step(1);
    // The slider is 16 high in a row of 36, so 10 above it leaves 10 below.
    slider->set_rect(Rect2(at.position + Vector2(0, 10), Vector2(at.size.x, 16)));
    add_label(list, cat(name, "_Value").c_str(), "100", Rect2(at.end().x + 16, at.position.y, 60, at.size.y),
              FONT_SIZE);
}

void add_button(Control* list, const char* name, const char* key, Vector2 at) {
    // When make yields no button, it is simply left out; _ready skips buttons it cannot find.
    if (Button_Normal* b = Button_Normal::make(name, key)) {
        b->set_position(at);
        list->add_child(b);
    }
}

void build_list(Control* panel) {
    auto* list = panel->add_new<Control>("Setting_List");
    list->set_size(PANEL_RECT.size);
    add_label(list, "Title", "K_Options", Rect2(0, 8, PANEL_RECT.size.x, 44), 30)->set_align(Label::ALIGN_CENTER);
    add_choice(list, "Language", "K_Language", 0, {"K_Chinese", "K_English"});
    const Rect2 full = row_control(list, "Full_Screen_Label", "K_Full_Screen", 1);
    auto* check = list->add_new<CheckBox>("Full_Screen");
    check->set_toggle_mode(true);
    check->set_rect(full);
    add_volume(list, "BGM", "K_BGM_Volume", 2);
    add_volume(list, "SFX", "K_SFX_Volume", 3);
    add_choice(list, "Item_Selection", "K_Item_Selection", 4, {"K_Mouse_Wheel", "K_Mouse_Moves"});
    const Rect2 packs = row_control(list, "DLC_Label", "K_DLC_List", 5);
    auto* lines = list->add_new<VBoxContainer>("DLC_List");
    // Row 5 starts at 330, and the container is given the height of three rows, 156, which ends it
    // at 486.
    lines->set_rect(Rect2(packs.position.x, packs.position.y, DLC_Line::SIZE.x, ROW_STEP * 3));
    // Measured up from the panel's bottom edge: two buttons share this height and the exit button
    // stands 64 below them.
    const double y = PANEL_RECT.size.y - Button_Normal::SIZE.y - 90;
    add_button(list, "Key_Setting_Button", "K_Key_Settings", {80, y});
    add_button(list, "Instruction_Button", "K_Operation_Instruction", {PANEL_RECT.size.x - 380, y});
    add_button(list, "Exit_Button", "K_Option_Exit", {(PANEL_RECT.size.x - Button_Normal::SIZE.x) / 2, y + 64});
}
}  // namespace

void Option_UI::bind(ClassInfo& c) {
    c.method("show_option", &Option_UI::show_option, CALL_SCRIPT);
    c.method("update_dlc", &Option_UI::update_dlc, CALL_SCRIPT);
    c.method("back_to_option", &Option_UI::back_to_option, CALL_SCRIPT);
    c.method("quit", &Option_UI::quit, CALL_SCRIPT);
}

Node* Option_UI::build() {
    auto* screen = new Option_UI();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    screen->add_new<ColorRect>("Dim", "Dim", DIM)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* panel = screen->add_new<Panel>("Panel");
    panel->set_rect(PANEL_RECT);
    build_list(panel);
    // Added beside the list and not inside it, so that hiding the list does not hide the key page.
    if (Node* page = InputMap_Set_UI::build()) panel->add_child(page);
    // Its parent shows it.
    screen->hide();
    return screen;
}

// Lays out a line with its name at the left and one control in the rest of the width. The label
// starts empty for the caller to fill through "Name_Label". The control becomes a child of the
// line.
void Option_UI::build_line(Control& line, Vector2 size, double label_width, Control* control) {
    constexpr int LINE_FONT_SIZE = 18;
    // Both are set: the minimum size is what a container respects when it arranges its lines, the
    // size serves until then.
    line.set_custom_minimum_size(size);
    line.set_size(size);
    add_label(&line, "Name_Label", "", Rect2(0, 0, label_width, size.y), LINE_FONT_SIZE);
    line.add_child(control);
    control->set_rect(Rect2(label_width, 0, size.x - label_width, size.y));
    control->add_font_size_override("font_size", LINE_FONT_SIZE);
}

Option_UI::Option_UI() : Control("Option_UI") {}

void Option_UI::_ready() {
    Control::_ready();
    // Runs before the selection signals are connected, so these first selections cannot reach the
    // handlers and change a setting.
    fill_options();
    if (InputMap_Set_UI* page = get_input_page()) {
        // The page gets a pointer back to this screen and starts hidden, which leaves the list in
        // view.
        page->Option_UI = this;
        page->hide();
    }
    if (OptionButton* b = get_language()) b->signal_item_selected.connect(this, &Option_UI::on_language_selected);
    if (OptionButton* b = get_item_selection())
        b->signal_item_selected.connect(this, &Option_UI::on_item_selection_selected);
    if (CheckBox* b = get_full_screen()) b->signal_toggled.connect(this, &Option_UI::on_full_screen_toggled);
    if (HSlider* s = get_slider("BGM")) s->signal_value_changed.connect(this, &Option_UI::on_bgm_changed);
    if (HSlider* s = get_slider("SFX")) s->signal_value_changed.connect(this, &Option_UI::on_sfx_changed);
    // Each button's node name with the method it calls; a name that is not in the list is passed
    // over.
    const std::pair<const char*, void (Option_UI::*)()> buttons[] = {
        {"Key_Setting_Button", &Option_UI::on_key_setting_pressed},
        {"Instruction_Button", &Option_UI::on_instruction_pressed},
        {"Exit_Button", &Option_UI::quit}};
    for (const auto& [name, press] : buttons)
        if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null(cat(LIST, "/", name)))) b->signal_pressed.connect(this, press);
    connect_joypad_action();
}

void Option_UI::connect_joypad_action() {
    Global* global = Global::get();
    // Without Global there are no pad signals to follow, and the screen still works by pointer and
    // keys.
    if (!global) return;
    global->signal_action_up.connect(this, [this] { joypad_action("ui_up"); });
    global->signal_action_down.connect(this, [this] { joypad_action("ui_down"); });
    global->signal_action_left.connect(this, [this] { joypad_action("ui_left"); });
    global->signal_action_right.connect(this, [this] { joypad_action("ui_right"); });
    global->signal_action_interact.connect(this, [this] { joypad_action("ui_accept"); });
}

// Interact came in through Global already; the menu beneath must not take it
// as a press on its own item. A capture on the key page reads it itself.
void Option_UI::_input(const InputEvent& event) {
    const Global* global = Global::get();
    const bool capturing = global && object_cast<Node>(global->Input_Capture);
    // The visibility test matters because a hidden screen also gets input and would otherwise
    // swallow interact for the rest of the game.
    if (!capturing && is_visible_in_tree() && event.is_action_pressed("interact"))
        if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    Control::_input(event);
}

// Handed to the Gui as the ui action, so focus, sliders, drop-downs and
// buttons answer the pad as they answer the keys.
void Option_UI::joypad_action(const char* action) {
    SceneTree* tree = get_tree();
    if (!tree || !is_visible_in_tree()) return;
    const Control* owner = get_focus_owner();
    // With the focus outside this screen, the first pad action only brings it in, to the language
    // choice, and is not passed on. While the list is hidden that choice is not visible and
    // nothing is focused.
    if (!owner || !is_a_parent_of(owner)) {
        if (OptionButton* first = get_language(); first && first->is_visible_in_tree()) first->grab_focus();
        return;
    }
    // Pressed and released in one go, so the action is not left held down.
    tree->push_input(std::make_shared<InputEventAction>(action, true));
    tree->push_input(std::make_shared<InputEventAction>(action, false));
}

// The scene holds the choices already; this puts the first one on show.
void Option_UI::fill_options() {
    for (OptionButton* b : {get_language(), get_item_selection()})
        if (b && b->get_item_count() > 0) b->select(0);
}

InputMap_Set_UI* Option_UI::get_input_page() const {
    return dynamic_cast<InputMap_Set_UI*>(get_node_or_null("Panel/InputMap_Set_UI"));
}
OptionButton* Option_UI::get_language() const {
    return dynamic_cast<OptionButton*>(get_node_or_null(cat(LIST, "/Language")));
}
OptionButton* Option_UI::get_item_selection() const {
    return dynamic_cast<OptionButton*>(get_node_or_null(cat(LIST, "/Item_Selection")));
}
CheckBox* Option_UI::get_full_screen() const {
    return dynamic_cast<CheckBox*>(get_node_or_null(cat(LIST, "/Full_Screen")));
}
HSlider* Option_UI::get_slider(const char* name) const {
    return dynamic_cast<HSlider*>(get_node_or_null(cat(LIST, "/", name, "_Slider")));
}

void Option_UI::show_option() {
    // Comes first so that the screen opens on the setting list even if it was last left on the key
    // page.
    back_to_option();
    set_controls();
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(SHOW_SOUND);
    update_dlc();
}

// What is in force now, whichever copy of the screen changed it.
void Option_UI::set_controls() {
    const Global* global = Global::get();
    const GameData* data = GameData::get();
    // Setting a control may fire its change signal. While this flag is up the handlers leave
    // Global and the window alone, so showing the values does not apply them again. It must be
    // cleared on every way out, or the controls would stop having an effect.
    filling_ = true;
    // Index 0 is Chinese and 1 is English, as added in build_list. Any language other than "zh"
    // shows as English; without Global the first item is shown.
    if (OptionButton* b = get_language()) b->select(global && global->Current_Language != "zh" ? 1 : 0);
    // Index 0 is the mouse wheel, which is also what shows when there is no GameData.
    if (OptionButton* b = get_item_selection()) b->select(!data || data->Item_Selection_With_Mouse_Wheel ? 0 : 1);
    if (CheckBox* b = get_full_screen()) b->set_pressed(is_window_fullscreen());
    const double bgm = global ? global->Current_BGM_Volume : 100;
    const double sfx = global ? global->Current_SFX_Volume : 100;
    if (HSlider* s = get_slider("BGM")) s->set_value(bgm);
    if (HSlider* s = get_slider("SFX")) s->set_value(sfx);
    // Written directly as well, so the numbers are right even when a slider already stood at its
    // value and reports no change.
    set_value_label("BGM", bgm);
    set_value_label("SFX", sfx);
    filling_ = false;
}

void Option_UI::update_dlc() {
    auto* lines = dynamic_cast<Control*>(get_node_or_null(cat(LIST, "/DLC_List")));
    if (!lines) return;
    // The loop relies on remove_child lowering the count at once; queue_free alone only marks the
    // line for later.
    while (lines->get_child_count() > 0) {
        Node* line = lines->get_child(0);
        lines->remove_child(line);
        line->queue_free();
    }
    const Global* global = Global::get();
    if (!global) return;
    for (const Variant& name : global->DLC_List.keys()) {
        auto* line = SceneRegistry::get().instance_as<DLC_Line>(DLC_LINE_SCENE);
        // If one line cannot be made the others could not either, since they come from the same
        // scene.
        if (!line) return;
        lines->add_child(line);
        const Variant entry = global->DLC_List.get(name);
        // A pack counts as on unless its entry says otherwise: an entry that is no Dictionary, or
        // one without "Enable", gives true, and "Enable" set to false gives false.
        const bool on = !entry.is<Dictionary>() || entry.get<Dictionary>().get("Enable", true) == Variant(true);
        line->set_dlc(name.as_string(), on);
    }
}

// Undoes on_key_setting_pressed. It is also right when the list is already showing, so show_option
// can call it each time.
void Option_UI::back_to_option() {
    if (InputMap_Set_UI* page = get_input_page()) page->hide();
    if (auto* list = dynamic_cast<CanvasItem*>(get_node_or_null(LIST))) list->show();
}

void Option_UI::quit() {
    Global* global = Global::get();
    // The handlers change the running settings only; this is the point where the screen has them
    // saved.
    if (global) global->save_game_setting();
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(QUIT_SOUND);
    // The parent is called by method name, so this spelling has to match the one it registers. A
    // parent without that method leaves the screen to hide itself.
    if (Node* parent = get_parent(); parent && parent->has_method("hide_optione_UI")) parent->call("hide_optione_UI");
    else hide();
    if (global) global->in_UI = false;
}

void Option_UI::on_language_selected(int index) {
    // The index goes on unchanged, and a selection made by set_controls is ignored.
    if (Global* global = Global::get(); global && !filling_) global->set_Language(index);
}

void Option_UI::on_item_selection_selected(int index) {
    if (Global* global = Global::get(); global && !filling_) global->set_Item_Selection(index);
}

void Option_UI::on_full_screen_toggled(bool on) {
    // set_controls ticks the box from the window's own state, so only a change by the player may
    // switch the window.
    if (!filling_) set_window_fullscreen(on);
}

void Option_UI::on_bgm_changed(double value) {
    // The number is updated before the test, so it follows the slider while the controls are being
    // filled too.
    set_value_label("BGM", value);
    Global* global = Global::get();
    if (filling_ || !global) return;
    // Kept apart from the call that applies it: set_controls reads this value when the screen is
    // next shown.
    global->Current_BGM_Volume = value;
    global->set_BGM_Volume(value);
    log_info(cat("设置BGM音量", value));
}

void Option_UI::on_sfx_changed(double value) {
    // The same order as for the music: the number first, then nothing more while filling or
    // without Global.
    set_value_label("SFX", value);
    Global* global = Global::get();
    if (filling_ || !global) return;
    global->Current_SFX_Volume = value;
    global->set_SFX_Volume(value);
    log_info(cat("设置音效音量", value));
}

void Option_UI::set_value_label(const char* name, double value) {
    // Rounded to the nearest whole number, so 49.6 shows as 50.
    if (auto* label = dynamic_cast<Label*>(get_node_or_null(cat(LIST, "/", name, "_Value"))))
        label->set_text(cat(std::lround(value)));
}

void Option_UI::on_key_setting_pressed() {
    // The list makes room for the key page in the same panel; back_to_option brings it back.
    if (auto* list = dynamic_cast<CanvasItem*>(get_node_or_null(LIST))) list->hide();
    if (InputMap_Set_UI* page = get_input_page()) page->show_InputMap();
}

void Option_UI::on_instruction_pressed() {
    // Each press makes a new panel on top of this screen's other children; if the scene yields
    // none, nothing happens.
    if (Node* panel = SceneRegistry::get().instance(INSTRUCTION_SCENE)) add_child(panel);
}

}  // namespace ff::game
