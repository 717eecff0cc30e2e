// The grenades in flight: the real launcher's throw follows its preview and
// blows up once at its fuse; the EMP blast comes a frame after the fuse;
// impact grenades burst at a touch and take the enemy layer only from an
// enemy's hand.
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Explosion/Explode02.h"
#include "game/Effects/Explosion/Explode_EMP.h"
#include "game/Effects/Explosion/Explode_Grenade.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/EMP_Grenade.h"
#include "game/Prop/Initiative_Props/Grenade.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Initiative_Props/Molotov.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace ff::game::test {
namespace {

class GrenadeTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
    }
    Node* map() { return global().get_current_scene(); }
    template <class T>
    std::vector<T*> in_map() {
        std::vector<T*> found;
        // Looks at the direct children of the map only; an object nested deeper is not found.
        for (Node* child : map()->get_children())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    template <class T>
    T* add_body(const String& path, Vector2 at) {
        auto* body = SceneRegistry::get().instance_as<T>(path);
        // Placed before it enters the tree, so it never spends a moment at the origin.
        body->set_position(at);
        map()->add_child(body);
        return body;
    }
    Prop_Use_System* holding_grenade() {
        backpack()->field(1)->set_prop("W7", "Grenade", 4);
        Prop_Use_System* h = hand(player_);
        h->equip_prop(1, "Prop/Initiative_Props/Grenade/Grenade_Weapon");
        return h;
    }
};

TEST_F(GrenadeTest, AThrownGrenadeFollowsThePreviewAndExplodesOnceAtItsFuse) {
    Prop_Use_System* h = holding_grenade();
    auto* launcher = object_cast<Grenade_Launcher>(h->Current_Prop_Effect);
    ASSERT_NE(launcher, nullptr);
    player_->Mouse_Aim = false;
    player_->Controller_Aim = Vector2(1, -1).normalized();
    h->use_prop();
    run_frames(2);
    // The start point and the preview are taken while still aiming, since the release ends the aim
    // they describe.
    const Vector2 from = launcher->launch_point();
    const std::vector<Vector2> preview = Grenade_Launcher::preview_points(launcher->Throw_Velocity);
    h->cancel_use();
    run_frames(1);
    std::vector<Grenade*> thrown = in_map<Grenade>();
    ASSERT_EQ(thrown.size(), 1u);
    // The grenade frees itself when it blows up, so it is followed by id from here on.
    const ObjectId id = thrown[0]->get_instance_id();
    // Starts at 1 because the frame run after the release already stands for preview[0]. Every
    // further frame moves the grenade on by one preview point, with 2 units of tolerance.
    for (size_t i = 1; i < preview.size(); ++i) {
        run_frames(1);
        auto* g = object_cast<Grenade>(id);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->get_global_position().distance_to(from + preview[i]), 0, 2) << i;
    }
    // A blast stays in the map for more than one frame and would be counted again each time; a set
    // of instance ids holds it once.
    std::set<uint64_t> blasts;
    // One frame after the release plus one for each later preview point: with 35 points that is 1
    // + 34 = 35 frames already flown. Counting on from there, the blast must come between frames
    // 117 and 123.
    int frames = int(preview.size());
    while (frames < 200) {
        run_frames(1);
        ++frames;
        for (Explode_Grenade* e : in_map<Explode_Grenade>()) blasts.insert(e->get_instance_id().raw());
        // Both are required: the grenade gone and a blast seen. Otherwise the limit of 200 frames
        // ends the loop.
        if (!object_cast<Node>(id) && !blasts.empty()) break;
    }
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(frames, 120, 3);
    // Another 60 frames give a second blast the chance to show itself; its new id would raise the
    // count to 2.
    run_frames(60);
    for (Explode_Grenade* e : in_map<Explode_Grenade>()) blasts.insert(e->get_instance_id().raw());
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(GrenadeTest, TheEmpBlastAppearsOneFrameAfterTheFuse) {
    auto* g = add_body<EMP_Grenade>("Prop/Initiative_Props/EMP_Grenade/EMP_Grenade", {300, FLOOR_Y - 7});
    int frame = 0, fused = -1, blast = -1;
    auto* fuse = dynamic_cast<Timer*>(g->get_node_or_null("Countdown"));
    ASSERT_NE(fuse, nullptr);
    // The handler runs inside run_frames and stores the loop's current index, and the blast is
    // looked for after that same frame. A blast in the fuse's own frame would give a difference of
    // 0, and one frame later gives 1.
    fuse->signal_timeout.connect([&] { fused = frame; });
    for (frame = 0; frame < 200 && blast < 0; ++frame) {
        run_frames(1);
        if (!in_map<Explode_EMP>().empty()) blast = frame;
    }
    // Guards the subtraction: if the fuse never fired, fused would still be -1.
    ASSERT_GE(fused, 0);
    EXPECT_EQ(blast - fused, 1);
}

TEST_F(GrenadeTest, ImpactGrenadesTakeTheEnemyLayerOnlyFromAnEnemy) {
    struct Case { const char* path; int64_t camp; bool enemy_bit; };
    // Each of the three grenades is tried with the enemy camp and with another one. Camp 9 is not
    // a known camp, so it must leave the bit off and also be logged.
    const Case cases[] = {
        {"Prop/Initiative_Props/Molotov/Molotov", GameData::Enemy, true},
        {"Prop/Initiative_Props/Ice_Grenade/Ice_Grenade", GameData::Enemy, true},
        {"Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade", GameData::Enemy, true},
        {"Prop/Initiative_Props/Molotov/Molotov", GameData::Ally, false},
        {"Prop/Initiative_Props/Ice_Grenade/Ice_Grenade", GameData::Neutral, false},
        {"Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade", GameData::Bat, false},
        {"Prop/Initiative_Props/Molotov/Molotov", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.camp);
        Node* body = SceneRegistry::get().instance(c.path);
        // The ice and excreta grenades must pass this cast as well, so all three share Molotov's
        // mask handling.
        auto* bottle = dynamic_cast<Molotov*>(body);
        ASSERT_NE(bottle, nullptr);
        // The bit is off until a camp is given, so a true result below can only come from
        // set_camp.
        EXPECT_FALSE(bottle->get_collision_mask_bit(Molotov::ENEMY_BIT));
        bottle->call("set_camp", Array{c.camp});
        EXPECT_EQ(bottle->get_collision_mask_bit(Molotov::ENEMY_BIT), c.enemy_bit);
        // The body was never added to the map, so nothing else would free it.
        body->free();
    }
    // Only the case with camp 9 may log this; the known camps pass silently.
    EXPECT_EQ(log().count("收到未知阵营"), 1);
}

TEST_F(GrenadeTest, AMolotovBurstsOnceAtItsFirstTouch) {
    // Only the id is kept, as the bottle frees itself when it bursts.
    const ObjectId id = add_body<Molotov>("Prop/Initiative_Props/Molotov/Molotov", {300, FLOOR_Y - 60})->get_instance_id();
    ASSERT_TRUE(run_until([this] { return !in_map<Explode02>().empty(); }, 60));
    EXPECT_EQ(in_map<Explode02>().size(), 1u);
    EXPECT_EQ(object_cast<Node>(id), nullptr);
    run_frames(5);
    // At most one, not exactly one: the blast may already have ended within these five frames, but
    // a second must not have joined it.
    EXPECT_LE(in_map<Explode02>().size(), 1u);
}

}  // namespace
}  // namespace ff::game::test
