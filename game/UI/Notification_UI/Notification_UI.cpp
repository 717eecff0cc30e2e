/*
 * Shows one large notice at a time, at once or after a delay. Both routes end in
 * show_notification(), which stores the notice's values, fills the panel and restarts the "show"
 * animation. That animation fades the notice in and out, cues show_effect() early on, and its end
 * hides the control. A delayed notice waits in pending_ until the timer fires.
 */
#include "game/UI/Notification_UI/Notification_UI.h"

#include "game/UI/Fade_Animation.h"
#include "game/UI/Notification_UI/Notice_Panel.h"

#include "engine/render/CPUParticles.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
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
constexpr Color SPARK_COLOR = Color::from_rgba8(255, 224, 120);

// In, held, out, with the effect's cue as it comes in; the end hides the notice.
AnimationRef show_animation() {
    // Starts as a flat, unseen fade over 3.0 s; the two keys below raise its middle. Opacity
    // climbs from 0 to 0.3 s, holds until 2.7 s and falls to nothing at 3.0 s. The keys go to
    // track 0, so the fade track must stay the first one.
    AnimationRef anim = fade_animation(".", Notification_UI::SHOW_SECONDS, 0, 0);
    const int fade = 0;
    anim->insert_value_key(fade, Notification_UI::FADE_SECONDS, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(fade, Notification_UI::SHOW_SECONDS - Notification_UI::FADE_SECONDS,
                           Variant(Color(1, 1, 1, 1)));
    // The cue comes 0.05 s in, when the notice has begun to appear. The name must match the one in
    // bind().
    anim->insert_method_key(anim->add_method_track("."), 0.05, "show_effect");
    return anim;
}

CPUParticles* add_sparks(Control& ui) {
    auto* sparks = ui.add_new<CPUParticles>("Particles");
    // Centre of the icon: 10 + 64 / 2 = 42 on both axes.
    sparks->set_position({PAD + ICON_SIZE.x / 2, PAD + ICON_SIZE.y / 2});
    sparks->set_amount(24);
    sparks->set_lifetime(0.8);
    sparks->set_one_shot(true);
    sparks->set_explosiveness(1);
    // Silent until show_effect() switches it on, since only some notices burst.
    sparks->set_emitting(false);
    sparks->spread = 180;
    sparks->initial_velocity = 160;
    sparks->initial_velocity_random = 0.5;
    sparks->scale_amount = 4;
    sparks->color = SPARK_COLOR;
    return sparks;
}
}  // namespace

void Notification_UI::bind(ClassInfo& c) {
    c.method("show_notification", &Notification_UI::show_notification, CALL_SCRIPT);
    c.method("show_notification_delay", &Notification_UI::show_notification_delay, CALL_SCRIPT);
    c.method("show_effect", &Notification_UI::show_effect, CALL_SCRIPT | CALL_ANIMATION);
}

// The parts are built here and not in _ready(), so their pointers are set from construction on and
// the methods use them without null checks.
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
    animation_ = panel.animation;
    animation_->add_animation("show", show_animation());
    particles_ = add_sparks(*this);
}

void Notification_UI::_ready() {
    Control::_ready();
    timer_->signal_timeout.connect(this, &Notification_UI::on_delay_timeout);
    animation_->signal_animation_finished.connect(this, [this](const String&) { hide(); });
    hide();
}

void Notification_UI::show_notification(const String& note_1, const String& note_2, const String& icon,
                                        bool show_effect) {
    Current_Note_1 = note_1;
    Current_Note_2 = note_2;
    Current_Icon = icon;
    // Stored before the animation plays, because show_effect() reads it later, at the cue.
    Current_Show_Effect = show_effect;
    note_1_->set_text(note_1);
    note_2_->set_text(note_2);
    icon_->set_texture(icon.empty() ? TextureRef() : load_texture(icon));
    // The notice showing gives way at once.
    animation_->stop();
    // Clears the sparks left by the notice before. Emission is then switched off again, so the new
    // burst waits for its cue, or never comes if this notice asked for none.
    particles_->restart();
    particles_->set_emitting(false);
    animation_->play("show");
    show();
}

void Notification_UI::show_notification_delay(const String& note_1, const String& note_2, const String& icon,
                                              bool show_effect, double wait_time) {
    pending_ = Pending{note_1, note_2, icon, show_effect};
    // A wait of zero or less skips the timer and takes the same route through pending_.
    if (wait_time > 0) timer_->start(wait_time);
    else on_delay_timeout();
}

void Notification_UI::on_delay_timeout() {
    show_notification(pending_.note_1, pending_.note_2, pending_.icon, pending_.show_effect);
}

void Notification_UI::show_effect() {
    if (Current_Show_Effect) particles_->set_emitting(true);
}

}  // namespace ff::game
