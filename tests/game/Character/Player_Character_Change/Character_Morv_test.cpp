// The character change through the real scenes: the cake from the hand, the
// Morv form's body, bow, jumps, roll, barks and hidden gun, and the way back.
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SoundEvents.h"
#include "engine/ui/Label.h"
#include "game/Character/Player_Character_Change/Character_Morv.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Drug/Morv_Buff.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/UI/Custom_Cursor.h"
#include "tests/game/Prop/Drug/Buff_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ff::game::test {
namespace {

constexpr const char* MORV = "Prop/Drug/Morv_Buff";
// Has no extension, because the tests compare it as a prefix: any picture cut from this sheet
// passes, whichever animation is playing.
constexpr const char* MORV_SHEET = "Picture/Character/Morv/Morv_Animation";
constexpr const char* DEFAULT_SHEET = "Picture/Character/DizarorUzez/DizarorUzez_Animation_body";

// Takes the place of the real sound output and keeps the ids in the order they were posted, so a
// test can count how often a sound was asked for.
class Sound_Recorder : public SoundEventSink {
public:
    void post_event(uint32_t id, Object*) override { ids.push_back(id); }
    std::vector<uint32_t> ids;
};

class MorvFormTest : public BuffTest {
protected:
    void SetUp() override {
        BuffTest::SetUp();
        // The earlier sink is remembered before it is replaced. sounds_ is a member of the
        // fixture, so TearDown has to put the old sink back, or the global pointer would outlive
        // the recorder it points to.
        earlier_sink_ = get_sound_event_sink();
        set_sound_event_sink(&sounds_);
        player_->Controller_Aim = {1, 0};
    }
    void TearDown() override {
        Input::get_singleton().action_release("shoot");
        Input::get_singleton().action_release("roll");
        set_sound_event_sink(earlier_sink_);
        BuffTest::TearDown();
    }
    // Looked up on each call and not kept, since the form's node is freed when the player changes
    // back; the result is null while no such form is on.
    Character_Morv* form() const { return object_cast<Character_Morv>(player_->Current_Character_Node); }
    String body() const { return dynamic_cast<Sprite*>(player_->Body_Sprite)->get_texture_path(); }
    static bool starts(const String& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
    CanvasItem* gun() const { return object_cast<CanvasItem>(player_->Gun); }
    // A hidden box counts as silence: the label may still hold the last line after the box has
    // closed.
    String said() const {
        auto* label = player_->Dialogue_System->get_node_as<Label>("Dialog_Box/Label");
        return player_->Dialogue_System->Dialog_Box->is_visible() ? label->get_text() : String();
    }
    // Arrows already queued for deletion are left out, so one that is spent but not yet freed does
    // not count.
    std::vector<Bullet*> arrows() const {
        std::vector<Bullet*> found;
        for (Node* child : room_->get_children())
            if (auto* b = dynamic_cast<Bullet*>(child); b && starts(b->get_name(), "Arrow") && !b->is_queued_for_deletion())
                found.push_back(b);
        return found;
    }
    int children_named(const char* prefix) const {
        int n = 0;
        for (Node* child : room_->get_children()) n += starts(child->get_name(), prefix);
        return n;
    }
    // The release point as the "Pull" animation keys it.
    double release_seconds() const {
        const AnimationRef pull = form()->Animation_Player->get_animation("Pull");
        for (int t = 0; t < pull->get_track_count(); ++t)
            for (const auto& key : pull->get_track(t).methods)
                if (key.method == "shoot_arrow") return key.time;
        ADD_FAILURE() << "Pull keys no shoot_arrow";
        return 0;
    }
    // Rounds up to the first frame at or after the moment: 0.31 s is 18.6 frames and gives 19.
    int frames_for(double seconds) const { return int(std::ceil(seconds * 60)); }

    Sound_Recorder sounds_;
    SoundEventSink* earlier_sink_ = nullptr;
};

TEST_F(MorvFormTest, TheCakeFromTheHandGivesTheFormUntilItsBuffEnds) {
    BackpackUI* pack = object_cast<BackpackUI>(player_->Backpack);
    pack->field(1)->set_prop("DLC0", "Morv_Cake", 1);
    auto* hand = player_->get_node_as<Prop_Use_System>("Prop_Use_System");
    hand->equip_prop(1, game_data().get_prop_row("DLC0").get("Path", "").as_string());
    // The hand is not ready at once after equipping; use_prop() comes only when it is available
    // and out of its cooldown.
    ASSERT_TRUE(run_until([hand] { return hand->is_Available && !hand->in_Cooldown; }, 120));
    hand->use_prop();
    // The use is held for 1.25 s so that the cake is finished, then let go.
    run_frames(75);
    hand->cancel_use();
    Morv_Buff* buff = nullptr;
    for (int64_t i = 0; i < player_->Buff_List.size(); ++i)
        if (auto* b = dynamic_cast<Morv_Buff*>(player_->Buff_List[i].as_object())) buff = b;
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(player_->Current_Character_Name, "Morv");
    ASSERT_NE(form(), nullptr);
    EXPECT_FALSE(gun()->is_visible());
    EXPECT_FALSE(player_->WeaponAvailable);
    auto* burst = dynamic_cast<Node2D*>(room_->get_node_or_null("Morv_Change_Effect"));
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->get_global_position().y, player_->get_global_position().y - 32, 1e-6);

    // Running, jumping and landing each bring their own body animation. The sheet is checked in
    // the air and again ten frames after landing, so none of them may put the default body back.
    Input::get_singleton().action_press("ui_right");
    run_frames(20);
    Input::get_singleton().action_press("jump");
    run_frames(10);
    Input::get_singleton().action_release("jump");
    Input::get_singleton().action_release("ui_right");
    EXPECT_TRUE(starts(body(), MORV_SHEET)) << body();
    ASSERT_TRUE(run_until([this] { return player_->on_Floor; }, 120));
    run_frames(10);
    EXPECT_TRUE(starts(body(), MORV_SHEET)) << body();

    // The id is kept instead of a pointer, because the node should be gone after the buff ends and
    // an id can still be asked about then.
    const ObjectId form_id = player_->Current_Character_Node;
    buff->dead();
    run_frames(2);
    // "Chicken_Boss" is the name the player carries outside the form, not that of another form.
    EXPECT_EQ(player_->Current_Character_Name, "Chicken_Boss");
    EXPECT_EQ(object_from_id(form_id), nullptr);
    EXPECT_TRUE(player_->Current_Character_Node.is_null());
    EXPECT_TRUE(starts(body(), DEFAULT_SHEET)) << body();
    EXPECT_EQ(dynamic_cast<Sprite*>(player_->HandSprite)->get_texture_path(),
              "Picture/Character/DizarorUzez/DizarorUzez_hand_Idle.png");
    EXPECT_TRUE(gun()->is_visible());
    EXPECT_TRUE(player_->WeaponAvailable);
    // The way back goes through a character scene too; its node must not stay behind in the room.
    EXPECT_EQ(children_named("Character_DizarorUzez"), 0);
}

TEST_F(MorvFormTest, TheFormAddsOneDoubleJumpAndTwoCakesGiveItBackOnce) {
    // With a starting count of 1 the reads are 2, 2, 1 and 1. The second cake adds nothing, ending
    // the first buff takes the one jump back, and another change to the default character must not
    // take it a second time.
    const int jumps = player_->Max_Double_Jump_Num;
    auto* first = give<Morv_Buff>(MORV);
    EXPECT_EQ(player_->Max_Double_Jump_Num, jumps + 1);
    give<Morv_Buff>(MORV);
    run_frames(1);
    EXPECT_EQ(player_->Max_Double_Jump_Num, jumps + 1);
    first->dead();
    run_frames(1);
    EXPECT_EQ(player_->Max_Double_Jump_Num, jumps);
    player_->change_character("Character/Player_Character_Change/Character_DizarorUzez");
    run_frames(1);
    EXPECT_EQ(player_->Max_Double_Jump_Num, jumps);
}

TEST_F(MorvFormTest, HoldingShootToTheReleaseLoosesOneArrowOfTheCampThatHurtsAnEnemy) {
    give<Morv_Buff>(MORV);
    run_frames(1);
    auto* enemy = Character_Enemy::build_into(new Character_Enemy(), "Foe");
    enemy->Camp = GameData::Enemy;
    // Set before the enemy enters the room, as are its camp and place. It stands to the right at x
    // 260, where the fixture's Controller_Aim of {1, 0} points.
    enemy->Has_Weapon_System = false;
    enemy->set_position({260, FLOOR_Y});
    room_->add_child(enemy);
    auto* cursor = SceneRegistry::get().instance_as<Custom_Cursor>("UI/Custom_Cursor");
    ASSERT_NE(cursor, nullptr);
    room_->add_child(cursor);
    cursor->show_crosshair();
    run_frames(2);
    const int health = enemy->Current_Health;
    const double release = release_seconds();
    // The constant in the code and the key in the animation are two separate values; this check
    // fails when one is changed without the other.
    EXPECT_DOUBLE_EQ(release, Character_Morv::PULL_RELEASE_SECONDS);
    Input::get_singleton().action_press("shoot");
    // Stops two frames short of the release, then runs three more. For a release at frame 19 that
    // means no arrow after 17 and exactly one after 20.
    run_frames(frames_for(release) - 2);
    EXPECT_TRUE(arrows().empty());
    run_frames(3);
    Input::get_singleton().action_release("shoot");
    ASSERT_EQ(arrows().size(), 1u);
    Bullet* arrow = arrows()[0];
    EXPECT_EQ(arrow->Camp, player_->Camp);
    // The angle is taken from where the arrow is now, a moment after it was loosed, hence the
    // loose tolerance of 0.05 rad.
    const Vector2 to_aim = player_->Aim - arrow->get_global_position();
    EXPECT_NEAR(arrow->get_rotation(), to_aim.angle(), 0.05);
    EXPECT_EQ(children_named("Bow_Shoot_Effect"), 1);
    EXPECT_TRUE(cursor->is_clicked());
    EXPECT_EQ(std::count(sounds_.ids.begin(), sounds_.ids.end(), Character_Morv::SHOOT_SOUND), 1);
    ASSERT_TRUE(run_until([&] { return enemy->Current_Health < health; }, 60));
}

TEST_F(MorvFormTest, LettingGoBeforeTheReleaseFiresNothingAndDrawsTheBowBack) {
    give<Morv_Buff>(MORV);
    run_frames(1);
    AnimationPlayer* pull = form()->Animation_Player;
    Input::get_singleton().action_press("shoot");
    // Half the way to the release, so the key that looses the arrow has not been reached.
    run_frames(frames_for(release_seconds()) / 2);
    Input::get_singleton().action_release("shoot");
    run_frames(1);
    EXPECT_FALSE(form()->in_Pull);
    // A lower position three frames later shows the pull running backwards. The 60 frames after
    // that leave time for an arrow or its sound to appear late.
    const double at = pull->get_current_animation_position();
    run_frames(3);
    EXPECT_LT(pull->get_current_animation_position(), at);
    run_frames(60);
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(std::count(sounds_.ids.begin(), sounds_.ids.end(), Character_Morv::SHOOT_SOUND), 0);
}

TEST_F(MorvFormTest, RollDoesNothingInTheFormAndRollsAgainAfter) {
    // Strength is filled so that a lack of it cannot be the reason why the roll fails.
    player_->Current_Strength = player_->Max_Strength;
    auto* buff = give<Morv_Buff>(MORV);
    run_frames(1);
    Input::get_singleton().action_press("roll");
    run_frames(3);
    EXPECT_FALSE(player_->is_Rolling);
    Input::get_singleton().action_release("roll");
    buff->dead();
    run_frames(2);
    // A second way back must not double the roll either.
    player_->change_character("Character/Player_Character_Change/Character_DizarorUzez");
    run_frames(1);
    // Counting the signal catches what is_Rolling cannot: if changing back connected the roll key
    // twice, the player would still be rolling but the count would be 2.
    int rolls = 0;
    player_->signal_enter_roll.connect([&rolls] { ++rolls; });
    Input::get_singleton().action_press("roll");
    run_frames(1);
    EXPECT_TRUE(player_->is_Rolling);
    EXPECT_EQ(rolls, 1);
}

TEST_F(MorvFormTest, TheFormSaysItsLinesAndSwapsTheEnemyDeadBarks) {
    auto* buff = give<Morv_Buff>(MORV);
    run_frames(1);
    const String change = said();
    // Either line will do, as one of the two is picked on each change.
    EXPECT_TRUE(change == "K_Morv_0" || change == "K_Morv_1") << change;
    EXPECT_EQ(player_->Dialogue_System->Dialogue_Enemy_Dead, (Array{"K_Morv_2", "K_Morv_3"}));
    seconds(DizarorUzez_Dialogue_System::BARK_SECONDS + 0.1);
    EXPECT_EQ(said(), "");
    // Within the cooldown a hit says nothing.
    player_->hurt(1, {1, 0}, 0, 1);
    EXPECT_EQ(said(), "");
    // The time already passed since the first line comes on top of this full cooldown, so the next
    // hit may speak again.
    seconds(DizarorUzez_Dialogue_System::BARK_COOLDOWN_SECONDS);
    player_->hurt(1, {1, 0}, 0, 1);
    const String hurt = said();
    EXPECT_TRUE(hurt == "K_Morv_4" || hurt == "K_Morv_5") << hurt;
    buff->dead();
    run_frames(2);
    // The form replaces the player's own list, so the whole default list has to return, not just
    // an emptied one.
    EXPECT_EQ(player_->Dialogue_System->Dialogue_Enemy_Dead, DizarorUzez_Dialogue_System::default_enemy_dead());
    EXPECT_EQ(player_->Dialogue_System->Dialogue_Enemy_Dead.size(), 5);
}

TEST_F(MorvFormTest, TheHiddenGunNeverFiresOrShowsAfterADazeAFreezeOrFromTheTouchButton) {
    int shots = 0;
    player_->signal_shoot.connect([&shots] { ++shots; });
    // One shot before the change proves that the gun and the counter work. Every later check for 1
    // then means that nothing was added, not that nothing was ever counted.
    player_->shoot();
    ASSERT_EQ(shots, 1);
    give<Morv_Buff>(MORV);
    run_frames(1);
    player_->get_dizzy(0.1);
    // Coming out of a daze returns the player to NORMAL, a moment at which the weapon could be
    // handed back. The attempts that follow go through the touch signal, direct calls and the held
    // key.
    ASSERT_TRUE(run_until([this] { return player_->state == Character_Player_Basic::NORMAL; }, 120));
    run_frames(1);
    global().signal_action_shoot.emit();
    player_->shoot();
    player_->reload();
    Input::get_singleton().action_press("shoot");
    run_frames(5);
    EXPECT_EQ(shots, 1);
    // The same return to NORMAL, this time from a freeze, must not show the gun either.
    player_->change_state(Character_Player_Basic::FREEZE);
    player_->change_state(Character_Player_Basic::NORMAL);
    EXPECT_FALSE(gun()->is_visible());
}

TEST_F(MorvFormTest, TheRealFormIsRefusedAnNPCConversation) {
    give<Morv_Buff>(MORV);
    run_frames(1);
    // The interaction is set by hand, with the room's id as the body, so no real NPC is needed:
    // the refusal shows as the notice, and the state stays NORMAL.
    player_->Current_interactive_projects = NPC_CONVERSATION;
    player_->Interact_Body = room_->get_instance_id();
    player_->interact();
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_.back().key, "K当前角色无法与NPC互动");
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
}

TEST_F(MorvFormTest, AFormThatDoesNotInstanceLeavesThePlayerAsItWas) {
    // Tried once from the default character and once from the form. A failed change has to leave
    // the name alone in both cases, and in the second the form's node as well, so the old form may
    // not be dropped before the new one exists.
    player_->change_character("Character/Player_Character_Change/Character_Nobody");
    EXPECT_EQ(player_->Current_Character_Name, "Chicken_Boss");
    EXPECT_TRUE(log().contains("无法切换角色"));
    give<Morv_Buff>(MORV);
    run_frames(1);
    player_->change_character("Character/Player_Character_Change/Character_Nobody");
    EXPECT_EQ(player_->Current_Character_Name, "Morv");
    EXPECT_NE(form(), nullptr);
}

TEST_F(MorvFormTest, ASkinOutlastsTheAnimationsAndTheFormAndComesBackAfterIt) {
    // Cuts the last four characters, the ".png", off the skin's picture: "A.png" becomes "A", and
    // the animations add their own ending, such as "_run.png".
    auto sheet = [this](int skin) {
        const String picture = game_data().All_Skins.get(int64_t(skin)).as_dictionary().get("Skin").as_string();
        return picture.substr(0, picture.size() - 4);
    };
    player_->set_skin(2);
    Input::get_singleton().action_press("ui_right");
    run_frames(20);
    Input::get_singleton().action_release("ui_right");
    EXPECT_EQ(body(), cat(sheet(2), "_run.png"));
    auto* buff = give<Morv_Buff>(MORV);
    run_frames(1);
    // Changing the skin inside the form must not show on the body, yet it has to be remembered:
    // after the buff ends the player wears skin 3, not the 2 from before.
    player_->set_skin(3);
    run_frames(20);
    EXPECT_TRUE(starts(body(), MORV_SHEET)) << body();
    buff->dead();
    run_frames(2);
    EXPECT_TRUE(starts(body(), cat(sheet(3), "_").c_str())) << body();
}

}  // namespace
}  // namespace ff::game::test
