#include "game/UI/DeviceUI/DeviceUI.h"

#include "engine/render/Camera2D.h"
#include "engine/ui/ColorRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Custom_Cursor.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DeviceUI)

namespace {
// Over the head-up display, a dark page across the middle of the screen.
constexpr int SCREEN_LAYER = 5;
constexpr Rect2 SCREEN_RECT{140, 80, 1000, 560};
constexpr Color SCREEN_BACK = Color::from_rgba8(16, 20, 32, 220);
}  // namespace

void DeviceUI::bind(ClassInfo& c) {
    c.method("show_all", &DeviceUI::show_all, CALL_SCRIPT);
    c.method("hide_all", &DeviceUI::hide_all, CALL_SCRIPT);
    c.method("quit", &DeviceUI::quit, CALL_SCRIPT);
}

Node* DeviceUI::build() {
    auto* device = new DeviceUI();
    auto* screen = device->add_new<ColorRect>("Device_Screen", "Device_Screen", SCREEN_BACK);
    screen->set_rect(SCREEN_RECT);
    screen->add_new<Control>("BackpackUI")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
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
    Character_Player_Control* owner = player();
    if (!owner) return;
    if (Node* backpack = get_node_or_null("Device_Screen/BackpackUI")) owner->Backpack = backpack->get_instance_id();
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
    if (Global* global = Global::get()) global->open_UI(this);
}

void DeviceUI::hide_all() {
    if (screen_) screen_->hide();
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

}  // namespace ff::game
