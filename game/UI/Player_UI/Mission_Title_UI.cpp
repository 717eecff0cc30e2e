/*
 * Fills and times a banner with a threat level on the left and a title above an area name on the
 * right. The constructor builds the children, so the label pointers are valid from then on; _ready
 * connects the timer and hides the banner. Showing it sets the texts, opens it through closer_ and
 * starts the timer, whose timeout closes it through the same closer_.
 */
#include "game/UI/Player_UI/Mission_Title_UI.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notice_Panel.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Title_UI)

namespace {
// Across the middle, under the large notice, where the eye goes on landing.
constexpr Rect2 BANNER_RECT{340, 210, 600, 110};
constexpr Color BANNER_BACK = Color::from_rgba8(16, 20, 32, 190);
constexpr Color LEVEL_COLOR = Color::from_rgba8(239, 37, 37);
constexpr Color TITLE_COLOR = Color::from_rgba8(255, 236, 160);
constexpr double LEVEL_WIDTH = 110, PAD = 12;

Label* add_label(Control& ui, const char* name, Rect2 rect, Color color) {
    auto* label = ui.add_new<Label>(name);
    label->set_rect(rect);
    label->set_valign(Label::VALIGN_CENTER);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    label->add_color_override("font_color", color);
    return label;
}
}  // namespace

void Mission_Title_UI::bind(ClassInfo& c) {
    c.method("show_mission_title", &Mission_Title_UI::show_mission_title, CALL_SCRIPT);
}

Mission_Title_UI::Mission_Title_UI() {
    set_name("Mission_Title_UI");
    place_on_back(*this, BANNER_RECT, BANNER_BACK);
    // The text column starts at 110 + 12 = 122 and is 600 - 122 - 12 = 466 wide, which leaves a
    // margin of 12 at the right edge.
    const double text_x = LEVEL_WIDTH + PAD, text_w = BANNER_RECT.size.x - text_x - PAD;
    threat_level_ = add_label(*this, "Threat_Level", Rect2(PAD, PAD, LEVEL_WIDTH - PAD, 86), LEVEL_COLOR);
    threat_level_->set_align(Label::ALIGN_CENTER);
    // The level is shown as given, while the title and the area are keys to be translated.
    threat_level_->set_translate(false);
    title_ = add_label(*this, "Title", Rect2(text_x, PAD, text_w, 44), TITLE_COLOR);
    // The area spans 62 to 98 and so ends level with the threat level, 12 + 86 = 98; the title
    // above it ends at 56.
    area_ = add_label(*this, "Map_Area", Rect2(text_x, PAD + 50, text_w, 36), Color(1, 1, 1));
    timer_ = add_new<Timer>("Timer", SHOW_SECONDS, true);
    auto* animation = add_new<AnimationPlayer>("AnimationPlayer");
    animation->add_animation("Show", fade_animation(".", SLIDE_SECONDS, 0, 1));
    closer_.attach(*this, animation, "Show");
}

void Mission_Title_UI::_ready() {
    Control::_ready();
    timer_->signal_timeout.connect(this, [this] { closer_.close(); });
    hide();
}

void Mission_Title_UI::show_mission_title(const Variant& threat_level, const String& title, const String& map_area) {
    threat_level_->set_text(threat_level.as_string());
    title_->set_text(title);
    area_->set_text(map_area);
    closer_.open();
    timer_->start();
}

String Mission_Title_UI::shown_threat_level() const { return threat_level_->get_shown_text(); }

String Mission_Title_UI::shown_title() const { return title_->get_shown_text(); }

String Mission_Title_UI::shown_area() const { return area_->get_shown_text(); }

}  // namespace ff::game
