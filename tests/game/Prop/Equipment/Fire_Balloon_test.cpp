// The fire balloon: the player's slow flight, the pop by another camp's
// bullet and the balloon's return, for the player and for an AI wearer.
#include "game/Character/Visual.h"
#include "game/Prop/Equipment/Fire_Balloon/Fire_Balloon.h"
#include "tests/game/Prop/Equipment/Flight_Fixture.h"

namespace ff::game::test {
namespace {

// Flies a worn fire balloon through signals, input actions and bullets, and reads the outcome from
// the wearer's speed limit, gravity and velocity. The player wears it from backpack field 1, is
// lifted off the floor and toggles it with signal_interact_pressed. AI wearers get row "L12"
// through their NPC_Equip_Manager and open it with their own signals. For the player the charge
// sits both in the item and in its field, so a recharge is written to the field and then taken
// over with update_HP.
class FireBalloonTest : public FlightTest {
protected:
    Fire_Balloon* wear_balloon() {
        return wear<Fire_Balloon>("Prop/Equipment/Fire_Balloon/Fire_Balloon", "L12", 1, 1);
    }
    // A bullet of `camp` flying at the open balloon from the right.
    void shoot_at(Fire_Balloon* b, int camp) {
        // The shot is aimed at the "Balloon" child, whose position may differ from that of the
        // item's root.
        const Vector2 centre = dynamic_cast<Node2D*>(b->get_node("Balloon"))->get_global_position();
        fire(centre + Vector2(200, 0), {-1, 0}, camp, 400, 15);
        // A fixed wait serves both outcomes: a bullet that must leave the balloon alone gives no
        // event to wait for.
        run_frames(20);
    }
    static Color balloon_modulate(Fire_Balloon* b) { return tint(b); }
};

TEST_F(FireBalloonTest, InteractOpensItOnlyInTheAirAndFoldsItAnywhere) {
    Fire_Balloon* b = wear_balloon();
    player_->signal_interact_pressed.emit();
    run_frames(1);
    EXPECT_FALSE(b->is_Launched);
    lift();
    player_->signal_interact_pressed.emit();
    EXPECT_TRUE(b->is_Launched);
    // Opening swaps the owner's speed limit for the balloon's own and switches gravity off;
    // folding puts both back from the Original_ values.
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, b->Max_Speed);
    EXPECT_DOUBLE_EQ(player_->Gravity, 0);
    player_->signal_interact_pressed.emit();
    EXPECT_FALSE(b->is_Launched);
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, player_->Original_Max_Speed);
    EXPECT_DOUBLE_EQ(player_->Gravity, player_->Original_Gravity);
}

TEST_F(FireBalloonTest, WithNoIntentTheOwnerSinksSlowlyAndLandingFoldsIt) {
    Fire_Balloon* b = wear_balloon();
    lift(FLOOR_Y - 200);
    player_->signal_interact_pressed.emit();
    run_frames(90);
    // y grows downward, so the positive HOVER_SPEED is a sink; the 90 frames give the velocity
    // time to settle on it.
    EXPECT_NEAR(player_->Velocity.y, Fire_Balloon::HOVER_SPEED, 0.5);
    press("ui_up");
    run_frames(90);
    EXPECT_NEAR(player_->Velocity.y, -b->Max_Speed, 1);
    release("ui_up");
    player_->set_global_position({0, FLOOR_Y - 4});
    // Clearing the climb left over from ui_up lets the player drop the last 4 units instead of
    // rising away from the floor.
    player_->Velocity = Vector2();
    ASSERT_TRUE(run_until([this] { return player_->on_Floor; }, 120));
    run_frames(1);
    EXPECT_FALSE(b->is_Launched);
    EXPECT_DOUBLE_EQ(player_->Gravity, player_->Original_Gravity);
}

TEST_F(FireBalloonTest, OnlyAnotherCampsBulletPopsItAndTheFieldsChargeBringsItBack) {
    Fire_Balloon* b = wear_balloon();
    lift();
    player_->signal_interact_pressed.emit();
    ASSERT_TRUE(b->is_Launched);
    // A drifting player would carry the balloon off the bullet's line.
    player_->Velocity = Vector2();
    shoot_at(b, GameData::Ally);
    EXPECT_FALSE(b->is_Dead);
    ASSERT_TRUE(b->is_Launched);
    shoot_at(b, GameData::Enemy);
    EXPECT_TRUE(b->is_Dead);
    EXPECT_FALSE(b->is_Launched);
    EXPECT_EQ(field(1)->Prop_HP, 0);
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, player_->Original_Max_Speed);
    EXPECT_DOUBLE_EQ(player_->Gravity, player_->Original_Gravity);
    EXPECT_EQ(balloon_modulate(b), Color(0.5, 0.5, 0.5, 1));
    // With no charge left the interact signal must not open it again.
    player_->signal_interact_pressed.emit();
    EXPECT_FALSE(b->is_Launched);
    // The charge goes to the field alone; update_HP then has to revive the item from it, folded
    // and white again.
    field(1)->Prop_HP = 1;
    b->update_HP();
    EXPECT_FALSE(b->is_Dead);
    EXPECT_EQ(balloon_modulate(b), Color(1, 1, 1, 1));
    EXPECT_TRUE(dynamic_cast<CanvasItem*>(b->get_node("Balloon_Off"))->is_visible());
}

TEST_F(FireBalloonTest, AnAisPoppedBalloonComesBackAfterItsRechargeTime) {
    Character_Chick* c = chick("Chick", 300);
    auto* b = static_cast<Fire_Balloon*>(fit(c, {"L12"})[0]);
    c->set_global_position({300, AIR_Y});
    c->signal_try_to_jump.emit();
    ASSERT_TRUE(b->is_Launched);
    b->hit();
    EXPECT_TRUE(b->is_Dead);
    EXPECT_EQ(b->Prop_HP, 0);
    // 475 frames fall just short of eight seconds at 60 a second, and the next 10 carry the count
    // to 485, past 480.
    run_frames(8 * 60 - 5);
    EXPECT_TRUE(b->is_Dead);
    run_frames(10);
    EXPECT_FALSE(b->is_Dead);
    EXPECT_EQ(b->Prop_HP, 1);
}

// `from_point`: the target's height against the point NPC_Fly_Dis_y under
// the balloon (negative above it); the enemy's vertical speed after 30 steps.
TEST_F(FireBalloonTest, AnEnemysBalloonOpensAtItsAlertAndFliesTowardItsTargetsHeight) {
    struct Case {
        const char* name;
        bool attacking;
        double from_point;
        bool launched;
        double min_vy, max_vy;
    };
    const Case cases[] = {
        {"Enemy", true, -100, true, -120, -90},  // climbs toward it
        {"Enemy", true, 100, true, 90, 120},     // flies down to it
        {"Enemy", false, -100, true, 0, 20},     // idles in a slow sink
        {"Ninja_Cat", true, 100, false, 0, 2000},  // a melee enemy drops instead
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " " << k.attacking << " " << k.from_point);
        Character_Enemy* e = nullptr;
        auto* b = airborne_enemy_with<Fire_Balloon>(k.name, "L12", &e);
        // Wrapping the literal in String compares the text; two bare char pointers would compare
        // addresses.
        if (k.name == String("Ninja_Cat"))
            e->signal_try_to_jump.emit();
        else
            e->signal_alert.emit();
        // The melee enemy must open its balloon too, so the false in its row means that it folded
        // during the 30 steps.
        ASSERT_TRUE(b->is_Launched);
        e->in_Attacking = k.attacking;
        for (int i = 0; i < 30; ++i) {
            // The target is set anew before each step because the balloon moves. With from_point
            // 100 it stays NPC_Fly_Dis_y + 100 below, and the enemy should sink at 90 to 120.
            e->Visual->Target_Pos = b->get_global_position() + Vector2(0, b->NPC_Fly_Dis_y + k.from_point);
            run_frames(1);
        }
        EXPECT_EQ(b->is_Launched, k.launched);
        EXPECT_GE(e->Velocity.y, k.min_vy);
        EXPECT_LE(e->Velocity.y, k.max_vy);
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(FireBalloonTest, TakingItOffGivesTheOwnerItsFallBack) {
    Fire_Balloon* b = wear_balloon();
    lift();
    player_->signal_interact_pressed.emit();
    ASSERT_DOUBLE_EQ(player_->Gravity, 0);
    // Removal happens in mid-flight, while gravity is 0; an owner not reset here would be left
    // hanging in the air.
    b->remove();
    run_frames(1);
    EXPECT_DOUBLE_EQ(player_->Gravity, player_->Original_Gravity);
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, player_->Original_Max_Speed);
}

}  // namespace
}  // namespace ff::game::test
