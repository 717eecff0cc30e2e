/*
 * Counts whole seconds down on screen with a repeating one-second timer. `set_countdown` sets the
 * number and starts the timer, each tick takes one off, and at 0 the timer stops while the 0 stays
 * visible until `stop_countdown` hides the panel. The label and the timer are made in the
 * constructor, so the methods use them without a null test.
 */
#include "game/UI/Player_UI/Defense_Map_Countdown.h"

#include "engine/core/Variant.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notice_Panel.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Defense_Map_Countdown)

namespace {
// Top middle, under the map progress, clear of the large notice below it.
constexpr Rect2 COUNTDOWN_RECT{580, 44, 120, 56};
constexpr Color COUNTDOWN_BACK = Color::from_rgba8(16, 20, 32, 170);
constexpr Color COUNTDOWN_COLOR = Color::from_rgba8(255, 214, 92);
}  // namespace

void Defense_Map_Countdown::bind(ClassInfo& c) {
    c.method("set_countdown", &Defense_Map_Countdown::set_countdown, CALL_SCRIPT);
    c.method("stop_countdown", &Defense_Map_Countdown::stop_countdown, CALL_SCRIPT);
    c.property("Countdown", &Defense_Map_Countdown::Countdown);
}

Defense_Map_Countdown::Defense_Map_Countdown() {
    set_name("Defense_Map_Countdown");
    place_on_back(*this, COUNTDOWN_RECT, COUNTDOWN_BACK);
    label_ = add_new<Label>("Countdown_Label");
    label_->set_size(COUNTDOWN_RECT.size);
    label_->set_align(Label::ALIGN_CENTER);
    label_->set_valign(Label::VALIGN_CENTER);
    label_->set_translate(false);
    label_->add_color_override("font_color", COUNTDOWN_COLOR);
    timer_ = add_new<Timer>("Timer", 1.0, false);
}

void Defense_Map_Countdown::_ready() {
    Control::_ready();
    timer_->signal_timeout.connect(this, &Defense_Map_Countdown::on_tick);
    show_count();
    // `_ready` ends hidden, so `set_countdown` has to come after it for the panel to be seen.
    hide();
}

void Defense_Map_Countdown::set_countdown(int time) {
    Countdown = std::max(0, time);
    show_count();
    show();
    // A call with 3 shows 3, then 2, 1 and 0 on the next ticks. A call with 0 also halts a count
    // still running from before.
    if (Countdown > 0) timer_->start();
    else timer_->stop();
}

void Defense_Map_Countdown::on_tick() {
    Countdown = std::max(0, Countdown - 1);
    show_count();
    if (Countdown == 0) timer_->stop();
}

void Defense_Map_Countdown::stop_countdown() {
    timer_->stop();
    hide();
}

void Defense_Map_Countdown::show_count() { label_->set_text(Variant(int64_t(Countdown)).as_string()); }

String Defense_Map_Countdown::shown_text() const { return label_->get_text(); }

}  // namespace ff::game
