/*
 * Runs the player's device screen: backpack page, gun cards, held-prop box, skill pages and the
 * controller's way through them. build() assembles the nodes, and _ready() ties them together by
 * object id and leaves them closed. show_all() and hide_all() switch the panels through
 * show_panels() and also set flags on the player and Global, while skill release mode switches the
 * panels alone. Global's action signals move either a cursor over a grid or an index in the skill
 * list, as In_Skill_UI decides. Gun slots count from 1, their arrays from 0.
 */
#include "game/UI/DeviceUI/DeviceUI.h"

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"
#include "game/UI/DeviceUI/Resource_Pack.h"
#include "game/UI/DeviceUI/WeaponSlot_UI.h"
#include "game/UI/Fade_Animation.h"
#include "game/Maps/Global.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(DeviceUI)

namespace {
// Over the head-up display, a dark page across the middle of the screen.
constexpr int SCREEN_LAYER = 5;
constexpr Rect2 SCREEN_RECT{140, 80, 1000, 560};
constexpr Color SCREEN_BACK = Color::from_rgba8(16, 20, 32, 220);
// The three gun cards in a row at the bottom right, over the display.
constexpr Vector2 SLOTS_AT{1012, 560};
constexpr double SLOT_GAP = 8;
constexpr double SHOW_ALL_SECONDS = 0.2;

void add_weapon_slots(Node* device) {
    for (int slot = 1; slot <= 3; ++slot) {
        WeaponSlot_UI* card = WeaponSlot_UI::build(slot);
        // Slot 1 stands at x 1012, and each further card is one card width plus 8 to the right.
        card->set_position(SLOTS_AT + Vector2{(slot - 1) * (WeaponSlot_UI::SIZE.x + SLOT_GAP), 0});
        device->add_child(card);
    }
}

// Backpack fields and skill buttons share the controller's three calls.
void call_if(Control* control, const char* method) {
    // The call goes by bound name, so the controls need no common base class; one that lacks the
    // method is passed over.
    if (control->has_method(method)) control->call(method);
}

// A missing page, a negative index and an index past the end all give null, so callers test only
// the result.
Control* skill_button(const Skill_System_UI* pages, int n) {
    if (!pages || n < 0 || size_t(n) >= pages->Skill_II_List.size()) return nullptr;
    return pages->Skill_II_List[size_t(n)];
}
}  // namespace

void DeviceUI::bind(ClassInfo& c) {
    // These strings are the names used for calls by name, so a changed spelling here, even of
    // make_euipment_failure, breaks such callers.
    c.method("show_all", &DeviceUI::show_all, CALL_SCRIPT);
    c.method("hide_all", &DeviceUI::hide_all, CALL_SCRIPT);
    c.method("quit", &DeviceUI::quit, CALL_SCRIPT);
    c.method("enter_skill_release_mode", &DeviceUI::enter_skill_release_mode, CALL_SCRIPT);
    c.method("quit_skill_release_mode", &DeviceUI::quit_skill_release_mode, CALL_SCRIPT);
    c.property("is_Showed", &DeviceUI::is_Showed);
    c.method("add_weapon", &DeviceUI::add_weapon, CALL_SCRIPT);
    c.method("throw_weapon", &DeviceUI::throw_weapon, CALL_SCRIPT);
    c.method("show_weapon_slot", &DeviceUI::show_weapon_slot, CALL_SCRIPT);
    c.method("add_warhead", &DeviceUI::add_warhead, CALL_SCRIPT);
    c.method("remove_warhead", &DeviceUI::remove_warhead, CALL_SCRIPT);
    c.property("Shown_Weapon_Slot", &DeviceUI::Shown_Weapon_Slot);
    c.method("add_Equipped_Prop", &DeviceUI::add_Equipped_Prop, CALL_SCRIPT);
    c.method("remove_Equipped_Prop", &DeviceUI::remove_Equipped_Prop, CALL_SCRIPT);
    c.method("show_Secondary_Weapon", &DeviceUI::show_Secondary_Weapon, CALL_SCRIPT);
    c.property("Equipment_Available", &DeviceUI::Equipment_Available);
    c.method("make_euipment_failure", &DeviceUI::make_euipment_failure, CALL_SCRIPT);
    c.method("make_equipment_available", &DeviceUI::make_equipment_available, CALL_SCRIPT);
    c.property("In_Skill_UI", &DeviceUI::In_Skill_UI);
    c.property("Current_Skill_Button_Num", &DeviceUI::Current_Skill_Button_Num);
}

Node* DeviceUI::build() {
    auto* device = new DeviceUI();
    // The name is also part of the paths used by _ready(), backpack() and the Show_All animation,
    // so they have to change together.
    auto* screen = device->add_new<ColorRect>("Device_Screen", "Device_Screen", SCREEN_BACK);
    screen->set_rect(SCREEN_RECT);
    screen->add_child(BackpackUI::build());
    add_weapon_slots(device);
    device->add_child(Equipped_Prop_UI::build());
    // Beside the page, not in it: the player reaches it as "DeviceUI/Skill_System_UI".
    Skill_System_UI* pages = Skill_System_UI::build();
    // The pages are not children of the screen, so its corner is added by hand: pages built at (0,
    // 0) would land at (140, 80).
    pages->set_position(SCREEN_RECT.position + pages->get_position());
    device->add_child(pages);
    device->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Show_All", fade_animation("Device_Screen", SHOW_ALL_SECONDS, 0, 1));
    return device;
}

DeviceUI::DeviceUI() {
    set_name("DeviceUI");
    set_layer(SCREEN_LAYER);
}

// Children are ready before their parent, so the player finds its backpack.
void DeviceUI::_ready() {
    CanvasLayer::_ready();
    screen_ = dynamic_cast<Control*>(get_node_or_null("Device_Screen"));
    // The player is taken to be the direct parent. Under another parent this is null, and the
    // links and flags that need a player are skipped.
    Character_Player_Control* owner = player();
    BackpackUI* pack = backpack();
    Equipped_Prop_UI* box = prop_box();
    if (owner && pack) {
        owner->Backpack = pack->get_instance_id();
        pack->Player = owner->get_instance_id();
    }
    if (box) {
        // The held-prop box and the backpack each get the other's id, but either one can be absent
        // without stopping the remaining links.
        if (pack) pack->Equipped_Prop_UI = box->get_instance_id();
        box->DeviceUI = get_instance_id();
        if (pack) box->Backpack = pack->get_instance_id();
    }
    if (Skill_System_UI* pages = skill_pages()) {
        pages->DeviceUI = get_instance_id();
        pages->signal_open_skill_II.connect(this, &DeviceUI::open_skill_II);
        pages->signal_quit_skill_II.connect(this, &DeviceUI::quit_skill_II);
    }
    // Closed without the player's flags: the player is not ready yet.
    if (Skill_System_UI* pages = skill_pages()) pages->hide_skill_UI();
    show_panels(false);
    connect_joypad();
    // The map stores the ids of controls, so it is filled once the child controls are there.
    fill_joypad_map();
}

BackpackUI* DeviceUI::backpack() const { return dynamic_cast<BackpackUI*>(get_node_or_null("Device_Screen/BackpackUI")); }
Equipped_Prop_UI* DeviceUI::prop_box() const { return dynamic_cast<Equipped_Prop_UI*>(get_node_or_null("Equipped_Prop_UI")); }
Skill_System_UI* DeviceUI::skill_pages() const { return dynamic_cast<Skill_System_UI*>(get_node_or_null("Skill_System_UI")); }

// The touch controls hang on a chain of device, player, interface and mobile controls; a gap at
// any step gives null.
Prop_Use_Button* DeviceUI::touch_prop_button(const DeviceUI* device) {
    const Character_Player_Control* owner = device ? device->player() : nullptr;
    auto* touch = owner && owner->UI ? dynamic_cast<Mobile_Control_UI*>(owner->UI->Mobile_Control_UI) : nullptr;
    return touch ? touch->Prop_Use_Button : nullptr;
}

// A repeated enter from the same tower adds nothing, so one leave undoes it.
void DeviceUI::make_euipment_failure(Node* body) {
    if (!body) return;
    const ObjectId id = body->get_instance_id();
    // The source is recorded before the early return below, so that a second tower counts even
    // when the device is already down.
    if (std::find(Jamming_Array.begin(), Jamming_Array.end(), id) == Jamming_Array.end()) Jamming_Array.push_back(id);
    if (!Equipment_Available) return;
    Equipment_Available = false;
    if (Skill_System_UI* pages = skill_pages()) pages->make_euipment_failure();
    notify("k设备受到干扰", "Red");
}

void DeviceUI::make_equipment_available(Node* body) {
    if (Equipment_Available || !body) return;
    // The device recovers only when the last source is gone. With towers A and B both jamming, A's
    // leave keeps B in the array and returns early; B's leave empties it and switches the device
    // on.
    std::erase(Jamming_Array, body->get_instance_id());
    // A source that was freed without reporting its leave is swept out here too, so it cannot hold
    // the device down once another leave arrives.
    std::erase_if(Jamming_Array, [](ObjectId id) { return !object_from_id(id); });
    if (!Jamming_Array.empty()) return;
    Equipment_Available = true;
    if (Skill_System_UI* pages = skill_pages()) pages->make_equipment_available();
    const Character_Player_Control* owner = player();
    // A dead player gets no message, though the equipment is switched on all the same.
    if (!owner || !owner->is_Dead) notify("k设备已恢复", "White");
}

void DeviceUI::notify(const char* key, const char* colour) const {
    Character_Player_Control* owner = player();
    if (owner && owner->UI && owner->UI->Notification_S_UI) owner->UI->Notification_S_UI->display_notification(key, "", colour);
}

Character_Player_Control* DeviceUI::player() const { return dynamic_cast<Character_Player_Control*>(get_parent()); }

// This reads the page's own visibility, which show_panels() sets together with is_Showed; without
// a page the answer is false.
bool DeviceUI::is_open() const { return screen_ && screen_->is_visible(); }

// The main page, the gun slots (the third only for a player with three) and
// the held-prop box come and go together.
void DeviceUI::show_panels(bool on) {
    if (screen_) screen_->set_visible(on);
    const Character_Player_Control* owner = player();
    // With no player the count falls back to two slots, so the third card stays hidden.
    const int slots = owner ? owner->Max_Weapon_Slot : 2;
    for (int slot = 1; slot <= 3; ++slot) {
        WeaponSlot_UI* card = weapon_slot(slot);
        if (!card) continue;
        // The visible flag follows the slot count, not the open state. Opening and closing go
        // through show_UI() and hide_UI(), which lets show_weapon_slot() display a card while the
        // page is closed.
        card->set_visible(slot <= slots);
        on ? card->show_UI() : card->hide_UI();
    }
    if (Equipped_Prop_UI* box = prop_box()) {
        box->set_visible(on);
        if (on) {
            // Full opacity is restored at each opening, whatever modulate the box had before, and
            // its HP display is refreshed.
            box->set_modulate(Color(1, 1, 1, 1));
            box->update_prop_HP();
        }
    }
    if (Skill_System_UI* pages = skill_pages()) pages->set_visible(on);
    // The controller handlers test this flag, so input from the D-pad is ignored while the panels
    // are closed.
    is_Showed = on;
}

void DeviceUI::show_all() {
    if (BackpackUI* pack = backpack()) {
        // The description is hidden and the resource figures are updated before the panels appear,
        // so the page does not open on old contents.
        pack->hide_prop_description();
        if (Resource_Pack* packs = pack->resource_pack()) {
            packs->update_state();
            packs->update_resource();
        }
    }
    show_panels(true);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show_All");
    if (Skill_System_UI* pages = skill_pages()) pages->show_skill_I();
    // Each opening starts again at the default cell of the grid and on the first skill level,
    // wherever the cursor was at closing.
    Current_Joypad_Pos = Joypad_Pos{};
    In_Skill_UI = false;
    if (Character_Player_Control* owner = player()) {
        // These flags hold back the weapon, the camera and bullet time while the screen is open.
        // hide_all() is their counterpart, so a flag added here needs its release there.
        owner->WeaponAvailable = false;
        owner->DeviceUI_is_showed = true;
        owner->Lock_Camera = true;
        if (owner->Player_Camera) owner->Player_Camera->set_offset(Vector2());
        owner->BulletTime_Available = false;
    }
    if (Global* global = Global::get()) global->open_UI(this);
}

void DeviceUI::hide_all() {
    if (Skill_System_UI* pages = skill_pages()) pages->hide_skill_UI();
    // A drag never outlives the screen: its picture and dimmed field go back.
    if (BackpackUI* pack = backpack()) {
        pack->cancel_drag();
        pack->hide_prop_description();
    }
    show_panels(false);
    In_Skill_UI = false;
    Global* global = Global::get();
    if (global) global->in_UI = false;
    if (Character_Player_Control* owner = player()) {
        owner->DeviceUI_is_showed = false;
        // The weapon flag is not simply set to true: the player's own test decides. Global's in_UI
        // and DeviceUI_is_showed are both cleared beforehand, so the test runs with the device
        // already counted as closed.
        owner->WeaponAvailable_test();
        owner->Lock_Camera = false;
        owner->BulletTime_Available = true;
    }
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
}

void DeviceUI::quit() { hide_all(); }

// The skill that started the mode owns the camera and the weapon flags.
void DeviceUI::enter_skill_release_mode() {
    const Character_Player_Control* owner = player();
    if (!owner || owner->is_Network_Player) return;
    // The drag is cancelled before the panels go, as in hide_all(), because its picture would
    // otherwise be left without a page.
    if (BackpackUI* pack = backpack()) pack->cancel_drag();
    show_panels(false);
}

void DeviceUI::quit_skill_release_mode() {
    const Character_Player_Control* owner = player();
    if (!owner || owner->is_Network_Player) return;
    show_panels(true);
}

// ---- the hand -------------------------------------------------------------------------

void DeviceUI::add_Equipped_Prop(int num, int Prop_Max_HP, int Prop_HP) {
    if (Equipped_Prop_UI* box = prop_box()) box->add_Equipped_Prop(num, Prop_Max_HP, Prop_HP);
}

void DeviceUI::remove_Equipped_Prop() {
    if (Equipped_Prop_UI* box = prop_box()) box->remove_Equipped_Prop();
}

void DeviceUI::show_Secondary_Weapon() {
    if (Equipped_Prop_UI* box = prop_box()) box->show_Secondary_Weapon();
}

// ---- the D-pad ------------------------------------------------------------------------

std::pair<DeviceUI::Joypad_Pos, bool> DeviceUI::place_cursor(Joypad_Pos pos, Joypad_Pos move) {
    // Columns 0 to 2 are backpack fields and column 3 is the skill categories. Column 4 exists
    // only for a moment, to tell a push past the right edge: from (3, 1) a move right gives x = 4,
    // which goes back to 3 and reports a press.
    Joypad_Pos to{std::clamp(pos.x + move.x, 0, 4), std::max(pos.y + move.y, 0)};
    bool press = false;
    if (to.x == 4) {
        to.x = 3;
        press = true;
    }
    // The skill column reaches down to row 3 and the backpack only to row 2, so a move left from
    // (3, 3) lands on (2, 2).
    to.y = std::min(to.y, to.x == 3 ? 3 : 2);
    return {to, press};
}

void DeviceUI::fill_joypad_map() {
    Joypad_Map.clear();
    BackpackUI* pack = backpack();
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x) {
            // Fields are numbered from 1, row by row: cell (2, 1) is field 3 * 1 + 2 + 1 = 6. A
            // missing field still gets its cell, with an empty id.
            Backpack_Field* field = pack ? pack->field(3 * y + x + 1) : nullptr;
            Joypad_Map.push_back({Joypad_Pos{x, y}, field ? field->get_instance_id() : ObjectId{}});
        }
    Skill_System_UI* pages = skill_pages();
    for (int y = 0; y < Skill_System_UI::CATEGORY_COUNT; ++y) {
        // The button list may be shorter than the category count; the cells beyond it get an empty
        // id and the cursor can rest there without effect.
        Control* button = pages && size_t(y) < pages->Skill_I_List.size() ? pages->Skill_I_List[size_t(y)] : nullptr;
        Joypad_Map.push_back({Joypad_Pos{3, y}, button ? button->get_instance_id() : ObjectId{}});
    }
}

Control* DeviceUI::joypad_control(Joypad_Pos pos) const {
    for (const auto& [cell, id] : Joypad_Map)
        if (cell == pos) return object_cast<Control>(id);
    return nullptr;
}

void DeviceUI::connect_joypad() {
    Global* global = Global::get();
    if (!global) return;
    global->signal_action_up.connect(this, &DeviceUI::action_up);
    global->signal_action_down.connect(this, &DeviceUI::action_down);
    global->signal_action_left.connect(this, &DeviceUI::action_left);
    global->signal_action_right.connect(this, &DeviceUI::action_right);
    global->signal_action_interact.connect(this, &DeviceUI::joypad_pressed);
}

// The open check is left to the two move functions, which both return at once while the device is
// closed.
void DeviceUI::action_up() { In_Skill_UI ? skill_page_move(-1) : joypad_move({0, -1}); }
void DeviceUI::action_down() { In_Skill_UI ? skill_page_move(1) : joypad_move({0, 1}); }

void DeviceUI::action_left() {
    if (!is_Showed) return;
    if (!In_Skill_UI) return joypad_move({-1, 0});
    Skill_System_UI* pages = skill_pages();
    if (!pages) return;
    // In the skill list, left means back to the categories. The highlight is removed first, while
    // the index still names the lit button; In_Skill_UI is cleared by quit_skill_II() when the
    // pages send their signal.
    if (Control* button = skill_button(pages, Current_Skill_Button_Num)) call_if(button, "hover_off");
    pages->back_to_skill_I();
}

void DeviceUI::action_right() {
    // Inside the skill list right does nothing, since its buttons are pressed with the interact
    // action.
    if (!In_Skill_UI) joypad_move({1, 0});
}

void DeviceUI::joypad_move(Joypad_Pos move) {
    if (!is_Showed) return;
    // The old highlight goes before the cursor moves, because afterwards Current_Joypad_Pos no
    // longer names that control.
    if (Control* before = joypad_control(Current_Joypad_Pos)) call_if(before, "hover_off");
    const auto [to, press] = place_cursor(Current_Joypad_Pos, move);
    Current_Joypad_Pos = to;
    Control* under = joypad_control(to);
    // A push past the edge stays on the same button, which therefore gets hover_off,
    // joypad_pressed and hover in this order.
    if (press && under) call_if(under, "joypad_pressed");
    if (under) call_if(under, "hover");
}

void DeviceUI::skill_page_move(int step) {
    Skill_System_UI* pages = skill_pages();
    if (!is_Showed || !pages) return;
    if (Control* before = skill_button(pages, Current_Skill_Button_Num)) call_if(before, "hover_off");
    // An empty list gives last = 0 and not -1, which keeps the clamp range valid; the lookup then
    // finds no button. With four skills, a step down from index 3 stays at 3.
    const int last = std::max(int(pages->Skill_II_List.size()) - 1, 0);
    Current_Skill_Button_Num = std::clamp(Current_Skill_Button_Num + step, 0, last);
    if (Control* now = skill_button(pages, Current_Skill_Button_Num)) call_if(now, "hover");
}

// The keyboard's interact key reaches here too; only a controller presses.
void DeviceUI::joypad_pressed() {
    const Global* global = Global::get();
    if (!is_Showed || !global || !global->Joy_Connected) return;
    // The press goes to whichever cursor is in use: the skill index inside the list, the grid cell
    // otherwise.
    Control* target = In_Skill_UI ? skill_button(skill_pages(), Current_Skill_Button_Num) : joypad_control(Current_Joypad_Pos);
    if (target) call_if(target, "joypad_pressed");
}

void DeviceUI::open_skill_II() {
    In_Skill_UI = true;
    Current_Skill_Button_Num = 0;
    const Global* global = Global::get();
    // The first skill is lit beforehand only for a controller.
    if (global && global->Joy_Connected)
        if (Control* first = skill_button(skill_pages(), 0)) call_if(first, "hover");
}

void DeviceUI::quit_skill_II() { In_Skill_UI = false; }

// ---- the weapon slots -------------------------------------------------------------------

WeaponSlot_UI* DeviceUI::weapon_slot(int slot) const {
    // This check also protects the slot arrays: callers return on null before they index with slot
    // - 1, so slots 0 and 4 change nothing.
    if (slot < 1 || slot > 3) return nullptr;
    return dynamic_cast<WeaponSlot_UI*>(get_node_or_null(cat("WeaponSlot_", slot)));
}

// A new gun comes without a warhead; the weapon system marks one after this.
void DeviceUI::add_weapon(const String& weapon_index, int Slot) {
    WeaponSlot_UI* card = weapon_slot(Slot);
    if (!card) return;
    Weapon_Slot_Index[size_t(Slot - 1)] = weapon_index;
    Weapon_Slot_Warhead[size_t(Slot - 1)] = "";
    const GameData* data = GameData::get();
    // Missing game data and a row without an icon both end in an empty path. The gun is still
    // recorded in its slot; just the card gets an empty texture.
    const String picture = data ? data->get_prop_row(weapon_index).get("Icon", "").as_string() : String();
    if (picture.empty()) log_warning(cat("武器 ", weapon_index, " 没有图标，武器栏 ", Slot, " 留空"));
    card->set_weapon(picture.empty() ? TextureRef() : load_texture(picture));
}

void DeviceUI::throw_weapon(int Slot) {
    WeaponSlot_UI* card = weapon_slot(Slot);
    if (!card) return;
    // Both arrays are cleared together with the card, so no warhead stays recorded for a slot
    // without a gun.
    Weapon_Slot_Index[size_t(Slot - 1)] = "";
    Weapon_Slot_Warhead[size_t(Slot - 1)] = "";
    card->set_empty();
}

void DeviceUI::show_weapon_slot(int Slot) {
    if (!weapon_slot(Slot)) return;
    // The choice is recorded even when the cards are left alone below, so Shown_Weapon_Slot stays
    // current while the page is open and for network players.
    Shown_Weapon_Slot = Slot;
    const Character_Player_Control* owner = player();
    // An open page already shows the cards for the player's slots, and hiding the others here
    // would undo that.
    if (is_open() || !owner || owner->is_Network_Player) return;
    for (int slot = 1; slot <= 3; ++slot)
        if (WeaponSlot_UI* card = weapon_slot(slot)) slot == Slot ? card->display() : card->hide_UI();
}

void DeviceUI::add_warhead(const String& type, int slot) {
    WeaponSlot_UI* card = weapon_slot(slot);
    if (!card) return;
    Weapon_Slot_Warhead[size_t(slot - 1)] = type;
    // The array and the card are given the same value. An empty type has the effect of
    // remove_warhead(), which sends "" the same way.
    card->set_warhead(type);
}

void DeviceUI::remove_warhead(int slot) {
    WeaponSlot_UI* card = weapon_slot(slot);
    if (!card) return;
    Weapon_Slot_Warhead[size_t(slot - 1)] = "";
    card->set_warhead("");
}

}  // namespace ff::game
