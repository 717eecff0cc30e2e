/*
 * Builds a small progress bar and drives it with two calls: set_HP fills it, and reduce_HP lowers
 * it and plays "show". Visibility is only the alpha of modulate, which _ready sets to 0 and the
 * animation raises and fades. Bar and player are looked up by node name, and a missing one is
 * skipped.
 */
#include "game/Building/Trap/Machine_HP.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ProgressBar.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Machine_HP)

namespace {
constexpr double BAR_HEIGHT = 5;
constexpr Color SHOWN{1, 1, 1, 1}, HIDDEN{1, 1, 1, 0};

ProgressBar* bar_of(Node* hp) { return dynamic_cast<ProgressBar*>(hp->get_node_or_null("HP_Bar")); }

AnimationRef show_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Machine_HP::SHOW_SECONDS;
    const int track = anim->add_value_track("HP_Bar", "modulate");
    anim->insert_value_key(track, 0, Variant(SHOWN));
    // The second SHOWN key holds the bar opaque until 1.5 * 0.6 = 0.9 s; the last 0.6 s are the
    // fade.
    anim->insert_value_key(track, Machine_HP::SHOW_SECONDS * 0.6, Variant(SHOWN));
    anim->insert_value_key(track, Machine_HP::SHOW_SECONDS, Variant(HIDDEN));
    return anim;
}
}  // namespace

void Machine_HP::bind(ClassInfo& c) {
    c.method("set_HP", &Machine_HP::set_HP, CALL_SCRIPT);
    c.method("reduce_HP", &Machine_HP::reduce_HP, CALL_SCRIPT);
}

Machine_HP* Machine_HP::build(double width) {
    auto* hp = new Machine_HP();
    auto* bar = hp->add_new<ProgressBar>("HP_Bar");
    // Half the size is taken off to centre the bar: width 32 runs from x -16 to 16.
    bar->set_rect({-width / 2, -BAR_HEIGHT / 2, width, BAR_HEIGHT});
    bar->set_percent_visible(false);
    hp->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", show_animation());
    return hp;
}

Machine_HP::Machine_HP() { set_name("Machine_HP"); }

// Hidden until a hit shows it.
void Machine_HP::_ready() {
    if (ProgressBar* bar = bar_of(this)) bar->set_modulate(HIDDEN);
}

void Machine_HP::set_HP(double max_value) {
    if (ProgressBar* bar = bar_of(this)) {
        bar->set_max(max_value);
        bar->set_value(max_value);
    }
}

void Machine_HP::reduce_HP(double value) {
    // value is the points lost, not the points left.
    if (ProgressBar* bar = bar_of(this)) bar->set_value(bar->get_value() - value);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        // Stopped first so that a hit during the fade restarts "show" from its opaque start.
        player->stop();
        player->play("show");
    }
}

}  // namespace ff::game
