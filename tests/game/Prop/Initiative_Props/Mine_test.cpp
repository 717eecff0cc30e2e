// The laid mine: who sets it off by camp, that any hit or bullet does, that
// it goes off once, and the colour of its light.
#include "engine/render/Light2D.h"
#include "game/Effects/Explosion/Explode_Mine.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Mine.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Character/Chick_Fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace ff::game::test {
namespace {

// The mine and its walkers share this x, so whoever comes stands right on top of it.
constexpr double MINE_X = 400;

class MineTest : public ChickTest {
protected:
    Node* map() { return global().get_current_scene(); }
    Mine* lay(int64_t camp, double x = MINE_X) {
        auto* mine = SceneRegistry::get().instance_as<Mine>("Prop/Initiative_Props/Mine/Mine");
        // The camp is set before the mine enters the tree; the light test reads the colour
        // straight after this call, with no frame run in between.
        mine->Camp = camp;
        mine->set_position({x, FLOOR_Y - 4});
        map()->add_child(mine);
        return mine;
    }
    // Distinct blasts seen over `frames` frames.
    size_t blasts_over(int frames) {
        // Looks after every frame, so a short blast is not missed. seen_ is kept between calls, so
        // the result is the total for the whole test and not just for these frames.
        for (int i = 0; i < frames; ++i) {
            run_frames(1);
            for (Node* child : map()->get_children())
                if (dynamic_cast<Explode_Mine*>(child)) seen_.insert(child->get_instance_id().raw());
        }
        return seen_.size();
    }
    // The player already exists and is only moved, while the others are created on the spot. Any
    // kind other than player or chick gives an enemy.
    Node* walker(const String& kind) {
        if (kind == "player") {
            player_->set_global_position({MINE_X, FLOOR_Y});
            return player_;
        }
        if (kind == "chick") return add_chick("Chick", MINE_X);
        auto* enemy = SceneRegistry::get().instance("Character/Character_Enemy");
        dynamic_cast<Node2D*>(enemy)->set_position({MINE_X, FLOOR_Y});
        room_->add_child(enemy);
        return enemy;
    }
    std::set<uint64_t> seen_;
};

struct Camp_Case {
    int64_t camp;
    const char* walker;
    bool fires;
};

// One room per case: a blast dazes whoever stands near it.
class MineCampTest : public MineTest, public testing::WithParamInterface<Camp_Case> {};

TEST_P(MineCampTest, GoesOffOnlyUnderTheWalkersOfTheOtherSideAndAlwaysWhenHit) {
    const Camp_Case& c = GetParam();
    Mine* mine = lay(c.camp);
    // Taken now, because the pointer is of no use once the mine has freed itself.
    const ObjectId id = mine->get_instance_id();
    run_frames(1);
    // The mine has had a frame to settle before anyone steps on it.
    walker(c.walker);
    EXPECT_EQ(blasts_over(60), c.fires ? 1u : 0u);
    // A mine that went off has freed itself.
    EXPECT_EQ(!object_cast<Mine>(id), c.fires);
    // The mine is gone in the firing cases, so the pointer must not be used below.
    if (c.fires) return;
    // Even a hit of 0 sets it off. The earlier count was 0, so the running total must now be
    // exactly 1.
    mine->damage(0);
    EXPECT_EQ(blasts_over(60), 1u);
}

// All nine pairs of three camps and three walkers. Player and chick fire only the enemy's mine, an
// enemy fires only the ally's, and a neutral mine ignores them all.
INSTANTIATE_TEST_SUITE_P(
    Camps, MineCampTest,
    testing::Values(Camp_Case{GameData::Ally, "player", false}, Camp_Case{GameData::Ally, "chick", false},
                    Camp_Case{GameData::Ally, "enemy", true}, Camp_Case{GameData::Enemy, "player", true},
                    Camp_Case{GameData::Enemy, "chick", true}, Camp_Case{GameData::Enemy, "enemy", false},
                    Camp_Case{GameData::Neutral, "player", false}, Camp_Case{GameData::Neutral, "chick", false},
                    Camp_Case{GameData::Neutral, "enemy", false}),
    // Named by their values: a name printed from the pointer changes between runs and loses the case.
    [](const testing::TestParamInfo<Camp_Case>& case_info) {
        // The number and the walker together are different in all nine cases, as the names within
        // a suite must be.
        return "camp" + std::to_string(case_info.param.camp) + "_" + case_info.param.walker;
    });

TEST_F(MineTest, ABulletSetsAnyMineOffAndASecondTriggerAddsNoBlast) {
    // No walker sets off a neutral mine, so the bullet alone can be the cause.
    Mine* mine = lay(GameData::Neutral, 300);
    run_frames(1);
    auto* bullet = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
    room_->add_child(bullet);
    bullet->set_position({150, FLOOR_Y - 4});
    // From 150 to the mine at 300 is a distance of 150, well within this range.
    bullet->Bullet_Range = 400;
    bullet->shoot(GameData::Enemy);
    // Stops at the first frame in which the mine is dead, while the object still exists for the
    // two calls below.
    ASSERT_TRUE(run_until([mine] { return mine->is_Dead; }, 60));
    mine->damage(3);
    mine->explode();
    // The bullet, the hit and the direct explode call make three triggers, yet one blast is seen
    // over 90 frames.
    EXPECT_EQ(blasts_over(90), 1u);
}

TEST_F(MineTest, AnAllyMinesLightIsGreenAndAnyOtherRed) {
    struct Case { int64_t camp; Color color; };
    const Case cases[] = {{GameData::Ally, Mine::Green}, {GameData::Enemy, Mine::Red}, {GameData::Neutral, Mine::Red},
                          {7, Mine::Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        Mine* mine = lay(c.camp, -600);
        auto* light = dynamic_cast<Light2D*>(mine->get_node_or_null("Light"));
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->get_color(), c.color);
        // Freed before the next case lays its own mine at the same place.
        mine->free();
    }
    EXPECT_EQ(log().count("收到未知阵营"), 1);
}

}  // namespace
}  // namespace ff::game::test
