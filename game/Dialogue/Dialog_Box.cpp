/*
 * Builds, fills and sizes the speech bubble and runs its timer. Text goes into the label first,
 * the label takes a width and height from it, and fit_to_label() wraps the panel around the
 * result. The free functions at the end pair the bubble with its holder's timer, so that showing
 * and hiding keep both in step.
 */
#include "game/Dialogue/Dialog_Box.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialog_Box)

namespace {
constexpr double PAD = 6;
constexpr Color BACK = Color::from_rgba8(250, 248, 240, 235);
constexpr Color BORDER = Color::from_rgba8(40, 44, 60);
constexpr Color TEXT = Color::from_rgba8(30, 32, 44);
}  // namespace

void Dialog_Box::bind(ClassInfo& c) {
    c.method("initialize_box", &Dialog_Box::initialize_box, CALL_SCRIPT);
    c.method("set_dialog_box", &Dialog_Box::set_dialog_box, CALL_SCRIPT);
}

Dialog_Box* Dialog_Box::build() {
    auto* box = new Dialog_Box();
    auto style = std::make_shared<StyleBoxFlat>();
    style->bg_color = BACK;
    style->border_color = BORDER;
    style->set_border_width_all(2);
    style->corner_cut = 4;
    box->add_stylebox_override("panel", style);
    // Bubble and label both let the mouse through, so a click on the text is not swallowed.
    box->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* label = box->add_new<Label>("Label");
    label->set_align(Label::ALIGN_CENTER);
    label->set_autowrap(true);
    label->set_mouse_filter(MOUSE_FILTER_IGNORE);
    label->add_color_override("font_color", TEXT);
    label->set_position({PAD, PAD});
    box->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("pop_up", fade_animation(".", POP_SECONDS, 0, 1));
    box->hide();
    return box;
}

void Dialog_Box::add_to(Node* holder) {
    holder->add_child(build());
    holder->add_new<Timer>("Timer", WAIT_SECONDS, true);
}

Dialog_Box::Dialog_Box() : Panel("Dialog_Box") {}

void Dialog_Box::_ready() {
    Panel::_ready();
    initialize_box();
}

// Null for a box made by the constructor alone, since build() adds the children; the callers check
// for it.
Label* Dialog_Box::label() const { return get_node_as<Label>("Label"); }

void Dialog_Box::initialize_box() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("pop_up");
    Label* text = label();
    if (!text) return;
    text->set_text("");
    text->set_custom_minimum_size(RESET_SIZE);
    text->set_size(RESET_SIZE);
    // At the reset size of 46 by 15 the panel becomes 58 by 27 and sits at (-29, -27).
    fit_to_label();
}

// Measured at the width the label has now: a line shown without a reset in
// between is measured at the last line's width.
void Dialog_Box::set_dialog_box(const String& text) {
    Label* line = label();
    if (!line) return;
    line->set_text(text);
    const double width = line->get_line_count() >= 2 ? WIDE_WIDTH : NARROW_WIDTH;
    line->set_custom_minimum_size({width, RESET_SIZE.y});
    // At the new width first, so that the height counts the lines it wraps into there.
    line->set_size({width, RESET_SIZE.y});
    // The height never drops below the reset height. Three lines of 14 give 42, so a wide label is
    // 140 by 42 and its panel 152 by 54.
    line->set_size({width, std::max(RESET_SIZE.y, double(line->get_line_count() * line->get_line_height()))});
    fit_to_label();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("pop_up");
}

void Dialog_Box::fit_to_label() {
    const Label* text = label();
    const Vector2 inner = text ? text->get_size() : RESET_SIZE;
    const Vector2 size{inner.x + 2 * PAD, inner.y + 2 * PAD};
    // The bottom edge stays at y = 0, so a taller line grows upwards, away from the speaker.
    set_rect(Rect2(-size.x / 2, -size.y, size.x, size.y));
}

String Dialog_Box::shown_text() const {
    const Label* text = label();
    return text && is_visible() ? text->get_shown_text() : String();
}

void show_dialog_box(Dialog_Box* box, Timer* timer, const String& text) {
    if (timer) timer->stop();
    if (!box) return;
    // Sized before it is shown, so the old size is not visible.
    box->set_dialog_box(text);
    box->show();
}

void show_dialog_box(Dialog_Box* box, Timer* timer, const String& text, double seconds) {
    // The shared part stops the timer, so starting it afterwards gives the new line its full time.
    show_dialog_box(box, timer, text);
    if (timer) timer->start(seconds);
}

void hide_dialog_box(Dialog_Box* box, Timer* timer) {
    if (timer) timer->stop();
    if (!box) return;
    box->hide();
    // Resetting on hide brings the label back to 46 wide, the width at which the next line is
    // measured.
    box->initialize_box();
}

}  // namespace ff::game
