/*
 * Fills the mission board with buttons, follows which one is chosen and hands the confirmed
 * mission to Global before the helicopter is told to start. Buttons are kept as ids in
 * Intelligence_Button_List, which the pad cursor and the group release both walk. A press stores
 * the button's record in Current_Intelligence and enables Confirm; choose_intelligence then
 * completes the record, hands it over and frees the board, while quit leaves without a mission. In
 * View_Mode there is no list: the board shows Global's current mission, and closing is passed on
 * to an ancestor.
 */
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Selection_UI)

namespace {
using UI = Mission_Selection_UI;
constexpr const char* BUTTON_SCENE = "UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button";
constexpr const char* SCROLL = "List_Panel/List_Scroll";
constexpr const char* LIST = "List_Panel/List_Scroll/Intelligence_List";
constexpr const char* TRAITS[] = {"is_Night", "NoFly_Zone", "Hotel_Cover"};

Array as_array(const Variant& v) { return v.is<Array>() ? v.get<Array>() : Array(); }

// The catalogue's own copy of `index`'s row; nil (logged by the catalogue) when there is none.
Variant record_of(const Variant& index) {
    const GameData* data = GameData::get();
    if (!data || !data->Mission_Data) return {};
    return data->Mission_Data->get_record(index.as_string());
}

// A card's feature and kinds always come from the card; a card without
// them, or with the wrong kind of value, shows none rather than the row's.
void copy_card_key(Dictionary& record, const Dictionary& card, const char* key, const Variant& empty) {
    const Variant* v = card.find(key);
    // The type of `empty` is the type demanded. An Enemy_List that arrives as a string, for
    // example, is logged and replaced by an empty array.
    if (v && v->type() == empty.type()) {
        record.set(key, *v);
        return;
    }
    log_warning(cat("任务卡缺少", key, "，按空处理：", card.get("Mission_Index", "").as_string()));
    record.set(key, empty);
}

// A trait the entry has replaces the row's value, even when it is false; one it lacks leaves the
// row's value standing.
void copy_traits(Dictionary& record, const Dictionary& entry) {
    for (const char* key : TRAITS)
        if (entry.has(key)) record.set(key, entry.get(key));
}
}  // namespace

// Starts from the catalogue row and lays the entry's own enemies and traits over it. Unlike in
// card_record, an entry without the enemy keys keeps the row's. Nil means the index has no row,
// and add_main_missions then skips the entry.
Variant main_entry_record(const Dictionary& entry) {
    Variant row = record_of(entry.get("Mission_Index", ""));
    if (!row.is<Dictionary>()) return {};
    // A reference into `row`, so the changes below are part of what is returned.
    Dictionary& record = row.get<Dictionary>();
    for (const char* key : {"Enemy_CF_Index", "Enemy_List"})
        if (entry.has(key)) record.set(key, entry.get(key));
    copy_traits(record, entry);
    return row;
}

// Gives nil for an index without a row, as main_entry_record does. Otherwise both enemy keys are
// present in the result with the right type, whatever the row held.
Variant card_record(const Dictionary& card) {
    Variant row = record_of(card.get("Mission_Index", ""));
    if (!row.is<Dictionary>()) return {};
    Dictionary& record = row.get<Dictionary>();
    copy_card_key(record, card, "Enemy_CF_Index", String());
    copy_card_key(record, card, "Enemy_List", Array());
    copy_traits(record, card);
    return row;
}

void Mission_Selection_UI::bind(ClassInfo& c) {
    c.property("Player", &UI::Player);
    c.property("Helicopter", &UI::Helicopter);
    c.property("View_Mode", &UI::View_Mode);
    c.property("Current_Button_Num", &UI::Current_Button_Num);
    c.property("has_Chosen_Intelligence", &UI::has_Chosen_Intelligence);
    c.property("Current_Intelligence", &UI::Current_Intelligence);
    c.method("generate_intelligence", &UI::generate_intelligence, CALL_SCRIPT);
    c.method("pressed", &UI::pressed, CALL_SCRIPT);
    c.method("show_intelligence", &UI::show_intelligence, CALL_SCRIPT);
    c.method("choose_intelligence", &UI::choose_intelligence, CALL_SCRIPT);
    c.method("update_intelligence", &UI::update_intelligence, CALL_SCRIPT);
    c.method("quit", &UI::quit, CALL_SCRIPT);
    c.method("joypad_up", &UI::joypad_up, CALL_SCRIPT);
    c.method("joypad_down", &UI::joypad_down, CALL_SCRIPT);
    c.method("joypad_pressed", &UI::joypad_pressed, CALL_SCRIPT);
}

Mission_Selection_UI::Mission_Selection_UI() : Control("Mission_Selection_UI") {}

Character_Player_Control* Mission_Selection_UI::player() const {
    return object_cast<Character_Player_Control>(Player);
}

// Inside this class the member Helicopter hides the class of the same name, hence the full path
// here and below.
Helicopter* Mission_Selection_UI::helicopter() const { return object_cast<::ff::game::Helicopter>(Helicopter); }

Button_Normal* Mission_Selection_UI::confirm_button() const {
    return dynamic_cast<Button_Normal*>(get_node_or_null("Detail_Panel/Confirm_Button"));
}

// Ids whose button has been freed drop out, so a position in this vector can differ from the
// position in Intelligence_Button_List.
std::vector<Mission_Selection_Button*> Mission_Selection_UI::buttons() const {
    std::vector<Mission_Selection_Button*> out;
    for (ObjectId id : Intelligence_Button_List)
        if (auto* b = object_cast<Mission_Selection_Button>(id)) out.push_back(b);
    return out;
}

void Mission_Selection_UI::_ready() {
    Control::_ready();
    if (auto* exit = dynamic_cast<Button_Normal*>(get_node_or_null("Detail_Panel/Exit_Button")))
        exit->signal_pressed.connect(this, &UI::on_exit_pressed);
    Button_Normal* confirm = confirm_button();
    if (confirm) {
        confirm->signal_pressed.connect(this, &UI::on_confirm_pressed);
        // Nothing is chosen yet. pressed enables it on the board, update_intelligence in view
        // mode.
        confirm->set_disabled(true);
    }
    // View mode stops here: no list, no open_UI and no pad signals. That is why quit leaves Global
    // and the pad alone in this mode.
    if (View_Mode) {
        set_shown("List_Panel", false);
        if (confirm) confirm->set_text("K更新", "");
        return;
    }
    generate_intelligence();
    if (Global* global = Global::get()) global->open_UI(this);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
    // The interact action confirms on this board. Connecting a frame later keeps an interact
    // signal still being sent out in the opening frame from reaching joypad_pressed.
    spawn(connect_pad_next_frame());
}

// ---- the list ---------------------------------------------------------------------------

void Mission_Selection_UI::generate_intelligence() {
    if (View_Mode) return;
    // Buttons already placed in the list node are taken first, in tree order and up to
    // GATHERING_BUTTONS, so the pad cursor meets them before the missions added below.
    Intelligence_Button_List.clear();
    if (Node* list = get_node_or_null(LIST))
        for (Node* child : list->get_children())
            if (auto* b = dynamic_cast<Mission_Selection_Button*>(child);
                b && Intelligence_Button_List.size() < GATHERING_BUTTONS) {
                b->Showcase = get_instance_id();
                Intelligence_Button_List.push_back(b->get_instance_id());
            }
    const GameData* data = GameData::get();
    if (!data) return;
    if (!data->Intelligence_Unlocked_List.empty() || !data->Current_Unlocked_Main_Mission_List.empty()) {
        add_main_missions(data->Current_Unlocked_Main_Mission_List);
        add_cards(data->Intelligence_Unlocked_List);
    }
    add_sundries(data->Sundries_List);
}

Mission_Selection_Button* Mission_Selection_UI::add_button(const Dictionary& record, int num) {
    auto* b = SceneRegistry::get().instance_as<Mission_Selection_Button>(BUTTON_SCENE);
    Node* list = get_node_or_null(LIST);
    if (!b || !list) {
        // One of the two may exist without the other. A button that found no list has no parent to
        // free it, and deleting null does nothing.
        delete b;
        return nullptr;
    }
    // Record, number and owner are in place before the button joins the list. set_button cannot
    // give it an area type, so the button's own _ready does not replace the record with an area
    // template.
    b->set_button(false, record);
    b->Intelligence_Num = num;
    b->Showcase = get_instance_id();
    list->add_child(b);
    Intelligence_Button_List.push_back(b->get_instance_id());
    return b;
}

void Mission_Selection_UI::add_main_missions(const Array& entries) {
    for (const Variant& item : entries) {
        const Dictionary entry = item.is<Dictionary>() ? item.get<Dictionary>() : Dictionary();
        const Variant row = main_entry_record(entry);
        if (!row.is<Dictionary>()) continue;
        const Dictionary& record = row.get<Dictionary>();
        Mission_Selection_Button* b = add_button(record, 0);
        if (!b) continue;
        const int64_t pieces = int64_t(as_array(record.get("Intelligence_List")).size());
        // The step must equal the number of pieces exactly: with 3 pieces, step 3 opens the
        // mission and makes it flash, while step 2 locks it with the progress notice. A record
        // without an Intelligence_List has 0 pieces.
        if (entry_count(entry, "Current_Step") == pieces) {
            b->set_available();
            b->set_flashing();
        } else {
            b->set_disable();
            b->set_locked(3);
        }
    }
}

// A card's number is its place in the list, so the missing ones keep theirs.
void Mission_Selection_UI::add_cards(const Array& cards) {
    // If the second of three cards has no catalogue row, the buttons get the numbers 0 and 2,
    // which still index the unlocked list.
    for (int64_t i = 0; i < cards.size(); ++i) {
        const Dictionary card = cards[i].is<Dictionary>() ? cards[i].get<Dictionary>() : Dictionary();
        const Variant row = card_record(card);
        if (!row.is<Dictionary>()) continue;
        const Dictionary& record = row.get<Dictionary>();
        Mission_Selection_Button* b = add_button(record, int(i));
        // Nil means the mission has no minimum, and the card stays open. Reaching the minimum is
        // enough: with a minimum of 3, threat 3 passes and threat 2 locks the card.
        const Variant min = optional_record_key(record, "Min_Threat_Level", Variant::INT);
        if (!b || min.is_nil() || area_threat_level(record.get("Map_Area")) >= min.as_int()) continue;
        b->set_disable();
        b->set_locked(2);
        log_info("任务未解锁，因为没有到达最低威胁等级");
    }
}

void Mission_Selection_UI::add_sundries(const Array& sundries) {
    for (const Variant& index : sundries) {
        const Variant row = record_of(index);
        // A row without "Executable" counts as false and gets no button.
        if (row.is<Dictionary>() && row.get<Dictionary>().get("Executable", false) == Variant(true))
            add_button(row.get<Dictionary>(), 0);
    }
}

// ---- press and confirm --------------------------------------------------------------------

void Mission_Selection_UI::pressed(Node* button) {
    auto* chosen = dynamic_cast<Mission_Selection_Button*>(button);
    if (!chosen) {
        log_warning("任务选择：按下的不是任务按钮");
        return;
    }
    Dictionary record = chosen->Intelligence_Information;
    // Set before show_intelligence runs, so the record shown carries the area's present threat
    // level. complete_record looks it up again at confirm.
    record.set("Threat_Level", area_threat_level(record.get("Map_Area")));
    Current_Intelligence = record;
    if (Global* global = Global::get()) global->Current_Intelligence_Num = chosen->Intelligence_Num;
    show_intelligence();
    // This clears the chosen button too. Its click() sets the chosen look after this call returns,
    // which leaves exactly that one lit.
    for (Mission_Selection_Button* b : buttons()) b->release();
    has_Chosen_Intelligence = true;
    if (Button_Normal* confirm = confirm_button()) confirm->set_disabled(false);
}

// Fills in what the record leaves open. It runs at confirm rather than at each press, so looking
// through the buttons rolls no dice.
void Mission_Selection_UI::complete_record(Dictionary& record) {
    const int threat = area_threat_level(record.get("Map_Area"));
    record.set("Threat_Level", threat);
    // One chance in NIGHT_ODDS, for gathering missions alone; the && keeps other missions from
    // drawing a number. A roll that misses writes nothing, so a record already marked as night
    // stays so.
    if (record.get("Mission_Type") == Variant("Intelligence_Gather") && Rng::global().randi() % NIGHT_ODDS == 0)
        record.set("is_Night", true);
    const Variant length = record.get("Total_Map_Length", 0);
    // A missing key, a value that is not an INT and 0 all count as unset. The length then follows
    // the threat: 2 from LONG_MISSION_THREAT upwards, 1 below it. Another INT is kept as given.
    if (length.type() != Variant::INT || length.as_int() == 0)
        record.set("Total_Map_Length", threat >= LONG_MISSION_THREAT ? 2 : 1);
    log_info(cat("本次任务地图长度：", record.get("Total_Map_Length").as_int()));
}

void Mission_Selection_UI::hand_over(const Dictionary& record) {
    Global* global = Global::get();
    if (!global) return;
    // The server sends the completed record, so its peers receive the same night roll and map
    // length instead of working out their own. A client that is not the server sets just its own
    // Global.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(global, "set_intelligence", Array{record});
    global->set_intelligence(record);
    log_info(cat("任务信息：", Variant(record).as_string()));
    global->in_UI = false;
}

void Mission_Selection_UI::choose_intelligence() {
    // queue_free does not remove the board at once. Without this test a second confirm, say a
    // click and the pad in the same frame, would start the mission twice.
    if (is_queued_for_deletion()) return;
    // If the player is gone, the confirm is refused even with a mission chosen, and the board
    // stays open.
    if (!has_Chosen_Intelligence || !player() || !Current_Intelligence.is<Dictionary>()) {
        log_info("未选择任务或玩家已不在，无法确认");
        return;
    }
    Dictionary record = Current_Intelligence.get<Dictionary>();
    complete_record(record);
    // Global must hold the mission before ready_to_mission is called on the helicopter below.
    hand_over(record);
    disconnect_pad();
    if (::ff::game::Helicopter* heli = helicopter()) {
        heli->ready_to_mission();
        heli->UI_is_Showed = false;
    }
    queue_free();
}

void Mission_Selection_UI::update_intelligence() {
    const Global* global = Global::get();
    // With no mission in Global, or a "Teach_Mission" one, Current_Intelligence keeps its earlier
    // value. The deep copy keeps changes to the shown record out of Global's own.
    if (global && !global->Current_Intelligence.empty() &&
        global->Current_Intelligence.get("Mission_Type") != Variant("Teach_Mission")) {
        Current_Intelligence = global->Current_Intelligence.duplicate(true);
        show_intelligence();
    }
    if (Button_Normal* confirm = confirm_button()) confirm->set_disabled(false);
}

// ---- closing ---------------------------------------------------------------------------

void Mission_Selection_UI::quit() {
    if (is_queued_for_deletion()) return;
    // The search starts at the parent because this class binds "quit" itself and would otherwise
    // find and call itself again. The first ancestor that has the method ends the search, and the
    // board does not free itself here.
    if (View_Mode) {
        // The command-post menu that holds the board closes for it.
        for (Node* n = get_parent(); n; n = n->get_parent())
            if (n->has_method("quit")) {
                n->call("quit");
                return;
            }
        return;
    }
    // The routine, not a bare assignment: it frees the camera and gives the
    // gun and the interaction back, or the board could never be opened again.
    if (Character_Player_Control* p = player()) {
        p->change_state(Character_Player_Basic::NORMAL);
        p->Backpack_Available = true;
    }
    // Both ways out clear in_UI and UI_is_Showed: here directly, and on confirm through hand_over
    // and choose_intelligence.
    if (Global* global = Global::get()) global->in_UI = false;
    if (::ff::game::Helicopter* heli = helicopter()) heli->UI_is_Showed = false;
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
    disconnect_pad();
    queue_free();
}

void Mission_Selection_UI::on_exit_pressed() {
    // In view mode quit returns before it reaches the player, so the backpack is given back here.
    // It goes through Global's player, which does not depend on Player being set.
    if (Global* global = Global::get())
        if (Character_Player_Control* p = global->get_player()) p->Backpack_Available = true;
    quit();
}

// Shared by the Confirm button and the pad's interact action, so both follow the same mode.
void Mission_Selection_UI::on_confirm_pressed() {
    if (View_Mode)
        update_intelligence();
    else
        choose_intelligence();
}

// ---- the pad -----------------------------------------------------------------------------

Task Mission_Selection_UI::connect_pad_next_frame() {
    co_await next_frame();
    connect_pad();
    const Global* global = Global::get();
    const std::vector<Mission_Selection_Button*> list = buttons();
    // With a pad the first button is chosen at once, so interact has something to confirm. click()
    // ignores a disabled button, and then nothing is chosen until the cursor reaches an open one.
    if (global && global->Joy_Connected && !list.empty()) list.front()->click();
}

void Mission_Selection_UI::connect_pad() {
    Global* global = Global::get();
    if (!global) return;
    global->signal_action_down.connect(this, &UI::joypad_down);
    global->signal_action_up.connect(this, &UI::joypad_up);
    global->signal_action_interact.connect(this, &UI::joypad_pressed);
}

void Mission_Selection_UI::disconnect_pad() {
    Global* global = Global::get();
    if (!global) return;
    // These tests let the function run when nothing is connected, as when the board closes before
    // connect_pad has had its frame.
    if (global->signal_action_down.is_connected(this, &UI::joypad_down))
        global->signal_action_down.disconnect(this, &UI::joypad_down);
    if (global->signal_action_up.is_connected(this, &UI::joypad_up))
        global->signal_action_up.disconnect(this, &UI::joypad_up);
    if (global->signal_action_interact.is_connected(this, &UI::joypad_pressed))
        global->signal_action_interact.disconnect(this, &UI::joypad_pressed);
}

void Mission_Selection_UI::joypad_up() { move_cursor(-1); }
void Mission_Selection_UI::joypad_down() { move_cursor(1); }
void Mission_Selection_UI::joypad_pressed() { on_confirm_pressed(); }

// Clamped at both ends; the button reached is pressed as a click would.
void Mission_Selection_UI::move_cursor(int step) {
    const std::vector<Mission_Selection_Button*> list = buttons();
    if (list.empty()) return;
    const int last = int(list.size()) - 1;
    // Buttons may have gone since the last move, so the stored position is pulled into range
    // first. With 5 buttons, a step down from 4 gives 4 again and returns, so the last button is
    // not clicked a second time.
    const int from = std::clamp(Current_Button_Num, 0, last);
    const int to = std::clamp(from + step, 0, last);
    if (to == from) return;
    // The cursor also stops on disabled buttons and scrolls them into view. Their click does
    // nothing, so the earlier choice remains the one that Confirm takes.
    Current_Button_Num = to;
    if (auto* scroll = dynamic_cast<ScrollContainer*>(get_node_or_null(SCROLL)))
        scroll->ensure_control_visible(*list[size_t(to)]);
    list[size_t(to)]->click();
}

}  // namespace ff::game
