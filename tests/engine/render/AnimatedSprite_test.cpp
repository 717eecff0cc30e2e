// AnimatedSprite through the tree's frames: advance at fps x speed_scale in
// game time, and the right number of signals.
#include "engine/render/AnimatedSprite.h"
#include "tests/support/Headless.h"

#include <SDL.h>

namespace ff::test {
namespace {

// Both counters add up over all sprites a test makes, since make() connects each new one to the
// same fixture. Tests run on tree frames of 1/60 s, so one picture at 10 fps lasts 6 of them.
class AnimatedSpriteTest : public Headless {
protected:
    // "walk": 4 frames at 10 fps, looping; "die": 3 frames at 10 fps, once.
    AnimatedSprite* make() {
        auto frames = std::make_shared<SpriteFrames>();
        TextureRef pic = Texture::from_surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32),
                                               "strip");
        frames->add_animation("walk");
        frames->add_strip("walk", pic, 4);
        frames->set_animation_speed("walk", 10);
        frames->add_animation("die");
        frames->add_strip("die", pic, 3);
        frames->set_animation_speed("die", 10);
        // "walk" gets no such call, so the looping tests rely on looping being the default for a
        // new animation.
        frames->set_animation_loop("die", false);
        auto* s = root()->add_new<AnimatedSprite>("Anim", frames);
        s->signal_frame_changed.connect([this] { ++changed; });
        s->signal_animation_finished.connect([this] { ++finished; });
        return s;
    }
    int changed = 0;
    int finished = 0;
};

struct RateCase {
    const char* what;
    double speed_scale, time_scale;
    // 60 / (10 fps x speed_scale x time_scale): bullet time gives 60 / (10 x 0.2) = 30, and in
    // "both" the two scales cancel out to 6.
    int frames_per_step;  // tree frames per animation frame
};

TEST_F(AnimatedSpriteTest, FramesAdvanceAtFpsTimesSpeedInGameTime) {
    const RateCase cases[] = {
        {"10 fps", 1.0, 1.0, 6},
        {"speed_scale 2", 2.0, 1.0, 3},
        {"bullet time 0.2", 1.0, 0.2, 30},
        {"both", 2.0, 0.5, 6},
    };
    for (const RateCase& c : cases) {
        AnimatedSprite* s = make();
        tree().set_time_scale(c.time_scale);
        s->set_speed_scale(c.speed_scale);
        s->play("walk");
        // One tree frame short of the step must still show picture 0, and the next one must show
        // 1. Checking both sides of the edge catches a rate that is slightly too fast as well as
        // one too slow.
        run_frames(c.frames_per_step - 1);
        EXPECT_EQ(s->get_frame(), 0) << c.what;
        run_frames(1);
        EXPECT_EQ(s->get_frame(), 1) << c.what;
        run_frames(c.frames_per_step * 2);
        EXPECT_EQ(s->get_frame(), 3) << c.what;
        root()->remove_child(s);
        delete s;
    }
}

TEST_F(AnimatedSpriteTest, LoopingAnimationFinishesAtEachWrap) {
    AnimatedSprite* s = make();
    s->play("walk");
    // 6 tree frames per picture x 4 pictures x 3 rounds = 72. The wrap from 3 back to 0 counts as
    // a change too, which makes 12 changes and not 9.
    run_frames(6 * 4 * 3);  // three full rounds
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(changed, 12);
    EXPECT_EQ(s->get_frame(), 0);
    EXPECT_TRUE(s->is_playing());
}

TEST_F(AnimatedSpriteTest, OnceAnimationFinishesOnceAndStops) {
    AnimatedSprite* s = make();
    s->play("die");
    // Ten seconds for an animation of 0.3 s, so a finished signal repeated after the end would
    // show up in the count.
    run_frames(600);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(changed, 2);  // 0 -> 1 -> 2
    EXPECT_EQ(s->get_frame(), 2);
    EXPECT_FALSE(s->is_playing());
    // Played again it starts over and ends once more.
    s->play();
    // play() rewinds at once, before a tree frame has run. The counter is not reset, so the second
    // ending brings it to 2.
    EXPECT_EQ(s->get_frame(), 0);
    run_frames(600);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedSpriteTest, BackwardsRunsFromTheLastFrameDown) {
    AnimatedSprite* s = make();
    s->play("die", true);
    // Playing backwards starts on the last picture straight away. The end is then picture 0, and
    // the finished signal comes from there.
    EXPECT_EQ(s->get_frame(), 2);
    run_frames(6);
    EXPECT_EQ(s->get_frame(), 1);
    run_frames(600);
    EXPECT_EQ(s->get_frame(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatedSpriteTest, OneBigFrameStepsEveryFrameItCovers) {
    AnimatedSprite* s = make();
    s->play("walk");
    tree().set_time_scale(1.0);
    // A long app frame (0.25 s, the cap): two animation frames pass, 0.05 s carries over.
    tree().iteration(0.25);
    EXPECT_EQ(s->get_frame(), 2);
    EXPECT_EQ(changed, 2);
}

TEST_F(AnimatedSpriteTest, AStandstillIsNotMadeUpAfterwards) {
    // Two ways to bring the rate to zero. The fps row changes the SpriteFrames, which does not
    // reach the next row because make() builds a new set each time.
    const struct {
        const char* what;
        bool by_speed_scale;  // else the animation's own fps is set to 0
    } cases[] = {{"speed_scale 0", true}, {"fps 0", false}};
    for (const auto& c : cases) {
        AnimatedSprite* s = make();
        s->play("die");
        run_frames(6);
        ASSERT_EQ(s->get_frame(), 1) << c.what;
        if (c.by_speed_scale) s->set_speed_scale(0);
        else s->get_sprite_frames()->set_animation_speed("die", 0);
        // Two seconds at a standstill, worth 20 steps at 10 fps. If that time were saved up, the
        // sprite would jump as soon as the rate came back.
        run_frames(120);
        EXPECT_EQ(s->get_frame(), 1) << c.what;
        if (c.by_speed_scale) s->set_speed_scale(1);
        else s->get_sprite_frames()->set_animation_speed("die", 10);
        // Moving again, it takes a whole frame's time for the next step.
        run_frames(1);
        EXPECT_EQ(s->get_frame(), 1) << c.what;
        EXPECT_TRUE(s->is_playing()) << c.what;
        // With the one frame above, this makes the 6 that a step needs.
        run_frames(5);
        EXPECT_EQ(s->get_frame(), 2) << c.what;
        root()->remove_child(s);
        delete s;
    }
    // Both sprites were deleted just after reaching picture 2, the last one. Arriving there is not
    // yet the end: the signal waits until that picture has had its time.
    EXPECT_EQ(finished, 0);
}

TEST_F(AnimatedSpriteTest, StopHoldsAndByNameCallsWork) {
    AnimatedSprite* s = make();
    s->play("walk");
    run_frames(6);
    s->stop();
    run_frames(60);
    EXPECT_EQ(s->get_frame(), 1);
    EXPECT_TRUE(s->set("frame", Variant(int64_t(3))));
    EXPECT_EQ(s->get_frame(), 3);
    // The backwards argument is left out, so the call by name has to fill in its default.
    s->call("play", Array{String("die")});
    EXPECT_EQ(s->get_animation(), "die");
    EXPECT_TRUE(s->is_playing());
    // An unknown name is logged and the current animation stays selected.
    s->play("nope");
    EXPECT_EQ(s->get_animation(), "die");
    EXPECT_TRUE(log().contains("动画不存在"));
}

}  // namespace
}  // namespace ff::test
