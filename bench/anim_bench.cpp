// Animation speed goal: a busy room's frame with 100 animated characters
// (a looping walk of value, method and sound keys each) and 50 running tweens.
//   BM_Animation_Frame_Busy   goal: at most 0.5 ms per frame
#include "bench/budget.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/SoundEvents.h"
#include "engine/scene/Tween.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;

// Gives 100 characters one shared walk animation, adds 50 repeating tweens, then times nothing but
// whole tree frames. Each player sits beside a Stepper named "Body", the name that the tracks of
// walk() aim at. Footstep keys end in that Stepper and sound keys in the QuietSink, which must be
// hooked up before the first player advances and unhooked before it dies.
constexpr double FRAME = 1.0 / 60.0;

class Stepper : public Node2D {
    FF_CLASS(Stepper, Node2D)
public:
    // The name bound here must match the one in walk()'s method keys, which reach the method by
    // this string alone.
    static void bind(ClassInfo& c) { c.method("footstep", &Stepper::footstep, CALL_ANIMATION); }
    void footstep(int64_t foot) { steps += foot; }
    // A sum of the arguments, not a count: one full walk adds 1 + 2 = 3.
    int64_t steps = 0;
};
FF_IMPLEMENT_CLASS(Stepper)

class QuietSink : public SoundEventSink {
public:
    void post_event(uint32_t id, Object*) override { posted += id; }
    uint64_t posted = 0;
};

AnimationRef walk() {
    auto a = std::make_shared<Animation>();
    // At 60 frames a second one loop lasts 0.8 * 60 = 48 frames.
    a->length = 0.8;
    a->loop = true;
    int body = a->add_value_track("Body", "position");
    a->insert_value_key(body, 0.0, Vector2(0, 0), Transition{TRANS_SINE, EASE_IN_OUT});
    a->insert_value_key(body, 0.4, Vector2(0, -4), Transition{TRANS_SINE, EASE_IN_OUT});
    // Same value as the key at 0.0, so the body does not jump when the walk loops.
    a->insert_value_key(body, 0.8, Vector2(0, 0));
    int tint = a->add_value_track("Body", "modulate");
    a->insert_value_key(tint, 0.0, Color(1, 1, 1, 1));
    a->insert_value_key(tint, 0.8, Color(1, 0.8, 0.8, 1));
    int feet = a->add_method_track("Body");
    a->insert_method_key(feet, 0.2, "footstep", Array{1});
    a->insert_method_key(feet, 0.6, "footstep", Array{2});
    int sound = a->add_sound_track("Body");
    a->insert_sound_key(sound, 0.2, 11);
    a->insert_sound_key(sound, 0.6, 12);
    return a;
}

void BM_Animation_Frame_Busy(benchmark::State& state) {
    SceneTree tree;
    QuietSink sink;
    set_sound_event_sink(&sink);
    const AnimationRef anim = walk();
    for (int i = 0; i < 100; ++i) {
        auto* character = tree.get_root()->add_new<Node2D>("Character");
        auto* body = character->add_new<Stepper>("Body");
        body->set_position({double(i), 0});
        auto* player = character->add_new<AnimationPlayer>("Player");
        player->add_animation("walk", anim);
        player->play("walk");
        // Player 50 starts 0.5 s in, so the players' keys are spread over many frames instead of
        // all firing in the same one.
        player->advance(0.01 * i);  // out of step with each other
    }
    for (int i = 0; i < 50; ++i) {
        auto* prop = tree.get_root()->add_new<Node2D>("Prop");
        auto* tween = prop->add_new<Tween>("Tween");
        tween->set_repeat(true);
        tween->interpolate_property(prop, "position", Vector2(0, 0), Vector2(64, 32), 1.0 + 0.01 * i,
                                    Tween::TRANS_QUAD, Tween::EASE_OUT);
        tween->interpolate_property(prop, "rotation", 0.0, 3.0, 0.7, Tween::TRANS_BACK, Tween::EASE_IN_OUT);
        tween->start();
    }
    for (auto _ : state) tree.iteration(FRAME);
    benchmark::DoNotOptimize(sink.posted);
    // Locals die in reverse order, the sink before the tree, so the global pointer is cleared
    // while both still exist.
    set_sound_event_sink(nullptr);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Animation_Frame_Busy)->Unit(benchmark::kMicrosecond);

}  // namespace
