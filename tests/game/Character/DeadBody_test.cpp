// A chick's or an enemy's corpse: its voice waits for its ready, a silent
// corpse stays silent, and it goes once it leaves the screen.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/DeadBody.h"
#include "game/Sound/Sound_Effect.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

// The value is above 2147483647, so a voice has to be carried as a 64-bit integer all the way.
constexpr int64_t CHICK_VOICE = 2187112961;

class DeadBodyTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    DeadBody* corpse(int64_t voice, Vector2 at = {300, 300}) {
        auto* body = SceneRegistry::get().instance_as<DeadBody>("Character/DeadBody");
        body->set_position(at);
        // Set before the body enters the tree, where a sound cannot play yet. The corpse must hold
        // the voice until it is ready, which the log check below confirms.
        body->set_deadbody("Placeholder/Character.png", voice);
        root()->add_child(body);
        return body;
    }
    int voices(DeadBody* body) {
        int n = 0;
        for (AudioStreamPlayer2D* p : dynamic_cast<Sound_Effect*>(body->get_node("Sound_Effect"))->Audio_List)
            n += p->is_playing();
        return n;
    }
};

TEST_F(DeadBodyTest, TheVoicePlaysOnceTheCorpseIsReady) {
    DeadBody* body = corpse(CHICK_VOICE);
    EXPECT_FALSE(log().contains("声音播放器不在场景树中"));
    EXPECT_EQ(body->Dead_Voice, CHICK_VOICE);
    EXPECT_EQ(voices(body), 1);
    run_frames(1);
    // A second look after a step: the voice was not started again on another player.
    EXPECT_EQ(voices(body), 1);
}

TEST_F(DeadBodyTest, VoiceZeroIsSilent) {
    DeadBody* body = corpse(0);
    run_frames(1);
    EXPECT_EQ(voices(body), 0);
}

TEST_F(DeadBodyTest, OffScreenTheCorpseFreesItself) {
    DeadBody* body = corpse(0);
    // The id is taken while the body lives. After the free the pointer would dangle, whereas the
    // lookup just gives null. The first two steps also show that a corpse on screen is not freed
    // at its start.
    const ObjectId id = body->get_instance_id();
    run_frames(2);
    ASSERT_NE(object_from_id(id), nullptr);
    body->set_position({4000, 300});
    run_frames(2);
    EXPECT_EQ(object_from_id(id), nullptr);
}

}  // namespace
}  // namespace ff::game::test
