/*
 * Builds and runs a screen with a menu, a locker page and a wardrobe page, of which one is shown
 * at a time. build assembles the nodes; _ready collects the cells, connects the signals and fills
 * both grids and the skin cards. A press on a cell goes through transfer, which updates the saved
 * Locker_Prop_List, the player's backpack and the cells. The cells are a view:
 * update_backpack_prop and update_locker redraw them from the real data. Mode records the open
 * page and decides what quit does.
 */
#include "game/UI/Shop_UI/House_UI/House_UI.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Building/House.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/House_UI/Skin_Choose_Button.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(House_UI)

namespace {
using H = House_UI;
namespace P = Shop_Card_Parts;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(34, 30, 26, 238);
constexpr Rect2 MENU_RECT{{440, 200}, {400, 260}};
constexpr Rect2 LOCKER_RECT{{90, 80}, {1100, 560}};
constexpr Rect2 SKIN_RECT{{190, 200}, {900, 300}};
// These node names double as paths for show_page and the lookups in _ready. SKIN_LIST repeats both
// the page name and the "Skin_List" name given in add_wardrobe, so a rename has to touch both.
constexpr const char* MENU = "Menu";
constexpr const char* LOCKER = "Locker_Page";
constexpr const char* SKINS = "Skin_Page";
constexpr const char* SKIN_LIST = "Skin_Page/Skin_List";

Control* add_page(Control& screen, const char* name, Rect2 rect, const char* title) {
    Control* page = P::add_panel(screen, name, rect, BODY);
    P::add_text(*page, "Title", {{30, 14}, {rect.size.x - 60, 40}}, 26, title);
    return page;
}

void add_menu(Control& screen) {
    Control* menu = add_page(screen, MENU, MENU_RECT, "K_House");
    auto* list = menu->add_new<VBoxContainer>("Option_List");
    list->set_position({(MENU_RECT.size.x - Dialogue_Options_Button::SIZE.x) / 2, 80});
    list->add_constant_override("separation", 16);
    for (const auto& [name, text] :
         {std::pair{"Locker_Option", "K_House_Locker"}, std::pair{"Skin_Option", "K_House_Wardrobe"}})
        if (auto* option = Dialogue_Options_Button::make(name, text)) list->add_child(option);
}

void add_locker(Control& screen) {
    Control* page = add_page(screen, LOCKER, LOCKER_RECT, "K_House_Locker");
    P::add_text(*page, "Backpack_Title", {{40, 56}, {300, 28}}, 20, "K_Backpack");
    // The mode given to a grid's cells is what transfer later reads to tell which side a press
    // came from.
    WS_Prop_Field::add_grid(*page, "Backpack_Grid", {40, 90}, 3, "Backpack_Field_", WS_Prop_Field::Backpack,
                            H::BACKPACK_FIELDS);
    WS_Prop_Field::add_grid(*page, "Locker_Grid", {520, 90}, 4, "Locker_Field_", WS_Prop_Field::Shipping,
                            H::LOCKER_FIELDS);
    page->hide();
}

void add_wardrobe(Control& screen) {
    Control* page = add_page(screen, SKINS, SKIN_RECT, "K_House_Wardrobe");
    auto* list = page->add_new<HBoxContainer>("Skin_List");
    list->set_position({40, 90});
    list->add_constant_override("separation", 40);
    page->hide();
}

template <class T>
std::vector<T*> children_of(const Node* parent) {
    // Keeps tree order, which matters because a backpack cell's index stands for a slot number. A
    // null parent gives an empty list, so a grid that is not found leaves the screen working
    // without cells.
    std::vector<T*> out;
    if (parent)
        for (Node* child : parent->get_children())
            if (auto* item = dynamic_cast<T*>(child); item && !child->is_queued_for_deletion())
                out.push_back(item);
    return out;
}
}  // namespace

void House_UI::bind(ClassInfo& c) {
    c.property("Mode", &H::Mode);
    c.property("Player", &H::Player);
    c.property("House", &H::House);
    c.method("open_change_skin_UI", &H::open_change_skin_UI, CALL_SCRIPT);
    c.method("open_locker_UI", &H::open_locker_UI, CALL_SCRIPT);
    c.method("set_skin_list", &H::set_skin_list, CALL_SCRIPT);
    c.method("update_skin_button", &H::update_skin_button, CALL_SCRIPT);
    c.method("set_prop_list", &H::set_prop_list, CALL_SCRIPT);
    c.method("update_backpack_prop", &H::update_backpack_prop, CALL_SCRIPT);
    c.method("update_locker", &H::update_locker, CALL_SCRIPT);
    c.method("show_prop_description", &H::show_prop_description, CALL_SCRIPT);
    c.method("hide_prop_description", &H::hide_prop_description, CALL_SCRIPT);
    c.method("quit", &H::quit, CALL_SCRIPT);
}

Node* House_UI::build() {
    auto* screen = new House_UI();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    screen->add_new<ColorRect>("Background", "Background", BACKDROP)
        ->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_menu(*screen);
    add_locker(*screen);
    add_wardrobe(*screen);
    if (auto* tooltip = dynamic_cast<Control*>(Prop_Description_UI::build())) {
        tooltip->set_mouse_filter(MOUSE_FILTER_IGNORE);
        screen->add_child(tooltip);
    }
    return screen;
}

House_UI::House_UI() : Control("House_UI") {}

Character_Player_Basic* House_UI::player() const { return object_cast<Character_Player_Basic>(Player); }

BackpackUI* House_UI::backpack() const {
    const Character_Player_Basic* user = player();
    return user ? object_cast<BackpackUI>(user->Backpack) : nullptr;
}

void House_UI::_ready() {
    Control::_ready();
    // The cell lists have to be filled before set_prop_list runs below, since it draws and
    // connects what they hold.
    Backpack_Field_List = children_of<WS_Prop_Field>(get_node_or_null(cat(LOCKER, "/Backpack_Grid")));
    Locker_Field_List = children_of<WS_Prop_Field>(get_node_or_null(cat(LOCKER, "/Locker_Grid")));
    // The class name is written in full because the member of the same name hides it inside the
    // class.
    Prop_Description_UI = get_node_as<::ff::game::Prop_Description_UI>("Prop_Description_UI");
    if (auto* option = get_node_as<Dialogue_Options_Button>(cat(MENU, "/Option_List/Skin_Option")))
        option->signal_button_pressed.connect(this, &H::open_change_skin_UI);
    if (auto* option = get_node_as<Dialogue_Options_Button>(cat(MENU, "/Option_List/Locker_Option")))
        option->signal_button_pressed.connect(this, &H::open_locker_UI);
    if (Global* global = Global::get()) global->open_UI(this);
    set_prop_list();
    set_skin_list();
}

// ---- pages ----

void House_UI::show_page(const char* page, bool shown) {
    if (auto* part = get_node_as<Control>(page)) part->set_visible(shown);
}

void House_UI::open_change_skin_UI() {
    // Mode has to change with the page, because quit reads it to choose between stepping back and
    // closing.
    Mode = Skin_UI;
    show_page(MENU, false);
    show_page(SKINS, true);
    log_info("打开皮肤UI");
}

void House_UI::open_locker_UI() {
    Mode = Locker_UI;
    show_page(MENU, false);
    show_page(LOCKER, true);
    log_info("打开储物柜UI");
}

void House_UI::back_to_menu(const char* page) {
    show_page(MENU, true);
    show_page(page, false);
    // Without this a description opened over a cell could stay on screen above the menu.
    hide_prop_description();
    Mode = Menu;
    if (Global* global = Global::get()) global->open_UI(this);
}

// ---- skins ----

void House_UI::set_skin_list() {
    // queue_free deletes later, so the list is cleared at once to keep update_skin_button away
    // from cards that are going.
    for (Skin_Choose_Button* card : Skin_Button_List) card->queue_free();
    Skin_Button_List.clear();
    auto* list = get_node_as<Control>(SKIN_LIST);
    const GameData* data = GameData::get();
    if (!list || !data) return;
    std::vector<int64_t> keys;
    for (const Variant& key : data->All_Skins.keys()) keys.push_back(key.as_int());
    // Sorting settles the card order whatever order the dictionary yields: keys 3, 1, 2 give cards
    // 1, 2, 3.
    std::sort(keys.begin(), keys.end());
    for (int64_t key : keys) {
        Skin_Choose_Button* card = Skin_Choose_Button::make(cat("Skin_Choose_Button_", key));
        card->House_UI = get_instance_id();
        list->add_child(card);
        card->set_skin(int(key));
        Skin_Button_List.push_back(card);
    }
}

void House_UI::update_skin_button() {
    for (Skin_Choose_Button* card : Skin_Button_List) card->update();
}

// ---- the locker ----

void House_UI::set_prop_list() {
    update_backpack_prop();
    update_locker();
    for (auto* list : {&Backpack_Field_List, &Locker_Field_List})
        for (WS_Prop_Field* field : *list) {
            field->Shop_UI = get_instance_id();
            field->signal_pressed.connect(this, &H::transfer);
        }
    // On a client a transfer changes the backpack cell ahead of the host's answer; this redraw
    // replaces that guess with the synced slots.
    if (BackpackUI* pack = backpack())
        pack->signal_puppet_update_backpack.connect(this, &H::update_backpack_prop);
    else
        log_warning("房屋界面：玩家没有背包");
}

void House_UI::update_backpack_prop() {
    const BackpackUI* pack = backpack();
    for (size_t n = 0; n < Backpack_Field_List.size(); ++n) {
        // Emptying comes first so that a missing backpack or a slot without Status leaves a blank
        // cell. Slots count from 1: cell 0 shows slot 1 and cell 8 shows slot 9.
        Backpack_Field_List[n]->set_empty();
        const Backpack_Field* slot = pack ? pack->field(int(n) + 1) : nullptr;
        if (slot && slot->Status) Backpack_Field_List[n]->set_prop(slot->Prop_Data_Index, slot->Prop_HP);
    }
}

void House_UI::update_locker() {
    const GameData* data = GameData::get();
    for (WS_Prop_Field* field : Locker_Field_List) field->set_empty();
    if (!data) return;
    size_t n = 0;
    for (const Variant& entry : data->Locker_Prop_List) {
        // Entries are packed from the first cell on. With 14 entries the first 12 are shown and
        // the last two stay in the saved list unseen.
        if (n == Locker_Field_List.size()) break;
        const Dictionary e = entry.as_dictionary();
        Locker_Field_List[n++]->set_prop(e.get("Prop_Index", "").as_string(),
                                         int(e.get("Prop_HP", 0).as_int()));
    }
}

WS_Prop_Field* House_UI::first_empty(const std::vector<WS_Prop_Field*>& cells) const {
    for (WS_Prop_Field* cell : cells)
        if (!cell->is_full()) return cell;
    return nullptr;
}

void House_UI::transfer(WS_Prop_Field* field) {
    if (!field || !field->is_full()) return;
    if (field->Mode == WS_Prop_Field::Backpack)
        add_to_locker(field);
    else
        add_to_backpack(field);
}

void House_UI::add_to_locker(WS_Prop_Field* field) {
    GameData* data = GameData::get();
    WS_Prop_Field* target = first_empty(Locker_Field_List);
    if (!target || !data) {
        notify("K_Space_not_Enough");
        return;
    }
    // The position in the list gives the slot to clear, so a cell from elsewhere is turned away
    // before anything is written. The third cell has index 2 and clears slot 3.
    const auto at = std::find(Backpack_Field_List.begin(), Backpack_Field_List.end(), field);
    if (at == Backpack_Field_List.end()) return;
    target->set_prop(field->Prop_Data_Index, field->Prop_HP);
    // The entry goes to the end of the list while the cell is the first free one, so the two
    // orders can differ. After B leaves A, B, C, the cells show A, blank, C; a new D takes cell 1
    // but list index 2. update_locker closes the gap on its next redraw.
    data->Locker_Prop_List.push_back(
        Dictionary{{"Prop_Index", field->Prop_Data_Index}, {"Prop_HP", int64_t(field->Prop_HP)}});
    if (Character_Player_Basic* user = player())
        BackpackUI::remove_prop_of(*user, int(at - Backpack_Field_List.begin()) + 1);
    // A client's slot empties with the host's next sync; until then the
    // cell stays empty, so the same prop cannot go in twice.
    if (player() && player()->is_Client_Character)
        field->set_empty();
    else
        update_backpack_prop();
}

// The locker keeps its entry until the backpack took the prop whole.
void House_UI::add_to_backpack(WS_Prop_Field* field) {
    GameData* data = GameData::get();
    // target proves there is room and, on a client, shows the prop until the next sync.
    WS_Prop_Field* target = first_empty(Backpack_Field_List);
    if (!target || !data) {
        notify("K_Space_not_Enough");
        return;
    }
    // Copies are taken because field is emptied below and the values are needed after that.
    const String index = field->Prop_Data_Index;
    const int hp = field->Prop_HP;
    if (!give_to_backpack(index, hp)) {
        notify("K_Space_not_Enough");
        return;
    }
    Array& locker = data->Locker_Prop_List;
    for (int64_t i = 0; i < locker.size(); ++i) {
        const Dictionary e = locker[i].as_dictionary();
        // Entries are matched by content, since a cell's index need not be its list index. Of two
        // equal entries just the first goes, because of the break.
        if (e.get("Prop_Index") == Variant(index) && e.get("Prop_HP").as_int() == hp) {
            locker.remove(i);
            break;
        }
    }
    field->set_empty();
    if (player() && player()->is_Client_Character)
        target->set_prop(index, hp);
    else
        update_backpack_prop();
}

bool House_UI::give_to_backpack(const String& index, int hp) {
    Character_Player_Basic* user = player();
    if (!user) return false;
    // Anyone but a client writes the backpack directly and returns the real result. A client sends
    // the host a request with its Player_Num instead; without a connection the prop stays in the
    // locker.
    if (!user->is_Client_Character) {
        BackpackUI* pack = backpack();
        return pack && pack->restore_saved_prop(index, hp);
    }
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return false;
    net->master_rpc(net, "master_pick_prop", Array{user->Player_Num, index, hp});
    return true;
}

void House_UI::notify(const String& key) const {
    if (Character_Player_Basic* user = player()) user->signal_UI_display_notification.emit(key, "", "Red");
}

// ---- the tooltip ----

void House_UI::show_prop_description(const Dictionary& row) {
    if (Prop_Description_UI) Prop_Description_UI->show_description_at_pointer(row);
}

void House_UI::hide_prop_description() {
    if (Prop_Description_UI) Prop_Description_UI->hide_description();
}

// ---- closing ----

void House_UI::quit() {
    // Quit may be asked for again while the deletion is pending; the second call must not reach
    // the house.
    if (is_queued_for_deletion()) return;
    if (Mode == Skin_UI) {
        back_to_menu(SKINS);
        return;
    }
    if (Mode == Locker_UI) {
        back_to_menu(LOCKER);
        return;
    }
    // Reached only from the menu, since the two pages returned above. The house is told before the
    // screen closes; when it is gone, the screen still closes after a warning.
    if (auto* house = object_cast<::ff::game::House>(House))
        house->quit();
    else
        log_warning("房屋界面没有所属的房屋");
    Shop_UI_Basic::close_talk_window(*this, nullptr, nullptr);
}

}  // namespace ff::game
