// The player's death, reset and revival, its corpse's slow motion, bullet
// time, upgrades and skins, through the real player scene in the motor's room.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Buff_Manager.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/DizarorUzez_DeadBody.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "game/Prop/Drug/Buff_Basic.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Player_Health_Fixture.h"

#include <cmath>

namespace ff::game::test {

// A squad member: it leaves when its commander says so.
class Test_Chick : public Node {
    FF_CLASS(Test_Chick, Node)
public:
    static void bind(ClassInfo&) {}
    bool isFollow = true;
    void follow(Character_Player_Basic* player) {
        // The signal is tied to this node as receiver, and the flag changes when the commander
        // emits it, not when the commander dies as such.
        player->signal_quit_follow_state.connect(this, [this] { isFollow = false; });
    }
};
FF_IMPLEMENT_CLASS(Test_Chick)

// A buff that counts its ends where the test can still read them: an ended
// buff frees itself.
class Counting_Buff : public Buff_Basic {
    FF_CLASS(Counting_Buff, Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // Points to a counter owned by the test, which must outlive the buff. Null means the ends are
    // not counted.
    int* ends = nullptr;
    void dead() override {
        // Counts before calling the base, because the base ends the buff and the object should not
        // be relied on afterwards.
        if (ends) ++*ends;
        Buff_Basic::dead();
    }
};
FF_IMPLEMENT_CLASS(Counting_Buff)

namespace {

using P = Character_Player_Basic;

class PlayerDeathTest : public PlayerHealthTest {
protected:
    WeaponSystem* guns() { return object_cast<WeaponSystem>(player_->Gun); }
    // Looked up on every call and not kept, because the corpse appears at death and is gone again
    // after a reset or revival.
    DizarorUzez_DeadBody* corpse() { return object_cast<DizarorUzez_DeadBody>(player_->DeadBody); }
    // Counts the direct children of the room of the given type. Nodes queued for deletion are left
    // out, since they stay in the tree until they are really freed.
    template <class T>
    int lying() {
        int n = 0;
        for (Node* c : room_->get_children())
            if (dynamic_cast<T*>(c) && !c->is_queued_for_deletion()) ++n;
        return n;
    }
    // Whether the interface player now plays interface sound `id`.
    bool ui_sound_playing(uint32_t id) {
        // An id that is not in the map gives false. Streams are compared by identity, not by name.
        const auto it = sound_ui().UI_Sound_Map.find(id);
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (p->is_playing() && it != sound_ui().UI_Sound_Map.end() && p->get_stream() == it->second) return true;
        return false;
    }
    bool any_ui_sound_playing() {
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (p->is_playing()) return true;
        return false;
    }
    // Deals exactly the remaining health with a push to the right, then runs a frame so that what
    // death leaves in the room can be found.
    void kill() {
        player_->hurt(player_->Current_Health, {1, 0}, 0, 1);
        run_frames(1);
    }
};

TEST_F(PlayerDeathTest, DeathEndsBuffsDropsSquadAndPropsAndLeavesOneCorpse) {
    auto* first = room_->add_new<Test_Chick>("Chick");
    auto* second = room_->add_new<Test_Chick>("Chick2");
    first->follow(player_);
    second->follow(player_);
    // The first chick is both the Follower and a member of the list, so the squad is entered with
    // a duplicate.
    player_->Follower = first->get_instance_id();
    player_->FollowerList = Array{Variant(second->get_instance_id()), Variant(first->get_instance_id())};
    int speed_ends = 0;
    int tough_ends = 0;
    player_->add_new<Counting_Buff>("Speed")->ends = &speed_ends;
    player_->add_new<Counting_Buff>("Tough")->ends = &tough_ends;
    // Adding a buff as a child is enough to register it in Buff_List; without that the counts
    // below would prove nothing.
    ASSERT_EQ(player_->Buff_List.size(), 2);
    field(0)->set_prop("L1", "Fire_Warhead", 60);
    field(4)->set_prop("L2", "Ice_Warhead", 30);
    // Taken before the death, so the check counts the two props dropped from the two filled fields
    // and not what already lay there.
    const int props_before = lying<Props_Pick>();

    kill();
    EXPECT_TRUE(player_->is_Dead);
    EXPECT_EQ(player_->state, P::DEAD);
    EXPECT_EQ(speed_ends, 1);
    EXPECT_EQ(tough_ends, 1);
    EXPECT_TRUE(player_->Buff_List.empty());
    EXPECT_FALSE(first->isFollow);
    EXPECT_FALSE(second->isFollow);
    EXPECT_EQ(lying<Props_Pick>(), props_before + 2);
    EXPECT_FALSE(field(0)->Status);
    EXPECT_TRUE(guns()->Ceasefire);
    EXPECT_FALSE(player_->WeaponAvailable);
    EXPECT_TRUE(ui_sound_playing(402459782));
    ASSERT_EQ(lying<DizarorUzez_DeadBody>(), 1);
    ASSERT_NE(corpse(), nullptr);
    EXPECT_EQ(corpse()->Player, player_->get_instance_id());
    const Vector2 start = corpse()->get_global_position();
    run_frames(3);
    // The corpse carries on in the direction of the hit, which pushed towards positive x.
    EXPECT_GT(corpse()->get_global_position().x, start.x);
    // A second death does nothing.
    player_->Dead();
    run_frames(1);
    EXPECT_EQ(lying<DizarorUzez_DeadBody>(), 1);
}

TEST_F(PlayerDeathTest, ResetFreesTheCorpseEmptiesTheBackpackAndLiftsDeathLater) {
    field(0)->set_prop("L1", "Fire_Warhead", 60);
    kill();
    // Filled after the death, which has already emptied the backpack, so it is the reset that must
    // clear this field.
    field(1)->set_prop("L2", "Ice_Warhead", 30);
    player_->reset();
    run_frames(1);
    EXPECT_EQ(lying<DizarorUzez_DeadBody>(), 0);
    EXPECT_EQ(player_->Current_Health, player_->Health);
    EXPECT_FALSE(field(1)->Status);
    EXPECT_EQ(player_->state, P::NORMAL);
    // The state is NORMAL at once, but is_Dead and the ceasefire are lifted some frames later.
    // Code that runs in between sees a player in the normal state that still counts as dead.
    EXPECT_TRUE(player_->is_Dead);
    EXPECT_TRUE(guns()->Ceasefire);
    ASSERT_TRUE(run_until([this] { return !player_->is_Dead; }, 60));
    EXPECT_FALSE(guns()->Ceasefire);
}

TEST_F(PlayerDeathTest, RevivalKeepsBackpackAndGunsAndShowsTheInterfaceAtOnce) {
    guns()->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    run_frames(1);
    kill();
    // Put in after the death, so finding it again shows that revival does not empty the backpack
    // the way reset() does.
    field(3)->set_prop("L2", "Ice_Warhead", 30);
    player_->UI->hide_UI();
    player_->revive();
    // Checked without a frame in between: unlike reset(), revival lifts death before it returns.
    EXPECT_FALSE(player_->is_Dead);
    EXPECT_TRUE(field(3)->Status);
    EXPECT_TRUE(guns()->has_Weapon);
    EXPECT_TRUE(player_->UI->Bottom_UI->is_visible());
    EXPECT_TRUE(sound_ui().BGM_Player->is_playing());
    // The corpse is looked for after a frame, while the ceasefire must outlast that frame and end
    // within the next 60.
    run_frames(1);
    EXPECT_EQ(lying<DizarorUzez_DeadBody>(), 0);
    EXPECT_TRUE(guns()->Ceasefire);
    ASSERT_TRUE(run_until([this] { return !guns()->Ceasefire; }, 60));
}

TEST_F(PlayerDeathTest, ParachuteRevivalRefusesAPositionThatIsNotFinite) {
    kill();
    // The refused call must change nothing, so the player is still dead and can be revived by the
    // next call.
    player_->revive_with_parachute({NAN, 0});
    EXPECT_TRUE(player_->is_Dead);
    player_->revive_with_parachute({40, 100});
    EXPECT_FALSE(player_->is_Dead);
    EXPECT_EQ(player_->get_global_position(), Vector2(40, 100));
    // Only the finite one hangs the player under a parachute.
    Node* parachute = player_->get_node_or_null("Parachute_Player");
    ASSERT_NE(parachute, nullptr);
    EXPECT_EQ(parachute->get("Goods").as_object_id(), player_->get_instance_id());
    EXPECT_TRUE(player_->in_Airdrop);
    // A count of one shows that the refused call did not report a parachute revival either.
    EXPECT_EQ(log().count("使用降落伞重生"), 1);
}

// ---- the corpse ----

TEST_F(PlayerDeathTest, OfflineTheCorpseSlowsTheGameThenGameOverForTheLocalPlayer) {
    kill();
    ASSERT_NE(corpse(), nullptr);
    // About 1.2 s of game time: well inside the 2 s, long after the ease settles.
    run_frames(150);
    EXPECT_FALSE(corpse()->Dead_Anim_End);
    EXPECT_NEAR(tree().get_time_scale(), 0.49, 0.02);
    EXPECT_LT(player_->Player_Camera->get_zoom().x, 0.7);
    EXPECT_FALSE(global().is_Game_Over);
    // At a time scale of about 0.49, 2 s of game time take roughly 4.1 s, or 245 frames. With 150
    // already run, 300 more leave ample room.
    ASSERT_TRUE(run_until([this] { return corpse()->Dead_Anim_End; }, 300));
    EXPECT_TRUE(global().is_Game_Over);
    // The speed eases back after the animation ends, so it is waited for and not checked at once.
    ASSERT_TRUE(run_until([this] { return std::abs(tree().get_time_scale() - 1) < 0.01; }, 300));
    EXPECT_NEAR(player_->Player_Camera->get_zoom().x, 1, 0.05);
}

TEST_F(PlayerDeathTest, AnotherPlayersCorpseStartsNoGameOver) {
    auto* other = SceneRegistry::get().instance_as<DizarorUzez_DeadBody>("Character/DizarorUzez_DeadBody");
    // The corpse belongs to the room's id, which is not the local player. It is set before the
    // node enters the tree, so the corpse starts with its owner known.
    other->Player = room_->get_instance_id();
    room_->add_child(other);
    ASSERT_TRUE(run_until([other] { return other->Dead_Anim_End; }, 600));
    EXPECT_FALSE(global().is_Game_Over);
}

TEST_F(PlayerDeathTest, OnlineTheCorpseLeavesSpeedAndZoomAndLiftsFromTheBottom) {
    network().In_Online_Game = true;
    network().is_Server = true;
    auto* body = SceneRegistry::get().instance_as<DizarorUzez_DeadBody>("Character/DizarorUzez_DeadBody");
    body->set_position({0, 1100});
    room_->add_child(body);
    run_frames(3);
    // Online, one player's death must not slow the game or move the camera, both of which the
    // offline corpse does.
    EXPECT_DOUBLE_EQ(tree().get_time_scale(), 1);
    EXPECT_DOUBLE_EQ(player_->Player_Camera->get_zoom().x, 1);
    // Negative y is upwards, so the corpse placed far down at 1100 is rising at more than 250.
    EXPECT_LT(body->get_linear_velocity().y, -250);
    network().In_Online_Game = false;
}

TEST_F(PlayerDeathTest, GameOverOpensOnce) {
    global().Game_Over();
    global().Game_Over();
    EXPECT_TRUE(global().is_Game_Over);
    // The second call is the one that writes this message, so a count of one shows that the first
    // went through and the second was turned away.
    EXPECT_EQ(log().count("已经处在游戏结束界面"), 1);
}

// ---- bullet time, upgrades, skins ----

TEST_F(PlayerDeathTest, BulletTimeHalvesCooldownsAndOnlyAPlayerInItHearsItsEnd) {
    // Leaving without having entered must stay silent, so this comes before any other sound can be
    // playing.
    player_->quit_bullet_time();
    EXPECT_FALSE(any_ui_sound_playing());
    player_->enter_bullet_time();
    EXPECT_TRUE(player_->isInBulletTime);
    // The factor scales the guns' cooldowns: 0.5 halves them, and leaving puts it back to 1.
    EXPECT_DOUBLE_EQ(guns()->Bullettime_Cooldown_fix, 0.5);
    EXPECT_TRUE(ui_sound_playing(3147378755));
    player_->quit_bullet_time();
    EXPECT_FALSE(player_->isInBulletTime);
    EXPECT_DOUBLE_EQ(guns()->Bullettime_Cooldown_fix, 1);
}

TEST_F(PlayerDeathTest, UpgradesGiveTheThirdSlotAndIgnoreBadValues) {
    // Both packs start off, so a value that is wrongly accepted would show.
    player_->Herb_Resource_Pack_Aviliable = false;
    player_->Chip_Resource_Pack_Aviliable = false;
    // A string and a fraction are no upgrade levels: the slots stay at 2 and the pack stays off.
    player_->update_upgrade_state(Dictionary{{"Assist_Weapon_Slot_Upgrade", "yes"}, {"Assist_Herb_Resource_Pack", 1.5}});
    EXPECT_EQ(player_->Max_Weapon_Slot, 2);
    EXPECT_FALSE(player_->Herb_Resource_Pack_Aviliable);
    player_->update_upgrade_state(Dictionary{{"Assist_Weapon_Slot_Upgrade", 1}, {"Assist_Chip_Resource_Pack", 2}});
    EXPECT_EQ(player_->Max_Weapon_Slot, 3);
    // The new slot count must reach the weapon system too, which keeps a number of its own.
    EXPECT_EQ(guns()->Max_Weapon_Slot, 3);
    EXPECT_TRUE(player_->Chip_Resource_Pack_Aviliable);
}

TEST_F(PlayerDeathTest, SkinsChangeOnlyToAnotherKnownIndex) {
    auto* body = dynamic_cast<Sprite*>(player_->Body_Sprite);
    ASSERT_NE(body, nullptr);
    const String before = body->get_texture_path();
    // Asking for the skin already worn leaves the texture alone.
    player_->set_skin(game_data().Current_Skin_Index);
    EXPECT_EQ(body->get_texture_path(), before);
    // No skin has index 9, so the stored index stays at 0.
    player_->set_skin(9);
    EXPECT_EQ(game_data().Current_Skin_Index, 0);
    player_->set_skin(2);
    EXPECT_EQ(game_data().Current_Skin_Index, 2);
    EXPECT_EQ(body->get_texture_path(), game_data().All_Skins.get(int64_t(2)).as_dictionary().get("Skin").as_string());
}

// ---- drinks ----

TEST_F(PlayerDeathTest, ThreeDrinksMakeOneDrunkBuffHoldingThree) {
    auto* host = dynamic_cast<Buff_Manager*>(player_->get_node_or_null("Buff_Manager"));
    ASSERT_NE(host, nullptr);
    for (const char* drink : {"Beer", "Rum", "Beer"}) {
        host->add_alcohol_buff(drink);
        // A frame after each drink lets the buff settle, so the next drink meets the one already
        // there.
        run_frames(1);
    }
    // An unknown drink is logged and adds nothing, so the list below still holds three.
    host->add_alcohol_buff("Lemonade");
    ASSERT_EQ(player_->Buff_List.size(), 1);
    auto* drunk = dynamic_cast<Buff_Drunk*>(player_->Buff_List[0].as_object());
    ASSERT_NE(drunk, nullptr);
    // The two beers count separately: the list keeps one entry for each drink, not one for each
    // kind.
    EXPECT_EQ(drunk->All_Drunk_Buff_List.size(), 3);
    EXPECT_TRUE(log().contains("没有这种酒"));
}

}  // namespace
}  // namespace ff::game::test
