// The hostage cage offline in the player's room: the rescue runs its steps
// in order once, and leaves one reward of its list above the cage.
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Control.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "game/Building/Cage_Hostage.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Sound/Sound_Effect.h"
#include "tests/game/Prop/Treasure_Box/Treasure_Box_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

class CageHostageTest : public TreasureBoxTest {
protected:
    Cage_Hostage* cage() {
        auto* c = SceneRegistry::get().instance_as<Cage_Hostage>("Building/Cage_Hostage");
        // A static body keeps the cage where it is put: its centre lies half its height above the
        // floor, so its bottom just touches it.
        c->set_mode(RigidBody::MODE_STATIC);
        c->set_position({200, FLOOR_Y - Cage_Hostage::SIZE.y / 2});
        room_->add_child(c);
        run_frames(1);
        return c;
    }
    // Counts the cage's players that are sounding at this moment, not the sounds started so far,
    // so it must be read at the right time.
    int sounds(Cage_Hostage* c) {
        int n = 0;
        for (AudioStreamPlayer2D* p : dynamic_cast<Sound_Effect*>(c->get_node("Sound_Effect"))->Audio_List)
            n += p->is_playing();
        return n;
    }
    bool bubble_shown(Cage_Hostage* c) {
        auto* box = dynamic_cast<CanvasItem*>(c->get_node("NPC_Dialogue_System/Dialog_Box"));
        return box && box->is_visible();
    }
};

TEST_F(CageHostageTest, TheRescueSaysThanksBetweenItsTwoAnimationsAndGivesOneRewardAboveTheCage) {
    Cage_Hostage* c = cage();
    auto* anim = dynamic_cast<AnimationPlayer*>(c->get_node("AnimationPlayer"));
    std::vector<String> steps;
    // Stays at -1 if the rescue animation never starts. The count is taken inside the handler
    // because a later look could miss a short sound or catch another one.
    int sound_at_rescue = -1;
    anim->signal_animation_started.connect([&](const String& name) {
        steps.push_back(name);
        if (name == "rescue") sound_at_rescue = sounds(c);
    });
    c->interact(player_);
    EXPECT_TRUE(c->Has_Rescued);
    EXPECT_EQ(sound_at_rescue, 1);
    ASSERT_TRUE(run_until([&] { return bubble_shown(c); }, 120));
    // The bubble sends no signal here, so the test adds the step itself on seeing it. An animation
    // started too early would already stand before it in the list.
    steps.push_back("thanks");
    ASSERT_TRUE(run_until([&] { return !spilled_.empty(); }, 400));
    EXPECT_EQ(steps, (std::vector<String>{"rescue", "thanks", "Hostage_Free"}));
    ASSERT_EQ(spilled_.size(), 1u);
    const std::vector<String> awards{"R0", "R1", "R2", "R4"};
    EXPECT_NE(std::find(awards.begin(), awards.end(), spilled_[0].index), awards.end()) << spilled_[0].index;
    auto* item = object_cast<RigidBody>(spilled_[0].body);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->get_global_position().x, 200, 4);
    // Y grows downwards, so a negative speed means the reward is thrown up out of the cage.
    EXPECT_LT(item->get_linear_velocity().y, 0);
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(c->get_node("Cage"))->is_visible());
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(c->get_node("Hostage"))->is_visible());
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(c->get_node("Treasure_Box_Area/CollisionShape2D"))->is_disabled());

    // Waits as long as the first reward was allowed to take, so a second one would have time to
    // appear.
    c->interact(player_);
    run_frames(400);
    EXPECT_EQ(spilled_.size(), 1u);
}

TEST_F(CageHostageTest, TheHostageCallsForHelpOnItsTimer) {
    Cage_Hostage* c = cage();
    EXPECT_FALSE(bubble_shown(c));
    // The cage is left alone: its timer alone must show the bubble, and the line must go away
    // again after its own time. Each wait has 10 frames to spare.
    EXPECT_TRUE(run_until([&] { return bubble_shown(c); }, int(Cage_Hostage::HELP_SECONDS * 60) + 10));
    EXPECT_TRUE(run_until([&] { return !bubble_shown(c); }, int(Cage_Hostage::HELP_LINE_SECONDS * 60) + 10));
}

}  // namespace
}  // namespace ff::game::test
