/*
 * Runs an endless bench-press loop on a few plain boxes. build() assembles the bench, chick, bar,
 * animation player, pause timer and bubble; _ready() then starts lift_forever(), which plays one
 * bar movement, waits for its end, waits out the pause and changes direction. up() also raises
 * Count_Num and shows it in the bubble. The parts are looked up by node name, so the names given
 * in build() and those used in the lookups must stay equal.
 */
#include "game/Building/Chick_Gym.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Chick_Gym)

namespace {
using G = Chick_Gym;
constexpr Color BENCH_COLOR = Color::from_rgba8(90, 90, 100);
constexpr Color CHICK_COLOR = Color::from_rgba8(250, 220, 90);
constexpr Color BAR_COLOR = Color::from_rgba8(60, 60, 60);
constexpr Vector2 BAR_LOW{0, -46};
constexpr Vector2 BAR_HIGH{0, -70};

// The track reaches its node by the name "Bar", so the box in build() must keep that name. The two
// animations swap the same end points: one starts where the other stops, and the bar does not jump
// between them.
AnimationRef move_bar(Vector2 from, Vector2 to) {
    auto anim = std::make_shared<Animation>();
    anim->length = G::LIFT_SECONDS;
    const int track = anim->add_value_track("Bar", "position");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, G::LIFT_SECONDS, Variant(to));
    return anim;
}
}  // namespace

void Chick_Gym::bind(ClassInfo& c) {
    c.property("Count_Num", &G::Count_Num);
    c.method("up", &G::up, CALL_SCRIPT);
    c.method("down", &G::down, CALL_SCRIPT);
    c.method("count", &G::count, CALL_SCRIPT);
}

Node* Chick_Gym::build() {
    auto* gym = new Chick_Gym();
    Fixture_Parts::add_box(gym, "Bench", {90, 24}, BENCH_COLOR, {0, -12});
    Fixture_Parts::add_box(gym, "Chick", {40, 30}, CHICK_COLOR, {0, -36});
    Fixture_Parts::add_box(gym, "Bar", {80, 6}, BAR_COLOR, BAR_LOW);
    auto* anim = gym->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("up", move_bar(BAR_LOW, BAR_HIGH));
    anim->add_animation("down", move_bar(BAR_HIGH, BAR_LOW));
    gym->add_new<Timer>("Pause_Timer", PAUSE_SECONDS, true);
    NPC_Simple_Dialogue_System* bubble = NPC_Simple_Dialogue_System::build();
    bubble->set_name("Dialogue_System");
    bubble->Wait_Time = COUNT_SECONDS;
    bubble->set_position({0, -110});
    gym->add_child(bubble);
    return gym;
}

Chick_Gym::Chick_Gym() { set_name("Chick_Gym"); }

void Chick_Gym::_ready() {
    Node2D::_ready();
    spawn(lift_forever());
}

void Chick_Gym::down() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("down");
}

void Chick_Gym::up() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("up");
    // Counts as the lift starts, not when the bar reaches the top.
    count();
}

void Chick_Gym::count() {
    ++Count_Num;
    if (auto* bubble = get_node_as<NPC_Simple_Dialogue_System>("Dialogue_System"))
        bubble->display_dialogue_2(cat(Count_Num));
}

// Without its player or timer the chick only rests.
Task Chick_Gym::lift_forever() {
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    auto* pause = get_node_as<Timer>("Pause_Timer");
    if (!anim || !pause) co_return;
    // The first pass goes down, so the number 1 appears in the second pass. A full round takes 0.6
    // + 0.8 + 0.6 + 0.8 = 2.8 seconds.
    for (bool lifting = false;; lifting = !lifting) {
        if (lifting)
            up();
        else
            down();
        co_await animation_finished(*anim);
        pause->start();
        co_await signal(pause->signal_timeout);
    }
}

}  // namespace ff::game
