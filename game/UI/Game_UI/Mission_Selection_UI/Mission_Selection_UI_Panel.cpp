// The mission board's layout and its detail panel: what the chosen record
// shows, by kind (sundry, gathering mission, main mission, card).
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/Intelligence_UI/Enemy_Icon.h"
#include "game/UI/Intelligence_UI/Mission_Progress_Mark.h"
#include "game/UI/Intelligence_UI/Task_Info_Label.h"

namespace ff::game {

namespace {
using UI = Mission_Selection_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 150);
constexpr Color PANEL = Color::from_rgba8(28, 32, 38, 235);
constexpr Color CAPTION = Color::from_rgba8(165, 160, 155);
// Four columns of cards and the scroll bar beside them.
constexpr Rect2 LIST_RECT{{30, 50}, {600, 620}};
// The list ends at x = 30 + 600 = 630, so a gap of 20 pixels parts the two panels.
constexpr Rect2 DETAIL_RECT{{650, 50}, {600, 620}};
constexpr int LIST_COLUMNS = 4;
constexpr int CELL_GAP = 12;
constexpr double SHOW_SECONDS = 0.2;
constexpr Vector2 BUTTON_SIZE{280, 48};
constexpr int TITLE_SIZE = 24;
constexpr int TEXT_SIZE = 16;
constexpr double VALUE_X = 200;

// add_list makes one button per entry, in this order, before anything else enters the grid.
// Mission_Selection_UI::GATHERING_BUTTONS counts the same four, so both have to change together.
constexpr Mission_Selection_Button::Intelligence_Types AREA_BUTTONS[] = {
    Mission_Selection_Button::Jungle, Mission_Selection_Button::Factory, Mission_Selection_Button::City,
    Mission_Selection_Button::Mountain};

// The detail panel's texts: name, place, size, caption text ("" for a value filled later).
struct Panel_Text {
    // Becomes the node's name, which set_text looks up under Detail_Panel; an ending of _Title
    // also selects the caption colour.
    const char* name;
    Rect2 rect;
    int size;
    const char* text;
};
// No_Enemy_Label lies where add_panel puts Enemy_List, and Influence_Text where it puts
// Progress_Marks, so the show functions must leave at most one of each pair with something to
// show.
constexpr Panel_Text PANEL_TEXTS[] = {
    {"Title", {{20, 16}, {570, 36}}, TITLE_SIZE, "K_Mission_Board"},
    {"Area_Label", {{20, 58}, {570, 26}}, TEXT_SIZE, ""},
    {"Threat_Level_Title", {{20, 90}, {180, 26}}, TEXT_SIZE, "K_Threat_Level"},
    {"Threat_Level", {{VALUE_X, 90}, {100, 26}}, TEXT_SIZE, ""},
    {"Min_Threat_Level_Title", {{20, 120}, {180, 26}}, TEXT_SIZE, "K_Min_Threat_Level"},
    {"Min_Threat_Level", {{VALUE_X, 120}, {100, 26}}, TEXT_SIZE, ""},
    {"Enemy_Title", {{20, 156}, {570, 26}}, TEXT_SIZE, "K_Enemy_Intelligence"},
    {"No_Enemy_Label", {{20, 186}, {570, 26}}, TEXT_SIZE, "K_No_Intelligence"},
    {"Feature_Title", {{20, 244}, {570, 26}}, TEXT_SIZE, "K_Mission_Traits"},
    {"No_Feature_Label", {{20, 274}, {570, 26}}, TEXT_SIZE, "K_No_Intelligence"},
    {"Influence_Title", {{20, 412}, {570, 26}}, TEXT_SIZE, "K_Influence"},
    {"Influence_Text", {{20, 442}, {570, 90}}, TEXT_SIZE, ""},
};

// Back is the first child, so whatever a caller adds to the box later is drawn over it.
Control* add_box(Control& parent, const char* name, Rect2 rect, Color color) {
    auto* box = parent.add_new<Control>(name);
    box->set_position(rect.position);
    box->set_size(rect.size);
    box->add_new<ColorRect>("Back", "Back", color)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    return box;
}

void add_text(Control& panel, const Panel_Text& t) {
    auto* label = panel.add_new<Label>(t.name);
    label->set_position(t.rect.position);
    label->set_size(t.rect.size);
    label->set_autowrap(true);
    label->add_font_size_override("font_size", t.size);
    // The heading named Title has no underscore before the word, so it keeps the default colour
    // while Enemy_Title and its like get CAPTION.
    if (std::string_view(t.name).ends_with("_Title")) label->add_color_override("font_color", CAPTION);
    label->set_text(t.text);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

template <class Row>
void add_row(Control& panel, const char* name, Vector2 at, Vector2 size) {
    auto* row = panel.add_new<Row>(name);
    row->set_position(at);
    row->set_size(size);
    row->add_constant_override("separation", 6);
    row->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

void add_board_button(Control& panel, const char* name, const char* text, Vector2 at) {
    Button_Normal* b = Button_Normal::make(name, text);
    if (!b) return;
    b->set_position(at);
    b->set_custom_minimum_size(BUTTON_SIZE);
    b->set_size(BUTTON_SIZE);
    panel.add_child(b);
}

void add_list(Control& board) {
    Control* panel = add_box(board, "List_Panel", LIST_RECT, PANEL);
    // Cards pile up between missions: the list scrolls rather than spill out.
    auto* scroll = panel->add_new<ScrollContainer>("List_Scroll");
    scroll->set_position({CELL_GAP, CELL_GAP});
    // The gap is taken off both sides: 600 - 24 = 576 wide and 620 - 24 = 596 high. Four columns
    // use three gaps of 12, which leaves 576 - 36 = 540 pixels for the cards and the scroll bar.
    scroll->set_size(LIST_RECT.size - Vector2{2 * CELL_GAP, 2 * CELL_GAP});
    scroll->set_enable_h_scroll(false);
    auto* grid = scroll->add_new<GridContainer>("Intelligence_List");
    grid->set_columns(LIST_COLUMNS);
    grid->add_constant_override("hseparation", CELL_GAP);
    grid->add_constant_override("vseparation", CELL_GAP);
    for (auto type : AREA_BUTTONS)
        if (auto* b = SceneRegistry::get().instance_as<Mission_Selection_Button>(
                "UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button")) {
            b->Intelligence_Type = type;
            b->set_name(cat("Intelligence_Gather_", Mission_Selection_Button::area_of(type)));
            grid->add_child(b);
        }
}
}  // namespace

void clear_children(Node* row) {
    if (!row) return;
    // Taken out at once, so the panel counts only the new record's items.
    const std::vector<Node*> old = row->get_children();
    // Walks the copy, because remove_child shortens the row's own list during the loop. queue_free
    // puts the deletion off, so a child whose signal is still being handled is not destroyed under
    // it.
    for (Node* child : old) {
        child->queue_free();
        row->remove_child(child);
    }
}

// Works on the board it is given, as it runs from build before the board is in a tree. The texts
// go in ahead of the rows, so icons and marks draw over the labels that share their place.
void Mission_Selection_UI::add_panel(Control& board) {
    Control* panel = add_box(board, "Detail_Panel", DETAIL_RECT, PANEL);
    for (const Panel_Text& t : PANEL_TEXTS) add_text(*panel, t);
    add_row<HBoxContainer>(*panel, "Enemy_List", {20, 186}, {570, 48});
    // Below the no-feature line: a card may carry traits without a feature.
    add_row<VBoxContainer>(*panel, "Trait_List", {20, 300}, {570, 104});
    add_row<HBoxContainer>(*panel, "Progress_Marks", {20, 442}, {570, 32});
    add_board_button(*panel, "Confirm_Button", "K_Confirm", {16, 556});
    add_board_button(*panel, "Exit_Button", "K_Close", {314, 556});
}

Node* Mission_Selection_UI::build() {
    auto* board = new Mission_Selection_UI();
    board->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    board->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_list(*board);
    add_panel(*board);
    board->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    return board;
}

// ---- the detail panel ----------------------------------------------------------------------

void Mission_Selection_UI::set_text(const char* path, const String& text, bool shown) {
    auto* label = dynamic_cast<Label*>(get_node_or_null(cat("Detail_Panel/", path)));
    if (!label) return;
    label->set_text(text);
    label->set_visible(shown);
}

// Tries the path from the board first and then below Detail_Panel, so a direct child of the board
// would win over a panel item of the same name.
void Mission_Selection_UI::set_shown(const char* path, bool shown) {
    Node* node = get_node_or_null(path);
    if (!node) node = get_node_or_null(cat("Detail_Panel/", path));
    if (auto* item = dynamic_cast<CanvasItem*>(node)) item->set_visible(shown);
}

// Without a record the panel keeps what it showed before. Otherwise show_common has to run first,
// since it empties the Trait_List that show_mission then fills. The Sundries test comes before the
// Mission_Type one, so a record that matches both is shown as a sundry; main missions and cards
// fall through to show_mission.
void Mission_Selection_UI::show_intelligence() {
    if (!Current_Intelligence.is<Dictionary>()) {
        log_info("当前没有选择任何情报");
        return;
    }
    const Dictionary record = Current_Intelligence.get<Dictionary>();
    show_common(record);
    if (record.get("Intelligence_Type") == Variant("Sundries"))
        show_sundry(record);
    else if (record.get("Mission_Type") == Variant("Intelligence_Gather"))
        show_gathering();
    else
        show_mission(record);
}

void Mission_Selection_UI::show_common(const Dictionary& record) {
    set_text("Title", record.get("Title", "").as_string());
    set_text("Area_Label", area_label_key(record.get("Map_Area")));
    set_text("Threat_Level", record.get("Threat_Level", 0).as_string());
    // Emptied here for every kind of record, because the functions that add traits only append.
    clear_children(get_node_or_null("Detail_Panel/Trait_List"));
}

void Mission_Selection_UI::show_sundry(const Dictionary& record) {
    clear_children(get_node_or_null("Detail_Panel/Enemy_List"));
    set_shown("No_Enemy_Label", false);
    set_shown("No_Feature_Label", false);
    set_text("Influence_Title", "K_Influence");
    set_text("Influence_Text", record.get("Mission_Introduction", "").as_string());
    set_shown("Progress_Marks", false);
}

// Takes no record because these texts are the same for every gathering mission; what differs
// between them was already written by show_common.
void Mission_Selection_UI::show_gathering() {
    set_text("Min_Threat_Level", "0");
    clear_children(get_node_or_null("Detail_Panel/Enemy_List"));
    set_text("No_Enemy_Label", "K_No_Intelligence");
    set_text("No_Feature_Label", "K_No_Intelligence");
    set_text("Influence_Title", "K_Influence");
    set_text("Influence_Text", "K_Intelligence_Gather_Influence");
    set_shown("Progress_Marks", false);
}

void Mission_Selection_UI::show_mission(const Dictionary& record) {
    set_text("Min_Threat_Level", record.get("Min_Threat_Level", 0).as_string());
    show_enemies(record);
    // The feature goes before the traits: both append to Trait_List, and the order of the calls is
    // the order on screen.
    show_feature(record);
    show_traits(record);
    // For a main mission the progress marks take the place of the influence text, so each branch
    // must hide what the other one shows.
    if (record.get("Intelligence_Type") == Variant("Main")) {
        show_progress(record);
        return;
    }
    set_text("Influence_Title", "K_Influence");
    set_text("Influence_Text", record.get("Influence", "").as_string());
    set_shown("Progress_Marks", false);
}

void Mission_Selection_UI::show_enemies(const Dictionary& record) {
    const bool any = fill_enemy_icons(get_node_or_null("Detail_Panel/Enemy_List"), record.get("Enemy_List"));
    set_text("No_Enemy_Label", "K_No_Intelligence", !any);
}

void Mission_Selection_UI::show_feature(const Dictionary& record) {
    // Judged by the feature alone: a night card without a feature shows the no-intelligence line
    // with the night label below it.
    const bool any = add_feature_label(get_node_or_null("Detail_Panel/Trait_List"), record);
    set_text("No_Feature_Label", "K_No_Intelligence", !any);
}

void Mission_Selection_UI::show_traits(const Dictionary& record) {
    add_trait_labels(get_node_or_null("Detail_Panel/Trait_List"), record);
}

void Mission_Selection_UI::add_trait(const String& title, const String& info) {
    add_trait_label(get_node_or_null("Detail_Panel/Trait_List"), title, info);
}

void Mission_Selection_UI::show_progress(const Dictionary& record) {
    set_text("Influence_Title", "K_Mission_Progress");
    set_shown("Influence_Text", false);
    fill_progress_marks(get_node_or_null("Detail_Panel/Progress_Marks"), record);
    set_shown("Progress_Marks", true);
}

// ---- the rows both detail panels share ----------------------------------------------------

bool fill_enemy_icons(Node* row, const Variant& kinds) {
    clear_children(row);
    const Array list = kinds.is<Array>() ? kinds.get<Array>() : Array();
    const GameData* data = GameData::get();
    for (const Variant& kind : list) {
        auto* icon = SceneRegistry::get().instance_as<Enemy_Icon>("UI/Intelligence_UI/Enemy_Icon");
        if (!icon || !row) {
            delete icon;
            break;
        }
        const Variant enemy = data ? data->All_Enemy_Data.get(kind.as_string()) : Variant();
        icon->set_icon(enemy.is<Dictionary>() ? enemy.get<Dictionary>().get("Icon", "").as_string() : String());
        row->add_child(icon);
    }
    return !list.empty();
}

// The row owns the label once it is added; without a row the label has no owner and is deleted
// here.
void add_trait_label(Node* row, const String& title, const String& info) {
    auto* label = SceneRegistry::get().instance_as<Task_Info_Label>("UI/Intelligence_UI/Task_Info_Label");
    if (!label || !row) {
        delete label;
        return;
    }
    label->set_label(title, info);
    row->add_child(label);
}

bool add_feature_label(Node* row, const Dictionary& record) {
    const String index = record.get("Enemy_CF_Index", "").as_string();
    const GameData* data = GameData::get();
    const Variant feature = data && !index.empty() ? data->All_Enemy_Combat_Features.get(index) : Variant();
    // An empty index is an ordinary record without a feature and passes quietly. The warning is
    // for an index that is not in the table, or for one that cannot be searched because there is
    // no GameData.
    if (!feature.is<Dictionary>()) {
        if (!index.empty()) log_warning(cat("找不到战斗特性：", index));
        return false;
    }
    const Dictionary features = feature.get<Dictionary>();
    add_trait_label(row, features.get("Name", "").as_string(), features.get("Description", "").as_string());
    return true;
}

void add_trait_labels(Node* row, const Dictionary& record) {
    if (record.get("is_Night", false) == Variant(true)) add_trait_label(row, "K_Night_Operation", "K_Night_Operation_Des");
    if (record.get("NoFly_Zone", false) == Variant(true)) add_trait_label(row, "K_NoFly_Zone", "K_NoFly_Zone_Des");
    // Cover counts as present when the key is absent, so this label needs an explicit false,
    // whereas the two above need an explicit true. A record with none of the three keys gets no
    // labels.
    if (record.get("Hotel_Cover", true) == Variant(false))
        add_trait_label(row, "K_No_Hotel_Cover", "K_No_Hotel_Cover_Des");
}

int64_t main_mission_step(const Variant& index) {
    const GameData* data = GameData::get();
    if (!data) return 0;
    // The first match wins. The result 0 stands alike for no data, no entry and an entry at step
    // 0.
    for (const Variant& item : data->Current_Unlocked_Main_Mission_List)
        if (item.is<Dictionary>() && item.get<Dictionary>().get("Mission_Index") == index)
            return entry_count(item.get<Dictionary>(), "Current_Step");
    return 0;
}

void fill_progress_marks(Node* row, const Dictionary& record) {
    clear_children(row);
    const int64_t found = main_mission_step(record.get("Index"));
    const Variant pieces = record.get("Intelligence_List");
    const int64_t count = pieces.is<Array>() ? int64_t(pieces.get<Array>().size()) : 0;
    for (int64_t i = 0; i < count && row; ++i) {
        auto* mark = SceneRegistry::get().instance_as<Mission_Progress_Mark>("UI/Intelligence_UI/Mission_Progress_Mark");
        if (!mark) break;
        // The first `found` marks are filled: with five pieces and a step of 2, marks 0 and 1 are
        // set and 2 to 4 stay as built. A step above the count fills them all.
        if (i < found) mark->set_mark(true);
        row->add_child(mark);
    }
}

}  // namespace ff::game
