/*
 * Shows one radio line at a time, with portrait, name and text, on a panel made by
 * build_notice_panel. The constructor keeps the parts it gets back and hands the fade to closer_;
 * _ready connects the timer and hides the panel. show_NPC_dialog fills the parts, opens the panel
 * and starts the timer, and on_timeout closes it.
 */
#include "game/UI/Player_UI/NPC_Communication_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Notification_UI/Notice_Panel.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Communication_UI)

namespace {
// Left, under the short notices.
constexpr Rect2 RADIO_RECT{24, 440, 600, 96};
constexpr Vector2 ICON_SIZE{76, 76};
constexpr double PAD = 10;
constexpr Color RADIO_BACK = Color::from_rgba8(12, 28, 20, 210);
constexpr Color NAME_COLOR = Color::from_rgba8(140, 230, 150);
}  // namespace

void NPC_Communication_UI::bind(ClassInfo& c) {
    c.method("show_NPC_dialog", &NPC_Communication_UI::show_NPC_dialog, CALL_SCRIPT);
    c.method("show_invite_tip", &NPC_Communication_UI::show_invite_tip, CALL_SCRIPT);
}

NPC_Communication_UI::NPC_Communication_UI() {
    set_name("NPC_Communication_UI");
    const Notice_Panel panel = build_notice_panel(*this, RADIO_RECT, ICON_SIZE, PAD, RADIO_BACK, 36, SHOW_SECONDS);
    icon_ = panel.icon;
    name_ = panel.line_1;
    name_->add_color_override("font_color", NAME_COLOR);
    text_ = panel.line_2;
    timer_ = panel.timer;
    panel.animation->add_animation("show", fade_animation(".", FADE_SECONDS, 0, 1));
    closer_.attach(*this, panel.animation, "show");
}

void NPC_Communication_UI::_ready() {
    Control::_ready();
    timer_->signal_timeout.connect(this, &NPC_Communication_UI::on_timeout);
    hide();
}

// The Current_ fields hold the last line requested and are not cleared when the panel closes.
void NPC_Communication_UI::show_NPC_dialog(const String& name_key, const String& icon_path, const String& text_key) {
    Current_Name = name_key;
    Current_Icon = icon_path;
    Current_Text = text_key;
    name_->set_text(name_key);
    text_->set_text(text_key);
    // An empty path clears the picture, so the previous speaker's portrait does not stay beside a
    // new name.
    icon_->set_texture(icon_path.empty() ? TextureRef() : load_texture(icon_path));
    closer_.open();
    timer_->start();
}

// Takes the same route as any other line, so the tip replaces whatever is showing and stays for
// SHOW_SECONDS.
void NPC_Communication_UI::show_invite_tip() { show_NPC_dialog("K_ChickAdjutant", ADJUTANT_ICON, "K_Multiplayer_0"); }

void NPC_Communication_UI::on_timeout() { closer_.close(); }

}  // namespace ff::game
