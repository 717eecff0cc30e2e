/*
 * Runs the window in which squad loadouts are made, changed and deleted. build() creates the
 * nodes; _ready() finds and connects them, lists the rows of GameData's Chick_Skill_List and
 * chooses the first. Choosing a loadout copies its row into the slots and onto the preview chick,
 * and slot changes stay in the window until save_skill() writes them to the row. The slot tables,
 * Equipment_Button_List and worn_ share one index per slot, so their order must match. Some steps
 * wait a frame in a coroutine and check the state again afterwards.
 */
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"
#include "game/UI/Configure_Chicks_UI/Chick_Equipment_Button.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_Props_List.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Configure_Chicks_UI)

namespace {
using C = Configure_Chicks_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(28, 32, 40, 238);
constexpr Rect2 BODY_RECT{{40, 60}, {1200, 600}};
constexpr Rect2 SKILL_SCROLL{{20, 70}, {ChickSkill_Button::SIZE.x + 20, 420}};
constexpr Vector2 PREVIEW_AT{520, 250};
constexpr Vector2 NAME_AT{380, 70};
constexpr Vector2 SLOTS_AT{360, 300};
constexpr Vector2 LIST_AT{800, 20};
constexpr double SLOT_GAP = 8;
// Index 0 is the delivery and 1 the weapon. Other code relies on this: the preview skips index 0,
// and saving writes "D0" for it when empty.
const char* const SLOT_TITLES[] = {"K_Chick_Slot_Delivery", "K_Chick_Slot_Weapon", "K_Chick_Slot_BackPack",
                                   "K_Chick_Slot_BackPack", "K_Chick_Slot_BackPack"};
const char* const SLOT_NODES[] = {"Delivery_Equipment_Button", "Weapon_Button", "BackPack_Button_01",
                                  "BackPack_Button_02", "BackPack_Button_03"};
// The row keys the slots save to, in slot order.
const char* const ROW_KEYS[] = {"Delivery_Equipment", "Weapon", "BackPack_01", "BackPack_02", "BackPack_03"};
constexpr const char* BUTTON_NODES[] = {"New_Button", "Save_Button", "Delete_Button", "Close_Button"};
constexpr const char* BUTTON_KEYS[] = {"K_Chick_New", "K_Chick_Save", "K_Chick_Delete", "K_Close"};

void add_controls(Control& body) {
    auto* scroll = body.add_new<ScrollContainer>("Skill_Scroll");
    scroll->set_rect(SKILL_SCROLL);
    scroll->add_new<VBoxContainer>("Skill_List")->add_constant_override("separation", 8);
    auto* name = body.add_new<LineEdit>("Skill_Name_LineEdit");
    name->set_rect(Rect2(NAME_AT, {360, 40}));
    name->set_max_length(C::NAME_LENGTH);
    for (int i = 0; i < C::SLOT_COUNT; ++i) {
        Chick_Equipment_Button* slot = Chick_Equipment_Button::make(SLOT_NODES[i], SLOT_TITLES[i]);
        slot->set_position(SLOTS_AT + Vector2(i * (Chick_Equipment_Button::SIZE.x + SLOT_GAP), 0));
        body.add_child(slot);
    }
    for (size_t i = 0; i < std::size(BUTTON_NODES); ++i)
        if (Button_Normal* button = Button_Normal::make(BUTTON_NODES[i], BUTTON_KEYS[i])) {
            // Two columns by i % 2 and two rows by the whole-number i / 2: New and Save (0, 1)
            // share the upper row, Delete and Close (2, 3) the lower.
            const double x = 20 + double(i % 2) * (Button_Normal::SIZE.x + 20);
            button->set_position({x, BODY_RECT.size.y - 120 + double(i / 2) * (Button_Normal::SIZE.y + 8)});
            body.add_child(button);
        }
}

// The preview stands still in the window: no tree, no gravity, no hits.
void add_preview(Control& body) {
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
    // The window works without a preview; update_chick_preview() returns early when there is none.
    if (!chick) return;
    chick->set_name("Chick_Preview");
    // Both flags are set before add_child, so they already hold when the chick enters the tree.
    chick->is_Preview = true;
    chick->Has_Initial_Weapon = false;
    chick->set_position(PREVIEW_AT);
    body.add_child(chick);
}
}  // namespace

void Configure_Chicks_UI::bind(ClassInfo& c) {
    c.property("Player", &C::Player);
    c.property("Selected_Skill", &C::Selected_Skill);
    c.method("show_skill_list", &C::show_skill_list, CALL_SCRIPT);
    c.method("update_chick_configuration", &C::update_chick_configuration, CALL_SCRIPT);
    c.method("obtain_prop_information", &C::obtain_prop_information, CALL_SCRIPT);
    c.method("update_chick_preview", &C::update_chick_preview, CALL_SCRIPT);
    c.method("change_chick_equipment", &C::change_chick_equipment, CALL_SCRIPT);
    c.method("cancel_equipment", &C::cancel_equipment, CALL_SCRIPT);
    c.method("new_skill", &C::new_skill, CALL_SCRIPT);
    c.method("delete_skill", &C::delete_skill, CALL_SCRIPT);
    c.method("save_skill", &C::save_skill, CALL_SCRIPT);
    c.method("quit", &C::quit, CALL_SCRIPT);
}

Node* Configure_Chicks_UI::build() {
    auto* window = new Configure_Chicks_UI();
    window->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    window->add_new<ColorRect>("Background", "Background", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* body = window->add_new<Control>("Body");
    body->set_rect(BODY_RECT);
    body->add_new<ColorRect>("Back", "Back", BODY)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    Shop_Card_Parts::add_text(*body, "Title", {{20, 16}, {400, 40}}, 28, "K_Configure_Chicks");
    add_controls(*body);
    add_preview(*body);
    Configure_Chicks_Props_List* list = Configure_Chicks_Props_List::make();
    list->set_position(LIST_AT);
    body->add_child(list);
    return window;
}

Configure_Chicks_UI::Configure_Chicks_UI()
    : Control("Configure_Chicks_UI"), Skill_Button_Group(std::make_unique<ButtonGroup>()) {}

// Defined here and not inline because unique_ptr needs the complete ButtonGroup type to delete it.
Configure_Chicks_UI::~Configure_Chicks_UI() = default;

void Configure_Chicks_UI::_ready() {
    Control::_ready();
    // The order matters: connect_parts() indexes Equipment_Button_List, which find_parts() fills,
    // and choosing a loadout needs both the slots and the skill buttons in place.
    find_parts();
    connect_parts();
    show_skill_list();
    if (!Skill_Button_List.empty()) choose_skill_button(Skill_Button_List.front());
    if (Global* global = Global::get()) global->open_UI(this);
}

void Configure_Chicks_UI::find_parts() {
    Skill_Name_LineEdit = get_node_as<LineEdit>("Body/Skill_Name_LineEdit");
    Chick_Equipment_Button** slots[] = {&Delivery_Equipment_Button, &Weapon_Button, &BackPack_Button_01,
                                        &BackPack_Button_02, &BackPack_Button_03};
    Equipment_Button_List.clear();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        *slots[i] = get_node_as<Chick_Equipment_Button>(cat("Body/", SLOT_NODES[i]));
        // A slot that was not found is stored as null, not left out, so the later slots keep their
        // index.
        Equipment_Button_List.push_back(*slots[i]);
    }
    Props_List_UI = get_node_as<Configure_Chicks_Props_List>("Body/Configure_Chicks_Props_List");
    // Gives the list the way back to this window; its cards' choices arrive through this id.
    if (Props_List_UI) Props_List_UI->Configure_Chicks_UI = get_instance_id();
    Chick_Preview = get_node_as<Character_Chick>("Body/Chick_Preview");
    New_Button = get_node_as<Button_Normal>("Body/New_Button");
    Save_Button = get_node_as<Button_Normal>("Body/Save_Button");
    Delete_Button = get_node_as<Button_Normal>("Body/Delete_Button");
}

void Configure_Chicks_UI::connect_parts() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Chick_Equipment_Button* slot = Equipment_Button_List[size_t(i)];
        if (!slot) continue;
        // Copied into the lambda, so the slot still knows its type when it is pressed long after
        // this loop.
        const String type = SLOT_TYPES[i];
        slot->signal_pressed.connect(this, [this, type] {
            if (Props_List_UI) Props_List_UI->open_prop_list(type);
        });
    }
    if (New_Button) New_Button->signal_pressed.connect(this, &C::new_skill);
    if (Save_Button) Save_Button->signal_pressed.connect(this, &C::save_skill);
    if (Delete_Button) Delete_Button->signal_pressed.connect(this, &C::delete_skill);
    if (auto* close = get_node_as<Button_Normal>("Body/Close_Button")) close->signal_pressed.connect(this, &C::quit);
}

Character_Player_Basic* Configure_Chicks_UI::player() const { return object_cast<Character_Player_Basic>(Player); }

ChickSkill_Button* Configure_Chicks_UI::selected() const { return object_cast<ChickSkill_Button>(Selected_Skill); }

// Turns a slot type into the index shared by the slot tables, or -1 for an unknown type, which
// callers must check before indexing.
int Configure_Chicks_UI::slot_index(const String& prop_type) {
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (prop_type == SLOT_TYPES[i]) return i;
    return -1;
}

Chick_Equipment_Button* Configure_Chicks_UI::slot(const String& prop_type) const {
    const int i = slot_index(prop_type);
    return i < 0 || size_t(i) >= Equipment_Button_List.size() ? nullptr : Equipment_Button_List[size_t(i)];
}

// ---- the loadouts -----------------------------------------------------------------------

ChickSkill_Button* Configure_Chicks_UI::add_skill_button(int row, bool initial) {
    // Builds the button for one row. A row just made by new_skill() passes initial as true; rows
    // already in the list pass false.
    Node* list = get_node_or_null(SKILL_LIST);
    auto* button = SceneRegistry::get().instance_as<ChickSkill_Button>(SKILL_BUTTON);
    if (!button || !list) {
        if (button) button->free();
        return nullptr;
    }
    // The row number, mode and editor id come before add_child, so the button has them when it
    // enters the tree; its row is loaded after that.
    button->Current_Num = row;
    button->Configure_Mode = true;
    button->Configure_Chicks_UI = get_instance_id();
    list->add_child(button);
    initial ? button->set_initial_skill() : button->set_skill();
    Skill_Button_List.push_back(button);
    return button;
}

// Expects an empty list: it appends a button for each row in order, so Current_Num equals the
// row's place, and clears nothing.
void Configure_Chicks_UI::show_skill_list() {
    const GameData* data = GameData::get();
    const int rows = data ? int(data->Chick_Skill_List.size()) : 0;
    for (int n = 0; n < rows; ++n) add_skill_button(n, false);
}

void Configure_Chicks_UI::choose_skill_button(ChickSkill_Button* button) {
    if (!button) return;
    if (button->Skill_Button) button->Skill_Button->set_pressed(true);
    // Must come before the slot updates, because update_chick_configuration() reads the row of the
    // selected button.
    Selected_Skill = button->get_instance_id();
    if (Skill_Name_LineEdit) Skill_Name_LineEdit->set_text(button->Chick_Information.get("Name", "").as_string());
    update_chick_configuration("Delivery");
    update_chick_configuration("Weapon");
    // The id is handed over so the later step can tell whether another loadout has been chosen
    // meanwhile.
    spawn(fill_backpacks_later(button->get_instance_id()));
}

// Only while the same loadout is still the one chosen.
Task Configure_Chicks_UI::fill_backpacks_later(ObjectId button) {
    co_await next_frame();
    // Choosing A and then B within one frame starts two tasks; A's finds B's id here and stops,
    // and B's fills the backpacks.
    if (Selected_Skill != button) co_return;
    for (const char* type : {"BackPack_01", "BackPack_02", "BackPack_03"}) update_chick_configuration(type);
}

// A prop the catalogue lacks shows as "0"; a delivery is never empty.
void Configure_Chicks_UI::update_chick_configuration(const String& prop_type) {
    const ChickSkill_Button* button = selected();
    const int i = slot_index(prop_type);
    if (!button || i < 0) return;
    // A missing key reads as "0", an empty slot. A value that is not a string becomes "?", which
    // is looked up, so a failed lookup leaves a warning instead of passing silently as empty.
    const Variant value = button->Chick_Information.get(ROW_KEYS[i], "0");
    const String index = value.type() == Variant::STRING ? value.as_string() : String("?");
    Dictionary row = index == "0" ? Dictionary() : obtain_prop_information(index);
    // A stored "0" thus empties a weapon or backpack slot, while for the delivery it shows the
    // "D0" row.
    if (row.empty() && prop_type == "Delivery") row = obtain_prop_information("D0");
    if (row.empty())
        cancel_equipment(prop_type);
    else
        change_chick_equipment(prop_type, row);
}

// An empty result means the index was not found or there is no game data; both log the warning,
// and callers treat the slot as empty.
Dictionary Configure_Chicks_UI::obtain_prop_information(const String& prop_index) const {
    const GameData* data = GameData::get();
    Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (row.empty()) log_warning(cat("小鸡配置中的道具 ", prop_index, " 不在道具表中，按空处理"));
    return row;
}

void Configure_Chicks_UI::change_chick_equipment(const String& prop_type, const Dictionary& row) {
    Chick_Equipment_Button* target = slot(prop_type);
    if (!target) return;
    log_info(cat("修改小鸡装备", prop_type));
    // The old prop comes off the preview at once, and the new one goes on a frame later.
    if (!target->is_Empty) update_chick_preview(prop_type, false);
    target->set_button(row);
    spawn(put_on_later(prop_type));
}

// Takes the type by value, since a reference could outlive the caller's string across the wait. It
// reads the slot again after waking, so a slot emptied in between puts nothing on.
Task Configure_Chicks_UI::put_on_later(String prop_type) {
    co_await next_frame();
    if (const Chick_Equipment_Button* target = slot(prop_type); target && !target->is_Empty)
        update_chick_preview(prop_type, true);
}

void Configure_Chicks_UI::cancel_equipment(const String& prop_type) {
    Chick_Equipment_Button* target = slot(prop_type);
    if (!target) return;
    log_info(cat("取消装备", prop_type));
    // The slot is emptied first; the preview then takes off what worn_ records, not what the slot
    // says.
    target->cancel_equipment();
    update_chick_preview(prop_type, false);
}

// The preview keeps what it wears per slot, so a change made twice in one
// frame puts the prop on once.
void Configure_Chicks_UI::update_chick_preview(const String& prop_type, bool on) {
    const int i = slot_index(prop_type);
    const Chick_Equipment_Button* target = slot(prop_type);
    // Index 0 is the delivery, which the chick does not wear, and -1 is an unknown type; both stop
    // here.
    if (i <= 0 || !target || !Chick_Preview) return;
    // An empty string means the slot should be bare, either because on is false or because the
    // slot is empty.
    const String wanted = on && !target->is_Empty ? target->Prop_Index : String();
    // If a slot gets A and then B in one frame, both delayed calls see B: the first puts it on,
    // the second finds worn_ equal to B and returns.
    if (worn_[i] == wanted) return;
    take_off(i);
    if (wanted.empty()) return;
    // Put on as a delivered chick puts its loadout on.
    if (Chick_Preview->Equip_Manager) Chick_Preview->Equip_Manager->equip_prop(wanted);
    worn_[i] = wanted;
}

// Expects Chick_Preview to be set, which update_chick_preview() has checked. The name must be
// looked up before worn_ is cleared, because that entry is the key.
void Configure_Chicks_UI::take_off(int i) {
    if (worn_[i].empty()) return;
    const GameData* data = GameData::get();
    const String name = data ? data->get_prop_row(worn_[i]).get("Name", "").as_string() : String();
    worn_[i].clear();
    // The weapon is removed through the chick's gun; backpack props are removed by name through
    // the equip manager.
    if (i == slot_index("Weapon")) {
        if (auto* weapons = object_cast<WeaponSystem>(Chick_Preview->Gun)) weapons->remove_current_weapon();
    } else if (Chick_Preview->Equip_Manager) {
        Chick_Preview->Equip_Manager->remove_prop_by_name(name);
    }
}

// ---- new, save, delete ------------------------------------------------------------------

void Configure_Chicks_UI::new_skill() {
    GameData* data = GameData::get();
    if (!data) return;
    data->new_chick_skill();
    // Takes the new row to be the last one: when the list grows from 3 rows to 4, the button gets
    // number 3.
    if (ChickSkill_Button* button = add_skill_button(int(data->Chick_Skill_List.size()) - 1, true))
        choose_skill_button(button);
}

void Configure_Chicks_UI::delete_skill() {
    ChickSkill_Button* button = selected();
    GameData* data = GameData::get();
    // Row 0 cannot be deleted, so a loadout remains to choose.
    if (!button || button->Current_Num == 0 || !data) return;
    const int row = button->Current_Num;
    if (!data->delete_chick_skill(row)) return;
    // Taken out of the list and the button group before it is freed, so neither keeps a pointer to
    // it and the renumbering below passes it by.
    std::erase(Skill_Button_List, button);
    if (button->Skill_Button) Skill_Button_Group->remove_button(*button->Skill_Button);
    button->queue_free();
    // Keeps the numbers in step with the shortened data. Deleting row 2 of 0 to 4 turns buttons 3
    // and 4 into 2 and 3; 0 and 1 stay.
    for (ChickSkill_Button* later : Skill_Button_List)
        if (later->Current_Num > row) --later->Current_Num;
    // Nothing is selected afterwards, so saving and deleting do nothing until another loadout is
    // chosen.
    Selected_Skill = ObjectId();
    log_info(cat("删除小鸡配置 ", row));
}

String Configure_Chicks_UI::clean_name(const String& typed) {
    String name;
    // Drops control characters, so "A", a tab and "B" give "AB". The unsigned cast keeps the bytes
    // of non-ASCII UTF-8 text, which a signed char would make negative and so drop. Spaces stay; a
    // name with nothing left becomes DEFAULT_NAME.
    for (char ch : typed)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) name.push_back(ch);
    return name.empty() ? String(DEFAULT_NAME) : name;
}

void Configure_Chicks_UI::save_skill() {
    ChickSkill_Button* button = selected();
    GameData* data = GameData::get();
    if (!button || !data) return;
    // The number is checked against the data's current size, since the row could be gone while its
    // button is still selected.
    if (button->Current_Num < 0 || button->Current_Num >= data->Chick_Skill_List.size()) {
        log_warning(cat("小鸡配置 ", button->Current_Num, " 已不存在，无法保存"));
        return;
    }
    // In place: row 0 of a new game is Chick_Skill_00 itself.
    Dictionary row = data->Chick_Skill_List.get(button->Current_Num).as_dictionary();
    row.set("Name", clean_name(Skill_Name_LineEdit ? Skill_Name_LineEdit->get_text() : String()));
    // The price is rebuilt from the slots on each save, not added to the old one: filled slots of
    // 300 and 50 give BASE_PRICE + 350, and empty ones add nothing.
    int price = BASE_PRICE;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const Chick_Equipment_Button* s = Equipment_Button_List[size_t(i)];
        const bool empty = !s || s->is_Empty;
        // Writes the same markers that update_chick_configuration() reads back: "0" for an empty
        // slot and "D0" for an empty delivery.
        row.set(ROW_KEYS[i], empty ? String(i == 0 ? "D0" : "0") : s->Prop_Index);
        price += empty ? 0 : s->Prop_Price;
    }
    row.set("Price", int64_t(price));
    // Called after the row is complete, so the button loads the saved values and not the former
    // ones.
    button->set_skill();
    log_info(cat("保存小鸡信息", Variant(row).as_string()));
}

void Configure_Chicks_UI::quit() {
    // A second press while the window is already waiting to be freed must not run the closing
    // steps again.
    if (is_queued_for_deletion()) return;
    Character_Player_Basic* talker = player();
    Shop_UI_Basic::close_talk_window(*this, talker, talker ? object_cast<Node>(talker->Conversation_Body) : nullptr);
}

}  // namespace ff::game
