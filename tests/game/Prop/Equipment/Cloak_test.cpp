// The cloak: the hover while "roll" is held in the air, the dash on release,
// the interruption at no strength, and its messages online.
#include "engine/net/Codec.h"
#include "game/Prop/Equipment/Cloak/Cloak.h"
#include "game/Prop/Equipment/Cloak/Dodge_Dir_Indicator.h"
#include "game/Prop/Equipment/Fire_Balloon/Fire_Balloon.h"
#include "game/Prop/Equipment/Jetpack/Jetpack.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/Prop/Equipment/Flight_Fixture.h"

namespace ff::game::test {

// Stands for the cloak on a bare peer: counts the dashes relayed to it.
class Peer_Cloak : public Node {
    FF_CLASS(Peer_Cloak, Node)
public:
    // Registered under the name the real cloak's message uses, so a dash relayed to this path
    // lands in the counter.
    static void bind(ClassInfo& c) { c.method("dodge_real", &Peer_Cloak::dodge_real, CALL_REMOTE); }
    int dodges = 0;
    void dodge_real() { ++dodges; }
};
FF_IMPLEMENT_CLASS(Peer_Cloak)

namespace {

class CloakTest : public FlightTest {
protected:
    // Row S7 in field 1 with 8 charges; the tests count spent charges from that 8.
    Cloak* wear_cloak() { return wear<Cloak>("Prop/Equipment/Cloak/Cloak", "S7", 1, 8); }
    // "roll" pressed in the air at full strength, held `frames`.
    void hover(int frames = 1) {
        lift();
        player_->Current_Strength = player_->Max_Strength;
        press("roll");
        run_frames(frames);
    }
};

TEST_F(CloakTest, RollOnTheGroundDoesNotHover) {
    Cloak* cloak = wear_cloak();
    player_->Current_Strength = player_->Max_Strength;
    // Strength is full and lift() is left out, so standing on the ground is the only reason for
    // the hover to fail.
    press("roll");
    run_frames(1);
    EXPECT_FALSE(cloak->in_Hold);
    EXPECT_EQ(player_->Strength_Change_Value, player_->Strength_recover_speed);
}

TEST_F(CloakTest, TheHoverAlmostStopsTheOwnerAndDrainsStrengthTillTheRelease) {
    Cloak* cloak = wear_cloak();
    ASSERT_TRUE(cloak->is_Activated);
    auto* arrow = object_cast<Dodge_Dir_Indicator>(cloak->Dodge_Dir_Indicator);
    ASSERT_NE(arrow, nullptr);
    hover();
    ASSERT_TRUE(cloak->in_Hold);
    EXPECT_TRUE(arrow->is_visible());
    EXPECT_EQ(player_->Strength_Change_Value, -4);
    // Height and strength are taken once the hover has begun, so the fall before it does not
    // count.
    const double y = player_->get_global_position().y;
    const int strength = player_->Current_Strength;
    run_frames(30);
    // Half a second of free fall would take it some 200 px down.
    EXPECT_NEAR(player_->get_global_position().y, y, 20);
    EXPECT_LT(player_->Velocity.length(), 5);
    EXPECT_LT(player_->Current_Strength, strength);
    // Gives the dash a clear direction, level and to the right, before the release starts it.
    player_->Aim = player_->get_global_position() + Vector2(500, 0);
    release("roll");
    run_frames(1);
    EXPECT_FALSE(cloak->in_Hold);
    EXPECT_FALSE(arrow->is_visible());
    EXPECT_TRUE(cloak->in_Dodge);
    EXPECT_EQ(player_->Current_Basic_Action, Character_basics::Basic_Actions::Dodge);
    EXPECT_EQ(player_->Strength_Change_Value, player_->Strength_recover_speed);
    // The charge has to go from both the worn cloak and its backpack field, 8 to 7 in each.
    EXPECT_EQ(cloak->Prop_HP, 7);
    EXPECT_EQ(field(1)->Prop_HP, 7);
    EXPECT_TRUE(log().contains("开始斗篷冲刺"));
    // 61 frames are just over a second, after which in_Dodge has cleared.
    run_frames(61);
    EXPECT_FALSE(cloak->in_Dodge);
}

TEST_F(CloakTest, EachFurtherCloakInTheBackpackMakesTheDashFaster) {
    struct Case {
        int cloaks;
        double added;
    };
    // The worn cloak itself adds nothing. With three in the backpack Layer_Num is 2 and the top
    // dash speed rises by 2 * 1000.
    for (const Case& k : {Case{1, 0}, Case{2, 1000}, Case{3, 2000}}) {
        SCOPED_TRACE(k.cloaks);
        Cloak* cloak = wear_cloak();
        // Starts at field 2, because the worn cloak already fills field 1.
        for (int n = 2; n <= k.cloaks; ++n) field(n)->set_prop("S7", "Cloak", 8);
        hover();
        release("roll");
        run_frames(1);
        EXPECT_EQ(cloak->Layer_Num, k.cloaks - 1);
        EXPECT_DOUBLE_EQ(player_->Max_Dodge_Speed, player_->Original_Max_Dodge_Speed + k.added);
        // The cases share one fixture, so the cloak and its fields are cleared here. The 70 frames
        // outlast the dash, which would otherwise run on into the next case.
        cloak->remove();
        for (int n = 1; n <= k.cloaks; ++n) field(n)->clear_field();
        run_frames(70);
    }
}

TEST_F(CloakTest, RunningOutOfStrengthEndsTheHoverWithoutADashButWithTheCooldown) {
    Cloak* cloak = wear_cloak();
    lift();
    // Against a drain of 4 at a time, 6 points are enough to start the hover but run out within
    // the ten frames allowed below.
    player_->Current_Strength = 6;
    press("roll");
    run_frames(1);
    ASSERT_TRUE(cloak->in_Hold);
    ASSERT_TRUE(run_until([cloak] { return !cloak->in_Hold; }, 10));
    // in_Dodge doubles as the cooldown: it is set here although no dash took place, the charges
    // stay at 8 and the action stays Normal.
    EXPECT_TRUE(cloak->in_Dodge);
    EXPECT_EQ(cloak->Prop_HP, 8);
    EXPECT_EQ(player_->Strength_Change_Value, player_->Strength_recover_speed);
    EXPECT_TRUE(log().contains("斗篷悬停被打断"));
    // The key is still down when the hover breaks off, and letting go afterwards must not set off
    // a dash.
    release("roll");
    run_frames(1);
    EXPECT_EQ(player_->Current_Basic_Action, Character_basics::Basic_Actions::Normal);
    // Refilled so that the refusal below comes from the cooldown and not from a lack of strength.
    player_->Current_Strength = player_->Max_Strength;
    press("roll");
    run_frames(1);
    EXPECT_FALSE(cloak->in_Hold);
}

TEST_F(CloakTest, NoChargesNoHover) {
    Cloak* cloak = wear<Cloak>("Prop/Equipment/Cloak/Cloak", "S7", 1, 0);
    hover();
    EXPECT_FALSE(cloak->in_Hold);
    // A cloak without charges is also tinted grey, at half of each colour.
    EXPECT_EQ(tint(cloak), Color(0.5, 0.5, 0.5, 1));
}

// Who may move a worn item from another machine: a player's own machine for
// a player's item (player 2 here), the host for an AI's; other calls pass.
TEST_F(CloakTest, TheOwnersMessagesAreTakenOnlyFromTheOwnersMachine) {
    player_->Player_Num = 2;
    auto* jet = wear<Jetpack>("Prop/Equipment/Jetpack/Jetpack", "L4", 1, 100);
    auto* balloon = wear<Fire_Balloon>("Prop/Equipment/Fire_Balloon/Fire_Balloon", "L12", 2, 1);
    Cloak* cloak = wear_cloak();
    Character_Chick* c = chick("Chick", 300);
    // The jetpack of an AI character, for which the rule turns round: the host, sender 1, may call
    // it and player 2 may not.
    auto* ai_jet = static_cast<Jetpack*>(fit(c, {"L4"})[0]);
    struct Case {
        Equipment_Basic* item;
        const char* method;
        int sender;
        bool allowed;
    };
    // Sender 1 is the host, and even it is refused on player 2's items when the call is one of the
    // owner's moves. The last two rows are calls that are not tied to the owner, so the host's are
    // let through.
    const Case cases[] = {
        {jet, "launch_real", 2, true},         {jet, "launch_real", 3, false},
        {jet, "launch_real", 1, false},        {ai_jet, "launch_real", 1, true},
        {ai_jet, "launch_real", 2, false},     {balloon, "trun_on_real", 2, true},
        {balloon, "turn_off_real", 3, false},  {cloak, "hold_real", 2, true},
        {cloak, "dodge_real", 1, false},       {cloak, "interrupt_real", 4, false},
        {balloon, "hit", 1, true},             {jet, "shut_down", 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.item->get_name() << "." << k.method << " from " << k.sender);
        EXPECT_EQ(k.item->remote_call_allowed(k.method, k.sender), k.allowed);
    }
}

// The game hosts; peers 2 and 3 are clients. Player 2's copy wears a cloak.
class CloakOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host();
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        // Builds the host's copy of player 2 by hand. Its number and network flag are set before
        // it enters the scene, so that it never stands there as a local player.
        copy_ = new Character_Player_Basic();
        copy_->set_name("Player2");
        copy_->Player_Num = 2;
        copy_->is_Network_Player = true;
        scene->add_child(copy_);
        cloak_ = SceneRegistry::get().instance_as<Cloak>("Prop/Equipment/Cloak/Cloak");
        copy_->add_child(cloak_);
        // The owner is kept as an object id and has to be set before activate().
        cloak_->Owner = copy_->get_instance_id();
        cloak_->activate();
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<Peer_Cloak>("Cloak");
            // Ties the path of the game's cloak to the recorder on that peer, so messages the host
            // sends for the cloak are counted there.
            p.m->dispatcher.add_root(rec, cloak_->get_path());
            recorders_.push_back(rec);
        }
        run_frames(1);
    }
    // Takes an index into peers, not a player number: 0 is player 2 and 1 is player 3.
    bool dodge_from(int peer) {
        return peers[size_t(peer)].session().send(net::MessageKind::REMOTE, cloak_->get_path(), "dodge_real", Array());
    }

    // The scene owns the copy and its cloak, and each peer's home node owns its recorder; these
    // are plain pointers that free nothing.
    Character_Player_Basic* copy_ = nullptr;
    Cloak* cloak_ = nullptr;
    std::vector<Peer_Cloak*> recorders_;
};

TEST_F(CloakOnlineTest, AClientsOwnDashPlaysOnTheHostAndAnotherMachinesIsDroppedAndNotRelayed) {
    EXPECT_FALSE(cloak_->is_Activated);
    // Player 3 asks for player 2's dash. The host drops the call with a log line, and the zero on
    // player 2's recorder shows that it was not passed on.
    ASSERT_TRUE(dodge_from(1));
    run_frames(4);
    EXPECT_FALSE(cloak_->in_Dodge);
    EXPECT_EQ(recorders_[0]->dodges, 0);
    EXPECT_TRUE(log().contains("不归玩家3调用"));
    ASSERT_TRUE(dodge_from(0));
    run_frames(4);
    // From the owner's machine the same message plays on the host although the copy's cloak is not
    // activated there. It costs a charge and reaches the other client exactly once.
    EXPECT_TRUE(cloak_->in_Dodge);
    EXPECT_EQ(copy_->Current_Basic_Action, Character_basics::Basic_Actions::Dodge);
    EXPECT_EQ(cloak_->Prop_HP, 7);
    EXPECT_EQ(recorders_[1]->dodges, 1);
}

}  // namespace
}  // namespace ff::game::test
