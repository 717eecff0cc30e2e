// The end pieces offline: the exit goes to the next room once however often
// it is pressed, the hotel's rest area records the squad and stops the music
// once, the music area answers only the local player, and the kill zone
// kills props and leaves characters alone.
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "game/Sound/Sound_UI.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Hotel.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/BGM_Change_Area.h"
#include "game/Maps/Map_End_Hotel.h"
#include "game/Maps/Next_Map_Area.h"
#include "game/Maps/Prop_Destroy_Area.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

namespace ff::game::test {
namespace {

// The tests call the area handlers directly instead of moving bodies into the areas, so the test
// and not the physics step decides who enters and how often.
class EndPieceTest : public MapBrickTest {
protected:
    // The piece goes into the map before it is returned, so callers get a node that is already in
    // the tree. The cast is unchecked: T must be the real type of the node.
    template <class T>
    T* lay(Node* n) {
        map_->add_child(n);
        return static_cast<T*>(n);
    }
    Map_End_Hotel* hotel() { return lay<Map_End_Hotel>(SceneRegistry::get().instance("Maps/Map_End_Hotel")); }
    static Next_Map_Area* exit_of(Node* end) { return static_cast<Next_Map_Area*>(end->get_node("Hotel/Next_Map_Area")); }
};

TEST_F(EndPieceTest, OfflineTheExitGoesToTheNextRoomOnce) {
    Next_Map_Area* exit = exit_of(hotel());
    EXPECT_TRUE(exit->is_in_group("Interactive_Building"));
    EXPECT_EQ(exit->Interactive_Project, "K_Go_Straight_to_Next_Map");
    EXPECT_NE(exit->Hotel, nullptr);
    // Each round presses twice, once through the player and once on the exit itself, so ten
    // presses must leave a single log line.
    for (int press = 0; press < 5; ++press) {
        player_->call("interact", Array());
        exit->interact(player_);
    }
    EXPECT_TRUE(exit->is_Going_Next_Room);
    EXPECT_EQ(log().count("进入下一张地图"), 1);
}

TEST_F(EndPieceTest, AHotelWithoutANextRoomShutsItsExit) {
    auto* end = static_cast<Map_End_Hotel*>(SceneRegistry::get().instance("Maps/Map_End_Hotel"));
    // The flag is set while the piece is still outside the tree, so the hotel enters the map
    // already knowing that it has no next room.
    static_cast<Hotel*>(end->get_node("Hotel"))->Next_Room_Available = false;
    lay<Map_End_Hotel>(end);
    run_frames(1);
    auto* shape = end->get_node("Hotel/Next_Map_Area/Next_Map_Area/CollisionShape2D");
    EXPECT_TRUE(shape->get("disabled").as_bool());
}

TEST_F(EndPieceTest, TheRestAreaRecordsTheSquadAndStopsTheMusicOnce) {
    Map_End_Hotel* end = hotel();
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
    ASSERT_NE(chick, nullptr);
    room_->add_child(chick);
    // The chick is put into the player's list by hand and the global list is emptied, so the entry
    // found later can only come from the rest area's handler.
    player_->FollowerList.push_back(Variant(chick));
    global().Follower_List.clear();
    end->_on_Chick_Rest_Area_body_entered(player_);
    EXPECT_TRUE(end->BGM_Has_Stop);
    EXPECT_TRUE(global().Follower_List.has(player_->Player_Num));
    EXPECT_EQ(log().count("小鸡队伍已保存"), 1);
    auto* music = static_cast<AudioStreamPlayer*>(sound_ui().get_node("BGM_Player"));
    // Music is started again so that a second stop would show. The state is compared with the one
    // just before the call, which holds whether or not this event really plays here. The squad,
    // unlike the stop, is recorded on both visits.
    sound_ui().play_BGM(1905728840u);
    const bool was_playing = music->is_playing();
    end->_on_Chick_Rest_Area_body_entered(player_);
    EXPECT_EQ(music->is_playing(), was_playing) << "the music stops the first time only";
    EXPECT_EQ(log().count("小鸡队伍已保存"), 2);
    // The same handler also takes the chick itself, which then may no longer follow.
    end->_on_Chick_Rest_Area_body_entered(chick);
    EXPECT_FALSE(chick->Follow_Available);
}

TEST_F(EndPieceTest, TheMusicAreaAnswersOnlyTheLocalPlayerAndANonZeroState) {
    AudioEvents* audio = AudioEvents::get();
    ASSERT_NE(audio, nullptr);
    constexpr uint32_t GROUP = 3031508118u, BATTLE = 1047484006u;
    const uint32_t before = audio->get_state(GROUP);
    // If the group already stood at BATTLE, the last check would pass without the area doing
    // anything.
    ASSERT_NE(before, BATTLE);
    // This area keeps its default BGM_ID, so even the local player must leave the state as it was.
    auto* silent = lay<BGM_Change_Area>(BGM_Change_Area::build({100, 100}));
    EXPECT_EQ(silent->Group_ID, GROUP);
    silent->_on_BGM_Change_Area_body_entered(player_);
    EXPECT_EQ(audio->get_state(GROUP), before);
    auto* area = lay<BGM_Change_Area>(BGM_Change_Area::build({100, 100}));
    area->BGM_ID = BATTLE;
    // The rat goes first into the same area that later answers the player, so the refusal is due
    // to the body and not to the area's settings.
    area->_on_BGM_Change_Area_body_entered(rat(-3000));
    EXPECT_EQ(audio->get_state(GROUP), before);
    area->_on_BGM_Change_Area_body_entered(player_);
    EXPECT_EQ(audio->get_state(GROUP), BATTLE);
}

TEST_F(EndPieceTest, TheKillZoneKillsPropsAndLeavesCharacters) {
    namespace L = Collision_Layers;
    auto* zone = lay<Prop_Destroy_Area>(Prop_Destroy_Area::build({200, 200}));
    EXPECT_EQ(zone->get_collision_mask(), L::bit(L::PROP));
    auto* pick = SceneRegistry::get().instance_as<Props_Pick>("Prop/Pickable_Props/Resources/Chip");
    ASSERT_NE(pick, nullptr);
    room_->add_child(pick);
    int picked = 0;
    // The pickable must report exactly one pick when the zone takes it, besides being queued for
    // deletion.
    pick->signal_prop_pick.connect([&picked] { ++picked; });
    zone->_on_Prop_Destroy_Area_body_entered(pick);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(pick->is_queued_for_deletion());
    auto* plain = room_->add_new<StaticBody>("Plain_Body");
    zone->_on_Prop_Destroy_Area_body_entered(plain);
    EXPECT_TRUE(plain->is_queued_for_deletion());
    Character_Enemy* enemy = rat(-3000);
    // The mask holds only the PROP bit, so physics would not report a body that is on other layers
    // alone. Handing the enemy over directly tests the handler's own check.
    zone->_on_Prop_Destroy_Area_body_entered(enemy);
    EXPECT_FALSE(enemy->is_queued_for_deletion());
    EXPECT_FALSE(enemy->is_Dead);
    EXPECT_TRUE(log().contains("落入道具销毁区"));
}

}  // namespace
}  // namespace ff::game::test
