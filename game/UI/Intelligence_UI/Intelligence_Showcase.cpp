/*
 * Shows one of three lists from GameData as a grid of buttons: new items, held missions or
 * sundries, chosen by Showcase_Type. _ready() takes the list, update_intelligence() rebuilds the
 * buttons from it, and a press on a button is passed on to the screen in Intelligence_UI. The
 * buttons exist both as children of the grid and as ids in Intelligence_Button_List, and the two
 * must change together. Showcase_Type has to be set before the node enters the tree, since
 * _ready() picks the title and list by it.
 */
#include "game/UI/Intelligence_UI/Intelligence_Showcase.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Intelligence_Showcase)

namespace {
using S = Intelligence_Showcase;
using Btn = Mission_Selection_Button;
constexpr const char* BUTTON_SCENE = "UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button";
// Indexed by Showcase_Type, as LISTS in _ready() is, so both must follow the order of Type.
constexpr const char* TITLES[] = {"K_New_Intelligence", "K_CHECK_INTELLIGENCE", "K_Sundries"};
constexpr int TITLE_SIZE = 20;
constexpr int CELL_GAP = 12;

// An item text and the kind of its button.
struct Item_Kind {
    const char* text;
    const char* type;
    Btn::Intelligence_Types kind;
};
// Used in both directions: the text from the list finds the type for a new button, and the kind of
// a pressed button finds the text to remove. "Intelligence_Key" gives a Key button, and removing
// that button erases "Intelligence_Key" again.
constexpr Item_Kind ITEMS[] = {{"Intelligence", "Normal", Btn::Normal},
                               {"Intelligence_Key", "Key", Btn::Key},
                               {"Intelligence_Main", "Main", Btn::Main}};

const Item_Kind* item_of_text(const Variant& text) {
    for (const Item_Kind& item : ITEMS)
        if (text == Variant(item.text)) return &item;
    return nullptr;
}

const Item_Kind* item_of_kind(Btn::Intelligence_Types kind) {
    for (const Item_Kind& item : ITEMS)
        if (item.kind == kind) return &item;
    return nullptr;
}

// Anything that is not a dictionary becomes an empty one, so a malformed entry does not reach
// get<Dictionary>().
Dictionary as_dictionary(const Variant& v) { return v.is<Dictionary>() ? v.get<Dictionary>() : Dictionary(); }
}  // namespace

void Intelligence_Showcase::bind(ClassInfo& c) {
    c.property("Showcase_Type", &S::Showcase_Type);
    c.property("Intelligence_information_List", &S::Intelligence_information_List);
    c.property("Intelligence_UI", &S::Intelligence_UI);
    c.method("update_intelligence", &S::update_intelligence, CALL_SCRIPT);
    c.method("pressed", &S::pressed, CALL_SCRIPT);
    c.method("set_disabled", &S::set_disabled, CALL_SCRIPT);
    c.method("set_available", &S::set_available, CALL_SCRIPT);
    c.method("release_all_button", &S::release_all_button, CALL_SCRIPT);
    c.method("remove_intelligence", &S::remove_intelligence, CALL_SCRIPT);
}

Intelligence_Showcase* Intelligence_Showcase::build(Type type) {
    auto* showcase = new Intelligence_Showcase();
    showcase->Showcase_Type = type;
    showcase->add_constant_override("separation", 8);
    auto* title = showcase->add_new<Label>("Title");
    title->add_font_size_override("font_size", TITLE_SIZE);
    title->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* grid = showcase->add_new<GridContainer>("Button_List");
    grid->set_columns(COLUMNS);
    grid->add_constant_override("hseparation", CELL_GAP);
    grid->add_constant_override("vseparation", CELL_GAP);
    return showcase;
}

Intelligence_Showcase::Intelligence_Showcase() : VBoxContainer("Intelligence_Showcase") {}

Node* Intelligence_Showcase::button_list() const { return get_node_or_null("Button_List"); }

void Intelligence_Showcase::_ready() {
    VBoxContainer::_ready();
    // Only the nodes are cleared here; no buttons appear until update_intelligence() is called.
    clear_children(button_list());
    if (auto* title = dynamic_cast<Label*>(get_node_or_null("Title"))) title->set_text(TITLES[Showcase_Type]);
    GameData* data = GameData::get();
    // Without game data the title is still set and the lists stay empty, which later gives the
    // empty slot.
    if (!data) return;
    // Copies of the arrays share their elements: GameData sees every change.
    static constexpr Array GameData::*LISTS[] = {&GameData::Intelligence_New_List,
                                                 &GameData::Intelligence_Unlocked_List, &GameData::Sundries_List};
    Intelligence_information_List = data->*LISTS[Showcase_Type];
    if (Showcase_Type == View_Intelligence) Main_Mission_information_List = data->Current_Unlocked_Main_Mission_List;
}

// Ids whose button no longer exists are passed over, so the result can be shorter than the id
// list.
std::vector<Mission_Selection_Button*> Intelligence_Showcase::buttons() const {
    std::vector<Btn*> out;
    for (ObjectId id : Intelligence_Button_List)
        if (auto* b = object_cast<Btn>(id)) out.push_back(b);
    return out;
}

// Relies on add_missions() putting the main missions first. With 2 main entries and 3 cards, true
// gives index 1 and false gives index 4; with no main entries, true gives null.
Mission_Selection_Button* Intelligence_Showcase::last_button(bool main_entry) const {
    const std::vector<Btn*> list = buttons();
    const size_t count = main_entry ? std::min(size_t(main_buttons_), list.size()) : list.size();
    return count ? list[count - 1] : nullptr;
}

Mission_Selection_Button* Intelligence_Showcase::add_button() {
    auto* b = SceneRegistry::get().instance_as<Btn>(BUTTON_SCENE);
    Node* list = button_list();
    if (!b || !list) {
        // The button has no parent yet, so nobody else would free it. Deleting null is harmless
        // when it was the scene that failed.
        delete b;
        return nullptr;
    }
    // Set before add_child(), so the button already knows its showcase when it enters the tree.
    b->Showcase = get_instance_id();
    list->add_child(b);
    Intelligence_Button_List.push_back(b->get_instance_id());
    return b;
}

// Returns whether a button was really made; add_missions() counts on that to keep main_buttons_
// right.
bool Intelligence_Showcase::add_record(const Variant& record, int num) {
    if (!record.is<Dictionary>()) return false;
    Btn* b = add_button();
    if (!b) return false;
    b->set_button(false, record.get<Dictionary>());
    b->Intelligence_Num = num;
    return true;
}

void Intelligence_Showcase::update_intelligence() {
    clear_children(button_list());
    // The ids go with the nodes, and the check at the end relies on this: an empty id list there
    // means that no entry produced a button.
    Intelligence_Button_List.clear();
    main_buttons_ = 0;
    if (Showcase_Type == New_Intelligence)
        add_new_items();
    else if (Showcase_Type == View_Intelligence)
        add_missions();
    else
        add_sundries();
    // Nothing to show, or nothing the game knows: the empty slot.
    if (!Intelligence_Button_List.empty()) return;
    // The placeholder is also entered in the id list, so buttons() includes it and callers have to
    // test is_Empty.
    if (Btn* b = add_button()) b->set_button(true, Dictionary());
}

void Intelligence_Showcase::add_new_items() {
    for (const Variant& text : Intelligence_information_List) {
        const Item_Kind* item = item_of_text(text);
        if (!item) {
            log_warning(cat("未知的情报物品，不显示：", text.as_string()));
            continue;
        }
        if (Btn* b = add_button()) b->set_button_new(item->type);
    }
}

void Intelligence_Showcase::add_missions() {
    // Nothing is locked here: a mission not yet ready is read all the same.
    for (const Variant& entry : Main_Mission_information_List) {
        // Counted only on success; counting a skipped entry would make last_button(true) point
        // into the cards.
        if (add_record(main_entry_record(as_dictionary(entry)))) ++main_buttons_;
    }
    // The number given to a button is the card's place in the list, not in the grid. If card 1 of
    // 0, 1 and 2 is left out, the buttons carry 0 and 2.
    for (int64_t i = 0; i < Intelligence_information_List.size(); ++i) {
        const Dictionary card = as_dictionary(Intelligence_information_List[i]);
        // A mission the catalogue lacks is logged by it and left out.
        add_record(card_record(card), int(i));
    }
}

void Intelligence_Showcase::add_sundries() {
    const GameData* data = GameData::get();
    for (const Variant& index : Intelligence_information_List) {
        // A sundry is held as a catalogue index only. Without the catalogue the row is an empty
        // Variant, which add_record() refuses.
        const Variant row = data && data->Mission_Data ? data->Mission_Data->get_record(index.as_string()) : Variant();
        add_record(row);
    }
}

void Intelligence_Showcase::pressed(Node* button) {
    if (Object* ui = object_from_id(Intelligence_UI)) ui->call("pressed", Array{Variant(button)});
}

void Intelligence_Showcase::set_disabled() {
    for (Btn* b : buttons()) b->set_disable();
}

// Skips the empty slot, which set_button(true, ...) prepared and which offers nothing to choose.
void Intelligence_Showcase::set_available() {
    for (Btn* b : buttons())
        if (!b->is_Empty) b->set_available();
}

void Intelligence_Showcase::release_all_button() {
    for (Btn* b : buttons()) b->release();
}

void Intelligence_Showcase::remove_intelligence(Node* button) {
    auto* b = dynamic_cast<Btn*>(button);
    // The empty slot and kinds outside ITEMS have no text to erase, so they are refused before
    // anything changes.
    const Item_Kind* item = b && !b->is_Empty ? item_of_kind(b->Intelligence_Type) : nullptr;
    if (!item) {
        log_warning("要移除的不是新情报按钮");
        return;
    }
    // The array shares its elements with GameData, so this takes the item out of the player's held
    // list as well as out of the display.
    Intelligence_information_List.erase(Variant(item->text));
    std::erase(Intelligence_Button_List, b->get_instance_id());
    // Leaves the grid at once so the others close up, while queue_free() puts off the deletion, as
    // the button may still be handling its own press.
    if (Node* parent = b->get_parent()) parent->remove_child(b);
    b->queue_free();
    // With the last button gone, a rebuild brings in the empty slot.
    if (Intelligence_Button_List.empty()) update_intelligence();
}

}  // namespace ff::game
