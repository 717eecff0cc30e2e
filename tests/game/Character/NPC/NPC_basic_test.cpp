/*
 * Checks the shared behaviour of residents in two settings: characters alone under the root, and
 * characters in a room with a real player. The first group sets up a character before it enters
 * the tree, then reads what entering made of its group, bubble, facing and markers, or calls its
 * talk methods directly and listens to the signals. The room tests instead move the player or
 * switch availability, run frames, and look at what the player is offered or which bodies the
 * character recorded. Settings such as the facing have to be made before add_child, because they
 * are applied on entry.
 */
#include "game/Character/NPC/NPC_basic.h"

#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/game/GameFixture.h"

#include <vector>

namespace ff::game::test {

// A resident with lines of its own that counts who walks by.
class Passer_Counting_NPC : public NPC_basic {
    FF_CLASS(Passer_Counting_NPC, NPC_basic)
public:
    // Registers the table as a property, so it can be reached by name and not just through the C++
    // member.
    static void bind(ClassInfo& c) { c.property("Dialogue_Map", &Passer_Counting_NPC::Dialogue_Map); }
    Dictionary Dialogue_Map = one_line_themes("SheepGeorge", {{"Greeting", "K_Greeting"}});
    std::vector<Node*> passers;
    // Records the body in place of playing a voice. The same body is added again on a repeated
    // call, so the length of the list is the number of calls.
    void play_casual_sound(Node* body) override { passers.push_back(body); }
};
FF_IMPLEMENT_CLASS(Passer_Counting_NPC)

namespace {

class NPCTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    // A character as its scene places it, entered into the tree.
    NPC_basic* add_npc(const String& name, bool face_to_right) {
        // The facing and the markers are set before add_child, which is when they are put to use.
        // The markers start at x 10, a value that differs from the expected results, so a marker
        // left unmoved is noticed. After add_child the tree holds the character.
        NPC_basic* npc = NPC_basic::build_into(new NPC_basic(), name);
        npc->is_face_to_right = face_to_right;
        npc->get_node_as<Node2D>("ConversationPosition")->set_position({10, -4});
        npc->add_new<Node2D>("Goods_Generate_Position")->set_position({10, -8});
        root()->add_child(npc);
        return npc;
    }
};

TEST_F(NPCTest, ACharacterIsATalkableBodyOfTheGroupNPCWithItsBubble) {
    NPC_basic* npc = add_npc("NPC_SheepGeorge", false);
    run_frames(1);
    EXPECT_TRUE(npc->is_in_group("NPC"));
    // Compares the whole group, so a second member, such as a child node added to it by mistake,
    // would fail.
    EXPECT_EQ(tree().get_nodes_in_group("NPC"), std::vector<Node*>{npc});
    EXPECT_TRUE(npc->is_Available);
    EXPECT_FALSE(npc->is_Busy);
    EXPECT_TRUE(npc->Network_Player_Available);
    EXPECT_EQ(npc->Interactive_Project, "绵羊乔治");
    // The same value read by property name, which checks that it is bound as well as set.
    EXPECT_EQ(npc->get("Interactive_Project"), Variant("绵羊乔治"));

    ASSERT_NE(npc->Dialogue_System, nullptr);
    EXPECT_EQ(npc->Dialogue_System, npc->get_node_or_null("NPC_Dialogue_System"));
    EXPECT_EQ(npc->Dialogue_System->Owner, npc);
    Control* box = npc->Dialogue_System->Dialog_Box;
    ASSERT_NE(box, nullptr);
    auto* label = box->get_node_as<Label>("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(box->is_visible());
    npc->Dialogue_System->display_dialogue("咩");
    EXPECT_TRUE(box->is_visible());
    EXPECT_EQ(label->get_shown_text(), "咩");
    npc->Dialogue_System->hide_box();
    EXPECT_FALSE(box->is_visible());
    // Hiding has to empty the label too, so that an old line cannot appear when the box is next
    // shown.
    EXPECT_EQ(label->get_text(), "");
}

TEST_F(NPCTest, FacingPutsTheTalkingPlayerInFrontOfTheCharacter) {
    struct Case {
        bool face_to_right;
        double conversation_x, goods_x;
    };
    for (const Case c : {Case{false, -96, -48}, Case{true, 96, 48}}) {
        SCOPED_TRACE(c.face_to_right);
        NPC_basic* npc = add_npc(c.face_to_right ? "Facing_Right" : "Facing_Left", c.face_to_right);
        // Entering replaces the x of each marker and keeps its y: (10, -4) becomes (-96, -4) for a
        // character facing left and (96, -4) for one facing right.
        EXPECT_EQ(npc->get_node_as<Node2D>("ConversationPosition")->get_position(), Vector2(c.conversation_x, -4));
        EXPECT_EQ(npc->get_node_as<Node2D>("Goods_Generate_Position")->get_position(), Vector2(c.goods_x, -8));
        // Pictures face right; the talk area turns with the character.
        EXPECT_EQ(npc->get_node_as<Sprite>("NPC_Sprite")->is_flipped_h(), !c.face_to_right);
        EXPECT_EQ(npc->get_node_as<Node2D>("Interaction_Area")->get_scale().x, c.face_to_right ? 1 : -1);
    }
    // The markers are optional: a character without them still enters.
    auto* bare = root()->add_new<NPC_basic>("Bare");
    EXPECT_TRUE(bare->is_ready());
    // This character was not put together by build_into, so it has no bubble and Dialogue_System
    // stays null. Code that uses the bubble has to allow for that.
    EXPECT_EQ(bare->Dialogue_System, nullptr);
}

// Without mission mode a talk is silent. With it on, two talks follow but one pair of messages is
// heard: the start leaves the mode on, the end reports and then turns it off, so the second talk
// is silent again.
TEST_F(NPCTest, AMissionHearsOfEachConversationOnceItHasAsked) {
    NPC_basic* npc = add_npc("NPC_SheepGeorge", false);
    std::vector<String> heard;
    npc->signal_start_dialogue.connect([&heard](const String& m) { heard.push_back(m); });
    npc->signal_after_conversation.connect([&heard](const String& m) { heard.push_back(m); });

    npc->start_dialogue();
    npc->after_conversation();
    EXPECT_TRUE(heard.empty());

    npc->in_Mission_Mode = true;
    for (int talk = 0; talk < 2; ++talk) {
        // Called by name here, unlike the direct calls above, so the test also covers the bindings
        // of both methods.
        npc->call("start_dialogue");
        npc->call("after_conversation");
    }
    EXPECT_EQ(heard, (std::vector<String>{"SheepGeorge_start_dialogue", "SheepGeorge_after_conversation"}));
    EXPECT_FALSE(npc->in_Mission_Mode);
}

TEST_F(NPCTest, TheBubbleTakesItsCharactersLines) {
    // The cast relies on build_into giving back the same object it was handed.
    auto* npc = static_cast<Passer_Counting_NPC*>(NPC_basic::build_into(new Passer_Counting_NPC(), "NPC_SheepGeorge"));
    root()->add_child(npc);
    auto* bubble = dynamic_cast<NPC_Dialogue_System*>(npc->Dialogue_System);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Dialogue_Map, npc->Dialogue_Map);
    // A character of no lines of its own gives an empty table.
    EXPECT_TRUE(dynamic_cast<NPC_Dialogue_System*>(add_npc("Plain", false)->Dialogue_System)->Dialogue_Map.empty());
}

class NPCRoomTest : public PlayerRoomTest {
protected:
    Passer_Counting_NPC* add_npc(double x) {
        auto* npc =
            static_cast<Passer_Counting_NPC*>(NPC_basic::build_into(new Passer_Counting_NPC(), "NPC_SheepGeorge"));
        npc->set_position({x, FLOOR_Y});
        room_->add_child(npc);
        return npc;
    }
    // Compares ids, since the player keeps its current partner as an instance id.
    bool offered(const NPC_basic* npc) const { return player_->Interact_Body == npc->get_instance_id(); }
};

// Whoever stands by while the scene is built passes unheard.
TEST_F(NPCRoomTest, TheCasualVoiceWaitsASecondThenHearsEachComer) {
    Passer_Counting_NPC* npc = add_npc(20);
    // Seventy frames are a little over a second, so the character has begun to listen by the time
    // the player moves.
    run_frames(70);
    EXPECT_TRUE(npc->passers.empty());
    // The player has to leave and come back, because it is the entering that is heard. The three
    // frames after each move let the overlap be noticed.
    player_->set_global_position({600, FLOOR_Y});
    run_frames(3);
    player_->set_global_position({20, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(npc->passers, std::vector<Node*>{player_});
}

TEST_F(NPCRoomTest, EachSwitchOfAvailabilityTurnsTheTalkTipAndLogsOnce) {
    Passer_Counting_NPC* npc = add_npc(40);
    ASSERT_TRUE(run_until([&] { return offered(npc); }, 10));
    // The character starts available, so beginning with false makes each of the three steps a real
    // change.
    for (bool flag : {false, true, false}) {
        SCOPED_TRACE(flag);
        // Cleared in each round, so the count of one belongs to this switch alone.
        log().clear();
        npc->set_available(flag);
        EXPECT_EQ(npc->is_Available, flag);
        // The player learns of the change through the overlap, which can take some frames, while
        // is_Available above changes within the call.
        EXPECT_TRUE(run_until([&] { return offered(npc) == flag; }, 10));
        EXPECT_EQ(log().count(flag ? "NPC_SheepGeorge设置为可用" : "NPC_SheepGeorge设置为不可用"), 1);
    }
}

}  // namespace
}  // namespace ff::game::test
