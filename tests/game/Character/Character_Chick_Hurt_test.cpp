// The squad chick's hits and death: back-stabs, armour, talismans, stale
// flags, knock-back and stiffness, the corpse and the squad skill's slot.
#include "engine/render/AnimatedSprite.h"
#include "engine/render/SpriteFrames.h"
#include "engine/ui/Label.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Emoji_System.h"
#include "tests/game/Character/Chick_Fixture.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {

namespace {
constexpr int NORMAL = 0, ELECTRIC = 1, MELEE = 3;

// Puts an item with 5 points into the equipment manager's lists, and into the helmet list as well
// when it is worn on the head. It leaves is_Armed and has_Talisman alone: the caller sets them,
// which is how the stale rows can raise a flag with no item behind it.
Equipment_Basic* wear(Character_Chick* chick, const char* name, Equipment_Basic::Equipment_Types type, bool on_head) {
    auto* item = chick->Equip_Manager->add_new<Equipment_Basic>(name);
    item->Prop_Name = name;
    item->Equipment_Type = type;
    item->Prop_HP = 5;
    chick->Equip_Manager->Prop_List.push_back(Variant(item));
    if (on_head) chick->Equip_Manager->Helmet_Prop_List.push_back(Variant(item));
    return item;
}
}  // namespace

class ChickHurtTest : public ChickTest {
protected:
    // Facing right, at 5 points of 5.
    Character_Chick* chick_at(double x) {
        Character_Chick* chick = add_chick("Hurt", x, [](Character_Chick* c) { c->Health = 5; });
        run_until([chick] { return chick->on_Floor; }, 60);
        // The aim goes in only once the chick has landed, because it is taken from the position at
        // that moment. The frame after it lets the facing follow, and the back-stab rows depend on
        // that facing.
        chick->Aim = chick->get_global_position() + Vector2(500, 0);
        run_frames(1);
        return chick;
    }
};

// A hit travelling right came from behind a chick that faces right.
TEST_F(ChickHurtTest, HitsByPowerDirectionArmourTalismanAndType) {
    // A back-stab of power 2 takes 3 points, 5 to 2, but on armour it costs the helmet 2 and the
    // health nothing. Melee of power 3 costs armour only 1. With a talisman, power 2 at health 1
    // leaves 1 and takes one talisman point; with only the flag set the same hit goes through, 1 -
    // 2 = -1.
    const struct {
        const char* what;
        int power;
        double dir_x;
        int type;
        bool armour, armed_flag, talisman, talisman_flag;
        int metal, health_before, health_after, armour_after, talisman_after;
        const char* text;
    } rows[] = {
        {"back-stab", 2, 1, NORMAL, false, false, false, false, 0, 5, 2, 5, 5, "K_Backstab"},
        {"back-stab on armour", 2, 1, NORMAL, true, true, false, false, 0, 5, 5, 3, 5, "K_Backstab"},
        {"melee on armour", 3, -1, MELEE, true, true, false, false, 0, 5, 5, 4, 5, ""},
        {"electric on metal", 1, -1, ELECTRIC, false, false, false, false, 1, 5, 4, 5, 5, "K_EMP_Hit"},
        {"talisman saves", 2, -1, NORMAL, false, false, true, true, 0, 1, 1, 5, 4, ""},
        {"stale armour flag", 1, -1, NORMAL, false, true, false, false, 0, 5, 4, 5, 5, ""},
        {"stale talisman flag", 2, -1, NORMAL, false, false, false, true, 0, 1, -1, 5, 5, ""},
    };
    double x = 300;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row gets a fresh chick 100 px further on, the first at 400, so no damage or
        // equipment carries over from the row before.
        Character_Chick* chick = chick_at(x += 100);
        Equipment_Basic* helmet = r.armour ? wear(chick, "Helmet", Equipment_Basic::Armor, true) : nullptr;
        Equipment_Basic* talisman = r.talisman ? wear(chick, "Talisman", Equipment_Basic::Normal, false) : nullptr;
        chick->is_Armed = r.armed_flag;
        chick->has_Talisman = r.talisman_flag;
        chick->Metal_Level = r.metal;
        chick->Current_Health = r.health_before;
        chick->hurt(r.power, {r.dir_x, 0}, r.type, 1);
        EXPECT_EQ(chick->Current_Health, r.health_after);
        EXPECT_EQ(chick->is_Dead, r.health_after <= 0);
        // Rows without a helmet or a talisman still carry a 5 in those columns; it is a filler and
        // is not compared.
        if (helmet) {
            EXPECT_EQ(helmet->Prop_HP, r.armour_after);
        }
        if (talisman) {
            EXPECT_EQ(talisman->Prop_HP, r.talisman_after);
        }
        EXPECT_EQ(fight_text(chick), String(r.text));
    }
}

TEST_F(ChickHurtTest, AHitKnocksBackThrowsTheCorpseAlongAndStiffensUntilTheTwentySecondFrame) {
    Character_Chick* chick = chick_at(300);
    chick->hurt(1, {-1, 0}, NORMAL, 1);
    // The push is the hit's horizontal direction tilted upwards, y being negative upwards.
    // Normalizing first keeps its length at Force_Strength however large the lift is.
    const Vector2 expected = Vector2(-1, -Character_Chick::HIT_LIFT).normalized() * chick->Force_Strength;
    EXPECT_NEAR(chick->Force.x, expected.x, 1e-6);
    EXPECT_NEAR(chick->Force.y, expected.y, 1e-6);
    EXPECT_DOUBLE_EQ(chick->Deadimpulse.x, -200);
    EXPECT_DOUBLE_EQ(chick->Stiff_Time, 12);
    int frames = 0;
    // Stepping one frame at a time pins the exact end: still stiff after 21 frames, free after 22.
    // The bound of 60 keeps a chick that never recovers from hanging the test.
    while (chick->in_Stiff && frames < 60) {
        run_frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 22);
}

TEST_F(ChickHurtTest, DeathReportsTheSlotDropsTheGunAndLeavesACorpse) {
    std::vector<std::pair<int, int>> reported;
    global().signal_chick_dead.connect([&](int player, int slot) { reported.emplace_back(player, slot); });
    Character_Chick* chick = chick_at(300);
    chick->Troop_Num = 2;
    run_frames(2);
    ASSERT_TRUE(chick->Gun.is_null() == false);
    // The id is kept because the chick is freed later on. Looking it up by id tells whether it
    // still lives without touching a dangling pointer.
    const ObjectId id = chick->get_instance_id();
    chick->hurt(5, {-1, 0}, NORMAL, 1);
    // No frame has run since the hit, so the death must be reported inside hurt() itself. The pair
    // is the player's number and then the Troop_Num set above.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(log().contains("小鸡死亡，开启冷却"));
    run_frames(2);
    EXPECT_EQ(tree().get_nodes_in_group("Gun_Pick").size(), 1u);
    EXPECT_EQ(tree().get_nodes_in_group("Ammo").size(), 1u);
    DeadBody* corpse = nullptr;
    for (int i = 0; i < room_->get_child_count(); ++i)
        if (auto* body = dynamic_cast<DeadBody*>(room_->get_child(i))) corpse = body;
    ASSERT_NE(corpse, nullptr);
    const auto* picture = corpse->get_node_as<AnimatedSprite>("AnimatedSprite");
    ASSERT_NE(picture, nullptr);
    const SpriteFrame* frame = picture->get_sprite_frames()->get_frame("default", 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->texture, nullptr);
    // The body outlives its death for a short while: it is still there two frames later and gone
    // after 30 more.
    EXPECT_TRUE(object_from_id(id));
    run_frames(30);
    EXPECT_FALSE(object_from_id(id));
}

TEST_F(ChickHurtTest, AChickOfNoSlotReportsNothing) {
    int reported = 0;
    global().signal_chick_dead.connect([&](int, int) { ++reported; });
    // Troop_Num is left as the fixture made it, so this death belongs to no slot and must neither
    // signal nor start the cooldown.
    chick_at(300)->Dead();
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(log().contains("小鸡死亡，开启冷却"));
}

TEST_F(ChickHurtTest, AHitOnADeadChickIsIgnored) {
    Character_Chick* chick = chick_at(300);
    chick->Dead();
    // Health is read after the death, so the comparison holds whatever Dead() itself does to it.
    const int health = chick->Current_Health;
    chick->hurt(2, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(chick->Current_Health, health);
}

}  // namespace ff::game::test
