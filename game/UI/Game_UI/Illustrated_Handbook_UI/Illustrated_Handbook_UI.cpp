/*
 * Fills two scrolling columns with buttons made from GameData's catalogues and shows the chosen
 * row on a detail page. The lists are built at _ready() while the screen is hidden; show_UI() and
 * quit() then fade it in and out and connect or disconnect the controller. A click and a
 * controller press both end in HB_Button::pressed(), which calls choose_item() here. Buttons are
 * remembered by id and resolved when needed, so one that has been freed drops out of the columns.
 * The controller's cursor is separate from the choice: moving it lights a button, pressing selects
 * it.
 */
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/HB_Button.h"
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Property_Line.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Illustrated_Handbook_UI)

namespace {
using UI = Illustrated_Handbook_UI;
constexpr const char* BUTTON_SCENE = "UI/Game_UI/Illustrated_Handbook_UI/HB_Button";
constexpr const char* LINE_SCENE = "UI/Game_UI/Illustrated_Handbook_UI/Property_Line";
constexpr const char* ENEMY_LIST = "Enemy_Scroll/Enemy_List";
constexpr const char* PROP_LIST = "Prop_Scroll/Prop_List";
constexpr const char* PICTURE = "Detail/Picture";
constexpr const char* DESCRIPTION = "Detail/Description";
constexpr const char* PROPERTIES = "Detail/Property_List";

// The shop lists in the handbook's order.
constexpr const Array GameData::*PROP_LISTS[] = {
    &GameData::All_Weapon_List,   &GameData::All_Ammo_List,    &GameData::All_Armor_List,
    &GameData::All_Medicine_List, &GameData::All_Ed_Prop_List, &GameData::All_Warhead_List,
    &GameData::All_Equipment_List,
};

constexpr Color BACKDROP = Color::from_rgba8(24, 20, 16, 250);
constexpr Color PAGE = Color::from_rgba8(232, 218, 190);
constexpr Color INK = Color::from_rgba8(40, 32, 24);
// The three panes share top and height and don't overlap: enemies span 40 to 290, props 310 to 560
// and the detail page 590 to 1240.
constexpr Rect2 ENEMY_RECT{40, 90, 250, 560};
constexpr Rect2 PROP_RECT{310, 90, 250, 560};
constexpr Rect2 DETAIL_RECT{590, 90, 650, 560};

Label* add_heading(Control& ui, const char* name, const char* key, Vector2 at) {
    auto* label = ui.add_new<Label>(name);
    label->set_text(key);
    label->set_position(at);
    label->add_font_size_override("font_size", 26);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// Without horizontal scrolling the column moves up and down only. The button list sits directly
// inside the scroll container, a nesting that move_cursor() relies on to find the container from a
// button.
void add_list(Control& ui, const char* scroll_name, const char* list_name, Rect2 rect) {
    auto* scroll = ui.add_new<ScrollContainer>(scroll_name);
    scroll->set_rect(rect);
    scroll->set_enable_h_scroll(false);
    scroll->add_new<VBoxContainer>(list_name)->add_constant_override("separation", 6);
}

void add_detail(Control& ui) {
    auto* page = ui.add_new<ColorRect>("Detail", "Detail", PAGE);
    page->set_rect(DETAIL_RECT);
    auto* picture = page->add_new<TextureRect>("Picture");
    picture->set_rect(Rect2(20, 20, 160, 160));
    picture->set_expand(true);
    picture->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    picture->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // The property lines start at 200, to the right of the picture that ends at 20 + 160 = 180;
    // the description lies below both, from 210 down to 530 of the page's 560.
    auto* lines = page->add_new<VBoxContainer>("Property_List");
    lines->set_rect(Rect2(200, 20, 430, 170));
    lines->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* description = page->add_new<Label>("Description");
    description->set_rect(Rect2(20, 210, 610, 320));
    description->set_autowrap(true);
    description->add_font_size_override("font_size", 18);
    description->add_color_override("font_color", INK);
    description->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

// Resolves ids to buttons and leaves out those that are freed or waiting to be freed. Positions in
// the result can therefore differ from positions in the id list, so an index is good only for the
// result it was taken from.
std::vector<HB_Button*> live_buttons(const std::vector<ObjectId>& ids) {
    std::vector<HB_Button*> out;
    for (ObjectId id : ids)
        if (auto* b = object_cast<HB_Button>(id); b && !b->is_queued_for_deletion()) out.push_back(b);
    return out;
}

// The controller's signals of Global and what each does here.
struct Pad_Action {
    Signal<> Global::*signal;
    void (Illustrated_Handbook_UI::*action)();
};
constexpr Pad_Action PAD_ACTIONS[] = {
    {&Global::signal_action_up, &UI::joypad_up},       {&Global::signal_action_down, &UI::joypad_down},
    {&Global::signal_action_left, &UI::joypad_left},   {&Global::signal_action_right, &UI::joypad_right},
    {&Global::signal_action_interact, &UI::joypad_pressed},
};

// A figure the row lacks shows as a dash rather than an empty line.
String figure_text(const Variant& value) { return value.is_nil() ? String("-") : value.as_string(); }
}  // namespace

void Illustrated_Handbook_UI::bind(ClassInfo& c) {
    c.property("Current_Button", &UI::Current_Button);
    c.method("show_UI", &UI::show_UI, CALL_SCRIPT);
    c.method("generate_items", &UI::generate_items, CALL_SCRIPT);
    c.method("choose_item", &UI::choose_item, CALL_SCRIPT);
    c.method("quit", &UI::quit, CALL_SCRIPT);
    c.method("joypad_up", &UI::joypad_up, CALL_SCRIPT);
    c.method("joypad_down", &UI::joypad_down, CALL_SCRIPT);
    c.method("joypad_left", &UI::joypad_left, CALL_SCRIPT);
    c.method("joypad_right", &UI::joypad_right, CALL_SCRIPT);
    c.method("joypad_pressed", &UI::joypad_pressed, CALL_SCRIPT);
}

Node* Illustrated_Handbook_UI::build() {
    auto* ui = new Illustrated_Handbook_UI();
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // Over the whole menu, so a click meant for the handbook reaches no item under it.
    ui->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_heading(*ui, "Title", "K_Handbook", {40, 24});
    // add_heading() sets size 26 for the title; the two column headings replace it with 18 through
    // the returned label.
    add_heading(*ui, "Enemy_Title", "K_Handbook_Enemies", {ENEMY_RECT.position.x, 60})->add_font_size_override("font_size", 18);
    add_heading(*ui, "Prop_Title", "K_Handbook_Props", {PROP_RECT.position.x, 60})->add_font_size_override("font_size", 18);
    add_list(*ui, "Enemy_Scroll", "Enemy_List", ENEMY_RECT);
    add_list(*ui, "Prop_Scroll", "Prop_List", PROP_RECT);
    add_detail(*ui);
    if (Button_Normal* close = Button_Normal::make("Close_Button", "K_Close")) {
        // Lines the button's right edge up with the page's, at 590 + 650 = 1240, and places it
        // below the panes, which end at 90 + 560 = 650.
        close->set_position({DETAIL_RECT.position.x + DETAIL_RECT.size.x - Button_Normal::SIZE.x, 662});
        ui->add_child(close);
    }
    // The name "Show" must match the one _ready() hands to closer_, which drives the fade.
    ui->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    ui->hide();
    return ui;
}

Illustrated_Handbook_UI::Illustrated_Handbook_UI() : Control("Illustrated_Handbook_UI") {}

void Illustrated_Handbook_UI::_ready() {
    Control::_ready();
    closer_.attach(*this, dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")), "Show");
    if (auto* close = dynamic_cast<Button_Normal*>(get_node_or_null("Close_Button")))
        close->signal_pressed.connect(this, &UI::quit);
    hide();
    // The lists come from the catalogues as they stand at this moment. Rows added to GameData
    // later appear only after another generate_items().
    generate_items();
}

std::vector<HB_Button*> Illustrated_Handbook_UI::enemy_buttons() const { return live_buttons(Enemy_Button_List); }

std::vector<HB_Button*> Illustrated_Handbook_UI::prop_buttons() const { return live_buttons(Prop_Button_List); }

void Illustrated_Handbook_UI::show_UI() {
    log_info("打开图鉴");
    closer_.open();
    // The controller is connected only while the handbook is open, so its signals don't move a
    // cursor nobody can see.
    connect_pad(true);
}

void Illustrated_Handbook_UI::quit() {
    // Leaves early when the screen is hidden or already fading out, so a second close doesn't
    // clear in_UI again or restart the fade.
    if (!is_visible() || closer_.is_closing()) return;
    if (Global* global = Global::get()) global->in_UI = false;
    // Disconnecting before the fade begins keeps the cursor still while the screen closes.
    connect_pad(false);
    closer_.close();
}

// ---- the controller ----------------------------------------------------------------------

void Illustrated_Handbook_UI::connect_pad(bool on) {
    Global* global = Global::get();
    if (!global) return;
    // Testing each connection first makes repeated calls harmless. If show_UI() ran twice and
    // connected twice, one press down would move the cursor two rows.
    for (const Pad_Action& p : PAD_ACTIONS) {
        Signal<>& signal = global->*(p.signal);
        const bool connected = signal.is_connected(this, p.action);
        if (on && !connected) signal.connect(this, p.action);
        if (!on && connected) signal.disconnect(this, p.action);
    }
}

std::vector<HB_Button*> Illustrated_Handbook_UI::column(int index) const {
    // Index 0 is the enemies and any other value the props; move_cursor() keeps the index within 0
    // and 1.
    return index == 0 ? enemy_buttons() : prop_buttons();
}

HB_Button* Illustrated_Handbook_UI::highlighted() const {
    // The row is tested against the live list on every call, so a cursor left beyond the end of a
    // shortened list yields null instead of a bad index. move_cursor() then starts again at the
    // first enemy.
    const std::vector<HB_Button*> list = column(pad_column_);
    return pad_row_ >= 0 && pad_row_ < int(list.size()) ? list[size_t(pad_row_)] : nullptr;
}

// Clamped at the ends of each list; the first move only lights the first enemy.
void Illustrated_Handbook_UI::move_cursor(int column_step, int row_step) {
    HB_Button* from = highlighted();
    if (!from) {
        pad_column_ = 0;
        column_step = row_step = 0;
        pad_row_ = 0;
    }
    // Left from the enemies or right from the props stays in the same column, as there is no
    // wrapping.
    const int to_column = std::clamp(pad_column_ + column_step, 0, 1);
    const std::vector<HB_Button*> list = column(to_column);
    // A sideways move into an empty column is dropped before pad_column_ changes, so the old
    // button stays lit and the cursor stays on it.
    if (list.empty()) return;
    pad_column_ = to_column;
    // The row carries over between columns and is cut to the new length: from enemy row 7, a move
    // right into 5 props lands on row 4. Moving back then gives enemy row 4, since the old row
    // isn't remembered.
    pad_row_ = std::clamp(pad_row_ + row_step, 0, int(list.size()) - 1);
    HB_Button* to = list[size_t(pad_row_)];
    // At the end of a list both pointers name the same button, and fading it out would fight with
    // the hover() that follows. A chosen button stays lit when the cursor leaves, because
    // hover_off() does nothing while it is pressed.
    if (from && from != to) from->hover_off();
    to->hover();
    // The parent is the list box and the grandparent its scroll container, which is asked to bring
    // the lit button into view.
    if (auto* scroll = dynamic_cast<ScrollContainer*>(to->get_parent() ? to->get_parent()->get_parent() : nullptr))
        scroll->ensure_control_visible(*to);
}

void Illustrated_Handbook_UI::joypad_up() { move_cursor(0, -1); }

void Illustrated_Handbook_UI::joypad_down() { move_cursor(0, 1); }

void Illustrated_Handbook_UI::joypad_left() { move_cursor(-1, 0); }

void Illustrated_Handbook_UI::joypad_right() { move_cursor(1, 0); }

void Illustrated_Handbook_UI::joypad_pressed() {
    if (HB_Button* b = highlighted()) b->joypad_pressed();
}

// ---- the lists ---------------------------------------------------------------------------

void Illustrated_Handbook_UI::generate_items() {
    // Nodes, ids, the current choice and the detail page are cleared together, so nothing refers
    // to a button or row of the previous lists. This happens before the data is checked, and a
    // missing GameData therefore leaves an empty handbook rather than an old one.
    clear_children(get_node_or_null(ENEMY_LIST));
    clear_children(get_node_or_null(PROP_LIST));
    Enemy_Button_List.clear();
    Prop_Button_List.clear();
    Current_Button = ObjectId{};
    clear_detail();
    const GameData* data = GameData::get();
    if (!data) {
        log_warning("没有 GameData，图鉴为空");
        return;
    }
    add_buttons(data->All_Enemy_Character_List, HB_Button::Enemy, ENEMY_LIST, Enemy_Button_List);
    // All the shop lists go into the one prop column, one after another, so the order of
    // PROP_LISTS is the order on screen.
    for (const Array GameData::*list : PROP_LISTS) add_buttons(data->*list, HB_Button::Prop, PROP_LIST, Prop_Button_List);
}

void Illustrated_Handbook_UI::add_buttons(const Array& rows, int type, const char* list, std::vector<ObjectId>& ids) {
    Node* holder = get_node_or_null(list);
    if (!holder) return;
    for (const Variant& item : rows) {
        // An entry that isn't a dictionary becomes an empty row, which then fails the test for
        // name and icon and is skipped with a warning. The other rows are still added.
        const Dictionary row = item.is<Dictionary>() ? item.get<Dictionary>() : Dictionary();
        if (!row.has("Name_UI") || !row.has("Icon")) {
            log_warning(cat("图鉴条目缺少名称或图标，跳过：", row.get("Name", "").as_string()));
            continue;
        }
        auto* button = SceneRegistry::get().instance_as<HB_Button>(BUTTON_SCENE);
        // Ends the whole list, not just this row, because the same scene serves all of them.
        if (!button) return;
        // Set before the button enters the tree, so that it never stands there able to be pressed
        // with no handbook to tell.
        button->Handbook = get_instance_id();
        holder->add_child(button);
        button->set_button(row, type);
        ids.push_back(button->get_instance_id());
    }
}

// ---- the detail page ---------------------------------------------------------------------

void Illustrated_Handbook_UI::clear_detail() {
    // Empties the three parts of the page that a choice fills: property lines, description and
    // picture.
    clear_children(get_node_or_null(PROPERTIES));
    if (auto* d = dynamic_cast<Label*>(get_node_or_null(DESCRIPTION))) d->set_text("");
    if (auto* p = dynamic_cast<TextureRect*>(get_node_or_null(PICTURE))) p->set_texture(TextureRef());
}

void Illustrated_Handbook_UI::choose_item(Node* node) {
    auto* button = dynamic_cast<HB_Button*>(node);
    if (!button) return;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(CHOOSE_SOUND);
    // The comparison matters when the current button is chosen again: pressed() has already lit
    // it, and releasing it here would undo that look.
    if (auto* previous = object_cast<HB_Button>(Current_Button); previous && previous != button) previous->release();
    Current_Button = button->get_instance_id();
    const Dictionary& row = button->Data;
    // add_property() only appends, so without this the lines of the last choice would stay above
    // the new ones. The picture and description are overwritten instead.
    clear_children(get_node_or_null(PROPERTIES));
    const String icon = row.get("Icon", "").as_string();
    // A row with an empty icon path clears the picture, so the one from the previous choice
    // doesn't remain beside the new text.
    if (auto* p = dynamic_cast<TextureRect*>(get_node_or_null(PICTURE))) p->set_texture(icon.empty() ? TextureRef() : load_texture(icon));
    // Every kind other than Prop takes the enemy layout, NPC included.
    if (button->Type == HB_Button::Prop)
        show_prop(row);
    else
        show_enemy(row);
}

void Illustrated_Handbook_UI::show_enemy(const Dictionary& row) {
    // Enemy rows keep their text under "Des", while prop rows use "Prop_Description"; mixing the
    // two up would leave the description blank.
    if (auto* d = dynamic_cast<Label*>(get_node_or_null(DESCRIPTION))) d->set_text(row.get("Des", "").as_string());
    add_property("K_Name", row.get("Name_UI"));
    add_property("K_HP", row.get("HP"));
    add_property("K_Discover_Time", row.get("Discover_Time"));
    add_property("K_BeastCard", row.get("Level"));
}

void Illustrated_Handbook_UI::show_prop(const Dictionary& row) {
    if (auto* d = dynamic_cast<Label*>(get_node_or_null(DESCRIPTION)))
        d->set_text(row.get("Prop_Description", "").as_string());
    add_property("K_Name", row.get("Name_UI"));
    add_property("K_Price", row.get("Price"));
    // Durability and power are shown only when the row asks for them, and a missing flag counts as
    // false. A gun with "Show_Power_Des" set and no "Show_HP_Des" gets four lines: name, price,
    // power and reload amount.
    if (row.get("Show_HP_Des", false).as_bool()) add_property("K_Durability", row.get("Prop_HP"));
    if (row.get("Show_Power_Des", false).as_bool()) add_property("K_Power", row.get("Power"));
    if (row.get("Prop_Type") == Variant("Gun")) add_property("K_Reload_Amount", row.get("Ammo"));
}

void Illustrated_Handbook_UI::add_property(const String& title, const Variant& value) {
    Node* lines = get_node_or_null(PROPERTIES);
    // The line is created only when there is a list to hold it, so a page without "Property_List"
    // leaves no orphan node behind.
    auto* line = lines ? SceneRegistry::get().instance_as<Property_Line>(LINE_SCENE) : nullptr;
    if (!line) return;
    lines->add_child(line);
    line->set_property(title, figure_text(value));
}

}  // namespace ff::game
