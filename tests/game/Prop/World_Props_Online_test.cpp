// World props online, over the in-memory transport: the game as one machine,
// a bare engine machine as the other. A client's crate loses health only by
// the host's word; a bomb's burst is taken only from the host or its launcher.
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Bomb01.h"
#include "game/Prop/Express_Carton.h"
#include "game/Prop/Prop_Box.h"
#include "game/Prop/Prop_Fall_Damage_Component.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

class WorldPropsOnlineTest : public ScenePeerTest {
protected:
    void peer_sends(Node* node, MessageKind kind, const String& method, const Array& args) {
        ASSERT_TRUE(peer_->session->send(kind, node->get_path(), method, args));
    }
    template <class T>
    T* hang(const String& path) {
        auto* prop = SceneRegistry::get().instance_as<T>(path);
        prop->set_position({400, -300});
        scene_->add_child(prop);
        return prop;
    }

    // Breaks a carton for `player` loaded from parcel 5 and says whether
    // parcel 5 is still in this machine's list.
    bool parcel_left_after_breaking(int player) {
        GameData::get()->Delivery_Prop_List =
            Array{Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 1}, {"Delivery_Num", 5}}};
        auto* carton = hang<Express_Carton>("Prop/Express_Carton");
        carton->gravity_scale = 0;
        carton->set_goods("R1", 1, player, 5);
        carton->dead();
        run_frames(40);
        EXPECT_TRUE(!is_instance_valid(carton) || carton->is_queued_for_deletion());
        return GameData::get()->Delivery_Prop_List.size() == 1;
    }

};

TEST_F(WorldPropsOnlineTest, AClientCrateLosesHealthOnlyByTheHostsMessage) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    auto* crate = hang<Prop_Box>("Prop/Prop_Box");
    crate->gravity_scale = 0;
    run_frames(2);
    auto* fall = dynamic_cast<Prop_Fall_Damage_Component*>(crate->get_node_or_null("Prop_Fall_Damage_Component"));
    ASSERT_NE(fall, nullptr);
    // Its own copy of the landing, then the host's word for the same one.
    fall->Fall_Speed = 450;
    fall->fall_damage(nullptr);
    crate->damage(1);
    EXPECT_EQ(crate->Health, 4);
    peer_sends(crate, MessageKind::PUPPET, "damage", Array{int64_t(1)});
    run_frames(3);
    EXPECT_EQ(crate->Health, 3);
    EXPECT_FALSE(crate->is_Dead);
}

TEST_F(WorldPropsOnlineTest, ABombsBurstIsTakenOnlyFromTheHostOrItsLauncher) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    auto* stranger = SceneRegistry::get().instance_as<Bomb01>("Prop/Bomb01");
    stranger->Launcher = 3;
    stranger->set_network_ID(1);
    stranger->set_position({400, -3000});
    scene_->add_child(stranger);
    auto* launched = SceneRegistry::get().instance_as<Bomb01>("Prop/Bomb01");
    launched->Launcher = 2;
    launched->set_network_ID(2);
    launched->set_position({600, -3000});
    scene_->add_child(launched);
    run_frames(1);
    peer_sends(stranger, MessageKind::REMOTE, "explode_real", Array{Vector2(400, -3000)});
    peer_sends(launched, MessageKind::REMOTE, "explode_real", Array{Vector2(600, -3000)});
    run_frames(3);
    EXPECT_TRUE(is_instance_valid(stranger) && !stranger->is_queued_for_deletion());
    EXPECT_TRUE(!is_instance_valid(launched) || launched->is_queued_for_deletion());
    EXPECT_EQ(log().count("只听主机或投弹者"), 1);
}

TEST_F(WorldPropsOnlineTest, TheHostClearsOnlyItsOwnParcelRecords) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(parcel_left_after_breaking(1));
    EXPECT_TRUE(parcel_left_after_breaking(3));
}

TEST_F(WorldPropsOnlineTest, AClientsCopyOfAnotherPlayersCartonErasesNothing) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(network().My_Player_Num, 3);
    EXPECT_TRUE(parcel_left_after_breaking(3));
    EXPECT_TRUE(parcel_left_after_breaking(1));
}

// The client's parcels wait in the host's list; its own saved list numbers
// apart from that one, so its carton's number names no record here.
TEST_F(WorldPropsOnlineTest, AClientsOwnCartonErasesNothingEither) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(parcel_left_after_breaking(network().My_Player_Num));
}

}  // namespace
}  // namespace ff::game::test
