// The Morv form online, the game as the host and two bare peers: a client's
// arrow and draw reach that client's copy on the host, and nobody else's
// machine may send them.
#include "engine/net/Codec.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Player_Character_Change/Character_Morv.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Network/NetGameFixture.h"

#include <limits>

namespace ff::game::test {
namespace {

class MorvOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host();
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        // Player 2's copy on the host, in the form.
        copy_ = new Character_Player_Basic();
        copy_->set_name("Player2");
        copy_->Player_Num = 2;
        copy_->Camp = 3;
        copy_->is_Network_Player = true;
        scene_->add_child(copy_);
        copy_->change_character("Character/Player_Character_Change/Character_Morv");
        form_ = object_cast<Character_Morv>(copy_->Current_Character_Node);
        ASSERT_NE(form_, nullptr);
        run_frames(1);
    }
    bool send_from(int peer, const char* method, const Array& args = Array()) {
        return peers[peer].session().send(net::MessageKind::REMOTE, form_->get_path(), method, args);
    }
    std::vector<Bullet*> arrows() const {
        std::vector<Bullet*> found;
        for (Node* child : scene_->get_children())
            if (auto* b = dynamic_cast<Bullet*>(child); b && b->get_name().rfind("Arrow", 0) == 0) found.push_back(b);
        return found;
    }

    Node* scene_ = nullptr;
    Character_Player_Basic* copy_ = nullptr;
    Character_Morv* form_ = nullptr;
};

TEST_F(MorvOnlineTest, TheClientsArrowAppearsOnTheHostUnderItsCamp) {
    ASSERT_TRUE(send_from(0, "shoot_arrow_real", Array{Vector2(100, 500), Vector2(400, 500)}));
    run_frames(3);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_EQ(arrows()[0]->Camp, 3);
    EXPECT_NEAR(arrows()[0]->get_rotation(), 0, 1e-9);
}

TEST_F(MorvOnlineTest, AnArrowOrDrawFromAnotherMachineOrAtNoPlaceIsDropped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(send_from(1, "shoot_arrow_real", Array{Vector2(100, 500), Vector2(400, 500)}));
    ASSERT_TRUE(send_from(1, "play_shoot_aim"));
    run_frames(3);
    // The codec carries no such number; a call from this machine is checked too.
    form_->shoot_arrow_real(Vector2(nan, 500), Vector2(400, 500));
    EXPECT_TRUE(arrows().empty());
    EXPECT_FALSE(form_->Animation_Player->is_playing());
    EXPECT_TRUE(log().contains("不是来自该玩家"));
    EXPECT_TRUE(log().contains("弓箭的位置或瞄准点无效"));
}

TEST_F(MorvOnlineTest, TheCopyDrawsAndLetsGoAsItsPlayerSaysWithoutItsControls) {
    const int rolls = copy_->signal_roll_pressed.connection_count();
    ASSERT_TRUE(send_from(0, "play_shoot_aim"));
    run_frames(6);
    EXPECT_TRUE(form_->Animation_Player->is_playing());
    EXPECT_EQ(form_->Animation_Player->get_assigned_animation(), "Pull");
    const double at = form_->Animation_Player->get_current_animation_position();
    ASSERT_TRUE(send_from(0, "stop_shoot_aim"));
    run_frames(4);
    EXPECT_LT(form_->Animation_Player->get_current_animation_position(), at);
    // The copy's own pull through its release keys no arrow of its own.
    ASSERT_TRUE(send_from(0, "play_shoot_aim"));
    run_frames(60);
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(copy_->signal_roll_pressed.connection_count(), rolls);
}

}  // namespace
}  // namespace ff::game::test
