// The mission board online: the host's confirm tells every client the record
// once and then takes it itself; a client's forged record never reaches Global.
#include "game/Game_Data/Game_Data.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/UI/Game_UI/Mission_Selection_UI/Board_Fixture.h"

namespace ff::game::test {

// Records the records a peer's Global is given.
class PeerGlobal : public Node {
    FF_CLASS(PeerGlobal, Node)
public:
    static void bind(ClassInfo& c) {
        // The method is bound by its name, because calls arrive as a path, a method name and an
        // argument array. The flags let the host's call from another machine through.
        c.method("set_intelligence", &PeerGlobal::set_intelligence, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    // Kept in arrival order with repeats left in, so a size of 1 proves a record came exactly
    // once.
    Array records;
    void set_intelligence(Dictionary record) { records.push_back(record); }
};
FF_IMPLEMENT_CLASS(PeerGlobal)

namespace {

using net::MessageKind;

// The game is the host here. Every peer gets a recorder that answers at the real Global's path, so
// whatever the board sends to that path is caught on the peer's side.
class BoardOnline : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // The player appears some time after Start_Game. The tests pass it straight to the
        // helicopter, so the set-up stops here if it does not come.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        register_catalogue(game_data());
        game_data().Intelligence_Gather_Jungle_Unlocked = true;
        start_as_host();
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<PeerGlobal>("Global");
            // Registered under the local Global's own path, since a call finds its target on the
            // peer by that path.
            p.m->dispatcher.add_root(rec, global().get_path());
            recorders.push_back(rec);
        }
    }
    std::vector<PeerGlobal*> recorders;
};

TEST_F(BoardOnline, TheHostsConfirmTellsEachClientOnceThenTakesTheRecord) {
    Character_Player_Control* player = global().get_player();
    base_helicopter()->interact(player);
    run_frames(2);
    Mission_Selection_UI* board = board_of(player);
    ASSERT_NE(board, nullptr);
    board->buttons().front()->click();
    // Taken before the confirm, because the board is gone afterwards. The dictionary is shared
    // with the board, so it also shows what the confirm writes into it.
    const Dictionary record = board->Current_Intelligence.as_dictionary();
    board->choose_intelligence();
    // A few frames let the call travel to the peers and the closed board leave the tree.
    run_frames(4);
    for (PeerGlobal* rec : recorders) {
        ASSERT_EQ(rec->records.size(), 1u);
        // Records are compared through their text form, which covers every key and value at once.
        EXPECT_EQ(Variant(rec->records[0]).as_string(), Variant(record).as_string());
    }
    EXPECT_EQ(Variant(global().Current_Intelligence).as_string(), Variant(record).as_string());
    EXPECT_EQ(board_of(player), nullptr);
}

TEST_F(BoardOnline, AClientsRecordIsDroppedAndGlobalKeepsItsOwn) {
    // A deep copy, so a change made inside Global's own dictionary would show up as a difference
    // instead of changing both sides.
    const Variant before = global().Current_Intelligence.duplicate(true);
    Dictionary forged = game_data().Mission_Data->get_template("Jungle").as_dictionary();
    forged.set("Threat_Level", 1);
    forged.set("Total_Map_Length", 1);
    // Emptied just before the send, so the refusal counted below belongs to this call.
    log().clear();
    // A client can only address the host; the host refuses a host-only call.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, global().get_path(), "set_intelligence", Array{forged}));
    run_frames(4);
    EXPECT_EQ(Variant(global().Current_Intelligence).as_string(), before.as_string());
    EXPECT_GE(log().count("只接受主机的调用"), 1);
}

// The game as a client: the host's gathering record, which names no catalogue row, is taken.
class BoardClient : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_client();
    }
};

TEST_F(BoardClient, TheHostsGatheringRecordPassesTheChecks) {
    Dictionary record = game_data().Mission_Data->get_template("Jungle").as_dictionary();
    // The template alone is not a full record: the level and the room count are filled in as a
    // host's confirm would do.
    record.set("Threat_Level", 2);
    record.set("Total_Map_Length", 1);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, global().get_path(), "set_intelligence", Array{record}));
    run_frames(4);
    EXPECT_EQ(global().Current_Intelligence.get("Mission_Type"), Variant("Intelligence_Gather"));
    EXPECT_EQ(global().Current_Intelligence.get("Threat_Level"), Variant(int64_t(2)));
    EXPECT_EQ(log().count("任务信息无效"), 0);
}

TEST_F(BoardClient, AClientsHelicopterOpensNoBoard) {
    Character_Player_Control* player = global().get_player();
    int refusals = 0;
    player->signal_UI_display_notification.connect([&](const String& key, const String&, const String& colour) {
        // The comparison adds 0 or 1, so a notification with another key or colour leaves the
        // count alone.
        refusals += key == "K_IP_Unavailable" && colour == "Red";
    });
    base_helicopter()->interact(player);
    run_frames(2);
    EXPECT_EQ(board_of(player), nullptr);
    EXPECT_EQ(refusals, 1);
    // A refused request must not leave the player disabled, as an opened board would, nor the
    // helicopter marked as showing one.
    EXPECT_EQ(player->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(base_helicopter()->UI_is_Showed);
}

}  // namespace
}  // namespace ff::game::test
