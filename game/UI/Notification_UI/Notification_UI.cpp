#include "game/UI/Notification_UI/Notification_UI.h"

#include "game/UI/Notification_UI/Notice_Panel.h"

#include "engine/render/Texture.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Notification_UI)

namespace {
// Top middle, clear of the hearts on the right and the counters on the left.
constexpr Rect2 NOTICE_RECT{390, 110, 500, 84};
constexpr Vector2 ICON_SIZE{64, 64};
constexpr double PAD = 10;
constexpr Color NOTICE_BACK = Color::from_rgba8(16, 20, 32, 200);
constexpr Color NOTE_2_COLOR = Color::from_rgba8(255, 214, 92);
}  // namespace

void Notification_UI::bind(ClassInfo& c) {
    c.method("show_notification", &Notification_UI::show_notification, CALL_SCRIPT);
    c.method("show_notification_delay", &Notification_UI::show_notification_delay, CALL_SCRIPT);
}

Notification_UI::Notification_UI() {
    set_name("Notification_UI");
    const Notice_Panel panel = build_notice_panel(*this, NOTICE_RECT, ICON_SIZE, PAD, NOTICE_BACK, 32, SHOW_SECONDS);
    icon_ = panel.icon;
    note_1_ = panel.line_1;
    note_2_ = panel.line_2;
    // Area names and numbers, never keys.
    note_2_->set_translate(false);
    note_2_->add_color_override("font_color", NOTE_2_COLOR);
    timer_ = panel.timer;
}

void Notification_UI::_ready() {
    Control::_ready();
    timer_->signal_timeout.connect(this, [this] { hide(); });
    hide();
}

void Notification_UI::show_notification(const String& note_1, const String& note_2, const String& icon,
                                        bool show_effect) {
    Current_Note_1 = note_1;
    Current_Note_2 = note_2;
    Current_Icon = icon;
    Current_Show_Effect = show_effect;
    note_1_->set_text(note_1);
    note_2_->set_text(note_2);
    icon_->set_texture(icon.empty() ? TextureRef() : load_texture(icon));
    show();
    timer_->start();
}

void Notification_UI::show_notification_delay(const String& note_1, const String& note_2, const String& icon,
                                              bool show_effect, double wait_time) {
    spawn(show_later(note_1, note_2, icon, show_effect, wait_time));
}

Task Notification_UI::show_later(String note_1, String note_2, String icon, bool show_effect, double wait_time) {
    co_await wait(wait_time);
    show_notification(note_1, note_2, icon, show_effect);
}

}  // namespace ff::game
