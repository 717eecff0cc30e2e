// The polled input state, fed by real SDL events through the headless
// fixture's pump and the tree's input phase.
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/scene/Node.h"
#include "tests/engine/input/TestActions.h"
#include "tests/support/Headless.h"
#include "tests/support/SdlEvents.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace ff::test {
namespace {

Input& input() { return Input::get_singleton(); }

class InputTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // Input looks actions up in the shared map, so the test actions must be there before the
        // first event is pushed.
        load_test_actions(InputMap::get_singleton());
    }
};

// Press, hold, release, rest: pressed and just-pressed/-released frame by frame.
TEST_F(InputTest, KeysAndMouseButtonsPressTheirActionsForExactlyOneJustFrame) {
    struct Case {
        const char* action;
        // Lambdas without captures convert to a plain function pointer, which is all the table has
        // to store.
        void (*press)(bool down);
    };
    // Several sources may lead to one action, as W and Up do for "ui_up". Right Shift also sends
    // its modifier bit while it is down and clears it on release, as a real keyboard event would.
    const Case cases[] = {
        {"ui_up", [](bool d) { push_key(SDLK_w, d); }},
        {"ui_up", [](bool d) { push_key(SDLK_UP, d); }},
        {"menu", [](bool d) { push_key(SDLK_1, d); }},
        {"dash", [](bool d) { push_key(SDLK_SPACE, d); }},
        {"ui_accept", [](bool d) { push_key(SDLK_KP_ENTER, d); }},
        {"ui_cancel", [](bool d) { push_key(SDLK_ESCAPE, d); }},
        {"hop", [](bool d) { push_key(SDLK_RSHIFT, d, d ? KMOD_RSHIFT : KMOD_NONE); }},
        {"fire", [](bool d) { push_mouse_button(SDL_BUTTON_LEFT, d); }},
        {"use", [](bool d) { push_mouse_button(SDL_BUTTON_RIGHT, d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        c.press(true);
        // A pushed event only waits in SDL's queue. Nothing changes for the polled state until a
        // frame pumps it.
        run_frames(1);
        EXPECT_TRUE(input().is_action_pressed(c.action));
        EXPECT_TRUE(input().is_action_just_pressed(c.action));
        EXPECT_DOUBLE_EQ(input().get_action_strength(c.action), 1.0);
        // A second frame without new events separates held from just pressed: the first stays
        // true, the second must drop.
        run_frames(1);
        EXPECT_TRUE(input().is_action_pressed(c.action));
        EXPECT_FALSE(input().is_action_just_pressed(c.action));
        c.press(false);
        run_frames(1);
        EXPECT_FALSE(input().is_action_pressed(c.action));
        EXPECT_TRUE(input().is_action_just_released(c.action));
        EXPECT_DOUBLE_EQ(input().get_action_strength(c.action), 0.0);
        // The rest frame clears the just-released flag, so the next case starts from a quiet state
        // even when it uses the same action.
        run_frames(1);
        EXPECT_FALSE(input().is_action_just_released(c.action));
    }
    // No case touches "tap", so a press that spilled over to other actions would show here.
    EXPECT_FALSE(input().is_action_pressed("tap"));
}

// What a script sees in its own frame: the change in the frame whose input
// phase saw it, in _physics_process and _process alike, and not the next.
class Watcher : public Node {
    FF_CLASS(Watcher, Node)
public:
    // One record per frame, holding what the node's callbacks read from Input during it.
    struct Seen {
        bool input_pressed = false, physics_just = false, process_just = false, physics_released = false;
    };
    // A test must append a record before it runs a frame, because the callbacks write to
    // frames.back(), which is undefined on an empty vector.
    std::vector<Seen> frames;
    std::vector<std::string> events;

protected:
    void _input(const InputEvent& e) override {
        events.push_back(e.as_text() + (e.is_echo() ? " echo" : ""));
        // The polled state is asked from inside the event callback, so this is true only if Input
        // was updated before the event reached the node.
        if (e.is_action_pressed("tap")) frames.back().input_pressed = Input::get_singleton().is_action_pressed("tap");
        Node::_input(e);
    }
    void _physics_process(double d) override {
        frames.back().physics_just = Input::get_singleton().is_action_just_pressed("tap");
        frames.back().physics_released = Input::get_singleton().is_action_just_released("tap");
        Node::_physics_process(d);
    }
    void _process(double d) override {
        frames.back().process_just = Input::get_singleton().is_action_just_pressed("tap");
        Node::_process(d);
    }
};

FF_IMPLEMENT_CLASS(Watcher)

TEST_F(InputTest, ScriptsSeeJustPressedInTheirOneFrame) {
    auto* w = root()->add_new<Watcher>("Watcher");
    // The lambda returns a copy of the record. A reference would dangle once the next emplace_back
    // moved the vector's storage.
    const auto frame = [&] {
        w->frames.emplace_back();
        run_frames(1);
        return w->frames.back();
    };
    push_key(SDLK_r, true);
    const auto first = frame();
    EXPECT_TRUE(first.input_pressed) << "state is fed before _input";
    EXPECT_TRUE(first.physics_just);
    EXPECT_TRUE(first.process_just);
    push_key(SDLK_r, true, KMOD_NONE, true);  // the key repeats
    const auto second = frame();
    EXPECT_FALSE(second.physics_just);
    EXPECT_FALSE(second.process_just);
    push_key(SDLK_r, false);
    // Two calls, two frames: the release is seen in the first and gone in the second.
    EXPECT_TRUE(frame().physics_released);
    EXPECT_FALSE(frame().physics_released);
    // Press and release have the same text, so the list reads press, repeat, release.
    EXPECT_EQ(w->events, (std::vector<std::string>{"R", "R echo", "R"}));
}

// Counts the physics steps that see "tap" just pressed and just released.
class StepCounter : public Node {
    FF_CLASS(StepCounter, Node)
public:
    int pressed_steps = 0, released_steps = 0;

protected:
    void _physics_process(double d) override {
        // The bool adds 0 or 1 per step, so a flag that stayed up for two steps would give 2.
        pressed_steps += Input::get_singleton().is_action_just_pressed("tap");
        released_steps += Input::get_singleton().is_action_just_released("tap");
        Node::_physics_process(d);
    }
};

FF_IMPLEMENT_CLASS(StepCounter)

// At 144 frames a second most frames run no step, at 30 each runs two: a
// press and a release are each seen by exactly one step either way.
TEST_F(InputTest, EachChangeIsJustForExactlyOnePhysicsStepAtAnyFrameRate) {
    // The steps are a sixtieth of a second. At 144 frames a second the 12 iterations last about
    // 0.083 s, or 5 steps; at 20 a single iteration spans 3 steps.
    for (double fps : {144.0, 60.0, 30.0, 20.0}) {
        auto* c = root()->add_new<StepCounter>("Counter");
        for (bool down : {true, false}) {
            // The event goes straight into the tree, and iteration gets its own delta, so the
            // frame rate is under the test's control.
            tree().push_input(std::make_shared<InputEventKey>('R', down));
            for (int i = 0; i < 12; ++i) tree().iteration(1.0 / fps);
        }
        EXPECT_EQ(c->pressed_steps, 1) << fps;
        EXPECT_EQ(c->released_steps, 1) << fps;
        // Freed so that the counter of one rate does not keep running during the next.
        c->free();
    }
}

TEST_F(InputTest, AWheelStepIsAClickWithinOneFrame) {
    // The wheel has no release event of its own, so one step must supply both edges in the same
    // frame and leave nothing held.
    push_wheel(0, 1);
    run_frames(1);
    EXPECT_TRUE(input().is_action_just_pressed("next"));
    EXPECT_TRUE(input().is_action_just_released("next"));
    EXPECT_FALSE(input().is_action_pressed("next"));
    EXPECT_FALSE(input().is_action_just_pressed("previous"));
    run_frames(1);
    EXPECT_FALSE(input().is_action_just_pressed("next"));

    // The same positive step with the flipped flag must count as the opposite direction.
    push_wheel(0, 1, true);  // "natural" scrolling turns the other way
    run_frames(1);
    EXPECT_TRUE(input().is_action_just_pressed("previous"));
    EXPECT_FALSE(input().is_action_just_pressed("next"));
    EXPECT_FALSE(input().is_mouse_button_pressed(MOUSE_BUTTON_WHEEL_DOWN));
}

TEST_F(InputTest, MouseAndFingersAreTrackedInLogicalPixels) {
    push_mouse_motion(640, 360);
    // A button event carries a position too. It comes after the motion, so (100, 200) replaces
    // (640, 360).
    push_mouse_button(SDL_BUTTON_MIDDLE, true, 100, 200);
    run_frames(1);
    EXPECT_EQ(input().get_mouse_position(), Vector2(100, 200));
    EXPECT_TRUE(input().is_mouse_button_pressed(MOUSE_BUTTON_MIDDLE));
    EXPECT_FALSE(input().is_mouse_button_pressed(MOUSE_BUTTON_LEFT));

    // SDL gives finger positions as fractions of the window. In the 1280 by 720 logical size,
    // (0.5, 0.25) becomes (640, 180) and (0, 1) becomes (0, 720).
    push_finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    push_finger(SDL_FINGERDOWN, 9002, 0.0f, 1.0f);
    run_frames(1);
    // The indices are small numbers handed out in order of touching down, not SDL's finger ids
    // 9001 and 9002.
    EXPECT_EQ(input().get_touch_indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(input().get_touch_position(0), Vector2(640, 180));
    EXPECT_EQ(input().get_touch_position(1), Vector2(0, 720));
    push_finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    push_finger(SDL_FINGERMOTION, 9002, 0.25f, 0.5f);
    run_frames(1);
    // The remaining finger keeps index 1 when index 0 becomes free, so whoever follows a touch by
    // index does not lose it.
    EXPECT_EQ(input().get_touch_indices(), (std::vector<int>{1}));
    EXPECT_EQ(input().get_touch_position(1), Vector2(320, 360));
    // A new finger takes the lowest free index.
    push_finger(SDL_FINGERDOWN, 9003, 1.0f, 0.0f);
    // Motion from an unknown id must not create a touch, which is why just two indices are listed
    // afterwards.
    push_finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f);  // went down before we looked
    run_frames(1);
    EXPECT_EQ(input().get_touch_indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(input().get_touch_position(0), Vector2(1280, 0));
}

TEST_F(InputTest, TypedTextReachesTheTree) {
    auto* w = root()->add_new<Watcher>("Watcher");
    // The watcher's physics and process callbacks need a record to write to, even though this test
    // looks only at the events.
    w->frames.emplace_back();
    input().set_text_input(true);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The field is a fixed-size array, so the copy is bounded by its size. The UTF-8 text must
    // arrive whole, as one event.
    SDL_strlcpy(e.text.text, "羽毛", sizeof e.text.text);
    push(e);
    run_frames(1);
    input().set_text_input(false);
    EXPECT_EQ(w->events, (std::vector<std::string>{"羽毛"}));
}

// Letting go of one Shift while the other is down keeps "hop" held.
TEST_F(InputTest, BothShiftKeysHoldOneShift) {
    auto* w = root()->add_new<Watcher>("Watcher");
    w->frames.emplace_back();
    push_key(SDLK_LSHIFT, true, KMOD_LSHIFT);
    push_key(SDLK_RSHIFT, true, KMOD_LSHIFT | KMOD_RSHIFT);
    // The right Shift bit is still set, so this release reaches the tree as no event at all: three
    // pushes give the two entries below.
    push_key(SDLK_LSHIFT, false, KMOD_RSHIFT);
    run_frames(1);
    // The second Shift down is no second press of "hop".
    EXPECT_EQ(w->events, (std::vector<std::string>{"Shift", "Shift echo"}));
    EXPECT_TRUE(input().is_action_pressed("hop"));
    EXPECT_TRUE(input().is_key_pressed(KEY_SHIFT));
    // Now no Shift bit is left, and the action is finally released.
    push_key(SDLK_RSHIFT, false, KMOD_NONE);
    run_frames(1);
    EXPECT_FALSE(input().is_action_pressed("hop"));
    EXPECT_TRUE(input().is_action_just_released("hop"));
}

TEST_F(InputTest, AnActionHeldTwiceStaysUntilBothLetGo) {
    push_key(SDLK_a, true);
    push_key(SDLK_LEFT, true);
    run_frames(1);
    // A press from code is a third holder next to the two keys, with a strength of its own.
    input().action_press("ui_left", 0.5);
    push_key(SDLK_a, false);
    run_frames(1);
    EXPECT_TRUE(input().is_action_pressed("ui_left"));
    EXPECT_FALSE(input().is_action_just_released("ui_left"));
    // With the last key gone the code's press still holds the action, and the strength falls from
    // the keys' 1.0 to 0.5.
    push_key(SDLK_LEFT, false);
    run_frames(1);
    EXPECT_TRUE(input().is_action_pressed("ui_left"));
    EXPECT_DOUBLE_EQ(input().get_action_strength("ui_left"), 0.5);
    // A release from code shows in the polled state at once, with no frame in between.
    input().action_release("ui_left");
    EXPECT_FALSE(input().is_action_pressed("ui_left"));
    EXPECT_EQ(input().get_vector("ui_left", "ui_right", "ui_up", "ui_down"), Vector2());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    push_key(SDLK_d, true);
    push_key(SDLK_w, true);
    push_mouse_button(SDL_BUTTON_LEFT, true, 10, 20);
    push_finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    run_frames(1);
    input().action_press("talk");
    ASSERT_TRUE(input().is_action_pressed("ui_right") && input().is_action_pressed("fire"));
    // Right and up together would give a length of about 1.414, so the vector has to be limited to
    // 1.
    EXPECT_NEAR(input().get_vector("ui_left", "ui_right", "ui_up", "ui_down").length(), 1.0, 1e-9);

    // Held keys send no release of their own in this test, so the focus event alone must end them.
    // That includes "talk", which was pressed from code and has no key behind it.
    push_focus_lost();
    run_frames(1);
    for (const char* a : {"ui_right", "ui_up", "fire", "talk"}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(input().is_action_pressed(a));
        EXPECT_TRUE(input().is_action_just_released(a));
    }
    EXPECT_FALSE(input().is_key_pressed('D'));
    EXPECT_FALSE(input().is_mouse_button_pressed(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(input().get_touch_indices().empty());
}


// A key held while the map changes under it: its release must still let go of
// the action it pressed, wherever the key is bound by then.
TEST_F(InputTest, AKeyHeldWhileTheMapChangesLetsGoOfWhatItPressed) {
    InputMap& map = InputMap::get_singleton();
    struct Case {
        const char* name;
        void (*change)(InputMap& map);
    };
    // The changes run between press and release. At the release R may lead to another action, to
    // none, or "tap" may no longer exist in the map.
    const Case cases[] = {
        {"moved to talk",
         [](InputMap& m) {
             m.action_erase_event("tap", InputEventKey('R', false));
             m.action_add_event("talk", std::make_shared<InputEventKey>('R', false));
         }},
        {"erased", [](InputMap& m) { m.action_erase_events("tap"); }},
        {"action erased", [](InputMap& m) { m.erase_action("tap"); }},
        {"defaults reloaded over a rebinding",
         [](InputMap& m) {
             load_test_actions(m);
             m.action_erase_events("tap");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the map altered, in one case without "tap" at all, so the
        // bindings are restored before R goes down.
        load_test_actions(map);
        push_key(SDLK_r, true);
        run_frames(1);
        ASSERT_TRUE(input().is_action_pressed("tap"));
        c.change(map);
        push_key(SDLK_r, false);
        run_frames(1);
        EXPECT_FALSE(input().is_action_pressed("tap"));
        // The polled state has to remember the pressed action by itself, since this must hold even
        // when the map has dropped its name.
        EXPECT_TRUE(input().is_action_just_released("tap"));
        // In the first case R is bound to "talk" by now, but a release must not press it.
        EXPECT_FALSE(input().is_action_pressed("talk"));
    }
}

// Pressed and then the window loses focus before the tree saw the press: the
// press must not outlive the focus.
TEST_F(InputTest, LosingFocusInTheFrameOfAPressLetsGoOfItToo) {
    push_key(SDLK_d, true);
    push_mouse_button(SDL_BUTTON_LEFT, true, 10, 20);
    push_finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    // All four events are queued before the frame, so a single pump handles them in this order.
    push_focus_lost();
    run_frames(1);
    EXPECT_FALSE(input().is_action_pressed("ui_right"));
    EXPECT_FALSE(input().is_action_pressed("fire"));
    EXPECT_FALSE(input().is_key_pressed('D'));
    EXPECT_TRUE(input().get_touch_indices().empty());
    // Held before and let go in the same frame as the focus: one release only.
    push_key(SDLK_w, true);
    run_frames(1);
    // The watcher joins after the frame that pressed W, so its list starts with the release.
    auto* w = root()->add_new<Watcher>("Watcher");
    w->frames.resize(1);
    // The key's own release comes first. The focus loss then finds W already up and must not send
    // a second one, hence the single entry.
    push_key(SDLK_w, false);
    push_focus_lost();
    run_frames(1);
    EXPECT_FALSE(input().is_action_pressed("ui_up"));
    EXPECT_EQ(w->events, (std::vector<std::string>{"W"}));
}

// A finger on a touch screen is a touch, not also a left click that shoots.
TEST_F(InputTest, MouseEventsMadeUpFromFingersAreDropped) {
    push_finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // SDL can turn touches into mouse events and marks them with SDL_TOUCH_MOUSEID. They are built
    // by hand here, next to the real finger event.
    for (Uint32 type : {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN)}) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled in must be those of the member that matches
        // the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = SDL_TOUCH_MOUSEID;
            e.motion.x = 640;
            e.motion.y = 360;
        } else {
            e.button.which = SDL_TOUCH_MOUSEID;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.x = 640;
            e.button.y = 360;
        }
        push(e);
    }
    run_frames(1);
    EXPECT_TRUE(input().is_touch_pressed(0));
    EXPECT_FALSE(input().is_action_pressed("fire"));
    EXPECT_FALSE(input().is_mouse_button_pressed(MOUSE_BUTTON_LEFT));
    // The made-up events pointed to (640, 360). The mouse position still at the origin shows that
    // their coordinates were dropped along with the click.
    EXPECT_EQ(input().get_mouse_position(), Vector2());
}

}  // namespace
}  // namespace ff::test
