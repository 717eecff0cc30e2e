// The player character on the motor: its state table, strength and roll,
// hiding, what its body area meets, offers, interaction and conversations,
// played through the real player scene in a small room.
#include "engine/physics/Area.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <string>
#include <vector>

namespace ff::game::test {

// A body that offers something: the values the player reads by name, and a
// count of the interactions it got.
class Offer_Body : public Node2D {
    FF_CLASS(Offer_Body, Node2D)
public:
    // The player looks these values up by name, so the registered strings are what it depends on.
    // Renaming a C++ member alone changes nothing, but renaming a string would break the lookup.
    static void bind(ClassInfo& c) {
        c.property("can_be_Picked", &Offer_Body::can_be_Picked);
        c.property("Interactive_Project", &Offer_Body::Interactive_Project);
        c.property("Network_Player_Available", &Offer_Body::Network_Player_Available);
        c.property("is_Available", &Offer_Body::is_Available);
        c.property("is_Busy", &Offer_Body::is_Busy);
        c.method("interact", &Offer_Body::interact, CALL_SCRIPT);
        c.method("start_dialogue", &Offer_Body::start_dialogue, CALL_SCRIPT);
    }
    // The defaults describe a body that can be offered to the local player, so a test case changes
    // just the value it is about.
    bool can_be_Picked = true;
    String Interactive_Project = "K_Offer";
    bool Network_Player_Available = false;
    bool is_Available = true;
    bool is_Busy = false;
    int interactions = 0;
    void interact(Node*) { ++interactions; }
    void start_dialogue() {}
};
FF_IMPLEMENT_CLASS(Offer_Body)

// A resident with its own lines, as each resident's script declares them.
class Chatty_NPC : public NPC_basic {
    FF_CLASS(Chatty_NPC, NPC_basic)
public:
    // The lines are registered on the derived class, so code that knows just the base class
    // reaches them by property name.
    static void bind(ClassInfo& c) { c.property("Dialogue_Map", &Chatty_NPC::Dialogue_Map); }
    Dictionary Dialogue_Map;
};
FF_IMPLEMENT_CLASS(Chatty_NPC)

namespace {

using P = Character_Player_Basic;
namespace L = Collision_Layers;

constexpr Vector2 AREA_SIZE{40, 40};

class PlayerTest : public PlayerRoomTest {
protected:
    // An area over the player's body, child of `body` (or alone), in `group`.
    Area* add_area(Node* body, const String& name, const String& group = String(), Vector2 at = {0, FLOOR_Y - 30}) {
        auto* area = new Area(name);
        // The position is relative to the parent. Offer bodies stay at the origin, so with or
        // without a body the area lands on the same spot over the player.
        area->set_position(at);
        // Shape and group are in place before the area joins the tree, so the first overlap
        // already sees both.
        area->add_child(new CollisionShape(Shape2D::rectangle(AREA_SIZE)));
        if (!group.empty()) area->add_to_group(group);
        (body ? body : static_cast<Node*>(room_))->add_child(area);
        return area;
    }
    // Adds the body without an area. The player cannot meet it until add_area is called, which
    // leaves time to change its values first.
    Offer_Body* add_body(const String& group, const String& name = "Offer") {
        auto* body = room_->add_new<Offer_Body>(name);
        body->add_to_group(group);
        return body;
    }
    // A player on the shared script alone, beside the local one.
    Character_Player_Basic* add_shared_player() {
        auto* shared = new Character_Player_Basic();
        shared->set_name("Shared_Player");
        // Switched off before the player joins the room, so it can be tested without a gun node.
        shared->Has_Weapon_System = false;
        shared->add_child(new CollisionShape(Shape2D::rectangle({36, 68})));
        Character_basics::add_motor_parts(shared);
        // Placed 300 pixels to the side, clear of the local player and of the areas put over it.
        shared->set_position({300, FLOOR_Y});
        room_->add_child(shared);
        run_frames(1);
        return shared;
    }
    void leave(Node* node) {
        // queue_free removes the node at the end of a frame; the extra frame lets the player react
        // to the area being gone.
        node->queue_free();
        run_frames(2);
    }
    std::vector<String> notices() {
        std::vector<String> out;
        for (const auto& n : notices_) out.push_back(n);
        return out;
    }

    // Filled by the handler a test connects, one entry for each notice in the form "key colour".
    std::vector<String> notices_;
};

// ---- the state table ----

TEST_F(PlayerTest, TheStateTableAppliesItsElevenChangesAndRefusesTheRest) {
    // `after` is the state expected once the request is handled, and equals `to` when it is
    // accepted. The weapon, push and friction columns are the values expected then, and a null log
    // means no line may be written.
    struct Row {
        P::states from, to, after;
        bool weapon, push;
        double friction;
        const char* log;
    };
    // Eleven accepted rows come first, then seven refused ones. A refused row expects the values
    // of the state it started from: frozen and asked to disable, the player keeps friction 0.02
    // and can still be pushed. The leading space in some texts is part of the match.
    const Row rows[] = {
        {P::NORMAL, P::CONVERSATION, P::CONVERSATION, false, false, 0.2, "玩家切换状态至：对话"},
        {P::NORMAL, P::FREEZE, P::FREEZE, false, true, 0.02, "玩家切换状态至：冰冻"},
        {P::NORMAL, P::DIZZY, P::DIZZY, false, true, 0.2, "玩家切换状态至：眩晕"},
        {P::NORMAL, P::DISABLE, P::DISABLE, false, false, 0.2, " 玩家切换状态至：停用"},
        {P::CONVERSATION, P::NORMAL, P::NORMAL, true, false, 0.2, " 玩家切换状态至：普通"},
        {P::DIZZY, P::NORMAL, P::NORMAL, true, false, 0.2, " 玩家切换状态至：普通"},
        {P::DIZZY, P::FREEZE, P::FREEZE, false, true, 0.02, "玩家切换状态至：冰冻"},
        {P::FREEZE, P::NORMAL, P::NORMAL, true, false, 0.2, " 玩家切换状态至：普通"},
        {P::DISABLE, P::NORMAL, P::NORMAL, true, false, 0.2, " 玩家切换状态至：普通"},
        {P::DISABLE, P::FREEZE, P::FREEZE, false, true, 0.02, "玩家切换状态至：冰冻"},
        {P::DISABLE, P::DIZZY, P::DIZZY, false, true, 0.2, "玩家切换状态至：眩晕"},
        // Refused: only the request is told.
        {P::CONVERSATION, P::DIZZY, P::CONVERSATION, false, false, 0.2, nullptr},
        {P::CONVERSATION, P::FREEZE, P::CONVERSATION, false, false, 0.2, nullptr},
        {P::DIZZY, P::DISABLE, P::DIZZY, false, true, 0.2, nullptr},
        {P::FREEZE, P::DISABLE, P::FREEZE, false, true, 0.02, nullptr},
        {P::NORMAL, P::NORMAL, P::NORMAL, true, false, 0.2, nullptr},
        {P::DEAD, P::NORMAL, P::DEAD, true, false, 0.2, nullptr},
        {P::AIRDROP, P::NORMAL, P::AIRDROP, true, false, 0.2, nullptr},
    };
    // The shared script's own table: the local player has its own.
    Character_Player_Basic* shared = add_shared_player();
    // Collects what was requested, not what was reached: the signal is expected once for a refused
    // request too.
    std::vector<int> asked;
    shared->signal_change_state.connect([&asked](int s) { asked.push_back(s); });
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " -> " << r.to);
        // Back to a plain normal player, then into `from` the way the game goes there.
        shared->state = P::NORMAL;
        // Normal to normal is itself a refused request, so this call cannot undo the last row. The
        // two exit calls and the weapon flag below do that.
        shared->change_state(P::NORMAL);
        shared->exit_dizzy_state();
        shared->exit_frozen_state();
        shared->WeaponAvailable = true;
        // Death and airdrop are not entered by request here, so the state is written directly. The
        // weapon flag therefore keeps the true it was just given, as their rows expect.
        if (r.from == P::DEAD || r.from == P::AIRDROP)
            shared->state = r.from;
        else
            shared->change_state(r.from);
        // If the starting state was not reached, the rest of the row would mean nothing, so the
        // test stops here.
        ASSERT_EQ(shared->state, r.from);
        // Log and signal list are cleared after the setup, which writes to both on its way into
        // the starting state.
        log().clear();
        asked.clear();
        shared->change_state(r.to);
        EXPECT_EQ(asked, std::vector<int>{r.to});
        EXPECT_EQ(shared->state, r.after);
        EXPECT_EQ(shared->WeaponAvailable, r.weapon);
        EXPECT_EQ(shared->can_Push, r.push);
        EXPECT_DOUBLE_EQ(shared->Friction_strength, r.friction);
        if (r.log)
            EXPECT_TRUE(log().contains(r.log));
        else
            EXPECT_TRUE(log().lines().empty()) << log().lines().front().text;
    }
}

TEST_F(PlayerTest, FreezingWhileDizzyClearsTheDizzinessAndDizzinessRunsOut) {
    // The time is counted in frames. It is set far too high to run out, so a 0 afterwards must
    // come from the change to frozen.
    player_->Dizzy_Time_Left = 100;
    player_->change_state(P::DIZZY);
    player_->change_state(P::FREEZE);
    EXPECT_EQ(player_->Dizzy_Time_Left, 0);
    EXPECT_FALSE(player_->in_Dizzy);
    EXPECT_FALSE(player_->get_node_as<CanvasItem>("Dizzy")->is_visible());

    player_->change_state(P::NORMAL);
    // With 3 frames left, three steps bring the count to 0 while the state is still dizzy. The
    // fourth step finds 0 and returns the player to normal.
    player_->Dizzy_Time_Left = 3;
    player_->change_state(P::DIZZY);
    EXPECT_TRUE(player_->get_node_as<CanvasItem>("Dizzy")->is_visible());
    run_frames(3);
    EXPECT_EQ(player_->state, P::DIZZY);
    EXPECT_EQ(player_->Dizzy_Time_Left, 0);
    run_frames(1);
    EXPECT_EQ(player_->state, P::NORMAL);
    EXPECT_TRUE(player_->WeaponAvailable);
}

// ---- strength and the roll ----

TEST_F(PlayerTest, StrengthRefillsWithinItsBoundsAndAHeldRollWaitsFor160) {
    // The refill is 2 a frame, so five frames would give 455; the expected 450 shows the upper
    // bound at work.
    player_->Current_Strength = 445;
    run_frames(5);
    EXPECT_EQ(player_->Current_Strength, 450);
    // One refill would give just -48, so a reading of 0 shows that the lower bound is applied too.
    player_->Current_Strength = -50;
    run_frames(1);
    EXPECT_EQ(player_->Current_Strength, 0);

    // The roll control held: asked every step; the refill comes first.
    int steps = 0;
    // Strength starts at 0 here. The limit of 200 steps ends the loop if the roll never begins.
    while (!player_->is_Rolling && steps < 200) {
        run_frames(1);
        ++steps;
        player_->enter_roll_state();
    }
    // A roll costs 160 and the refill is 2 a step, so 160 / 2 = 80. After 79 steps there are just
    // 158 and the roll is still refused; at 80 it starts and spends everything.
    EXPECT_EQ(steps, 80);
    EXPECT_EQ(player_->Current_Strength, 0);
}

TEST_F(PlayerTest, ARollIsRefusedInTheAirWhileRollingOutsideNormalAndInTheCooldown) {
    // Tries a roll under the given condition. Strength is filled first, so a lack of it cannot be
    // the reason for a refusal, and a roll already running does not count as a new one.
    auto rolls_from = [this](auto&& setup) {
        player_->Current_Strength = 450;
        setup();
        const bool before = player_->is_Rolling;
        player_->enter_roll_state();
        return !before && player_->is_Rolling;
    };
    // No frame runs between setting the flag and asking for the roll, so the motor cannot put the
    // player back on the floor in between.
    EXPECT_FALSE(rolls_from([this] { player_->on_Floor = false; }));
    player_->on_Floor = true;
    EXPECT_FALSE(rolls_from([this] { player_->state = P::DISABLE; }));
    player_->state = P::NORMAL;
    EXPECT_TRUE(rolls_from([] {}));
    // The strength left after the first roll has been paid for. A second request during the roll
    // must not charge again.
    const int strength = player_->Current_Strength;
    player_->enter_roll_state();  // during the roll
    EXPECT_EQ(player_->Current_Strength, strength);

    // During the roll the body slips past enemies, props and blows.
    EXPECT_FALSE(player_->get_collision_layer_bit(L::PLAYER));
    EXPECT_TRUE(player_->get_collision_layer_bit(L::DODGING_PLAYER));
    for (int bit : {L::ENEMY, L::PROP, L::ATTACK}) EXPECT_FALSE(player_->get_collision_mask_bit(bit)) << bit;
    ASSERT_TRUE(run_until([this] { return !player_->is_Rolling; }, 40));
    EXPECT_TRUE(player_->in_Roll_Cooldown);
    EXPECT_TRUE(player_->get_collision_layer_bit(L::PLAYER));
    EXPECT_FALSE(player_->get_collision_layer_bit(L::DODGING_PLAYER));
    for (int bit : {L::ENEMY, L::PROP, L::ATTACK}) EXPECT_TRUE(player_->get_collision_mask_bit(bit)) << bit;
    // Strength is full and the state normal again, so the cooldown is what refuses this roll.
    EXPECT_FALSE(rolls_from([] {}));
    // Seconds are turned into frames at 60 a second, with one more so the timer has surely run
    // out.
    run_frames(int(P::ROLL_COOLDOWN_SECONDS * 60) + 1);
    EXPECT_FALSE(player_->in_Roll_Cooldown);

    // A roll that ends while hidden keeps the hidden bits.
    player_->invisible_hide();
    ASSERT_TRUE(rolls_from([] {}));
    ASSERT_TRUE(run_until([this] { return !player_->is_Rolling; }, 40));
    // The end of a roll normally restores the player layer and the enemy mask. While hidden both
    // stay off, and just the prop mask comes back.
    EXPECT_FALSE(player_->get_collision_layer_bit(L::PLAYER));
    EXPECT_FALSE(player_->get_collision_mask_bit(L::ENEMY));
    EXPECT_TRUE(player_->get_collision_mask_bit(L::PROP));
}

// ---- hiding ----

TEST_F(PlayerTest, SmokeHidesAtOnceAndTwoCloudsNeedBothLeft) {
    Area* first = add_area(nullptr, "Smoke_1", "Smoke_Area");
    Area* second = add_area(nullptr, "Smoke_2", "Smoke_Area");
    run_frames(2);
    // Both clouds must be listed by themselves, because leaving one may end the hiding only when
    // the list is empty.
    ASSERT_EQ(player_->Smoke_Array.size(), 2u);
    EXPECT_TRUE(player_->is_Invisible);
    // Opacity is a fraction from 0 to 1. It is scaled to 255 and rounded before the comparison, so
    // a small float error does not matter.
    EXPECT_EQ(int(std::lround(player_->Body_Sprite->get_modulate().a * 255)), P::HIDDEN_ALPHA);
    EXPECT_TRUE(player_->get_collision_layer_bit(L::HIDDEN_PLAYER));
    EXPECT_FALSE(player_->get_collision_mask_bit(L::ENEMY));
    leave(first);
    EXPECT_TRUE(player_->is_Invisible);
    leave(second);
    EXPECT_FALSE(player_->is_Invisible);
    EXPECT_FALSE(player_->get_collision_layer_bit(L::HIDDEN_PLAYER));
    EXPECT_TRUE(player_->get_collision_mask_bit(L::ENEMY));
    // Coming out of the last cloud starts a time of exposure, which the player is still in when
    // the test looks.
    EXPECT_TRUE(player_->in_Exposure_Time);
}

TEST_F(PlayerTest, ARevealAtNightHoldsForItsTimeButSmokeHidesAtOnce) {
    // Darkness is switched on through the shared game state, so the player hides without any smoke
    // near it.
    global().is_Night = true;
    player_->set_invisible_state();
    ASSERT_TRUE(player_->is_Invisible);
    player_->invisible_show();
    run_frames(60);
    EXPECT_FALSE(player_->is_Invisible);
    // The 60 frames already run are taken off the reveal time, and two are added so that the check
    // falls just after its end.
    run_frames(int(player_->Invisible_Show_Time * 60) - 60 + 2);
    EXPECT_TRUE(player_->is_Invisible);

    // Smoke during the reveal hides; leaving it in the dark keeps the hiding.
    player_->invisible_show();
    Area* smoke = add_area(nullptr, "Smoke", "Smoke_Area");
    run_frames(2);
    EXPECT_TRUE(player_->is_Invisible);
    leave(smoke);
    // Smoke and darkness are tracked separately: the smoke flag falls when the cloud goes, while
    // the night alone keeps the player hidden.
    EXPECT_FALSE(player_->in_Smoke_Hide);
    EXPECT_TRUE(player_->is_Invisible);
}

// ---- offers ----

TEST_F(PlayerTest, OffersFollowTheBodysGroupAndItsValues) {
    const struct {
        const char* group;
        // Marks the player as a copy from another machine, for which a building has to allow
        // network players explicitly.
        bool network_copy;
        void (*setup)(Offer_Body*);
        const char* offered;  // "" for none
        // When set, both gun slots are filled before the body appears, so a gun on the ground can
        // no longer be taken on touch.
        bool slots_full = false;
    } cases[] = {
        {"Prop_Pick", false, nullptr, PICK_UP_PROP},
        {"Prop_Pick", false, [](Offer_Body* b) { b->can_be_Picked = false; }, ""},
        // A free slot takes a gun on touch; with both full it is offered.
        {"Gun_Pick", false, nullptr, ""},
        {"Gun_Pick", false, nullptr, PICK_UP_GUN, true},
        {"Interactive_Building", false, nullptr, INTERACTIVE_BUILDING},
        {"Interactive_Building", true, nullptr, ""},
        {"Interactive_Building", true, [](Offer_Body* b) { b->Network_Player_Available = true; }, INTERACTIVE_BUILDING},
        {"NPC", false, nullptr, NPC_CONVERSATION},
        {"NPC", false, [](Offer_Body* b) { b->is_Busy = true; }, ""},
        {"NPC", false, [](Offer_Body* b) { b->is_Available = false; }, ""},
        {"Hotel_Bar", false, nullptr, HOTEL_BAR},
    };
    std::vector<String> tips;
    player_->signal_show_tips.connect([&tips](String key, String message) { tips.push_back(key + message); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << (c.network_copy ? " copy" : ""));
        player_->is_Network_Player = c.network_copy;
        auto* guns = object_cast<WeaponSystem>(player_->Gun);
        ASSERT_NE(guns, nullptr);
        // An earlier case may have left a gun in a slot. Emptying them makes each case depend on
        // its own setting.
        guns->clear();
        if (c.slots_full)
            for (int slot : {1, 2}) guns->add_initial_weapon_in_slot("W0", false, "", 0, slot);
        tips.clear();
        // The order matters: the body comes first, then its values, and its area last, because the
        // overlap is the moment the player reads them.
        Offer_Body* body = add_body(c.group);
        if (c.setup) c.setup(body);
        add_area(body, "Offer_Area");
        run_frames(2);
        EXPECT_EQ(player_->Current_interactive_projects, c.offered);
        if (*c.offered) {
            EXPECT_EQ(object_cast<Node>(player_->Interact_Body), body);
            // The tip is the key joined with the body's own text, so "E" and "K_Offer" give
            // "EK_Offer". One entry means the tip was shown once.
            EXPECT_EQ(tips, std::vector<String>{"EK_Offer"});
        }
        // Going away must withdraw the offer, and it leaves nothing behind for the next case.
        leave(body);
        EXPECT_EQ(player_->Current_interactive_projects, "");
    }
}

TEST_F(PlayerTest, LeavingEndsOnlyTheCurrentOfferAndNothingIsOfferedOutsideNormal) {
    Offer_Body* first = add_body("Prop_Pick", "First");
    add_area(first, "Area");
    run_frames(2);
    Offer_Body* second = add_body("Hotel_Bar", "Second");
    add_area(second, "Area");
    run_frames(2);
    // The body met last holds the offer, even though the first is still in reach.
    ASSERT_EQ(object_cast<Node>(player_->Interact_Body), second);
    leave(first);
    EXPECT_EQ(player_->Current_interactive_projects, HOTEL_BAR);
    // This area has no group and no offering body; the player knows it by its name.
    Area* next_map = add_area(nullptr, "Next_Map_Area");
    run_frames(2);
    int hidden = 0;
    // Connected after the player has entered the area, so the count covers the leaving alone.
    player_->signal_hide_tips.connect([&hidden] { ++hidden; });
    leave(next_map);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(player_->Current_interactive_projects, "");

    player_->change_state(P::DISABLE);
    Offer_Body* third = add_body("Prop_Pick", "Third");
    add_area(third, "Area");
    run_frames(2);
    EXPECT_EQ(player_->Current_interactive_projects, "");
}

// ---- interaction ----

TEST_F(PlayerTest, ABuildingIsUsedAndRevealsThePlayer) {
    Offer_Body* box = add_body("Interactive_Building");
    // The box is in two groups: one makes it usable as a building, and the other adds the treasure
    // signal when it is used.
    box->add_to_group("Treasure_Box");
    add_area(box, "Area");
    run_frames(2);
    // Hidden on purpose beforehand, so that the check below shows the interaction itself ending
    // it.
    player_->invisible_hide();
    int opened = 0;
    player_->signal_open_treasure_box.connect([&opened] { ++opened; });
    player_->interact();
    EXPECT_EQ(box->interactions, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(player_->is_Invisible);
    EXPECT_EQ(player_->Current_interactive_projects, "");
}

TEST_F(PlayerTest, TheBarSeatsThePlayerAndLeavingItGivesInteractionBack) {
    Offer_Body* bar = add_body("Hotel_Bar");
    add_area(bar, "Area");
    run_frames(2);
    player_->interact();
    EXPECT_EQ(bar->interactions, 1);
    EXPECT_EQ(player_->state, P::CONVERSATION);
    EXPECT_FALSE(player_->can_Interact);
    player_->leave_bar();
    auto* blink = player_->get_node_as<AnimationPlayer>("Blink_AnimationPlayer");
    EXPECT_EQ(blink->get_current_animation(), "Boarding");
    // Leaving the bar starts the animation, but interaction is still locked at this point. It has
    // to come back within the next 60 frames.
    EXPECT_FALSE(player_->can_Interact);
    ASSERT_TRUE(run_until([this] { return player_->can_Interact; }, 60));
}

TEST_F(PlayerTest, TheMorvFormAndAStunnedPlayerAreRefusedAConversationButKeepInteraction) {
    // Keeps key and colour and drops the middle argument, so a notice can be compared as one
    // string.
    player_->signal_UI_display_notification.connect(
        [this](String key, String, String colour) { notices_.push_back(key + " " + colour); });
    Offer_Body* npc = add_body("NPC");
    add_area(npc, "Area");
    run_frames(2);
    player_->Current_Character_Name = "Morv";
    player_->interact();
    // The notice says that the current character cannot interact with NPCs. The refusal must come
    // with this message and leave the player normal and able to interact.
    EXPECT_EQ(notices(), std::vector<String>{"K当前角色无法与NPC互动 Red"});
    EXPECT_TRUE(player_->can_Interact);
    EXPECT_EQ(player_->state, P::NORMAL);

    player_->Current_Character_Name = "Chicken_Boss";
    player_->change_state(P::DIZZY);
    player_->Dizzy_Time_Left = 100;
    // The offer is restored by hand, since being stunned may have taken it away. Without it
    // interact would have nothing to refuse and the check would prove nothing.
    player_->Current_interactive_projects = NPC_CONVERSATION;
    player_->Interact_Body = npc->get_instance_id();
    player_->interact();
    EXPECT_EQ(player_->state, P::DIZZY);
    EXPECT_TRUE(player_->can_Interact);
}

class PlayerConversation : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The usual scene is built onto the test's own class, which gives the NPC its normal parts
        // together with lines the test can set.
        npc_ = static_cast<Chatty_NPC*>(NPC_basic::build_into(new Chatty_NPC(), "NPC_SheepGeorge"));
        npc_->set_position({300, FLOOR_Y});
        npc_->Has_Option = false;
        const Dictionary line{{"Name", "SheepGeorge"}, {"Content", "咩"}};
        // One first-meeting dialogue holding two lines under the keys "0" and "1". That is why the
        // conversation below takes two calls of next() to finish.
        npc_->Dialogue_Map = Dictionary{{"First_Meet", Array{Dictionary{{"0", line}, {"1", line}}}}};
        room_->add_child(npc_);
        run_frames(1);
        // Read after the NPC has joined the room and a frame has run, so the global position
        // includes the NPC's own place.
        spot_ = npc_->get_node_as<Node2D>("ConversationPosition")->get_global_position().x;
    }
    Chatty_NPC* npc_ = nullptr;
    double spot_ = 0;
};

TEST_F(PlayerConversation, ThePlayerWalksUpTalksAndIsFreedAFrameAfterTheEnd) {
    // The three fields are what meeting the NPC would have filled in. Setting them lets the test
    // start the conversation without an overlap.
    player_->Conversation_Body = npc_->get_instance_id();
    player_->Interact_Body = npc_->get_instance_id();
    player_->Current_interactive_projects = NPC_CONVERSATION;
    player_->real_interact();
    EXPECT_EQ(player_->state, P::CONVERSATION);
    EXPECT_FALSE(player_->can_Interact);
    EXPECT_TRUE(npc_->is_Busy);
    ASSERT_TRUE(run_until([this] { return player_->Dialogue_has_Started; }, 300));
    EXPECT_TRUE(player_->in_Conversation_Position);
    // The player may stop anywhere within the reach of the spot; the tiny addition absorbs
    // rounding at the very edge.
    EXPECT_NEAR(player_->get_global_position().x, spot_, P::CONVERSATION_REACH + 1e-6);
    // The player must look at the NPC, so it faces right exactly when the spot lies to the NPC's
    // left.
    EXPECT_EQ(player_->is_face_to_right, spot_ < npc_->get_global_position().x);
    EXPECT_EQ(log().count("开始对话"), 1);

    player_->Dialogue_System->next();
    // The first call moves on to the second line, and this one ends the conversation and frees the
    // NPC.
    player_->Dialogue_System->next();
    EXPECT_EQ(player_->state, P::NORMAL);
    EXPECT_FALSE(npc_->is_Busy);
    // Interaction stays locked for the frame in which the talk ends, so the key press that closed
    // it cannot open it again. The log count below confirms there was no second start.
    EXPECT_FALSE(player_->can_Interact);
    run_frames(1);
    EXPECT_TRUE(player_->can_Interact);
    EXPECT_TRUE(player_->WeaponAvailable);
    EXPECT_EQ(log().count("开始对话"), 1);
}

TEST_F(PlayerConversation, ExactlyFivePixelsFromTheSpotCountsAsArrived) {
    // Placed exactly at the limit, so the test fails if the comparison leaves out the limit
    // itself.
    player_->set_position({spot_ + P::CONVERSATION_REACH, FLOOR_Y});
    player_->Conversation_Body = npc_->get_instance_id();
    player_->change_state(P::CONVERSATION);
    run_frames(1);
    EXPECT_TRUE(player_->in_Conversation_Position);
}

// ---- frozen ----

TEST_F(PlayerTest, AFrozenPlayerHopsAndPushesOnItsOwnKeysOnly) {
    player_->change_state(P::FREEZE);
    ff::test::push_key(SDLK_w, true);
    run_frames(1);
    // The key is up again before the counting starts, so the hops are not tied to holding it down.
    ff::test::push_key(SDLK_w, false);
    int hops = 0;
    bool was_on_floor = true;
    for (int i = 0; i < 120; ++i) {
        run_frames(1);
        // A change from floor to air is counted as one hop, so the frames spent in the air are not
        // counted again.
        if (was_on_floor && !player_->on_Floor) ++hops;
        was_on_floor = player_->on_Floor;
    }
    EXPECT_GE(hops, 2);
    ff::test::push_key(SDLK_d, true);
    // Pressed and released before a frame runs. The push must therefore come from the key event,
    // since by then the key is no longer held.
    ff::test::push_key(SDLK_d, false);
    run_frames(1);
    EXPECT_GT(player_->Velocity.x, 0);
    // The push of a frozen player is limited to 0.4 of its top speed; the small addition allows
    // for rounding.
    EXPECT_LE(player_->Velocity.x, 0.4 * player_->MaxSpeed + 1e-9);

    // A copy of another machine's player follows its owner, not these keys.
    player_->is_Network_Player = true;
    // The rightward speed from before is cleared, so a push from the left key would show up as a
    // negative value.
    player_->Velocity.x = 0;
    ff::test::push_key(SDLK_a, true);
    ff::test::push_key(SDLK_a, false);
    run_frames(1);
    EXPECT_GE(player_->Velocity.x, 0);
}

}  // namespace
}  // namespace ff::game::test
