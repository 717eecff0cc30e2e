// The player's afterimage trail: the bullet-time trail's period and tint,
// the falling trail that keeps it out, and the dodge copies' count.
#include "game/Character/Afterimage.h"

#include <set>

#include "game/Character/Afterimage_Sprite.h"
#include "game/Maps/Global.h"
#include "tests/game/Character/Player_Fixture.h"

namespace ff::game::test {
namespace {

// Gathers the trail's copies as they appear. collect has to run often enough to meet each copy
// before it frees itself; those already met stay in seen_ and tints_ after they are gone.
class AfterimageTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        // The room is made the current scene, and it is among the room's children that collect
        // looks for copies.
        global().CurrentScene = room_->get_instance_id();
        trail_ = dynamic_cast<Afterimage*>(player_->get_node_or_null("Afterimage"));
        ASSERT_NE(trail_, nullptr);
    }
    // Copies in the scene now, remembered in the order they came.
    void collect() {
        for (Node* n : room_->get_children())
            if (auto* copy = dynamic_cast<Afterimage_Sprite*>(n);
                copy && seen_.insert(copy->get_instance_id()).second)
                tints_.push_back(copy->get_self_modulate());
    }
    void run_collecting(int frames) {
        for (int i = 0; i < frames; ++i) {
            run_frames(1);
            collect();
        }
    }

    Afterimage* trail_ = nullptr;
    std::set<ObjectId> seen_;
    std::vector<Color> tints_;
};

TEST_F(AfterimageTest, TheBulletTimeTrailCopiesEveryEightyMillisecondsInTheBlueTintAfterAPlainFirstCopy) {
    trail_->start_bullettime_afterimage();
    // No frame has run yet, so the first copy comes from the start call itself.
    collect();
    ASSERT_EQ(tints_.size(), 1u);
    EXPECT_EQ(tints_[0], Afterimage::COPY_TINT);
    // 47 frames are 0.783 s, which holds nine periods of 0.08 s and not a tenth; with the first
    // copy that makes ten.
    run_collecting(47);  // 0.78 s: nine more periods
    ASSERT_EQ(tints_.size(), 10u);
    for (size_t i = 1; i < tints_.size(); ++i) EXPECT_EQ(tints_[i], Afterimage::BULLETTIME_TINT);
    trail_->stop_bullettime_afterimage();
    // 20 frames are a third of a second, long enough for four more copies had the trail not
    // stopped.
    run_collecting(20);
    EXPECT_EQ(tints_.size(), 10u);
    run_frames(30);
    // Looked up by id, which is still possible after the copy has been deleted.
    for (ObjectId id : seen_) EXPECT_EQ(object_from_id(id), nullptr) << "each copy fades and frees itself";
}

TEST_F(AfterimageTest, ABulletTimeTrailDoesNotStartWhileAFallingTrailRuns) {
    trail_->start_afterimage();
    trail_->start_bullettime_afterimage();
    EXPECT_FALSE(trail_->in_BulletTime);
    // 12 frames are 0.2 s; the plain tint on each copy shows that the refused trail mixed none of
    // its own in.
    run_collecting(12);
    ASSERT_GE(tints_.size(), 3u);
    for (const Color& c : tints_) EXPECT_EQ(c, Afterimage::COPY_TINT);
    trail_->stop_afterimage();
    trail_->start_bullettime_afterimage();
    EXPECT_TRUE(trail_->in_BulletTime) << "once the fall ends it may start";
}

TEST_F(AfterimageTest, TheFirstDodgeCopyComesOnTheSeventhFrameThenEveryFourthAndTheCounterCarriesOver) {
    std::vector<int> copy_frames;
    for (int frame = 1; frame <= 15; ++frame) {
        const size_t before = tints_.size();
        // No frames run in this loop: the calls alone advance the counter, one for each frame of a
        // dodge.
        trail_->dodge_afterimage();
        collect();
        if (tints_.size() > before) copy_frames.push_back(frame);
    }
    EXPECT_EQ(copy_frames, (std::vector<int>{7, 11, 15}));
    // The next dodge goes on from where this one left the counter.
    const size_t before = tints_.size();
    // The last copy came at call 15, so the next is due at 19, the fourth call here. A counter
    // starting over would give none before the seventh.
    for (int frame = 1; frame <= 4; ++frame) trail_->dodge_afterimage();
    collect();
    EXPECT_EQ(tints_.size(), before + 1);
}

}  // namespace
}  // namespace ff::game::test
