// The lever, the pressure plate and the laser trip-wire on the test network:
// when their orders go out, what they send, and what power changes.
#include "tests/game/Building/Trap/Cable_Network_Fixture.h"

#include "engine/render/Line2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/AlarmTower.h"
#include "game/Building/Trap/Controller.h"
#include "game/Building/Trap/Infrared.h"
#include "game/Building/Trap/Infrared_Detector.h"
#include "game/Building/Trap/Pedal.h"
#include "game/Character/Character_Player_Control.h"

#include <vector>

namespace ff::game::test {
namespace {

// The orders the run's last order-taker, the alarm tower, obeys.
class OrderSourcesTest : public CableNetworkTest {
protected:
    // The tests start only once the whole run is lit, which may take up to 180 frames. A fatal
    // failure here keeps the test body from running on an unpowered network.
    void SetUp() override {
        CableNetworkTest::SetUp();
        ASSERT_TRUE(run_until([this] { return run_lit(); }, 180));
    }
    AlarmTower* tower() { return machine<AlarmTower>("AlarmTower"); }
    // Every order reaching the alarm tower, "on" or "off", over `frames`.
    std::vector<String> orders_over(int frames, const std::function<void(int)>& each = {}) {
        // Orders are read from the tower's state, compared after every frame: is_Closed turning
        // true counts as "off", turning false as "on". An order that repeats the state the tower
        // already has leaves no entry, so callers must first put the tower in the opposite state.
        // The each callback runs before its frame, so what it does at f == 0 is part of the first
        // frame observed.
        std::vector<String> seen;
        bool was = tower()->is_Closed;
        for (int f = 0; f < frames; ++f) {
            if (each) each(f);
            run_frames(1);
            if (tower()->is_Closed != was) seen.push_back(tower()->is_Closed ? "off" : "on");
            was = tower()->is_Closed;
        }
        return seen;
    }
    Character_Player_Control* player_at(Vector2 at) {
        auto* player = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        player->set_position(at);
        room_->add_child(player);
        return player;
    }
    Node2D* box_at(const String& name, Vector2 at) { return add_block(name, at, {12, 12}, Collision_Layers::PROP); }
};

TEST_F(OrderSourcesTest, AnUnpoweredLeverRefusesInRedAndDoesNotMove) {
    generator()->switch_off();
    // The outage takes some frames to reach the lever, so the press waits until the lever's own
    // machine has gone dark.
    run_until([this] { return !lit("Controller"); }, 120);
    auto* lever = machine<Controller>("Controller");
    Character_Player_Control* player = player_at({-3000, 0});
    std::vector<std::vector<String>> notices;
    player->signal_UI_display_notification.connect(room_, [&](const String& a, const String& b, const String& c) {
        notices.push_back({a, b, c});
    });
    lever->interact(player);
    run_frames(40);
    // Exactly one notice is expected, with an empty middle argument. is_Closed staying true below
    // shows that the refused press did not throw the lever either.
    EXPECT_EQ(notices, (std::vector<std::vector<String>>{{"K_IP_Unavailable", "", "Red"}}));
    EXPECT_FALSE(lever->is_Running);
    EXPECT_TRUE(lever->is_Closed);
}

TEST_F(OrderSourcesTest, ALeverSendsItsOrderOnlyOnceItHasMoved_AndIgnoresPressesMeanwhile) {
    auto* lever = machine<Controller>("Controller");
    lever->interact(nullptr);
    EXPECT_TRUE(lever->is_Running);
    // The lever's travel time in frames at 60 a second. The first window is two frames shorter, so
    // it closes while the lever is still moving.
    const int move_frames = int(Controller::MOVE_SECONDS * 60);
    std::vector<String> seen = orders_over(move_frames - 2, [&](int f) {
        // A second press in mid-movement. Were it stored or obeyed, the next window would show
        // something other than a single "on".
        if (f == 5) lever->interact(nullptr);
    });
    EXPECT_TRUE(seen.empty()) << "no order while it moves";
    // is_Closed keeps its old value during the movement and flips only when the lever arrives,
    // together with the order.
    EXPECT_TRUE(lever->is_Closed);
    seen = orders_over(60);
    EXPECT_EQ(seen, std::vector<String>{"on"}) << "one press, one order";
    EXPECT_FALSE(lever->is_Running);
    EXPECT_FALSE(lever->is_Closed);
    lever->interact(nullptr);
    EXPECT_EQ(orders_over(90), std::vector<String>{"off"});
}

TEST_F(OrderSourcesTest, AnOutageLeavesTheLeverWhereItStands) {
    auto* lever = machine<Controller>("Controller");
    lever->switch_on();
    // The lever has to finish its movement before the power goes, so that the outage meets a lever
    // at rest in the open position.
    ASSERT_TRUE(run_until([&] { return !lever->is_Running; }, 60));
    generator()->switch_off();
    ASSERT_TRUE(run_until([&] { return !lever->Activated; }, 120));
    EXPECT_FALSE(lever->is_Closed);
    // Without power the press must change nothing, and here there is no player to notify.
    lever->interact(nullptr);
    run_frames(40);
    EXPECT_FALSE(lever->is_Closed);
}

// One row per Order_Flag value: the order a press must send and the opposite one that the release
// must send. With true, pressing gives "on" and releasing gives "off".
struct Plate_Case {
    bool Order_Flag;
    const char* pressed;
    const char* released;
};

TEST_F(OrderSourcesTest, APlateIsPressedByTheFirstBodyAndReleasedByTheLast) {
    // Both rows use the same plate and tower, so each pass has to end with the plate empty and the
    // tower off.
    for (const Plate_Case& row : {Plate_Case{true, "on", "off"}, Plate_Case{false, "off", "on"}}) {
        SCOPED_TRACE(row.Order_Flag);
        auto* plate = machine<Pedal>("Pedal");
        plate->Order_Flag = row.Order_Flag;
        // The tower starts off: an "off" order shows only once it sounds.
        if (!row.Order_Flag) {
            tower()->pass_order(true, nullptr);
            ASSERT_FALSE(tower()->is_Closed);
        }
        const Vector2 on_plate = plate->get_global_position() + Vector2{0, -12};
        Node2D* first = nullptr;
        Node2D* second = nullptr;
        // The second box lands ten frames after the first, inside the same window. A single entry
        // in the result therefore shows that the second body sent no order of its own.
        std::vector<String> seen = orders_over(30, [&](int f) {
            if (f == 0) first = box_at("First", on_plate + Vector2{-8, 0});
            if (f == 10) second = box_at("Second", on_plate + Vector2{8, 0});
        });
        EXPECT_EQ(seen, std::vector<String>{row.pressed});
        // The first box to arrive is the first to go, so the release depends on the plate being
        // empty and not on which body pressed it.
        first->queue_free();
        EXPECT_TRUE(orders_over(30).empty()) << "one body is still on it";
        second->queue_free();
        EXPECT_EQ(orders_over(30), std::vector<String>{row.released});
        // With Order_Flag false the release has just switched the tower on, so it is put back to
        // off. After the true row it is off already and this changes nothing.
        tower()->pass_order(false, nullptr);
    }
}

TEST_F(OrderSourcesTest, AfterAnOutageThePlateStillClicksButItsOrdersDieInTheCables) {
    auto* plate = machine<Pedal>("Pedal");
    generator()->switch_off();
    // Both ends must be dead before the crate lands: the plate itself and the cable. A cable that
    // was still lit could carry the order on.
    ASSERT_TRUE(run_until([&] { return !plate->Activated && !lit("Cable_11"); }, 120));
    auto* animation = dynamic_cast<AnimationPlayer*>(plate->get_node("AnimationPlayer"));
    box_at("Crate", plate->get_global_position() + Vector2{0, -12});
    run_frames(2);
    // The plate's own movement does not depend on power; only the order is lost, as the unchanged
    // tower shows next.
    EXPECT_EQ(animation->get_current_animation(), "Trigger");
    EXPECT_TRUE(orders_over(30).empty());
    EXPECT_TRUE(tower()->is_Closed);
}

// ---- the beam ---------------------------------------------------------------

class BeamTest : public MotorTest {
protected:
    // The camp and the position are set before the beam enters the tree. No network feeds it in
    // this fixture, so it is switched on by hand.
    Infrared* beam_at(Vector2 at, bool friendly) {
        auto* beam = SceneRegistry::get().instance_as<Infrared>("Building/Trap/Infrared");
        beam->is_Friendly = friendly;
        beam->set_position(at);
        room_->add_child(beam);
        beam->switch_on();
        return beam;
    }
    // Point 1 is the far end of the drawn line in the beam's own coordinates. The beam runs
    // towards negative x, so a longer beam has a smaller value.
    static double far_x(Infrared* beam) {
        return dynamic_cast<Line2D*>(beam->get_node("Line2D"))->get_point_position(1).x;
    }
};

TEST_F(BeamTest, ABeamMeetingNothingIs240Long_AndAFriendlyOneIsBlockedNotTrippedByAPlayer) {
    Infrared* empty = beam_at({-3000, 100}, false);
    // The emitter stands at x 500 and the player at 400, 100 units along the beam. The far end
    // must therefore fall short of -240 yet lie beyond -80, which leaves 20 units for the half of
    // the body facing the emitter.
    Infrared* friendly = beam_at({500, FLOOR_Y - 24}, true);
    add_floor();
    auto* player = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
    player->set_position({400, FLOOR_Y});
    room_->add_child(player);
    run_frames(3);
    EXPECT_DOUBLE_EQ(far_x(empty), -240);
    EXPECT_FALSE(empty->has_Detected);
    EXPECT_FALSE(friendly->has_Detected);
    EXPECT_GT(far_x(friendly), -240) << "the player stops the beam";
    EXPECT_LT(far_x(friendly), -80);
}

TEST_F(OrderSourcesTest, APlayerInAnUnfriendlyBeamTripsTheDetectorOncePerCooldown) {
    auto* detector = machine<Infrared_Detector>("Infrared_Detector");
    std::vector<int> trips;
    int frame = 0;
    auto* animation = dynamic_cast<AnimationPlayer*>(detector->get_node("AnimationPlayer"));
    // Each animation the detector starts counts as a trip, stamped with the frame being run. The
    // loop below raises frame only after that frame has run, so the stamp is the current index.
    animation->signal_animation_started.connect(room_, [&](const String&) { trips.push_back(frame); });
    // Kept up where the beam crosses, out of the generator's way.
    add_block("Stand", detector->get_global_position() + Vector2{-100, 24}, {60, 8});
    player_at(detector->get_global_position() + Vector2{-100, 20});
    for (; frame < 150; ++frame) run_frames(1);
    ASSERT_GE(trips.size(), 2u);
    EXPECT_LE(trips.size(), 3u);
    // The player never leaves the beam, so the second trip comes from the cooldown running out.
    // Two frames of tolerance cover rounding to whole frames.
    EXPECT_NEAR(trips[1] - trips[0], Infrared_Detector::COOLDOWN_SECONDS * 60, 2);
}

}  // namespace
}  // namespace ff::game::test
