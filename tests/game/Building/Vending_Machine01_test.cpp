// The soda machine and the gym chick at the base with the real player: the
// bottle out of the slot, the cooldown, the refusal, and the counted lifts.
#include "game/Building/Vending_Machine01.h"

#include "engine/ui/Label.h"
#include "game/Building/Chick_Gym.h"
#include "game/Maps/Map_Base.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "tests/game/Game_Data/Save_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

// The fixture starts a game at the base and finds the machine in its scene. Every notification to
// the player is kept as key and colour, without the middle text, so a test can check both that a
// refusal appeared and that nothing else did.
class VendingTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        // A fatal failure inside start_at_base returns only from that helper, so SetUp must stop
        // here before it reaches into a base that may not exist.
        if (HasFatalFailure()) return;
        machine = base()->get_node_as<Vending_Machine01>("Building/Vending_Machine01");
        ASSERT_NE(machine, nullptr);
        player()->signal_UI_display_notification.connect([this](String key, String, String colour) {
            notices.push_back({key, colour});
        });
    }
    Node* base() { return global().get_current_scene(); }
    // A bottle already queued for deletion is still a child until it is freed, so it is left out
    // of the count.
    std::vector<Blood_Bottle*> bottles() {
        std::vector<Blood_Bottle*> out;
        for (Node* n : base()->get_children())
            if (auto* p = dynamic_cast<Blood_Bottle*>(n); p && !p->is_queued_for_deletion()) out.push_back(p);
        return out;
    }

    Vending_Machine01* machine = nullptr;
    std::vector<std::pair<String, String>> notices;
};

TEST_F(VendingTest, TheBottleFliesUpAndLeftAndTheMachineRestsUntilItsCooldownEnds) {
    // A bottle costs 10, so 25 coins pay for two, 25 to 15 to 5, and leave too little for a third.
    data().Money = 25;
    machine->interact(player());
    std::vector<Blood_Bottle*> made = bottles();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->get_global_position(), machine->get_global_position() - Vector2(0, 70));
    EXPECT_EQ(data().Money, 15);
    const std::string sound = playing(machine->get_node_as<AudioStreamPlayer2D>("AudioStreamPlayer2D"));
    EXPECT_TRUE(sound.starts_with("Sound/SFX/mech/sfx_mech_vendingmachine_use_0")) << sound;
    run_frames(1);
    const Vector2 v = made[0]->get_linear_velocity();
    EXPECT_LT(v.x, 0);
    EXPECT_LT(v.y, 0);
    // The bottle rises five times as fast as it drifts left; a velocity of (-100, -500) would give
    // 0.2.
    EXPECT_NEAR(v.x / v.y, 0.2, 0.02);
    machine->interact(player());
    // This stops just under ten frames before the cooldown ends, so the press must still be
    // ignored. The 12 frames further down carry the test past the end.
    run_frames(int(Vending_Machine01::COOLDOWN_SECONDS * 60) - 10);
    machine->interact(player());
    EXPECT_EQ(bottles().size(), 1u);
    EXPECT_EQ(data().Money, 15);
    run_frames(12);
    machine->interact(player());
    EXPECT_EQ(bottles().size(), 2u);
    EXPECT_EQ(data().Money, 5);
    // The cooldown is waited out in full, so the third press can fail only for lack of coins. The
    // single notice at the end also shows that presses during the cooldown are refused silently.
    run_frames(int(Vending_Machine01::COOLDOWN_SECONDS * 60) + 2);
    machine->interact(player());
    EXPECT_EQ(bottles().size(), 2u);
    EXPECT_EQ(data().Money, 5);
    EXPECT_EQ(notices, (std::vector<std::pair<String, String>>{{"K_Not_Enough_Coins", "Red"}}));
}

TEST_F(VendingTest, TheGymChickCountsOneNumberPerLift) {
    auto* gym = base()->get_node_as<Chick_Gym>("Building/Chick_Gym");
    ASSERT_NE(gym, nullptr);
    auto* said = gym->get_node_as<Label>("Dialogue_System/Dialog_Box/Label");
    ASSERT_NE(said, nullptr);
    // Counting goes on from whatever number the gym chick has reached by now, not from zero.
    const int from = gym->Count_Num;
    for (int n = from + 1; n <= from + 3; ++n) {
        ASSERT_TRUE(run_until([&] { return gym->Count_Num == n; }, 300)) << n;
        EXPECT_EQ(said->get_text(), std::to_string(n));
        // One lift is a whole cycle: the next number is not said before it.
        run_frames(int((2 * Chick_Gym::LIFT_SECONDS + 2 * Chick_Gym::PAUSE_SECONDS) * 60) - 6);
        EXPECT_EQ(gym->Count_Num, n);
    }
}

}  // namespace
}  // namespace ff::game::test
