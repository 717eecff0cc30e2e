#include "game/Maps/Map_Start.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// The game hosts players 2 and 3, who are bare peers; its player is in a mission.
// The game at the base with its player and the test catalogue, not yet online.
class MissionNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        register_catalogue(game_data());
    }
};

class MissionOnline : public MissionNet {
protected:
    void SetUp() override {
        MissionNet::SetUp();
        start_as_host();
        Dictionary& players = network().Network_Player_List;
        players.set(1, global().get_player()->get_instance_id());
        players.set(2, Variant());
        players.set(3, Variant());
    }
    void start() {
        global().set_intelligence(mission_card("Normal", "Jungle", "N1"));
        global().start_mission();
        run_frames(2);
        ASSERT_TRUE(global().is_In_Mission_Map);
        // The room waits for both peers as it starts, as its random content
        // rolls and as it spawns; the
        // readiness to end the mission is counted after that.
        peers_report_room_ready();
        run_frames(5);
        peers_report_room_ready();
        run_frames(5);
        peers_report_room_ready();
        ASSERT_TRUE(run_until([&] { return !room()->is_processing(); }, 20));
        ASSERT_TRUE(network().Network_Ready_List.empty());
    }
    void peers_report_room_ready() {
        for (size_t peer = 0; peer < 2; ++peer)
            ASSERT_TRUE(peers[peer].session().send(MessageKind::MASTER, network().get_path(),
                                                   "master_network_player_ready", Array{int64_t(peer + 2)}));
    }
    Map_Start* room() { return dynamic_cast<Map_Start*>(global().get_current_scene()); }
    void ready_from(int peer, int claimed) {
        ASSERT_TRUE(peers[size_t(peer)].session().send(MessageKind::MASTER, "/root/Global",
                                                       "mission_accomplished_ready", Array{claimed}));
        run_frames(3);
    }
};

TEST_F(MissionOnline, TheMissionEndsOnlyWhenEveryPlayerIsReady) {
    start();
    ready_from(0, 2);
    ready_from(1, 3);
    EXPECT_TRUE(global().is_In_Mission_Map);
    global().mission_accomplished();
    EXPECT_FALSE(global().is_In_Mission_Map);
    EXPECT_TRUE(network().Network_Ready_List.empty());
}

// Readiness counts who sent it: player 2 claiming to be 3, twice, is still one player.
TEST_F(MissionOnline, OneClientCallingTwiceDoesNotEndIt) {
    start();
    global().mission_accomplished();
    ready_from(0, 2);
    ready_from(0, 3);
    EXPECT_TRUE(global().is_In_Mission_Map);
    EXPECT_EQ(network().Network_Ready_List.size(), 2);
    ready_from(1, 3);
    EXPECT_FALSE(global().is_In_Mission_Map);
}

TEST_F(MissionOnline, AClientsForgedStartMissionIsDropped) {
    global().set_intelligence(mission_card("Normal", "Jungle", "N1"));
    for (const char* method : {"start_mission", "go_next_room", "back_to_base"})
        ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, "/root/Global", method, Array{}));
    run_frames(4);
    EXPECT_FALSE(global().is_In_Mission_Map);
    EXPECT_EQ(global().Current_Room_Num, 1);
    EXPECT_EQ(global().get_current_scene()->get_name(), "Map_Base");
}

// The game as player 2: the host's card is checked like any other, and a
// taken one brings the adjutant's line (its screen is not made yet: logged once).
class MissionClient : public MissionNet {
protected:
    void SetUp() override {
        MissionNet::SetUp();
        start_as_client();
    }
    void card_from_host(const Dictionary& card) {
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, "/root/Global", "set_intelligence", Array{card}));
        run_frames(3);
    }
};

TEST_F(MissionClient, TheHostsCardIsCheckedAndATakenOneBringsTheAdjutant) {
    Dictionary bad = mission_card("Normal", "Jungle", "N1");
    bad.set("Start_Map_Path", HOTEL_MAP);
    card_from_host(bad);
    EXPECT_NE(global().Current_Intelligence.get("Index"), Variant("N1"));
    Character_Player_Control* player = global().get_player();
    ASSERT_TRUE(player && player->UI && player->UI->NPC_Communication_UI);
    const NPC_Communication_UI& radio = *player->UI->NPC_Communication_UI;
    EXPECT_EQ(radio.Current_Name, "");
    card_from_host(mission_card("Normal", "City", "N1"));
    card_from_host(mission_card("Normal", "City", "N1"));
    EXPECT_EQ(global().Current_Intelligence.get("Map_Area"), Variant("City"));
    EXPECT_EQ(radio.Current_Name, "K_ChickAdjutant");
    EXPECT_EQ(radio.Current_Text, "K_Current_Intelligence_Update");
    EXPECT_TRUE(radio.is_visible());
}

}  // namespace
}  // namespace ff::game::test
