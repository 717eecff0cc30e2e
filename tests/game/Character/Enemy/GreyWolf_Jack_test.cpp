// The boss on its real scene: its hurt rules, its waking, the radio call,
// the flag, the stage change with its battle cry, the defeat and its talk.
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"

#include <algorithm>

#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/ui/Label.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Enemy/GreyWolf_Jack/Battle_Cry_Effect.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Initiative_Props/Legion_Flag/Buff_Inspired.h"
#include "game/Prop/Initiative_Props/Legion_Flag_Pick.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "tests/game/Character/Enemy/GreyWolf_Jack_Fixture.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

using Actions = GreyWolf_Jack::Actions;

// Helpers that read the boss through its children and weapon slots. The base class restores
// First_Mission_Has_been_completed in TearDown, so a case here may set it freely.
class JackTest : public BossTest {
protected:
    static String fight_information(GreyWolf_Jack* j) { return fight_text(j); }
    // Looks at direct children alone, so a buff nested deeper in the body would not be found.
    static bool has_buff(Node* body) {
        for (Node* c : body->get_children())
            if (dynamic_cast<Buff_Inspired*>(c)) return true;
        return false;
    }
    static WeaponSystem* guns_of(Character_basics* c) { return object_cast<WeaponSystem>(c->Gun); }
    // Slots count from 1 up to and including SLOT_COUNT. Empty ones are skipped, so a position in
    // the result is not a slot number.
    static std::vector<String> gun_indexes(Character_basics* c) {
        std::vector<String> out;
        for (int slot = 1; slot <= WeaponSystem::SLOT_COUNT; ++slot)
            if (Gun_basic* gun = guns_of(c)->slot_gun(slot)) out.push_back(gun->Weapon_Index);
        return out;
    }
    // The call's bar fills in two seconds; a few frames more for the drops.
    static constexpr int CALL_FRAMES = 140;
};

// One blow and what it must cost. The two losses are positive differences, before minus after, and
// an empty information string means that no fight text is expected.
struct Hit {
    const char* name;
    int metal;
    bool armoured;
    int power;
    // The side the blow travels, against the boss's facing (+1 from behind).
    int from_behind;
    int type;
    int health_lost;
    int armour_lost;
    const char* information;
};

// A fresh boss takes each blow, so damage, metal and armour from one row cannot reach the next.
TEST_F(JackTest, HitsFollowTheBossRules) {
    // The two electric rows differ in metal alone: a power of 2 costs nothing at level 0 and 2
    // health at level 1. Armour takes 1 from the melee blow of 5 and lets none through, while a
    // back-stab of 1 costs 2.
    const Hit hits[] = {
        {"electric without metal", 0, false, 2, -1, 1, 0, 0, ""},
        {"electric on metal", 1, false, 2, -1, 1, 2, 0, "电击伤害"},
        {"melee 5 on armour", 0, true, 5, -1, 3, 0, 1, ""},
        {"back-stab of 1 unarmoured", 0, false, 1, 1, 0, 2, 0, "K_Backstab"},
        {"ice", 0, false, 3, -1, 2, 3, 0, ""},
    };
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.name);
        GreyWolf_Jack* j = jack();
        ASSERT_NE(j, nullptr);
        j->Metal_Level = h.metal;
        Equipment_Basic* armour = nullptr;
        if (h.armoured) {
            ASSERT_TRUE(j->Equip_Manager->equip_prop("W10"));
            // The first entry is taken for the armour just equipped, which holds as long as the
            // boss enters with an empty list.
            armour = dynamic_cast<Equipment_Basic*>(j->Equip_Manager->Prop_List[0].as_object());
            ASSERT_NE(armour, nullptr);
        }
        // Read after the armour is on, so the differences below measure the blow and nothing else.
        const int health = j->Current_Health, armour_hp = armour ? armour->Prop_HP : 0;
        std::vector<int> reported;
        j->signal_update_boss_HP.connect([&](int hp) { reported.push_back(hp); });
        // The sign turns the row's side into a world direction. With Direction 1, from_behind 1
        // gives x = 1, a blow travelling the way the boss faces and so landing on its back;
        // from_behind -1 gives x = -1, a blow into its face.
        j->hurt(h.power, {double(h.from_behind * (j->Direction > 0 ? 1 : -1)), 0}, h.type, 1);
        EXPECT_EQ(health - j->Current_Health, h.health_lost);
        if (armour) {
            EXPECT_EQ(armour_hp - armour->Prop_HP, h.armour_lost);
        }
        EXPECT_EQ(fight_information(j), String(h.information));
        // A blow that costs no health must stay silent, even when the armour loses a point.
        EXPECT_EQ(reported.size(), h.health_lost ? 1u : 0u);
        if (!reported.empty()) {
            // The signal carries the health that is left, not the amount lost.
            EXPECT_EQ(reported.back(), j->Current_Health);
        }
        EXPECT_FALSE(j->in_Stiff);
        // The free is deferred, so a frame has to pass before the next row puts its boss on the
        // same spot.
        j->queue_free();
        run_frames(1);
    }
}

TEST_F(JackTest, ATrampleDazesItBrieflyAndHealingStopsAtFullHealth) {
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Starts at 0, so a signal that never comes fails the check as well.
    double dazed = 0;
    j->signal_get_dizzy.connect([&](double t) { dazed = t; });
    j->trampled(player_);
    EXPECT_DOUBLE_EQ(dazed, 0.6);
    std::vector<int> reported;
    j->signal_update_boss_HP.connect([&](int hp) { reported.push_back(hp); });
    // Two points short and healed by five, the boss must stop at Health and not at Health + 3.
    j->Current_Health = j->Health - 2;
    j->restore_health(5);
    EXPECT_EQ(j->Current_Health, j->Health);
    j->restore_health(1);
    // Two reports of the same value: the second heal changes nothing at full health but is still
    // announced.
    EXPECT_EQ(reported, (std::vector<int>{j->Health, j->Health}));
}

TEST_F(JackTest, ADisabledBossIgnoresWakingAndAWokenOneNeverSleepsOrJoinsTheAwakeList) {
    // Both flags are set before the boss enters the room. As it is asleep, jack() returns after
    // one frame and does not wait for the floor.
    GreyWolf_Jack* j = jack([](GreyWolf_Jack* b) {
        b->Always_Activated = false;
        b->is_Disabled = true;
    });
    ASSERT_NE(j, nullptr);
    j->activate();
    EXPECT_FALSE(j->is_Activated);
    // The same call now succeeds, which shows that the disabled flag alone held it back.
    j->is_Disabled = false;
    j->activate();
    EXPECT_TRUE(j->is_Activated);
    EXPECT_TRUE(j->Boss_Has_Activated);
    // Sleep is tried both ways: by a direct call, and by leaving the boss alone with the player
    // out of reach.
    j->deactivate();
    run_frames(2 * ONE_CHECK);  // the player is far away
    EXPECT_TRUE(j->is_Activated);
    for (ObjectId id : global().Enemy_Activated_List) EXPECT_NE(id, j->get_instance_id());
}

TEST_F(JackTest, ACompletedCallInAMissionMapDropsFourHyenasOrWolvesOverThePlayer) {
    // Without this flag a finished call drops nobody, as the next test shows.
    global().is_In_Mission_Map = true;
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Its menu: the hyena's and the wolf's catalogue rows, each its own row.
    ASSERT_EQ(j->Enemy_List.size(), 2u);
    const std::pair<const char*, int> menu[] = {{"Character/Enemy/Enemy_Hyena/Enemy_Hyena", 4},
                                                {"Character/Enemy/Enemy_Wolf", 5}};
    for (size_t i = 0; i < 2; ++i) {
        const Dictionary row = j->Enemy_List[i].as_dictionary();
        EXPECT_EQ(row.get("Enemy_Path", "").as_string(), menu[i].first);
        EXPECT_EQ(row.get("Equipment_Point", 0).as_int(), menu[i].second);
    }
    j->call_paratrooper_support();
    EXPECT_TRUE(j->is_Calling_Paratrooper);
    // For the length of the call its sight is off and its guns are silent. Both must come back at
    // the end, or the boss would stay blind and harmless.
    EXPECT_TRUE(j->Visual->is_Disabled);
    EXPECT_TRUE(guns_of(j)->Ceasefire);
    EXPECT_EQ(j->Current_Action, Actions::Normal);
    run_frames(CALL_FRAMES);
    EXPECT_FALSE(j->is_Calling_Paratrooper);
    EXPECT_FALSE(j->Visual->is_Disabled);
    EXPECT_FALSE(guns_of(j)->Ceasefire);
    std::vector<Character_Enemy*> drops;
    // The boss is itself a Character_Enemy in this room, so it has to be left out of the drops.
    for (Node* c : room_->get_children())
        if (auto* e = dynamic_cast<Character_Enemy*>(c); e && e != j) drops.push_back(e);
    ASSERT_EQ(drops.size(), 4u);
    // Either kind may fall in any place, so the test accepts any mix of the two.
    for (Character_Enemy* e : drops) EXPECT_TRUE(e->Name == "Enemy_Hyena" || e->Name == "Enemy_Wolf") << e->Name;
    // The player stands left of the arena: the first falls at its left edge.
    EXPECT_EQ(drops[0]->get_global_position().x, GreyWolf_Jack::DROP_MIN_X);
}

TEST_F(JackTest, AnInterruptedCallOrOneOutsideAMissionMapDropsNone) {
    // One cause at a time: the interrupted call runs inside a mission map, so the interruption
    // alone stops the drops, and the other runs its full length with the map flag off.
    for (bool interrupted : {true, false}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "outside a mission map");
        global().is_In_Mission_Map = interrupted;
        GreyWolf_Jack* j = jack();
        ASSERT_NE(j, nullptr);
        j->call_paratrooper_support();
        if (interrupted) {
            int told = 0;
            j->signal_interrupt_calling.connect([&] { ++told; });
            j->interrupt_calling();
            // The second interruption finds no call under way and must not signal again.
            j->interrupt_calling();
            EXPECT_EQ(told, 1);
            EXPECT_FALSE(j->Visual->is_Disabled);
            EXPECT_FALSE(guns_of(j)->Ceasefire);
        }
        // Waits out the whole bar even after an interruption, so a drop that still came late would
        // be caught.
        run_frames(CALL_FRAMES);
        EXPECT_FALSE(j->is_Calling_Paratrooper);
        EXPECT_EQ(enemies_in_room(j), 0);
        j->queue_free();
        run_frames(1);
    }
}

// The enemy count is single: with all eight of two calls dead, the third call comes.
TEST_F(JackTest, AfterTwoCallsWithAllEightKilledTheThirdCallComes) {
    global().is_In_Mission_Map = true;
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Taken with the boss already in the room, so the difference counts the dropped enemies alone.
    const int before = global().CurrentMap_Enemy_Amount;
    for (int call = 0; call < 2; ++call) {
        j->call_paratrooper_support();
        run_frames(CALL_FRAMES);
    }
    EXPECT_EQ(global().CurrentMap_Enemy_Amount - before, 8);
    // A copy: each death adds its remains to the room while we walk it.
    const std::vector<Node*> in_room = room_->get_children();
    for (Node* c : in_room)
        if (auto* e = dynamic_cast<Character_Enemy*>(c); e && e != j) e->Dead();
    // Gives the dead time to leave the room and the count. Any still there would spoil the final
    // check for exactly four.
    run_frames(60);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, before);
    // The check above compares with the start; this one bounds the whole count, whatever it began
    // at.
    EXPECT_LT(global().CurrentMap_Enemy_Amount, 8);
    j->call_paratrooper_support();
    run_frames(CALL_FRAMES);
    EXPECT_EQ(enemies_in_room(j), 4);
}

TEST_F(JackTest, TheFlagInspiresItsCampAndEndsInNormal) {
    // The comrade stands 40 px to one side of the boss and the player 40 px to the other, so
    // distance cannot explain who gets the buff.
    Character_Enemy* comrade = rat(RAT_X + 40, Enemy_Entry::At_Once);
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Has to follow jack(), which sends the player away.
    player_->set_global_position({RAT_X - 40, FLOOR_Y});
    j->inspire();
    EXPECT_EQ(j->Current_Action, Actions::Inspiring);
    EXPECT_TRUE(j->Visual->is_Disabled);
    run_frames(2 * 60);
    EXPECT_TRUE(has_buff(j));
    EXPECT_TRUE(has_buff(comrade));
    EXPECT_FALSE(has_buff(player_));
    ASSERT_TRUE(run_until([j] { return j->Current_Action == Actions::Normal; }, 4 * 60));
    EXPECT_FALSE(j->is_inspiring);
    EXPECT_FALSE(j->Visual->is_Disabled);
    // Never used up: it plants again, and an interruption also ends in Normal.
    j->inspire();
    EXPECT_TRUE(j->is_inspiring);
    j->interrupt_inspire();
    EXPECT_EQ(j->Current_Action, Actions::Normal);
    EXPECT_FALSE(guns_of(j)->Ceasefire);
}

TEST_F(JackTest, StageTwoGivesW2InTheFirstFightElseAGunAndRetunesTheBoss) {
    for (bool first_fight : {true, false}) {
        SCOPED_TRACE(first_fight ? "first fight" : "later fight");
        GameData::get()->First_Mission_Has_been_completed = !first_fight;
        // The same seed on each pass makes the random gun draws repeat from run to run.
        Rng::global().seed(7);
        GreyWolf_Jack* j = jack();
        ASSERT_NE(j, nullptr);
        int told = 0;
        j->signal_enter_stage_two.connect([&] { ++told; });
        // Outside the change it does nothing, as a stray relay would.
        j->enter_stage_two();
        EXPECT_FALSE(j->in_Stage_Two);
        // The change takes two calls in this order: the begin sets the action, and
        // enter_stage_two() does its work only while that action is set.
        j->enter_stage_two_begin();
        EXPECT_EQ(j->Current_Action, Actions::Change_Stage);
        // In the change neither skill starts.
        j->inspire();
        j->call_paratrooper_support();
        EXPECT_FALSE(j->is_inspiring || j->is_Calling_Paratrooper);
        j->enter_stage_two();
        EXPECT_TRUE(j->is_Changing_Stage);
        // The second stage is not complete when the call returns; a few frames carry it through to
        // the signal and back to Normal.
        run_frames(3);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(j->in_Stage_Two);
        EXPECT_EQ(j->Current_Action, Actions::Normal);
        const std::vector<String> held = gun_indexes(j);
        if (first_fight) EXPECT_NE(std::find(held.begin(), held.end(), "W2"), held.end());
        else EXPECT_EQ(std::find(held.begin(), held.end(), "W14"), held.end());
        // Later fights draw among the gun rows only: never the dagger.
        for (int draw = 0; draw < 20 && !first_fight; ++draw) {
            // Drawn straight from the function, since the one gun the boss receives would show a
            // single draw. The loop condition skips this in the first fight.
            const String gun = GreyWolf_Jack::stage_two_gun();
            EXPECT_TRUE(gun == "W0" || gun == "W1") << gun;
        }
        ASSERT_NE(j->Partol_AI, nullptr);
        EXPECT_DOUBLE_EQ(j->Partol_AI->Rest_Time, 0.1);
        EXPECT_FALSE(j->Partol_AI->Random_Rest_Time);
        EXPECT_DOUBLE_EQ(j->Partol_AI->Patrol_Time, 1.5);
        EXPECT_DOUBLE_EQ(j->Shoot_Cooldown, 0.8);
        // The weapon system's clamp overrules the 100 once the gun is in.
        EXPECT_EQ(j->Max_Keep_Distance, j->Min_Keep_Distance + 20);
        j->queue_free();
        run_frames(1);
    }
}

TEST_F(JackTest, TheBattleCryEndsTheBulletsInsideAndKnocksTheBodiesDown) {
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Placed after jack(), which moves the player away, and followed by two frames so that physics
    // knows the new position before the cry.
    player_->set_global_position({RAT_X - 60, FLOOR_Y});
    run_frames(2);
    const int health = player_->Current_Health;
    auto* bullet = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
    ASSERT_NE(bullet, nullptr);
    bullet->set_position({RAT_X, FLOOR_Y - 40});
    room_->add_child(bullet);
    // No gun fired this bullet, so the test switches it on itself.
    bullet->is_Activated = true;
    auto* cry = j->get_node_as<Battle_Cry_Effect>("Battle_Cry_Effect");
    j->battle_cry();
    run_frames(3);
    // As the overlap pass reports a bullet inside.
    cry->get_node_as<Area>("Area2D")->signal_area_entered.emit(bullet);
    ASSERT_EQ(cry->Bullet_List.size(), 1u);
    // The id outlives the bullet. The cry may free it during the frames below, and the plain
    // pointer would then dangle.
    const ObjectId shot = bullet->get_instance_id();
    run_frames(40);
    EXPECT_EQ(health - player_->Current_Health, 3);
    EXPECT_TRUE(player_->in_Dizzy);
    auto* left = object_cast<Bullet>(shot);
    // Either outcome counts as ended: the bullet is gone, or it is still in memory but hidden.
    EXPECT_TRUE(!left || !left->is_visible());
}

TEST_F(JackTest, DefeatCountsOnceFrightensTheWatchersAndTheTalkLeavesTheFlag) {
    Character_Enemy* watcher = rat(RAT_X + 200, Enemy_Entry::At_Once);
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // The watcher is entered in the list by hand, as an instance id, so the fright does not depend
    // on what the boss has seen.
    j->Feal_Effect_Array.push_back(Variant(watcher->get_instance_id()));
    GameData* data = GameData::get();
    data->First_Mission_Has_been_completed = false;
    const int kills = data->Kill_Num, cards = data->Beast_Card_Num;
    // Kept because the boss is freed before the last checks, which can then ask for it by id
    // without touching the pointer.
    const ObjectId id = j->get_instance_id();
    j->Current_Health = 1;
    j->hurt(1, {-1, 0}, 0, 0);
    // The hit above already takes the last point of health. This second death must add neither a
    // kill nor cards.
    j->Dead();
    run_frames(2);
    EXPECT_EQ(data->Kill_Num - kills, 1);
    EXPECT_EQ(data->Beast_Card_Num - cards, j->Enemy_Level);
    EXPECT_GE(watcher->Current_Fear_Level, 100);
    EXPECT_EQ(j->Current_Action, Actions::Dead);
    EXPECT_EQ(j->Current_Dialogue_Theme, "WolfJack_Dead");
    // The beaten boss stays in sight, because the talk that follows is held with it.
    EXPECT_TRUE(j->is_visible());
    EXPECT_EQ(player_->state, Character_Player_Basic::CONVERSATION);
    EXPECT_EQ(player_->Conversation_Body, id);
    int corpses_or_loot = 0;
    for (Node* c : room_->get_children())
        if (c->get_name().find("DeadBody") != String::npos || dynamic_cast<Props_Pick*>(c)) ++corpses_or_loot;
    EXPECT_EQ(corpses_or_loot, 0);
    // Noted before the talk ends, since the boss may be gone by the time the flag is found.
    const Vector2 at = j->get_global_position();
    // Ends the talk by its signal, without stepping through the lines.
    player_->Dialogue_System->signal_end_conversation.emit();
    Legion_Flag_Pick* flag = nullptr;
    // Polled while the frames run; it also leaves the pick it found in flag for the checks below.
    auto find_flag = [&] {
        for (Node* c : room_->get_children())
            if (auto* f = dynamic_cast<Legion_Flag_Pick*>(c)) flag = f;
        return flag != nullptr;
    };
    ASSERT_TRUE(run_until(find_flag, 3 * 60));
    // Where it vanished, 64 px up, pushed upward.
    EXPECT_NEAR(flag->get_global_position().x, at.x, 1);
    // Height gets a wider tolerance than x, because the flag is already moving when it is found.
    EXPECT_NEAR(flag->get_global_position().y, at.y - GreyWolf_Jack::FLAG_LIFT, 8);
    run_frames(2);
    EXPECT_FALSE(object_from_id(id));
    EXPECT_TRUE(data->First_Mission_Has_been_completed);
}

TEST_F(JackTest, ABeatenBossTalksOneOfTheFourRandomParagraphs) {
    for (bool beaten : {false, true}) {
        // Set before the boss enters, as the theme is expected to be chosen by the time jack()
        // returns.
        GameData::get()->First_Mission_Has_been_completed = beaten;
        GreyWolf_Jack* j = jack();
        ASSERT_NE(j, nullptr);
        const String theme = beaten ? "WolfJack_Before_Battle_Random" : "WolfJack_Before_Battle";
        EXPECT_EQ(j->Current_Dialogue_Theme, theme);
        EXPECT_EQ(j->Dialogue_Map.get(Variant(theme)).as_array().size(), beaten ? 4u : 1u);
        j->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test

namespace ff::game::test {
namespace {

// The player's dialogue system reads the boss by name and speaks through its bubble.
TEST_F(JackTest, TheConversationShowsTheBossLinesInItsBubbleAndEndsWithAfterConversation) {
    // With the mission not completed the boss uses its single fixed paragraph, so the number of
    // lines does not depend on a random draw.
    GameData::get()->First_Mission_Has_been_completed = false;
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    int after = 0;
    j->signal_after_conversation.connect([&] { ++after; });
    player_->Dialogue_System->enter_dialogue(j);
    // The box belongs to the boss, although the player's dialogue system drives the talk.
    auto* box = j->get_node_as<CanvasItem>("Enemy_Dialogue_System/Dialog_Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_visible());
    // A line stays up past the bark's time.
    run_frames(3 * 60);
    EXPECT_TRUE(box->is_visible());
    // Six lines, then the talk ends.
    for (int line = 0; line < 10 && !after; ++line) player_->Dialogue_System->next();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(box->is_visible());
}

}  // namespace
}  // namespace ff::game::test

namespace ff::game::test {
namespace {

// Its tree at half health: it lies, rises roaring, and the roar's track cries.
TEST_F(JackTest, HalfHealthBringsTheFallTheRoarWithItsCryAndTheSecondStage) {
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    // Serves as the sign of the cry: the timer stands still until the cry sets it going.
    auto* effect_timer = j->get_node_as<Timer>("Battle_Cry_Effect/Effect_Timer");
    // Health is lowered directly and no stage method is called, so the boss's own tree has to
    // notice it and run the whole change.
    j->Current_Health = j->Health / 2;
    ASSERT_TRUE(run_until([j] { return j->Current_Action == Actions::Change_Stage; }, 10));
    EXPECT_FALSE(j->HandSprite->is_visible());
    run_frames(60);
    // A second in, the action is already Change_Stage but is_Changing_Stage is still false: the
    // flag rises later, with the roar, so the two must not be taken for the same thing.
    EXPECT_FALSE(j->is_Changing_Stage);
    EXPECT_TRUE(effect_timer->is_stopped());
    ASSERT_TRUE(run_until([&] { return !effect_timer->is_stopped(); }, 3 * 60));
    EXPECT_TRUE(j->is_Changing_Stage);
    ASSERT_TRUE(run_until([j] { return j->in_Stage_Two; }, 3 * 60));
    EXPECT_EQ(j->Current_Action, Actions::Normal);
    // The hand, hidden since the fall, must be back, or the boss would fight on without showing
    // it.
    EXPECT_TRUE(j->HandSprite->is_visible());
}

}  // namespace
}  // namespace ff::game::test
