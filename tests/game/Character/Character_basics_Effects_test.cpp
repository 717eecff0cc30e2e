// What the motor shows and forwards: the dust pool and the jump puff, the
// animation states, facing, the sound node, the optional parts (weapon
// system, temperature) reached by name, and the player's scene on the motor.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Effects/Dust01.h"
#include "game/Effects/Dust02.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"
#include "tests/game/Character/Motor_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <vector>

namespace ff::game::test {

// A stand-in for the parts later work builds, recording what reaches it.
class Part_Probe : public Node {
    FF_CLASS(Part_Probe, Node)
public:
    // Each method is registered under its name because the motor has no type for these parts and
    // reaches them by name. A recorder left out here could not be found that way.
    static void bind(ClassInfo& c) {
        c.method("update_Aim_position", &Part_Probe::update_Aim_position, CALL_SCRIPT);
        c.method("shoot", &Part_Probe::shoot, CALL_SCRIPT);
        c.method("reload", &Part_Probe::reload, CALL_SCRIPT);
        c.method("throw_weapon", &Part_Probe::throw_weapon, CALL_SCRIPT);
        c.method("dead", &Part_Probe::dead, CALL_SCRIPT);
        c.method("increase_temperature", &Part_Probe::increase_temperature, CALL_SCRIPT);
        c.method("reduce_temperature", &Part_Probe::reduce_temperature, CALL_SCRIPT);
        c.method("play", &Part_Probe::play, CALL_SCRIPT);
        c.method("create_afterimage", &Part_Probe::create_afterimage, CALL_SCRIPT);
        c.method("dodge_afterimage", &Part_Probe::dodge_afterimage, CALL_SCRIPT);
        c.method("start_afterimage", &Part_Probe::start_afterimage, CALL_SCRIPT);
        c.method("stop_afterimage", &Part_Probe::stop_afterimage, CALL_SCRIPT);
    }
    // The name matters as much as the methods: a test passes the child name under which the motor
    // looks for the part.
    explicit Part_Probe(String name = "Part") : Node(std::move(name)) {}
    void update_Aim_position(Vector2 at) { calls.push_back(cat("aim ", at.x)); }
    void shoot() { calls.push_back("shoot"); }
    void reload() { calls.push_back("reload"); }
    void throw_weapon() { calls.push_back("throw_weapon"); }
    void dead() { calls.push_back("dead"); }
    void increase_temperature(int value) { calls.push_back(cat("warm ", value)); }
    void reduce_temperature(int value) { calls.push_back(cat("chill ", value)); }
    void play() { calls.push_back("play"); }
    void create_afterimage() { calls.push_back("create"); }
    void dodge_afterimage() { calls.push_back("dodge"); }
    void start_afterimage() { calls.push_back("start"); }
    void stop_afterimage() { calls.push_back("stop"); }
    // Calls are kept in order of arrival with their argument in the text, so one comparison checks
    // names, values and order together.
    std::vector<String> calls;
};
FF_IMPLEMENT_CLASS(Part_Probe)

namespace {

// This id is looked up in `Effect_Sound_Rows`, while the footstep below belongs to
// `Character_Sound_Rows`; each has to be paired with its own table.
constexpr uint32_t JUMP_SOUND = 2964058341u;
constexpr uint32_t DIRT_FOOTSTEP = 811433316u;

// Turns the stored ids into pointers in the order of `Dust_List`, so pool[0] is the first puff in
// the list.
std::vector<Dust01*> pool_of(const Character_basics* k) {
    std::vector<Dust01*> pool;
    for (ObjectId id : k->Dust_List) pool.push_back(object_cast<Dust01>(id));
    return pool;
}

// Counts direct children only, so a jump puff has to be parented to the character to be seen here.
int jump_puffs(const Node* k) {
    int n = 0;
    for (const Node* child : k->get_children()) n += dynamic_cast<const Dust02*>(child) != nullptr;
    return n;
}

bool mirrored(const Dust01* puff) { return puff->get_node("AnimatedSprite")->get("flip_h").as_bool(); }

TEST_F(MotorTest, WalkingDustStaysWhereItWasPlayedAndAFullPoolShowsNoMore) {
    add_floor();
    Motor_Test_Kind* k = settled("Walker");
    std::vector<Dust01*> pool = pool_of(k);
    ASSERT_EQ(pool.size(), 4u);
    run_frames(30);  // the landing's puffs are over
    for (Dust01* puff : pool) EXPECT_FALSE(puff->is_Occupied);
    // With `Moving` off, the test itself decides the velocity and position. The leftward velocity
    // is what makes the puff mirrored.
    k->Moving = false;
    k->Velocity.x = -100;
    const Vector2 played = k->get_global_position();
    k->display_dust();
    ASSERT_TRUE(pool[0]->is_Occupied);
    EXPECT_TRUE(pool[0]->is_visible());
    EXPECT_TRUE(mirrored(pool[0]));
    // The character is moved away while the puff plays; the puff must keep the global position
    // where it started and not follow.
    k->set_global_position(played + Vector2(150, 0));
    run_frames(3);
    EXPECT_EQ(pool[0]->get_global_position(), played);
    // One puff is already in use, so three of these calls take the remaining ones and the fourth
    // finds the pool full. It must show nothing and not restart a puff.
    for (int i = 0; i < 4; ++i) k->display_dust();
    for (Dust01* puff : pool) EXPECT_TRUE(puff->is_Occupied);
    run_frames(60);
    for (Dust01* puff : pool) {
        EXPECT_FALSE(puff->is_Occupied);
        EXPECT_FALSE(puff->is_visible());
    }
    // Off the floor there is no walking dust.
    k->on_Floor = false;
    // The whole pool is free again at this point, so only the cleared `on_Floor` can hold the puff
    // back.
    k->display_dust();
    EXPECT_FALSE(pool[0]->is_Occupied);
}

TEST_F(MotorTest, ALandingPuffsToEachSideAndAJumpMakesAPuffThatGoes) {
    add_floor();
    Motor_Test_Kind* k = add_kind("Jumper", {0, FLOOR_Y - 40});
    // Stops on the very frame of landing, while the two landing puffs are still playing. They take
    // the first two places, one facing each way, and leave the third free.
    run_until([k] { return k->on_Floor; }, 60);
    std::vector<Dust01*> pool = pool_of(k);
    ASSERT_TRUE(pool[0]->is_Occupied && pool[1]->is_Occupied);
    EXPECT_FALSE(mirrored(pool[0]));
    EXPECT_TRUE(mirrored(pool[1]));
    EXPECT_FALSE(pool[2]->is_Occupied);
    run_frames(12);
    k->jump();
    // `jump()` is only an order; the puff appears when the next step carries it out. It is a
    // separate node that must be gone within the 40 frames that follow, unlike the reused pool.
    run_frames(1);
    EXPECT_EQ(jump_puffs(k), 1);
    run_frames(40);
    EXPECT_EQ(jump_puffs(k), 0);
}

TEST_F(MotorTest, TheAnimationStatesFollowTheMotion) {
    add_floor();
    Motor_Test_Kind* k = settled("Actor");
    auto* animations = dynamic_cast<AnimationPlayer*>(k->get_node("AnimationPlayer"));
    EXPECT_EQ(state_of(k), "Idle");
    k->move_right();
    // The order has to pass through a motor step before the state shows it, so frames are run
    // before each check.
    run_frames(1);
    EXPECT_EQ(state_of(k), "Run");
    EXPECT_EQ(animations->get_current_animation(), "Run");
    k->jump();
    run_frames(2);
    EXPECT_EQ(state_of(k), "Jump");
    k->stay_Vertical();
    // Positive y is downward, so this waits for the top of the jump to pass before expecting the
    // fall.
    run_until([k] { return k->Velocity.y > 0; }, 60);
    run_frames(1);
    EXPECT_EQ(state_of(k), "Fall");
    // The jump squashes the body on its own player.
    auto* squash = dynamic_cast<AnimationPlayer*>(k->get_node("Trampled_AnimationPlayer"));
    // The assigned animation is compared, not the current one, so the check does not need the
    // squash to be still running.
    EXPECT_EQ(squash->get_assigned_animation(), "Jump");
    run_until([k] { return k->on_Floor; }, 120);
    run_frames(1);
    EXPECT_EQ(squash->get_assigned_animation(), "Trampled");
}

TEST_F(MotorTest, FacingMirrorsBodyAndHandAndLeavesDirectionAlone) {
    Motor_Test_Kind* k = add_kind("Turner", {0, FLOOR_Y});
    auto* hand = dynamic_cast<Sprite*>(k->get_node("HandSprite"));
    k->face_to_left();
    EXPECT_FALSE(k->is_face_to_right);
    EXPECT_TRUE(dynamic_cast<Sprite*>(k->Body_Sprite)->is_flipped_h());
    EXPECT_TRUE(hand->is_flipped_h());
    // Turning to the left changes only `is_face_to_right` and the sprites; `Direction` must still
    // hold its earlier value of 1.
    EXPECT_EQ(k->Direction, 1);
    k->face_to_right();
    EXPECT_FALSE(dynamic_cast<Sprite*>(k->Body_Sprite)->is_flipped_h());
    EXPECT_FALSE(hand->is_flipped_h());
}

TEST_F(MotorTest, SoundsGoToTheSoundNode) {
    add_floor();
    Motor_Test_Kind* k = settled("Singer");
    ASSERT_NE(k->Audio_System, nullptr);
    k->play_walk_sound();
    // The playing file is tested for membership, so any file listed for this sound id is accepted.
    EXPECT_TRUE(files_of(Character_Sound_Rows, DIRT_FOOTSTEP).count(playing(k->Audio_System->Voice_Audio)));
    k->jump();
    run_frames(1);
    bool jump_heard = false;
    // Any player in the list may have been given the jump sound, so all of them are searched.
    for (auto* p : k->Audio_System->Effect_Audio_List)
        jump_heard |= files_of(Effect_Sound_Rows, JUMP_SOUND).count(playing(p)) > 0;
    EXPECT_TRUE(jump_heard);
    // In the air and off any ladder a foot makes no sound.
    k->Audio_System->stop();
    // The character is still in the air from the jump, and the earlier sounds were stopped, so an
    // empty name means that the footstep was refused.
    run_frames(2);
    k->play_walk_sound();
    EXPECT_EQ(playing(k->Audio_System->Voice_Audio), "");
}

TEST_F(MotorTest, OptionalPartsAreReachedByNameAndSkippedWhenAbsent) {
    auto* weapons = new Part_Probe("WeaponSystem");
    auto* heat = new Part_Probe("Temperature_System");
    // The flag and both parts are put on the character inside the callback, so the motor can find
    // them by name and `Gun` already holds the weapon system's id when `add_kind` returns.
    Motor_Test_Kind* k = add_kind("Armed", {0, FLOOR_Y}, [&](Motor_Test_Kind* kind) {
        kind->Has_Weapon_System = true;
        kind->add_child(weapons);
        kind->add_child(heat);
    });
    EXPECT_EQ(k->Gun, weapons->get_instance_id());
    k->signal_update_Aim_position.emit(Vector2(7, 0));
    k->signal_shoot.emit();
    k->signal_reload.emit();
    k->signal_throw_weapon.emit();
    // These go to the character by name and are passed on to `Temperature_System`, each with its
    // value unchanged.
    k->call("increase_temperature", Array{Variant(int64_t(2))});
    k->call("reduce_temperature", Array{Variant(int64_t(1))});
    EXPECT_EQ(weapons->calls, (std::vector<String>{"aim 7", "shoot", "reload", "throw_weapon"}));
    EXPECT_EQ(heat->calls, (std::vector<String>{"warm 2", "chill 1"}));
    // The trail follows dodges and fast falls; a step on a head plays the land blast.
    auto* trail = new Part_Probe("Afterimage");
    auto* blast = new Part_Probe("Character_Land_Explode");
    Motor_Test_Kind* dasher = add_kind("Dasher", {300, -600}, [&](Motor_Test_Kind* kind) {
        // The probe stands in for the blast every character scene carries.
        Node* real = kind->get_node("Character_Land_Explode");
        // The real blast is detached first so that the probe can take over its name; the motor
        // finds the part by that name.
        kind->remove_child(real);
        real->free();
        kind->add_child(trail);
        kind->add_child(blast);
    });
    dasher->Aim = dasher->get_global_position() + Vector2(100, 0);
    dasher->start_dodge();
    run_frames(2);
    // One create comes first, followed by two pairs of dodge and stop, as many as the frames that
    // were run.
    EXPECT_EQ(trail->calls, (std::vector<String>{"create", "dodge", "stop", "dodge", "stop"}));
    dasher->trample_jump();
    EXPECT_EQ(blast->calls, std::vector<String>{"play"});
    // The dodge's calls are cleared and the dodge is ended, so the last entry read below can come
    // only from the fast fall.
    trail->calls.clear();
    dasher->stop_dodge();
    dasher->Velocity.y = 900;  // faster than Land_Hurt_Speed
    run_frames(1);
    EXPECT_EQ(trail->calls.back(), "start");
    dasher->free();

    // The motor's own death: the weapon system's, then the node goes.
    const ObjectId id = k->get_instance_id();
    // The qualified name bypasses virtual dispatch and runs the base class's own death, whatever
    // the test kind overrides.
    k->Character_basics::Dead();
    // This must be read before the next frame: the probe is a child of `k` and goes with it when
    // the node is freed.
    EXPECT_EQ(weapons->calls.back(), "dead");
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(id));

    // Without them nothing is called and nothing breaks; a missing weapon
    // system that the scene promised is reported.
    Motor_Test_Kind* bare = add_kind("Bare", {0, FLOOR_Y}, [](Motor_Test_Kind* kind) { kind->Has_Weapon_System = true; });
    EXPECT_TRUE(log().contains("Bare 没有武器系统"));
    // This character has no temperature or trail part, so these calls must pass quietly where the
    // earlier ones were recorded.
    bare->increase_temperature(3);
    bare->start_dodge();
    bare->trample_jump();
    bare->Character_basics::Dead();
    run_frames(1);
}

TEST_F(MotorTest, TheHitProtocolIsCalledByName) {
    Motor_Test_Kind* k = add_kind("Target", {0, FLOOR_Y});
    Motor_Test_Kind* other = add_kind("Other", {200, FLOOR_Y});
    k->call("recoil_force", Array{Variant(Vector2(-3, 0)), Variant(100.0)});
    // The recoil direction is normalised: a vector of length 3 with strength 100 gives a force of
    // -100, not -300.
    EXPECT_NEAR(k->Force.x, -100, 1e-9);
    k->call("push_right", Array{Variant(600.0)});
    // A single push adds at most 100, so the 600 asked for is cut down.
    EXPECT_NEAR(k->Velocity.x, 100, 1e-9);
    // The stepper travels as a plain `Object` in the variant, and the character keeps its instance
    // id.
    k->call("trampled", Array{Variant(static_cast<Object*>(other))});
    EXPECT_EQ(k->Trampled_By, other->get_instance_id());
    for (const char* op : {"hurt", "real_hurt"})
        EXPECT_TRUE(k->has_method(op)) << op;
    k->call("hurt", Array{Variant(int64_t(1)), Variant(Vector2(1, 0)), Variant(int64_t(0)), Variant(2.0)});
    k->call("get_dizzy", Array{Variant(1.0)});
    k->call("EMP_shock", Array{Variant(1.0)});
    k->call("fall_down");
    // A call whose arguments do not fit would leave a message about arguments in the log, so this
    // one check covers all the calls by name above.
    EXPECT_FALSE(log().contains("参数"));
}

// Uses the whole game rather than the motor's test room, since the player has to come from the
// real level through `Global`.
class PlayerOnTheMotor : public GameFixture {};

TEST_F(PlayerOnTheMotor, ThePlayerStandsInTheBaseWithTheMotorsParts) {
    global().start_teach_level();
    run_frames(2);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Has_Weapon_System);
    EXPECT_EQ(player->Gun, player->get_node("WeaponSystem")->get_instance_id());
    EXPECT_NE(player->state_machine, nullptr);
    EXPECT_NE(player->Audio_System, nullptr);
    EXPECT_NE(player->Body_Sprite, nullptr);
    EXPECT_NE(player->Helmet_Position, nullptr);
    EXPECT_NE(player->Back_Position, nullptr);
    // The player's scene gets the same pool of four puffs as the test kind.
    EXPECT_EQ(player->Dust_List.size(), 4u);
    EXPECT_FALSE(player->get_node_as<Sprite>("Enemy_Infrared_Mark")->is_visible());
    EXPECT_EQ(player->Body_Sprite->get_shader_param("active"), Variant(false));
    EXPECT_NEAR(player->MaxSpeed, 240, 1e-9);
    EXPECT_FALSE(log().contains("没有武器系统"));
    const std::filesystem::path shot = screenshot("motor_player.png");
    EXPECT_FALSE(shot.empty());

    // Its death keeps the node and comes once.
    int deaths = 0;
    player->signal_character_dead.connect([&] { ++deaths; });
    // A walk is ordered first so that the `Stay` checked at the end proves that death cancelled
    // it.
    player->move_right();
    player->Dead();
    // The second call must do nothing: one signal and one log line are expected for both. Unlike
    // the base class's death, the player's leaves the node in place, and `Global` still returns
    // the same pointer a frame later.
    player->Dead();
    run_frames(1);
    EXPECT_EQ(global().get_player(), player);
    EXPECT_TRUE(player->is_Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(player->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    EXPECT_EQ(log().count("Character_Player玩家死亡"), 1);
}

}  // namespace
}  // namespace ff::game::test
