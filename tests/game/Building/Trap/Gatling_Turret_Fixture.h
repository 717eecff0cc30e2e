// The weapon room with the real scene "Building/Trap/Gatling_Turret" standing
// on the floor, its gunner seated, and the player in its sight at x 0.
#pragma once

#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Gatling_Turret.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Visual.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Character/Enemy_Fixture.h"

#include <algorithm>

namespace ff::game::test {

class TurretRoomTest : public EnemyRoomTest {
protected:
    static constexpr double BODY_LIFT = 20;
    // Far enough that the player stands in the sight but past the bullets' reach.
    static constexpr double OUT_OF_REACH = 560;

    // A turret whose gun sits `gap` px from the player, on the side it fires to.
    Gatling_Turret* turret(bool face_right = true, bool is_enemy = true, double gap = OUT_OF_REACH) {
        auto* t = SceneRegistry::get().instance_as<Gatling_Turret>("Building/Trap/Gatling_Turret");
        t->Face_Right = face_right;
        t->isEnemy = is_enemy;
        t->set_position({face_right ? -gap : gap, FLOOR_Y - BODY_LIFT});
        room_->add_child(t);
        return t;
    }
    // The turret once its activation timer has run.
    Gatling_Turret* active_turret(bool face_right = true, bool is_enemy = true, double gap = OUT_OF_REACH) {
        Gatling_Turret* t = turret(face_right, is_enemy, gap);
        EXPECT_TRUE(run_until([t] { return t->Activated; }, 90));
        return t;
    }
    static AI_Character* gunner(const Gatling_Turret* t) { return object_cast<AI_Character>(t->Operator); }
    static Visual* sight(const Gatling_Turret* t) { return dynamic_cast<Visual*>(t->get_node_or_null("Visual")); }
    static double gun_degrees(const Gatling_Turret* t) {
        return dynamic_cast<Node2D*>(t->get_node_or_null("Gun"))->get_rotation() * 180 / PI;
    }
    static int in_flight(const Gatling_Turret* t) {
        int n = 0;
        for (const Variant& id : t->Bullet_Pool)
            if (auto* b = object_cast<Bullet>(id.as_object_id())) n += b->is_Activated;
        return n;
    }
    static bool area_open(const Gatling_Turret* t) {
        auto* shape = dynamic_cast<CollisionShape*>(t->get_node_or_null("Interaction_Area/CollisionShape2D"));
        return shape && !shape->is_disabled();
    }
    // Steps until the turret fires next; -1 when it does not within `limit`.
    int steps_to_shot(const Gatling_Turret* t, int limit = 120) {
        const int ammo = t->Current_Ammo;
        for (int i = 1; i <= limit; ++i) {
            run_frames(1);
            if (t->Current_Ammo != ammo) return i;
        }
        return -1;
    }
    // The player sits down through his own offer, as the interact key does.
    void take_seat(Gatling_Turret* t) {
        player_->set_global_position(t->get_global_position() + Vector2{0, BODY_LIFT});
        ASSERT_TRUE(run_until([this] { return player_->Current_interactive_projects == INTERACTIVE_BUILDING; }, 30));
        player_->interact();
        ASSERT_TRUE(run_until([t] { return t->Activated; }, 90));
    }
};

}  // namespace ff::game::test
