// The sound nodes in a small room: footsteps by the ground under the owner,
// ladders, the voice player that cuts itself off, the effect players that
// drop what finds none free, and the object node's two players.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/platform/App.h"
#include "engine/render/Camera2D.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {

// A character as far as its sound node asks: a body with the ladder it is on.
class Test_Walker : public KinematicBody {
    FF_CLASS(Test_Walker, KinematicBody)
public:
    // The sound node cannot know this test class, so it can reach the ladder only through the
    // property's name. Renaming it here would make the walker look like an owner without ladders.
    static void bind(ClassInfo& c) { c.property("Current_Ladder", &Test_Walker::Current_Ladder); }
    // An id is kept instead of a pointer, so it can outlast the ladder; one test frees the ladder
    // and leaves the id set.
    ObjectId Current_Ladder;
};
FF_IMPLEMENT_CLASS(Test_Walker)

// Until the ladders come: all the sound node reads of one.
class Test_Ladder : public Node2D {
    FF_CLASS(Test_Ladder, Node2D)
public:
    // The sound node sees only the bound value, not these names, so the order matters: Wood is 0
    // and Metal is 1.
    enum Ladder_Types { Wood, Metal };
    static void bind(ClassInfo& c) { c.property("Ladder_Type", &Test_Ladder::Ladder_Type); }
    Ladder_Types Ladder_Type = Metal;
};
FF_IMPLEMENT_CLASS(Test_Ladder)

namespace {

// These are rows of the character sound table, one for each ground. DIRT is also the expected
// answer when no ground with a known material is in reach.
constexpr uint32_t STONE = 896261352u, WOOD = 2265230636u, METAL = 3873174304u, CONCRETE = 1756406006u,
                   DIRT = 811433316u;
constexpr uint32_t WOOD_LADDER = 1111494013u, METAL_LADDER = 2914896559u;
constexpr uint32_t HYENA_AWARE = 685050063u;
// These rows belong to the effect table, which is separate: a character row such as METAL plays
// nothing when asked for as an effect.
constexpr uint32_t SMOKING = 1557449514u, RADIO = 90519548u, DYNAMO = 3483885993u, ALERT_RINGING = 873513812u;
constexpr Vector2 FEET{400, 300};

class SoundNodeTest : public GameFixture {
protected:
    // The room below is the whole scene. The last test needs the real game and starts the main
    // scene itself.
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        room_ = root()->add_new<Node2D>("Room");
        auto* camera = room_->add_new<Camera2D>("Camera");
        // The camera sits on the walker, so sounds start at full gain and only the fading test
        // moves them apart.
        camera->set_position(FEET);
        camera->make_current();
        walker_ = new Test_Walker();
        walker_->set_name("Walker");
        walker_->set_position(FEET);
        // The owner's own body covers the ray; it must not count as ground.
        walker_->add_child(new CollisionShape(Shape2D::rectangle({30, 120})));
        walker_->set_collision_layer(1u << Sound_Character::GROUND_LAYER_BIT);
        // The walker is in the Metal group and on the ground layer, so if its own body were taken
        // for ground, the tests that expect DIRT would hear METAL.
        walker_->add_to_group("Metal");
        walker_->add_child(new Sound_Character());
        room_->add_child(walker_);
        // The cast relies on the name the node has without being given one, which is its class
        // name.
        sound_ = static_cast<Sound_Character*>(walker_->get_node("Sound_Character"));
        run_frames(1);
    }
    // A slab whose top is `gap` px below the feet.
    StaticBody* add_ground(const std::vector<const char*>& groups, int layer_bit, double gap = 10) {
        auto* ground = new StaticBody();
        ground->set_name("Ground");
        // The slab is 16 px high, so its centre lies 8 px under its top. With a gap of 10 the
        // centre is at y 318 and the top at 310, below feet at 300.
        ground->set_position(FEET + Vector2{0, gap + 8});
        ground->add_child(new CollisionShape(Shape2D::rectangle({200, 16})));
        ground->set_collision_layer(1u << layer_bit);
        for (const char* g : groups) ground->add_to_group(g);
        room_->add_child(ground);
        run_frames(1);
        return ground;
    }
    // A row can have several variants drawn at random, so tests ask whether the heard file is in
    // this set instead of naming one file.
    std::set<std::string> character_files(uint32_t id) { return files_of(Character_Sound_Rows, id); }
    std::set<std::string> effect_files(uint32_t id) { return files_of(Effect_Sound_Rows, id); }
    std::string voice() { return playing(sound_->Voice_Audio); }
    // The list keeps the order of the players, with an empty string for a silent one. A vector of
    // three empty strings therefore means that no effect plays.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (auto* p : sound_->Effect_Audio_List) out.push_back(playing(p));
        return out;
    }

    Node2D* room_ = nullptr;
    Test_Walker* walker_ = nullptr;
    Sound_Character* sound_ = nullptr;
};

TEST_F(SoundNodeTest, TheGroundsGroupChoosesTheFootstep) {
    struct Case {
        const char* what;
        std::vector<const char*> groups;
        int layer_bit;
        double gap;
        uint32_t step;
    };
    // The gaps bracket the reach of the ray: a top 40 px down is still found, while one 60 px down
    // gives DIRT. In the case with three groups Metal is added first, yet WOOD is expected, so the
    // node's own order decides and not the order of joining.
    const Case cases[] = {
        {"metal", {"Metal"}, Sound_Character::GROUND_LAYER_BIT, 10, METAL},
        {"stone platform", {"Stone"}, Sound_Character::PLATFORM_LAYER_BIT, 10, STONE},
        {"concrete", {"Concrete"}, Sound_Character::GROUND_LAYER_BIT, 40, CONCRETE},
        {"the first group in order", {"Metal", "Wood", "Bricks"}, Sound_Character::GROUND_LAYER_BIT, 10, WOOD},
        {"no material", {"Environment"}, Sound_Character::GROUND_LAYER_BIT, 10, DIRT},
        {"out of reach", {"Metal"}, Sound_Character::GROUND_LAYER_BIT, 60, DIRT},
        {"another layer", {"Metal"}, 9, 10, DIRT},
    };
    for (const Case& c : cases) {
        StaticBody* ground = add_ground(c.groups, c.layer_bit, c.gap);
        sound_->play_walk_sound();
        EXPECT_TRUE(character_files(c.step).count(voice())) << c.what << ": " << voice();
        // The slab goes before the next case, or two grounds would lie under the walker at once.
        ground->free();
    }
    // Over nothing at all (the owner's own metal body does not count).
    sound_->call("play_walk_sound");
    EXPECT_TRUE(character_files(DIRT).count(voice())) << voice();
}

TEST_F(SoundNodeTest, EveryVariantComesUpAndTheSameSeedDrawsTheSame) {
    add_ground({"Metal"}, Sound_Character::GROUND_LAYER_BIT);
    auto draw = [this] {
        std::vector<std::string> heard;
        // Forty draws have to bring up every variant at this seed. A new variant in the table, or
        // a change in how numbers are drawn, could call for more.
        for (int i = 0; i < 40; ++i) {
            sound_->play_walk_sound();
            heard.push_back(voice());
        }
        return heard;
    };
    Rng::global().seed(7);
    const std::vector<std::string> first = draw();
    // Comparing whole sets checks both ways: no variant stays unheard, and no file from another
    // row slips in.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), character_files(METAL));
    // Without this second seeding the next draws would carry on from where the first forty ended.
    Rng::global().seed(7);
    EXPECT_EQ(draw(), first);
}

TEST_F(SoundNodeTest, ANewVoiceCutsOffTheOneThatPlays) {
    sound_->Hurt_Voice_ID = HYENA_AWARE;
    sound_->play_hurt_voice();
    EXPECT_TRUE(character_files(HYENA_AWARE).count(voice())) << voice();
    // A frame passes so that the first voice can move on; the position of 0.0 below then belongs
    // to a newly started sound.
    run_frames(1);
    sound_->play_walk_sound();
    EXPECT_TRUE(character_files(DIRT).count(voice())) << voice();
    EXPECT_EQ(sound_->Voice_Audio->get_playback_position(), 0.0);
    // Both sounds went through the voice player, so the three effect players must be silent.
    EXPECT_EQ(effects(), std::vector<std::string>(3));
}

TEST_F(SoundNodeTest, VoicesWithIdZeroPlayNothing) {
    const std::pair<const char*, const char*> voices[] = {
        {"Character_Voice_ID", "play_character_sound"},
        {"Discover_Voice_ID", "play_discover_voice"},
        {"Alert_Voice_ID", "play_alert_voice"},
        {"Hurt_Voice_ID", "play_hurt_voice"},
    };
    // The log is emptied first, so the check after the loop sees only what the zero ids wrote.
    // Zero means no voice and must not be reported as an unknown sound number.
    log().clear();
    for (const auto& [id, play] : voices) {
        sound_->call(play);
        EXPECT_EQ(voice(), "") << play;
    }
    EXPECT_FALSE(log().contains("声音编号不在"));
    for (const auto& [id, play] : voices) {
        // The id is set by property name, and the assertion fails if that name is not bound.
        ASSERT_TRUE(sound_->set(id, int64_t(2187112961u)));  // the chick's voice
        // Stopping first keeps the voice of the previous turn from passing for this one, since all
        // four use the same id.
        sound_->Voice_Audio->stop();
        sound_->call(play);
        EXPECT_TRUE(character_files(2187112961u).count(voice())) << play << ": " << voice();
    }
    // Going back to zero must silence the voice again, so an id used earlier may not linger.
    sound_->Alert_Voice_ID = 0;
    sound_->Voice_Audio->stop();
    sound_->play_alert_voice();
    EXPECT_EQ(voice(), "");
}

TEST_F(SoundNodeTest, AFourthEffectWhileThreePlayIsLost) {
    // Each sound takes the next free player, so the first three fill the list in order and
    // ALERT_RINGING finds none left. The players keep what they had; the newcomer is the one
    // dropped.
    for (uint32_t id : {SMOKING, RADIO, DYNAMO, ALERT_RINGING}) sound_->play_effect_sound(id);
    const std::vector<std::string> now = effects();
    EXPECT_TRUE(effect_files(SMOKING).count(now[0])) << now[0];
    EXPECT_TRUE(effect_files(RADIO).count(now[1])) << now[1];
    EXPECT_TRUE(effect_files(DYNAMO).count(now[2])) << now[2];
    EXPECT_EQ(voice(), "") << "the voice player is no spare effect player";
    sound_->stop();
    EXPECT_EQ(effects(), std::vector<std::string>(3));
}

TEST_F(SoundNodeTest, TheFixedSoundsGoToTheirPlayers) {
    struct Case {
        const char* method;
        uint32_t id;
        bool voice;
    };
    const Case cases[] = {
        {"play_roll_sound", 2743349300u, true},          {"play_hit_metal_sound", 2985283117u, false},
        {"play_bleeding_sound", 1342377402u, false},     {"play_bleeding_sound_back", 1240097886u, false},
        {"play_knife_hurt_sound", 3042600971u, false},   {"play_jump_sound", 2964058341u, false},
        {"play_throw_sound", 556613458u, false},         {"play_push_sound", 2135121988u, false},
        {"play_push_beat_sound", 3435979661u, false},
    };
    for (const Case& c : cases) {
        // All players are freed before each case, which is why an effect can be looked for in the
        // first one.
        sound_->stop();
        // Calling by name also checks that the method is bound, not just that it works from C++.
        sound_->call(c.method);
        const std::string heard = c.voice ? voice() : effects()[0];
        EXPECT_TRUE((c.voice ? character_files(c.id) : effect_files(c.id)).count(heard)) << c.method << ": " << heard;
        // The other kind of player must stay silent, so a sound sent to both would fail here.
        EXPECT_EQ(c.voice ? effects()[0] : voice(), "") << c.method;
    }
}

TEST_F(SoundNodeTest, TheLadderSoundFollowsALiveLaddersType) {
    auto* ladder = room_->add_new<Test_Ladder>("Ladder");
    sound_->play_Ladder_sound();
    EXPECT_EQ(voice(), "") << "no ladder";

    // Only the id is handed over; the node has to look the ladder up from it each time it plays.
    walker_->Current_Ladder = ladder->get_instance_id();
    sound_->play_Ladder_sound();
    EXPECT_TRUE(character_files(METAL_LADDER).count(voice())) << voice();
    ladder->Ladder_Type = Test_Ladder::Wood;
    // The type has changed while the id stayed the same, so the node must read it anew and not
    // remember the metal sound.
    sound_->play_Ladder_sound();
    EXPECT_TRUE(character_files(WOOD_LADDER).count(voice())) << voice();

    // The wood sound is stopped first, so silence afterwards can only come from the missing
    // ladder.
    sound_->Voice_Audio->stop();
    ladder->free();
    sound_->play_Ladder_sound();
    EXPECT_EQ(voice(), "") << "a freed ladder";
}

TEST_F(SoundNodeTest, AnOwnerWithoutLaddersPlaysNoLadderSound) {
    // A plain Node2D has no Current_Ladder property, unlike the walker, whose property exists but
    // may be empty.
    auto* body = room_->add_new<Node2D>("Prop");
    auto* node = new Sound_Character();
    body->add_child(node);
    log().clear();
    node->play_Ladder_sound();
    EXPECT_EQ(playing(node->Voice_Audio), "");
    // An owner without the property is a normal case: the node must stay quiet in the log as well
    // as in the players.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(SoundNodeTest, PositionalPlayersFadeWithDistanceFromTheCamera) {
    sound_->play_effect_sound(SMOKING);
    EXPECT_DOUBLE_EQ(sound_->Effect_Audio_List[0]->get_playback().get_gain(), 1.0);
    // Moving the walker 900 px to the right of the camera halves the gain from 1.0 to 0.5 and puts
    // the sound fully on the right, at pan 1.0.
    walker_->set_position(FEET + Vector2{900, 0});
    // The running playback takes up the new place only as frames go by; the sound is not started
    // again.
    run_frames(1);
    const Playback& heard = sound_->Effect_Audio_List[0]->get_playback();
    ASSERT_TRUE(heard.is_playing());
    EXPECT_NEAR(heard.get_gain(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(heard.get_pan(), 1.0);
}

TEST_F(SoundNodeTest, TheObjectNodeDropsAThirdSoundAndTakesVoicesFromTheCharacterTable) {
    auto* node = room_->add_new<Sound_Effect>("Sound_Effect");
    // This node has two players, so SMOKING and RADIO fill them and DYNAMO is lost.
    for (uint32_t id : {SMOKING, RADIO, DYNAMO}) node->play_sound(id);
    EXPECT_TRUE(effect_files(SMOKING).count(playing(node->Audio_List[0])));
    EXPECT_TRUE(effect_files(RADIO).count(playing(node->Audio_List[1])));
    node->stop();
    EXPECT_EQ(playing(node->Audio_List[0]), "");
    EXPECT_EQ(playing(node->Audio_List[1]), "");

    // A character row goes through the same two players and takes the first, since stop has freed
    // both.
    node->play_character_sound(3043286517u);  // the newsstand owl
    EXPECT_TRUE(character_files(3043286517u).count(playing(node->Audio_List[0])));
    // METAL is not in the effect table, so the second player stays free for the search sound that
    // follows.
    node->play_sound(METAL);  // a character row is no effect
    EXPECT_EQ(playing(node->Audio_List[1]), "");
    // The owl still holds the first player, so this sound is expected in the second. The id
    // travels as an int64_t because it does not fit a signed 32-bit number.
    node->call("play_sound", Array{int64_t(4183431116u)});  // the search sound, from the effect table
    EXPECT_EQ(playing(node->Audio_List[1]), "Sound/SFX/bdcation/sfx_bdaction_search_general.wav");
}

TEST_F(SoundNodeTest, ThePlayerCarriesItsSoundNodeAsAudioSystem) {
    Global& g = global();
    // The fixture held the main menu back, so it is started here before the teach level can put a
    // player in place.
    start_main_scene(tree(), "UI/MainMenu");
    run_frames(1);
    g.start_teach_level();
    run_frames(1);
    Character_Player_Control* player = g.get_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Audio_System, nullptr);
    EXPECT_EQ(player->Audio_System->get_parent(), player);
    EXPECT_EQ(player->Audio_System->get_name(), "Sound_Character");
    // The property must give the same object as the C++ field, so code that reads it by name
    // reaches the same players.
    EXPECT_EQ(player->get("Audio_System").as_object(), player->Audio_System);
    player->Audio_System->play_jump_sound();
    EXPECT_TRUE(effect_files(2964058341u).count(playing(player->Audio_System->Effect_Audio_List[0])));
}

}  // namespace
}  // namespace ff::game::test
