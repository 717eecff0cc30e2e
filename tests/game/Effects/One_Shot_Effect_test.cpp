// The one-shot effects through their real scenes: the bullet hit's sounds,
// the flashes and sparks that are played again, the silent wooden debris,
// the self-starting effects freeing themselves, and the smoke cloud's going.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/physics/CollisionShape.h"
#include "game/Effects/Brick_Wood_Broken_2.h"
#include "game/Effects/BulletHit.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Effects/Gunfire.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Effect.h"
#include "tests/game/Effects/Explosion_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {

namespace {
// Binds the effects' sound table, so a test names a sound by its id alone. The result is a set
// because one id may stand for several files, and a test then accepts whichever of them is heard.
std::set<std::string> files(uint32_t id) { return files_of(Effect_Sound_Rows, id); }
}  // namespace

class EffectTest : public ExplosionTest {
protected:
    // Runs setup before the node joins the room, so fields such as Sound_ID or Hit_Audio already
    // hold the test's values when a self-starting effect begins. If the scene's root is not a T
    // the result is null, and both setup and add_child are skipped.
    template <class T>
    T* effect(const char* path, const std::function<void(T*)>& setup = {}) {
        auto* e = SceneRegistry::get().instance_as<T>(path);
        if (e && setup) setup(e);
        if (e) room_->add_child(e);
        return e;
    }
};

TEST_F(EffectTest, ABulletHitSoundsByMaterialAndItsTextureSound) {
    constexpr uint32_t TEX = 2665659154u;
    // heard lists the files allowed to sound, not files that must all sound: exactly one of them
    // has to be playing. An empty set demands silence.
    struct Case {
        int material;
        int64_t tex;
        std::set<std::string> heard;
    };
    // The material and the texture are two separate sources of sound. Soil with TEX leaves only
    // the texture's, Wood with texture 0 only the material's, and Stone or NO_HIT_AUDIO with
    // texture 0 gives none.
    const Case cases[] = {
        {Bullet::Soil, TEX, files(TEX)},  // soil has no material sound of its own
        {Bullet::Stone, 0, {}},
        {Bullet::Wood, 0, files(1722917615u)},
        {Bullet::NO_HIT_AUDIO, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        auto* hit = effect<BulletHit>("Effects/BulletHit02", [&](BulletHit* h) {
            h->Hit_Audio = c.material;
            h->Sound_Tex_ID = c.tex;
        });
        ASSERT_NE(hit, nullptr);
        EXPECT_FALSE(hit->is_visible()) << "hidden until played";
        hit->play();
        EXPECT_TRUE(hit->is_visible());
        std::set<std::string> heard = sounding(hit);
        if (c.heard.empty()) {
            EXPECT_TRUE(heard.empty());
        } else {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_TRUE(c.heard.count(*heard.begin()));
        }
        // The id is taken while the node still lives. Once the effect has freed itself the pointer
        // dangles, so the wait below asks by id and never touches hit.
        const ObjectId id = hit->get_instance_id();
        ASSERT_TRUE(run_until([id] { return !is_instance_valid(id); }, 120)) << "freed when its sprite ends";
    }
}

TEST_F(EffectTest, AGunfireWithDestroyFalseHidesAfterShowingAndPlaysAgain) {
    auto* flash = effect<Gunfire>("Effects/Gunfire");
    // The second round shows that the end of the first left the node fit for another play(), with
    // is_Activated and visibility both raised again.
    for (int round = 0; round < 2; ++round) {
        flash->play();
        EXPECT_TRUE(flash->is_visible());
        EXPECT_TRUE(flash->is_Activated);
        ASSERT_TRUE(run_until([flash] { return !flash->is_Activated; }, 120));
        EXPECT_FALSE(flash->is_visible());
    }
    // The same node, already played twice, now frees itself at its next end. Its id is read before
    // another frame runs, while the pointer is still good.
    flash->Destroy = true;
    flash->play();
    const ObjectId id = flash->get_instance_id();
    EXPECT_TRUE(run_until([id] { return !is_instance_valid(id); }, 120));
}

TEST_F(EffectTest, WoodenDebrisWithSoundIdZeroIsSilent) {
    auto* loud = effect<Brick_Wood_Broken_2>("Effects/Brick_Wood_Broken_2");
    // Only the quiet one gets an id of 0. The loud one keeps what its scene sets, so the silence
    // comes from the id and not from the scene lacking a sound.
    auto* quiet = effect<Brick_Wood_Broken_2>("Effects/Brick_Wood_Broken_2", [](Brick_Wood_Broken_2* e) { e->Sound_ID = 0; });
    ASSERT_EQ(sounding(loud).size(), 1u);
    EXPECT_TRUE(files(2665659154u).count(*sounding(loud).begin()));
    EXPECT_TRUE(sounding(quiet).empty());
}

TEST_F(EffectTest, TheElectricSparksHideAfterTheirTimerAndPlayAgain) {
    // The test makes no sparks of its own: it borrows the node the player carries, which therefore
    // has to outlive each showing.
    auto* sparks = dynamic_cast<Electromagnetic02*>(player_->get_node_or_null("Electromagnetic02"));
    ASSERT_NE(sparks, nullptr) << "every character carries them";
    EXPECT_FALSE(sparks->is_visible());
    auto* own = dynamic_cast<AudioStreamPlayer2D*>(sparks->get_node("AudioStreamPlayer2D"));
    for (int round = 0; round < 2; ++round) {
        sparks->play();
        EXPECT_TRUE(sparks->is_visible());
        // Only the start of the path is compared, which leaves open which of the numbered files is
        // playing.
        EXPECT_TRUE(playing(own).starts_with("Sound/SFX/baoliu/Electric_Current0"));
        ASSERT_TRUE(run_until([sparks] { return !sparks->is_visible(); }, 120));
    }
    EXPECT_TRUE(is_instance_valid(sparks->get_instance_id())) << "never freed by itself";
    // No frame runs between play() and stop(), so hiding must happen inside stop() itself and not
    // wait for the timer.
    sparks->play();
    sparks->stop();
    EXPECT_FALSE(sparks->is_visible());
}

TEST_F(EffectTest, SelfStartingEffectsAreGoneAfterTheirEnd) {
    for (const char* path :
         {"Effects/Brick_Stone_Broken", "Effects/Brick_Stone_Broken_2", "Effects/Brick_Wood_Broken", "Effects/Brick_Wood_Broken_2",
          "Effects/Cable_Break", "Effects/Gatling_Turret_Break", "Effects/Wood_Shield_Break", "Effects/Bow_Shoot_Effect",
          "Effects/Cigar_Smoke", "Effects/Prop_Land_Dust01", "Effects/Armor_Broken", "Effects/Sword_Spark",
          "Effects/Transport_Effect", "Effects/Enemy_Hit01", "Effects/Explosion/ExplodeParticle01",
          "Effects/Explosion/Explode02", "Effects/Explosion/Explode_Ice", "Effects/Explosion/Bulb_Explosion",
          "Effects/Explosion/Bulb_Explosion02", "Effects/Explosion/Excreta_Grenade_Explode",
          "Effects/Explosion/Machine_Explode"}) {
        SCOPED_TRACE(path);
        // The scenes have different root types, so each is made as a plain Node and must start by
        // itself once it is in the room; nothing here calls play().
        Node* e = SceneRegistry::get().instance(path);
        ASSERT_NE(e, nullptr);
        room_->add_child(e);
        const ObjectId id = e->get_instance_id();
        // The effect must survive its first frame. Without this check, one that vanished at once
        // would pass as having ended properly.
        run_frames(1);
        ASSERT_TRUE(is_instance_valid(id));
        EXPECT_TRUE(run_until([id] { return !is_instance_valid(id); }, 240));
    }
    EXPECT_FALSE(log().contains("尚未制作")) << "the bodies they make are registered here";
}

TEST_F(EffectTest, TheSmokeArrayEmptiesWhenTheCloudsShapeGoesOffAndWhenItIsFreed) {
    // The two ways a cloud can stop covering the player: its shape is disabled while the node
    // lives on, or the whole node is freed.
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed);
        Node* cloud = SceneRegistry::get().instance("Effects/Explosion/Smoke_Grenade_Effect01");
        ASSERT_NE(cloud, nullptr);
        EXPECT_TRUE(cloud->is_in_group("Smoke_Area"));
        room_->add_child(cloud);
        static_cast<Node2D*>(cloud)->set_global_position(player_->get_global_position() + Vector2(0, -30));
        // Waits until the cloud has really been noted. Otherwise the check for an empty array
        // further down would pass even if the player had never been inside.
        ASSERT_TRUE(run_until([this] { return player_->Smoke_Array.size() == 1; }, 60));
        if (freed) cloud->queue_free();
        else dynamic_cast<CollisionShape*>(cloud->get_node("CollisionShape2D"))->set_disabled(true);
        run_frames(2);
        EXPECT_TRUE(player_->Smoke_Array.empty());
        // In the first round the cloud is still in the room with its shape off, so it is removed
        // here before the next one is made.
        if (!freed) cloud->queue_free();
        run_frames(1);
    }
}

}  // namespace ff::game::test
