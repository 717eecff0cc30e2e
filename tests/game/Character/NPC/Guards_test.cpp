// The bystanders in the player's small room: the guard chick's salute, the
// bar's door dog and the dancing chicks.
#include "engine/core/Rng.h"
#include "engine/input/Input.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Character/NPC/Dancing_Chick.h"
#include "game/Character/NPC/Dancing_Chick_2.h"
#include "game/Character/NPC/Security_Chick.h"
#include "game/Character/NPC/Security_Dog.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Effects/Dust01.h"
#include "game/Game_Data/Game_Data.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <map>

namespace ff::game::test {

// Places bystander scenes in the player's room and checks how they react to the player coming
// near, to being scrolled out of view and to a loudspeaker. The add helper gives each one a frame
// in the room, then tests move the player or the bystander and read back the bubble, the sprite
// and the current animation. The salute and the refusal are each given once per view, so tests use
// scroll_off_and_back to make a bystander ready again. Waits are written as seconds times 60
// frames, with a few frames to spare. The door dog's tests extend the same fixture with a held
// walk against the barrier.
class GuardsTest : public PlayerRoomTest {
protected:
    template <class T>
    T* add(const char* scene, double x) {
        auto* node = SceneRegistry::get().instance_as<T>(scene);
        node->set_position({x, FLOOR_Y});
        room_->add_child(node);
        run_frames(1);
        return node;
    }
    // What the bubble over `owner` says now; "" while it is hidden.
    static String said(Node* owner) {
        auto* box = owner->get_node_as<CanvasItem>("NPC_Dialogue_System/Dialog_Box");
        auto* label = owner->get_node_as<Label>("NPC_Dialogue_System/Dialog_Box/Label");
        // A hidden box counts as silence even if its label still holds the last line.
        return box && label && box->is_visible() ? label->get_text() : String();
    }
    void place_player(double x) {
        player_->set_global_position({x, FLOOR_Y});
        // The player is moved at once, not walked, so frames must run before a detection area can
        // notice that it came or went.
        run_frames(2);
    }
    // Far past the view (the room's view shows x 0 to its width), and back.
    template <class T>
    void scroll_off_and_back(T* node) {
        const Vector2 at = node->get_global_position();
        node->set_global_position(at + Vector2(5000, 0));
        // Leaving and returning each get their own frames; moved away and back within one frame,
        // the bystander would never have been seen to leave the view.
        run_frames(2);
        node->set_global_position(at);
        run_frames(2);
    }
    static String animation(Node* node, const char* player) {
        auto* anim = node->get_node_as<AnimationPlayer>(player);
        return anim ? anim->get_current_animation() : String();
    }
};

// ---- the guard chick ----

TEST_F(GuardsTest, TheGuardSalutesOncePerViewWithDustBothWaysALineAndAPeep) {
    auto* guard = add<Security_Chick>("Character/NPC/Security_Chick", 200);
    auto* sprite = guard->get_node_as<AnimatedSprite>("AnimatedSprite");
    const std::set<String> lines{"K_Security_Chick_00", "K_Security_Chick_01", "K_Security_Chick_02"};
    // Has to run right after the player arrives: it first expects the salute to have begun with
    // nothing said yet, then steps past the dust delay to the line, the voice and the puffs.
    const auto salute_seen = [&] {
        EXPECT_FALSE(guard->can_Salute);
        EXPECT_EQ(sprite->get_animation(), "Salute");
        EXPECT_EQ(said(guard), "");
        run_frames(int(Security_Chick::DUST_DELAY * 60) + 2);
        EXPECT_TRUE(lines.count(said(guard))) << said(guard);
        EXPECT_NE(playing(guard->Dialogue_System->Voice_Player).find("Chick_Voice"), std::string::npos);
        // The two puffs share one place and are told apart by direction: Dust01 is not flipped and
        // Dust02 is. The index advances with the loop over the names.
        const double facing[] = {1, -1};
        int i = 0;
        for (const char* name : {"Dust01", "Dust02"}) {
            auto* puff = guard->get_node_as<Dust01>(name);
            ASSERT_NE(puff, nullptr) << name;
            EXPECT_TRUE(puff->is_Occupied) << name;
            EXPECT_NEAR(puff->get_global_position().x, guard->get_global_position().x, 0.5) << name;
            EXPECT_EQ(puff->get_node_as<AnimatedSprite>("AnimatedSprite")->is_flipped_h(), facing[i++] < 0) << name;
        }
        run_frames(int(Security_Chick::SALUTE_SECONDS * 60) + 2);
        EXPECT_EQ(sprite->get_animation(), "Idle");
    };
    ASSERT_TRUE(guard->can_Salute);
    // 120 is left of the guard at 200, and 280 later is to its right, so the two salutes check
    // both facings.
    place_player(120);
    EXPECT_TRUE(sprite->is_flipped_h());  // the player came from its left
    salute_seen();
    // Waiting out the line here lets the empty bubble below prove that no new line was spoken.
    run_frames(int(Security_Chick::LINE_SECONDS * 60));

    // Back and forth in view: no second salute.
    for (double x : {-300.0, 280.0, -300.0, 150.0}) place_player(x);
    EXPECT_FALSE(guard->can_Salute);
    EXPECT_EQ(sprite->get_animation(), "Idle");
    EXPECT_EQ(said(guard), "");

    // Out of view and back with the player still by it: a fresh salute, the
    // puffs played again.
    place_player(-400);
    scroll_off_and_back(guard);
    // Coming back into view restores the salute, and with the player away at -400 nothing has used
    // it up yet.
    EXPECT_TRUE(guard->can_Salute);
    place_player(280);
    EXPECT_FALSE(sprite->is_flipped_h());
    salute_seen();
}

// A body on the player's layer but not the player is no one to salute.
TEST_F(GuardsTest, OnlyThePlayerIsSaluted) {
    auto* guard = add<Security_Chick>("Character/NPC/Security_Chick", 300);
    auto* crate = room_->add_new<StaticBody>("Crate");
    // The crate shares the player's layer and stands at the guard's own x, so layer and distance
    // both let it through. Only a check of who the body is can turn it away.
    crate->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    crate->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({20, 20}));
    crate->set_global_position({300, FLOOR_Y - 20});
    run_frames(3);
    EXPECT_TRUE(guard->can_Salute);
}

TEST_F(GuardsTest, EachSaluteLineComesAboutAThirdOfTheTime) {
    auto* guard = add<Security_Chick>("Character/NPC/Security_Chick", 900);
    // The fixed seed makes the draw repeatable. An even choice gives 1000 of each in 3000, with a
    // usual spread of about 26, so the margin of 100 is wide but still catches an uneven choice.
    Rng::global().seed(108);
    std::map<String, int> heard;
    for (int i = 0; i < 3000; ++i) ++heard[guard->salute_line()];
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& [line, n] : heard) EXPECT_NEAR(n, 1000, 100) << line;
}

// ---- the door dog ----

class DoorDogTest : public GuardsTest {
protected:
    // The dog faces the room's right; its barrier is across the door on its left.
    Security_Dog* dog_at(double x) { return add<Security_Dog>("Character/NPC/Security_Dog", x); }
    // Held left for a second and a half from where it stands.
    double walk_left_from(double x) {
        place_player(x);
        Input::get_singleton().action_press("ui_left");
        run_frames(90);
        // Input state is global, so the key must be released here or the player would keep walking
        // through the rest of the test.
        Input::get_singleton().action_release("ui_left");
        run_frames(1);
        return player_->get_global_position().x;
    }
};

TEST_F(DoorDogTest, ANonMemberHearsTheRefusalOncePerViewAndCannotPass) {
    // Membership is set before the player comes near, because the dog decides on its greeting and
    // its barrier when it meets the player.
    game_data().Bar_VIP = false;
    Security_Dog* dog = dog_at(500);
    const double barrier = dog->get_global_position().x + Security_Dog::BARRIER_X;
    // Ninety frames of walking left must still end on the right of the barrier. This approach also
    // sets off the refusal read on the next line.
    EXPECT_GT(walk_left_from(580), barrier);
    EXPECT_EQ(said(dog), "K_Security_Dog_1");
    EXPECT_TRUE(dog->has_Greeted);
    EXPECT_FALSE(dog->is_open());
    run_frames(int(Security_Dog::LINE_SECONDS * 60) + 2);
    EXPECT_EQ(said(dog), "");

    // Going out to 800 and back is a new approach but not a new view, so the refusal must not be
    // repeated.
    place_player(800);
    EXPECT_GT(walk_left_from(580), barrier);
    EXPECT_EQ(said(dog), "");  // greeted already while in view

    place_player(800);
    scroll_off_and_back(dog);
    EXPECT_FALSE(dog->has_Greeted);
    place_player(580);
    EXPECT_EQ(said(dog), "K_Security_Dog_1");
    EXPECT_FALSE(dog->is_open());
}

TEST_F(DoorDogTest, AMemberIsWelcomedAndTheBarrierOpensForGood) {
    game_data().Bar_VIP = true;
    Security_Dog* dog = dog_at(500);
    const double barrier = dog->get_global_position().x + Security_Dog::BARRIER_X;
    place_player(580);
    EXPECT_EQ(said(dog), "K_Security_Dog_2");
    EXPECT_TRUE(dog->is_open());
    // The same walk that stops a non-member must now end beyond the barrier.
    EXPECT_LT(walk_left_from(580), barrier);

    // Membership lost later leaves the opened door open.
    game_data().Bar_VIP = false;
    place_player(800);
    place_player(580);
    EXPECT_TRUE(dog->is_open());
}

TEST_F(DoorDogTest, TheBarrierShapeGoesOnlyAtTheEndOfTheFrame) {
    game_data().Bar_VIP = true;
    Security_Dog* dog = dog_at(500);
    // place_player would run two frames, and this test needs to look inside the first one.
    player_->set_global_position({580, FLOOR_Y});
    // The physics step of the next frame finds the player; the switch waits
    // for that frame's end.
    bool open_in_step = true;
    // The flag starts as true, so the check below also fails if this callback never ran. It
    // records the barrier's state while the physics step is still reporting the contact.
    dog->get_node_as<Area>("Detection_Area")->signal_body_entered.connect([&](Node*) { open_in_step = dog->is_open(); });
    run_frames(1);
    EXPECT_FALSE(open_in_step);
    EXPECT_TRUE(dog->is_open());
}

// ---- the dancers ----

TEST_F(GuardsTest, TheChickDancesWhileItsLoudspeakerPlaysAndIdlesWhenItStopsOrBreaks) {
    auto* dancer = add<Dancing_Chick>("Character/NPC/Dancing_Chick", 400);
    auto* hand = dancer->get_node_as<CanvasItem>("Hand_Sprite");
    auto* speaker = dancer->get_node_as<Audio_Equipment>("Audio_Equipment");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(animation(dancer, "AnimationPlayer"), "Idle");
    EXPECT_TRUE(hand->is_visible());

    // Each interaction toggles the speaker: the first starts the music and the second stops it.
    // The hand sprite is shown only while the chick idles.
    speaker->interact(player_);
    run_frames(1);
    EXPECT_EQ(animation(dancer, "AnimationPlayer"), "Dancing");
    EXPECT_FALSE(hand->is_visible());
    speaker->interact(player_);
    run_frames(1);
    EXPECT_EQ(animation(dancer, "AnimationPlayer"), "Idle");
    EXPECT_TRUE(hand->is_visible());

    speaker->play();
    run_frames(1);
    ASSERT_EQ(animation(dancer, "AnimationPlayer"), "Dancing");
    // Damage equal to its whole health breaks the speaker in the middle of a dance. The node goes
    // some frames later, and the dancer must be idle once it is gone, with no stop from the
    // player.
    speaker->damage(speaker->Health);
    EXPECT_TRUE(run_until([dancer] { return !dancer->get_node_or_null("Audio_Equipment"); }, 300));
    EXPECT_EQ(animation(dancer, "AnimationPlayer"), "Idle");
    EXPECT_TRUE(hand->is_visible());
}

TEST_F(GuardsTest, TheSecondDancerShakesFromTheStart) {
    auto* shaker = add<Dancing_Chick_2>("Character/NPC/Dancing_Chick_2", 400);
    EXPECT_EQ(animation(shaker, "AnimationPlayer"), "shake");
    // Two seconds on, the shake must still be the current animation, so it neither ends nor gives
    // way to another.
    run_frames(120);
    EXPECT_EQ(animation(shaker, "AnimationPlayer"), "shake");
}

}  // namespace ff::game::test
