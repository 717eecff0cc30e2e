#include "game/UI/DeviceUI/DeviceUI.h"

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"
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
// The three gun slots in a row at the bottom right, over the display.
constexpr Vector2 SLOT_SIZE{72, 72};
constexpr double SLOT_GAP = 8;
constexpr Vector2 SLOTS_AT{1012, 560};
constexpr Color SLOT_BACK = Color::from_rgba8(30, 36, 52, 200);
constexpr Vector2 WARHEAD_MARK_SIZE{24, 24};
constexpr double SLOT_FLASH_SECONDS = 1.2;

void add_weapon_slots(Node* device) {
    auto* strip = device->add_new<Control>("Weapon_Slot_UI");
    strip->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    for (int slot = 1; slot <= 3; ++slot) {
        auto* frame = strip->add_new<ColorRect>(cat("Weapon_Slot_", slot), cat("Weapon_Slot_", slot), SLOT_BACK);
        frame->set_rect(Rect2(SLOTS_AT + Vector2{(slot - 1) * (SLOT_SIZE.x + SLOT_GAP), 0}, SLOT_SIZE));
        auto* icon = frame->add_new<TextureRect>("Icon");
        icon->set_rect(Rect2(Vector2{}, SLOT_SIZE));
        icon->set_expand(true);
        auto* mark = frame->add_new<TextureRect>("Warhead");
        mark->set_rect(Rect2(SLOT_SIZE - WARHEAD_MARK_SIZE, WARHEAD_MARK_SIZE));
        mark->set_expand(true);
    }
    strip->hide();
    device->add_new<Timer>("Slot_Flash_Timer", SLOT_FLASH_SECONDS, true);
}
}  // namespace

void DeviceUI::bind(ClassInfo& c) {
    c.method("show_all", &DeviceUI::show_all, CALL_SCRIPT);
    c.method("hide_all", &DeviceUI::hide_all, CALL_SCRIPT);
    c.method("quit", &DeviceUI::quit, CALL_SCRIPT);
    c.method("add_weapon", &DeviceUI::add_weapon, CALL_SCRIPT);
    c.method("throw_weapon", &DeviceUI::throw_weapon, CALL_SCRIPT);
    c.method("show_weapon_slot", &DeviceUI::show_weapon_slot, CALL_SCRIPT);
    c.method("add_warhead", &DeviceUI::add_warhead, CALL_SCRIPT);
    c.method("remove_warhead", &DeviceUI::remove_warhead, CALL_SCRIPT);
    c.property("Shown_Weapon_Slot", &DeviceUI::Shown_Weapon_Slot);
    c.property("Equipment_Available", &DeviceUI::Equipment_Available);
    c.method("make_euipment_failure", &DeviceUI::make_euipment_failure, CALL_SCRIPT);
    c.method("make_equipment_available", &DeviceUI::make_equipment_available, CALL_SCRIPT);
}

Node* DeviceUI::build() {
    auto* device = new DeviceUI();
    auto* screen = device->add_new<ColorRect>("Device_Screen", "Device_Screen", SCREEN_BACK);
    screen->set_rect(SCREEN_RECT);
    screen->add_child(BackpackUI::build());
    add_weapon_slots(device);
    device->add_child(Equipped_Prop_UI::build());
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
    if (screen_) screen_->hide();
    if (auto* flash = dynamic_cast<Timer*>(get_node_or_null("Slot_Flash_Timer")))
        flash->signal_timeout.connect(this, [this] {
            if (!is_open()) show_slot_strip(false);
        });
    Character_Player_Control* owner = player();
    if (!owner) return;
    auto* backpack = dynamic_cast<BackpackUI*>(get_node_or_null("Device_Screen/BackpackUI"));
    if (!backpack) return;
    owner->Backpack = backpack->get_instance_id();
    backpack->Player = owner->get_instance_id();
    if (Node* panel = get_node_or_null("Equipped_Prop_UI")) backpack->Equipped_Prop_UI = panel->get_instance_id();
}

// The skill page shows its failed state once it exists; the record and the
// notices are what every screen reads meanwhile.
void DeviceUI::make_euipment_failure(Node* tower) {
    if (!tower) return;
    const ObjectId id = tower->get_instance_id();
    if (std::find(Jamming_Towers.begin(), Jamming_Towers.end(), id) == Jamming_Towers.end()) Jamming_Towers.push_back(id);
    if (!Equipment_Available) return;
    Equipment_Available = false;
    notify("k设备受到干扰", "Red");
}

void DeviceUI::make_equipment_available(Node* tower) {
    if (Equipment_Available || !tower) return;
    std::erase(Jamming_Towers, tower->get_instance_id());
    std::erase_if(Jamming_Towers, [](ObjectId id) { return !object_from_id(id); });
    if (!Jamming_Towers.empty()) return;
    Equipment_Available = true;
    const Character_Player_Control* owner = player();
    if (!owner || !owner->is_Dead) notify("k设备已恢复", "White");
}

void DeviceUI::notify(const char* key, const char* colour) const {
    Character_Player_Control* owner = player();
    if (owner && owner->UI && owner->UI->Notification_S_UI) owner->UI->Notification_S_UI->display_notification(key, "", colour);
}

Character_Player_Control* DeviceUI::player() const { return dynamic_cast<Character_Player_Control*>(get_parent()); }

bool DeviceUI::is_open() const { return screen_ && screen_->is_visible(); }

void DeviceUI::show_all() {
    if (Character_Player_Control* owner = player()) {
        owner->WeaponAvailable = false;
        owner->DeviceUI_is_showed = true;
        owner->Lock_Camera = true;
        if (owner->Player_Camera) owner->Player_Camera->set_offset(Vector2());
        owner->BulletTime_Available = false;
    }
    if (screen_) screen_->show();
    show_slot_strip(true);
    for (int slot = 1; slot <= 3; ++slot) slot_icon(slot, "")->get_parent_control()->show();
    if (Global* global = Global::get()) global->open_UI(this);
}

void DeviceUI::hide_all() {
    // A drag never outlives the screen: its picture and dimmed field go back.
    if (auto* pack = dynamic_cast<BackpackUI*>(get_node_or_null("Device_Screen/BackpackUI"))) pack->cancel_drag();
    if (screen_) screen_->hide();
    show_slot_strip(false);
    Global* global = Global::get();
    if (global) global->in_UI = false;
    if (Character_Player_Control* owner = player()) {
        owner->DeviceUI_is_showed = false;
        owner->WeaponAvailable_test();
        owner->Lock_Camera = false;
        owner->BulletTime_Available = true;
    }
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
}

void DeviceUI::quit() { hide_all(); }

// ---- the weapon slots -------------------------------------------------------------------

TextureRect* DeviceUI::slot_icon(int slot, const char* part) const {
    if (slot < 1 || slot > 3) return nullptr;
    return dynamic_cast<TextureRect*>(get_node_or_null(cat("Weapon_Slot_UI/Weapon_Slot_", slot, "/", *part ? part : "Icon")));
}

void DeviceUI::show_slot_strip(bool on) {
    if (auto* strip = dynamic_cast<CanvasItem*>(get_node_or_null("Weapon_Slot_UI"))) strip->set_visible(on);
}

void DeviceUI::add_weapon(const String& weapon_index, int Slot) {
    TextureRect* icon = slot_icon(Slot, "Icon");
    if (!icon) return;
    Weapon_Slot_Index[size_t(Slot - 1)] = weapon_index;
    const GameData* data = GameData::get();
    const String picture = data ? data->get_prop_row(weapon_index).get("Icon", "").as_string() : String();
    icon->set_texture(picture.empty() ? TextureRef() : load_texture(picture));
}

void DeviceUI::throw_weapon(int Slot) {
    TextureRect* icon = slot_icon(Slot, "Icon");
    if (!icon) return;
    Weapon_Slot_Index[size_t(Slot - 1)] = "";
    icon->set_texture(TextureRef());
}

void DeviceUI::show_weapon_slot(int Slot) {
    if (!slot_icon(Slot, "Icon")) return;
    Shown_Weapon_Slot = Slot;
    const Character_Player_Control* owner = player();
    if (is_open() || !owner || owner->is_Network_Player) return;
    show_slot_strip(true);
    for (int slot = 1; slot <= 3; ++slot) slot_icon(slot, "Icon")->get_parent_control()->set_visible(slot == Slot);
    if (auto* flash = dynamic_cast<Timer*>(get_node_or_null("Slot_Flash_Timer"))) flash->start();
}

void DeviceUI::add_warhead(const String& type, int slot) {
    TextureRect* mark = slot_icon(slot, "Warhead");
    if (!mark) return;
    Weapon_Slot_Warhead[size_t(slot - 1)] = type;
    mark->set_texture(load_texture(cat("Picture/Prop/Icon/", type, ".png")));
}

void DeviceUI::remove_warhead(int slot) {
    TextureRect* mark = slot_icon(slot, "Warhead");
    if (!mark) return;
    Weapon_Slot_Warhead[size_t(slot - 1)] = "";
    mark->set_texture(TextureRef());
}

}  // namespace ff::game
