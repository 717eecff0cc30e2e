// The smoke grenade's clouds: a wall nearer than 64 px clips its ray's
// cloud, a farther one takes it on its face, free rays lay theirs at their
// markers, whatever the grenade's spin.
#include "game/Effects/Explosion/Smoke_Grenade_Effect01.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Smoke_Grenade.h"
#include "tests/game/Character/Player_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// The grenade hangs here without gravity, so the wall distances in the cases are exact.
constexpr Vector2 AT{300, 200};
constexpr double WALL_WIDTH = 20;

class SmokeTest : public PlayerRoomTest {
protected:
    std::vector<Vector2> clouds() {
        std::vector<Vector2> at;
        for (Node* child : global().get_current_scene()->get_children())
            if (auto* c = dynamic_cast<Smoke_Grenade_Effect01*>(child)) at.push_back(c->get_global_position());
        return at;
    }
};

TEST_F(SmokeTest, AWallNearerThan64PxClipsItsRaysCloudAndAFartherOneTakesIt) {
    struct Case { double wall_face; bool cloud_on_wall; };
    const Case cases[] = {{40, false}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall_face);
        // The block is placed by its centre, so half its width is added to put its near face at
        // the wanted distance: for 40 that is 300 + 40 + 10 = 350, with the face at 340. It is
        // only 20 high, so it stands in the way of the level ray alone.
        auto* wall = add_block("Wall", AT + Vector2(c.wall_face + WALL_WIDTH / 2, 0), {WALL_WIDTH, 20});
        auto* grenade = SceneRegistry::get().instance_as<Smoke_Grenade>("Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade");
        grenade->gravity_scale = 0;
        grenade->set_position(AT);
        room_->add_child(grenade);
        // The spin would turn the rays if they followed the grenade's rotation.
        grenade->set_angular_velocity(7);
        ASSERT_TRUE(run_until([this] { return !clouds().empty(); }, 120));
        const std::vector<Vector2> at = clouds();
        // Seven free rays give seven clouds in both cases, and one more lies neither at a marker
        // nor on the wall, which makes eight. The wall at 100 adds the ninth; the one at 40 adds
        // none.
        ASSERT_EQ(at.size(), c.cloud_on_wall ? 9u : 8u);
        const Vector2 centre = grenade->get_global_position();
        int on_wall = 0, at_markers = 0;
        for (const Vector2 p : at) {
            if (std::abs(p.x - (AT.x + c.wall_face)) < 2 && std::abs(p.y - centre.y) < 2) ++on_wall;
            if (std::abs(p.distance_to(centre) - Smoke_Grenade::RAY_LENGTH) < 2) ++at_markers;
        }
        EXPECT_EQ(on_wall, c.cloud_on_wall ? 1 : 0);
        EXPECT_EQ(at_markers, 7);
        // Free rays keep their world directions: none points into the wall.
        for (const Vector2 p : at) EXPECT_FALSE(p.x > AT.x + c.wall_face + 2 && std::abs(p.y - centre.y) < 2);
        // Works on a copy of the list, since free() takes the child out of its parent while the
        // loop runs.
        const std::vector<Node*> children = global().get_current_scene()->get_children();
        for (Node* child : children)
            if (dynamic_cast<Smoke_Grenade_Effect01*>(child)) child->free();
        grenade->free();
        // Grenade and wall go before the next case, or the old wall at 40 would block the ray
        // meant for the one at 100.
        wall->free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
