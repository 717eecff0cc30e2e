// Worn items online, over the in-memory transport: the game as one machine,
// a bare engine machine as the other. A chick's death on the host announces
// each dropped item by its network id with its wear, a client makes the same
// pick-ups from those messages, and the bubble's switches come only from
// the host.
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <map>

namespace ff::game::test {
namespace {

using net::MessageKind;

class WornOnlineTest : public ScenePeerTest {
protected:
    template <class T>
    T* add(const char* scene, const String& name, Vector2 at) {
        auto* c = SceneRegistry::get().instance_as<T>(scene);
        c->set_name(name);
        c->set_position(at);
        scene_->add_child(c);
        run_frames(1);
        return c;
    }
    static NPC_Equip_Manager* holder(Node* owner) {
        return dynamic_cast<NPC_Equip_Manager*>(owner->get_node_or_null("NPC_Equip_Manager"));
    }
    // The pick-ups lying in the level: network id to (index, charges).
    std::map<int64_t, std::pair<String, int>> picks() const {
        std::map<int64_t, std::pair<String, int>> out;
        for (Node* child : scene_->get_children())
            if (auto* p = dynamic_cast<Props_Pick*>(child); p && !p->is_queued_for_deletion())
                out[p->Network_ID] = {p->Prop_Data_Index, p->Prop_HP};
        return out;
    }
};

TEST_F(WornOnlineTest, AChicksDeathOnTheHostAnnouncesEachDropByIdWithItsWear) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    auto* c = add<Character_Chick>("Character/Character_Chick", "Chick", {300, 300});
    for (const char* index : {"W10", "S4"}) holder(c)->equip_prop(index);
    auto* helmet = dynamic_cast<Equipment_Basic*>(holder(c)->Prop_List[0].as_object());
    ASSERT_NE(helmet, nullptr);
    helmet->Prop_HP = 2;
    sent_.clear();
    c->Dead();
    run_frames(2);
    std::map<int64_t, std::pair<String, int>> announced;
    for (const net::Message& m : sent_)
        if (m.method == "instance_pickable_prop")
            announced[m.args[0].as_int()] = {m.args[1].as_string(), int(m.args[2].as_int())};
    const std::map<int64_t, std::pair<String, int>> lying = picks();
    EXPECT_EQ(lying.size(), 2u);
    EXPECT_EQ(announced, lying);
    EXPECT_EQ(lying.count(0), 0u);
}

// More charges than the row holds is no host's honest count: refused whole.
TEST_F(WornOnlineTest, AClientMakesTheHostsPickUpsByIdAndRefusesChargesBeyondTheRow) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    const String manager = network().get_path();
    for (const Array& args : {Array{int64_t(51), "W10", int64_t(2), int64_t(0), Vector2(300, 200)},
                              Array{int64_t(52), "S4", int64_t(99), int64_t(0), Vector2(340, 200)}})
        ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, manager, "instance_pickable_prop", args));
    run_frames(3);
    const std::map<int64_t, std::pair<String, int>> expected{{51, {"W10", 2}}};
    EXPECT_EQ(picks(), expected);
    EXPECT_TRUE(log().contains("拒绝来自 主机 的 instance_pickable_prop：道具 S4 的数值 99 超出范围"));
}

TEST_F(WornOnlineTest, TheBubbleBreaksOnlyAtTheHostsWord) {
    for (Role role : {Role::HOST, Role::CLIENT}) {
        SCOPED_TRACE(role == Role::HOST ? "game hosts" : "game is a client");
        if (role == Role::CLIENT) {
            network().reset_network();
            run_frames(2);
        }
        start(role);
        ASSERT_FALSE(HasFatalFailure());
        auto* e = add<Character_Enemy>("Character/Character_Enemy", role == Role::HOST ? "Guard" : "Guard2", {500, 300});
        holder(e)->equip_prop("L8");
        run_frames(1);
        auto* bubble = dynamic_cast<Energy_Shield_Manager*>(e->get_node_or_null("NPC_Equip_Manager/Energy_Shield_Manager"));
        ASSERT_NE(bubble, nullptr);
        ASSERT_TRUE(bubble->is_Activated);
        const MessageKind kind = role == Role::HOST ? MessageKind::REMOTE : MessageKind::PUPPET;
        ASSERT_TRUE(peer_->session->send(kind, bubble->get_path(), "shield_break", Array()));
        run_frames(3);
        EXPECT_EQ(bubble->is_Activated, role == Role::HOST);
    }
}

}  // namespace
}  // namespace ff::game::test
