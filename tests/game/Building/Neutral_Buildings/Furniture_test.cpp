// The small map furniture built from its scenes in the player's room,
// offline: plants burning down, the bonfire's heat, light and toggling, the
// swing door, the wooden door, ropes letting go and the falling board, and
// the container's night tint.
#include <set>

#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PinJoint.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "game/Building/Neutral_Buildings/Board.h"
#include "game/Building/Neutral_Buildings/Door02.h"
#include "game/Building/Neutral_Buildings/Rope_Strand.h"
#include "game/Building/Neutral_Buildings/Wood_Door01.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bonfire.h"
#include "game/Environment/Plant.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {

// A character that only counts the heat it gets.
class Heat_Spy : public StaticBody {
    FF_CLASS(Heat_Spy, StaticBody)
public:
    // The spy shares no character class with the game, so heat can reach it only through this
    // method's registered name.
    static void bind(ClassInfo& c) { c.method("increase_temperature", &Heat_Spy::increase_temperature, CALL_SCRIPT); }
    // One element for each call: the size tells how often heat came, the values how much.
    std::vector<int> heat;
    void increase_temperature(int value) { heat.push_back(value); }
};
FF_IMPLEMENT_CLASS(Heat_Spy)

namespace {

constexpr double AWAY_X = 900;
constexpr int SECOND = 60;

class FurnitureTest : public BulletRoomTest {
protected:
    // Puts an item from its scene into the room and runs two frames, so callers see it after its
    // first updates. A helper that returns a value cannot use ASSERT, so a scene that fails to
    // load is reported and null comes back.
    template <class T = Node2D>
    T* lay(const String& path, Vector2 at) {
        auto* item = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(item, nullptr) << path;
        if (!item) return nullptr;
        item->set_position(at);
        room_->add_child(item);
        run_frames(2);
        return item;
    }
    static Temperature_System* heat_of(Node* n) {
        return dynamic_cast<Temperature_System*>(n->get_node_or_null("Temperature_System"));
    }
    // True for a shape that exists and is enabled; a missing one reads as off.
    static bool shape_on(Node* n, const String& path) {
        auto* shape = dynamic_cast<CollisionShape*>(n->get_node_or_null(path));
        return shape && !shape->is_disabled();
    }
    static bool shown(Node* n, const String& path) {
        auto* item = dynamic_cast<CanvasItem*>(n->get_node_or_null(path));
        return item && item->is_visible();
    }
    // Counts by the beginning of the name among what lies in the room, so a name with something
    // after the prefix counts too.
    int count_named(const String& prefix) {
        int n = 0;
        for (Node2D* c : lying<Node2D>())
            if (c->get_name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    Node2D* first_named(const String& prefix) {
        for (Node2D* c : lying<Node2D>())
            if (c->get_name().rfind(prefix, 0) == 0) return c;
        return nullptr;
    }
    // The group and the collision layer make the spy pass for a character with the areas under
    // test. No frame is run here, so the caller decides when an overlap is first noticed.
    Heat_Spy* spy(Vector2 at) {
        auto* s = new Heat_Spy();
        s->set_name("Heat_Spy");
        s->add_to_group("Character");
        s->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
        s->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({16, 16}));
        s->set_position(at);
        room_->add_child(s);
        return s;
    }
};

// ---- plants ----

TEST_F(FurnitureTest, ABushBurnsDownByItsTicksKeepsItsTintAndNeverBurnsAgain) {
    auto* bush = lay<Plant>("Environment/Bush", {AWAY_X, FLOOR_Y});
    // A heat of 4 is enough to set the bush alight within the call, and the burnt tint comes with
    // it, before any frame runs.
    bush->increase_temperature(4);
    ASSERT_TRUE(heat_of(bush)->is_Burning);
    const Color burnt = Color::from_rgba8(186, 131, 131);
    auto* sprite = dynamic_cast<CanvasItem*>(bush->get_node("Bush_Sprite"));
    EXPECT_EQ(sprite->get_modulate(), burnt);
    run_frames(SECOND * 5 + 10);
    // A range and not one number, since a tick near the edge of the five seconds may fall on
    // either side of it.
    EXPECT_GE(bush->Health, 14);
    EXPECT_LE(bush->Health, 16);
    ASSERT_TRUE(run_until([&] { return bush->Burnt; }, SECOND * 20));
    EXPECT_FALSE(heat_of(bush)->is_Burning);
    // Five times the heat that lit it before: a burnt plant must stay out however much it gets,
    // and it keeps both its tint and its place in the room.
    bush->increase_temperature(20);
    run_frames(SECOND * 3);
    EXPECT_FALSE(heat_of(bush)->is_Burning);
    EXPECT_EQ(sprite->get_modulate(), burnt);
    EXPECT_FALSE(bush->is_queued_for_deletion());
}

TEST_F(FurnitureTest, APinePicksOneOfItsTwoPicturesBySeed) {
    std::set<String> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Rng::global().seed(seed);
        auto* pine = lay<Plant>("Environment/Pine", {AWAY_X, FLOOR_Y});
        const String picture = dynamic_cast<Sprite*>(pine->get_node("Sprite"))->get_texture_path();
        EXPECT_TRUE(picture == "Picture/Environment/Pine.png" || picture == "Picture/Environment/Pine02.png") << picture;
        seen.insert(picture);
        // The same seed is set again just before the second pine, so it repeats the first one's
        // draw and must show the same picture.
        Rng::global().seed(seed);
        auto* twin = lay<Plant>("Environment/Pine", {AWAY_X + 100, FLOOR_Y});
        EXPECT_EQ(dynamic_cast<Sprite*>(twin->get_node("Sprite"))->get_texture_path(), picture);
        pine->queue_free();
        twin->queue_free();
    }
    // Over the eight seeds both pictures have to turn up, which rules out a pick that ignores the
    // draw.
    EXPECT_EQ(seen.size(), 2u);
}

// ---- the bonfire ----

TEST_F(FurnitureTest, ACharacterSteppingInIsHeatedAtOnceAndAtEveryTickWhileInside) {
    lay<Bonfire>("Environment/Bonfire", {AWAY_X, FLOOR_Y});
    // The spy starts 400 away and is moved in afterwards, so that stepping in is an event of its
    // own and not part of the setup.
    Heat_Spy* s = spy({AWAY_X + 400, FLOOR_Y - 20});
    run_frames(2);
    s->set_global_position({AWAY_X, FLOOR_Y - 20});
    run_frames(2);
    // The first 4 comes on entering, without waiting for a tick. The two seconds after it bring
    // two ticks, which makes three entries of 4.
    EXPECT_EQ(s->heat, std::vector<int>{4});
    run_frames(SECOND * 2);
    EXPECT_EQ(s->heat, (std::vector<int>{4, 4, 4}));
    s->set_global_position({AWAY_X + 400, FLOOR_Y - 20});
    run_frames(SECOND * 2);
    // Two more seconds outside add nothing to the three.
    EXPECT_EQ(s->heat.size(), 3u);
}

TEST_F(FurnitureTest, ABushInTheBonfireJoinsWithoutTheFirstHeat) {
    lay<Bonfire>("Environment/Bonfire", {AWAY_X, FLOOR_Y});
    auto* bush = lay<Plant>("Environment/Bush", {AWAY_X, FLOOR_Y});
    // lay() has already run two frames with the bush inside the fire, and it is still at 0, where
    // a character would have had its 4. The next tick heats it like anything else inside.
    EXPECT_EQ(heat_of(bush)->Current_Temperature, 0);
    run_frames(SECOND + 5);
    EXPECT_TRUE(heat_of(bush)->is_Burning);
}

TEST_F(FurnitureTest, CoolingPutsTheBonfireOutAndHeatingLightsItEachLoggedOnce) {
    auto* fire = lay<Bonfire>("Environment/Bonfire", {AWAY_X, FLOOR_Y});
    fire->reduce_temperature(1);
    // The second call finds the fire already out and must not log again.
    fire->reduce_temperature(1);
    run_frames(1);
    EXPECT_FALSE(fire->is_Burning);
    EXPECT_TRUE(dynamic_cast<CPUParticles*>(fire->get_node("Smoke"))->is_emitting());
    EXPECT_FALSE(dynamic_cast<CPUParticles*>(fire->get_node("Fire"))->is_emitting());
    EXPECT_FALSE(dynamic_cast<Light2D*>(fire->get_node("Light2D"))->is_enabled());
    EXPECT_FALSE(dynamic_cast<Light2D*>(fire->get_node("Light2D2"))->is_enabled());
    // Both areas are switched off with the flames: the one that heats, and the one whose light
    // reveals a player.
    EXPECT_FALSE(shape_on(fire, "Burn_Area/CollisionShape2D"));
    EXPECT_FALSE(shape_on(fire, "Invisible_Detect_Area/CollisionShape2D"));
    EXPECT_EQ(log().count("篝火熄灭"), 1);

    // Out, it heats nobody.
    Heat_Spy* s = spy({AWAY_X, FLOOR_Y - 20});
    run_frames(SECOND * 2);
    EXPECT_TRUE(s->heat.empty());

    fire->increase_temperature(1);
    fire->increase_temperature(1);
    run_frames(2);
    EXPECT_TRUE(fire->is_Burning);
    EXPECT_TRUE(dynamic_cast<Light2D*>(fire->get_node("Light2D"))->is_enabled());
    EXPECT_TRUE(shape_on(fire, "Burn_Area/CollisionShape2D"));
    EXPECT_EQ(log().count("篝火被点燃"), 1);
    // The spy was standing there before the fire was lit. Switching the area back on counts as
    // stepping in, so it gets its first 4 at once, and the second heating call adds none.
    EXPECT_EQ(s->heat, std::vector<int>{4});
}

TEST_F(FurnitureTest, AtNightAPlayerInTheBonfiresLightIsSeen) {
    global().is_Night = true;
    // Laid 400 to the side and then moved onto the player, so that the area's arrival is what
    // changes the player's count from outside to 1.
    auto* fire = lay<Bonfire>("Environment/Bonfire", {player_->get_global_position().x + 400, FLOOR_Y});
    EXPECT_TRUE(fire->get_node("Invisible_Detect_Area")->is_in_group("Invisible_Detect_Area"));
    fire->set_global_position({player_->get_global_position().x, FLOOR_Y});
    run_frames(5);
    EXPECT_EQ(player_->Invisible_Detect_Area_Num, 1);
    EXPECT_FALSE(player_->is_Invisible);
}

// ---- the swing door ----

TEST_F(FurnitureTest, TheSwingDoorOpensAwayFromWhoeverComesAndSwingsOverAfterClosing) {
    auto* door = lay<Door02>("Building/Neutral_Buildings/Door02", {AWAY_X, FLOOR_Y});
    EXPECT_FALSE(shown(door, "door_open_l"));
    EXPECT_FALSE(shown(door, "door_open_r"));
    Heat_Spy* right = spy({AWAY_X + 30, FLOOR_Y - 40});
    run_frames(2);
    // The spy stands on the right, so the door opens to the left: -1 is the left opening, 1 the
    // right one.
    EXPECT_EQ(door->Open_Dir, -1);
    EXPECT_TRUE(door->is_Open);
    EXPECT_FALSE(shown(door, "door_close"));
    run_frames(SECOND);
    EXPECT_TRUE(shown(door, "door_open_l"));

    // A second spy comes from the left while the first still stands on the right. Two frames later
    // the door still has its old direction; within the next second it has closed and opened again
    // on the right.
    spy({AWAY_X - 30, FLOOR_Y - 40});
    run_frames(2);
    // The left opening closes first.
    EXPECT_EQ(door->Open_Dir, -1);
    run_frames(SECOND);
    EXPECT_EQ(door->Open_Dir, 1);
    EXPECT_FALSE(shown(door, "door_open_l"));
    EXPECT_TRUE(shown(door, "door_open_r"));
    // It never closes.
    right->queue_free();
    run_frames(SECOND);
    EXPECT_TRUE(door->is_Open);
    EXPECT_FALSE(shown(door, "door_close"));
}

// ---- the wooden door ----

TEST_F(FurnitureTest, TheWoodenDoorOpensFreeingTheWayAndClosesBlockingIt) {
    auto* door = lay<Wood_Door01>("Building/Neutral_Buildings/Wood_Door01", {AWAY_X, FLOOR_Y});
    EXPECT_EQ(door->Interactive_Project, "K_Open");
    door->interact(player_);
    EXPECT_TRUE(door->is_Open);
    // An open door frees the way by disabling its own shape, and the prompt names what the next
    // press would do.
    EXPECT_FALSE(shape_on(door, "CollisionShape2D"));
    EXPECT_EQ(door->Interactive_Project, "K_Close");
    door->interact(player_);
    EXPECT_FALSE(door->is_Open);
    EXPECT_TRUE(shape_on(door, "CollisionShape2D"));
    EXPECT_EQ(door->Interactive_Project, "K_Open");
}

TEST_F(FurnitureTest, ThreeHitsBreakTheWoodenDoorWithItsEffectAbove) {
    auto* door = lay<Wood_Door01>("Building/Neutral_Buildings/Wood_Door01", {AWAY_X, FLOOR_Y});
    // The door frees itself after breaking, which would leave the pointer dangling. Its id can
    // still be asked, and gives null once the node is gone.
    const ObjectId id = door->get_instance_id();
    door->damage(1);
    door->damage(1);
    run_frames(1);
    EXPECT_EQ(count_named("Brick_Wood_Broken"), 0);
    door->damage(1);
    run_frames(1);
    ASSERT_EQ(count_named("Brick_Wood_Broken"), 1);
    // The effect appears 48 above the door's origin, which lies on the floor.
    EXPECT_EQ(first_named("Brick_Wood_Broken")->get_global_position(), Vector2(AWAY_X, FLOOR_Y - 48));
    // The way is free in the same moment, although the node itself may live on for up to two
    // seconds.
    EXPECT_FALSE(shape_on(door, "CollisionShape2D"));
    ASSERT_TRUE(run_until([&] { return !object_cast<Node>(id); }, SECOND * 2));
}

TEST_F(FurnitureTest, FireBreaksTheWoodenDoor) {
    auto* door = lay<Wood_Door01>("Building/Neutral_Buildings/Wood_Door01", {AWAY_X, FLOOR_Y});
    const ObjectId id = door->get_instance_id();
    // No hit is dealt here: the heat sets the door alight, and the burning alone has to use up its
    // points.
    door->increase_temperature(4);
    ASSERT_TRUE(run_until([&] { return !object_cast<Node>(id); }, SECOND * 10));
    EXPECT_EQ(count_named("Brick_Wood_Broken"), 1);
}

// ---- ropes and the board ----

TEST_F(FurnitureTest, ShootingTheRopeAboveABoardDropsItAndItsJointLetsGoOnce) {
    auto* rope = lay<Rope_Strand>("Building/Neutral_Buildings/Rope_Piece", {AWAY_X, 200});
    auto* board = SceneRegistry::get().instance_as<Board>("Building/Neutral_Buildings/Board");
    board->set_position({AWAY_X, 200 + Rope_Strand::SIZE.y});
    room_->add_child(board);
    // The path starts at the joint: one step up is the rope, two are the room, and Board is its
    // child there. It is set after the board has joined the room, so that the name can be found.
    rope->get_node("PinJoint2D")->set("node_b", Variant(String("../../Board")));
    run_frames(SECOND);
    auto* pin = dynamic_cast<PinJoint*>(rope->get_node("PinJoint2D"));
    ASSERT_TRUE(pin->is_holding());
    EXPECT_NEAR(board->get_global_position().y, 264, 4);
    // The bullet flies at height 230, between the rope's top at 200 and the board at about 264, so
    // it meets the rope and not the board.
    fire({AWAY_X - 200, 230});
    ASSERT_TRUE(run_until([&] { return rope->is_released(); }, SECOND));
    run_frames(1);
    EXPECT_FALSE(pin->is_holding());
    run_frames(20);
    EXPECT_GT(board->get_global_position().y, 300);
    // The rope itself stays in the room; letting go ends the joint's hold and nothing else.
    EXPECT_FALSE(rope->is_queued_for_deletion());
    // Once let go, a second hit changes nothing.
    pin->set_node_a("..");
    // The joint is fastened again by hand, because a second release could not be seen on one that
    // already hangs loose.
    pin->set_node_b("../../Board");
    ASSERT_TRUE(pin->is_holding());
    rope->damage(1);
    run_frames(2);
    EXPECT_TRUE(pin->is_holding());
}

TEST_F(FurnitureTest, TheDrawbridgeRopeReleasesBothItsJoints) {
    Node* item = SceneRegistry::get().instance("Maps/Furniture_Layout");
    ASSERT_NE(item, nullptr);
    // Placed 3000 to the right so that the whole layout stands clear of the room, then given a
    // second to come to rest before the height is measured.
    item->set("position", Variant(Vector2(3000, 0)));
    room_->add_child(item);
    run_frames(SECOND);
    auto* rope = dynamic_cast<Rope_Strand*>(item->get_node("Drawbridge_Rope"));
    ASSERT_NE(rope, nullptr);
    auto* left = dynamic_cast<PinJoint*>(rope->get_node("PinJoint2D"));
    auto* right = dynamic_cast<PinJoint*>(rope->get_node("PinJoint2D2"));
    ASSERT_TRUE(left->is_holding());
    ASSERT_TRUE(right->is_holding());
    auto* leaf = dynamic_cast<Node2D*>(item->get_node("Drawbridge_R"));
    const double y = leaf->get_global_position().y;
    rope->damage(1);
    run_frames(SECOND);
    EXPECT_FALSE(left->is_holding());
    EXPECT_FALSE(right->is_holding());
    // The leaf must sink by more than 10, so that a small sway of the joints does not pass for a
    // release.
    EXPECT_GT(leaf->get_global_position().y, y + 10);
    // The hinge is not the rope's joint and must go on holding; the leaf swings down on it and
    // does not drop away.
    EXPECT_TRUE(dynamic_cast<PinJoint*>(item->get_node("Hinge_R/PinJoint2D"))->is_holding());
}

TEST_F(FurnitureTest, ABoardLandingOnACharacterActsByItsSpeed) {
    // What a board does at one speed: raise dust, hurt the player, break. health is what the board
    // has left afterwards and is compared only when it survives.
    struct Case {
        double speed;
        bool dust, hurt, breaks;
        int health;
    };
    // The effects add up with the speed. 60 does nothing, 150 raises dust, 400 also hurts the
    // player for 1 and takes one of the board's 4 points, and 750 breaks the board as well.
    for (const Case& c : {Case{60, false, false, false, 4}, Case{150, true, false, false, 4},
                          Case{400, true, true, false, 3}, Case{750, true, true, true, 3}}) {
        SCOPED_TRACE(c.speed);
        std::vector<int> hurts;
        std::vector<Vector2> toward;
        // These handlers write into vectors that belong to one round of the loop, so both must be
        // disconnected before the round ends.
        auto slot = player_->signal_before_hurt.connect(player_, [&](int p) { hurts.push_back(p); });
        auto attack = player_->signal_under_attack.connect(player_, [&](int, Vector2 d, int type, double force) {
            EXPECT_EQ(type, 0);
            EXPECT_EQ(force, 1);
            toward.push_back(d);
        });
        const int dust_before = count_named("Prop_Land_Dust01");
        auto* board = SceneRegistry::get().instance_as<Board>("Building/Neutral_Buildings/Board");
        // Without gravity the board keeps the speed it is given, so the table's value is the speed
        // at which it lands.
        board->gravity_scale = 0;
        board->set_position(player_->get_global_position() - Vector2(0, 140));
        board->set_linear_velocity({0, c.speed});
        room_->add_child(board);
        const ObjectId id = board->get_instance_id();
        run_frames(SECOND / 2);
        EXPECT_EQ(count_named("Prop_Land_Dust01") > dust_before, c.dust);
        EXPECT_EQ(hurts, c.hurt ? std::vector<int>{1} : std::vector<int>{});
        // Straight down from the board to the middle of the player's shape.
        if (c.hurt && !toward.empty()) {
            EXPECT_GT(toward[0].y, 0.99);
        }
        EXPECT_EQ(toward.size(), hurts.size());
        // A broken board may already be freed, so it is looked up again by its id before anything
        // reads it.
        board = object_cast<Board>(id);
        if (c.breaks) {
            // Breaking takes some time, so any of its stages will do: gone, about to be deleted,
            // or with its effect in the room.
            EXPECT_TRUE(!board || board->is_queued_for_deletion() || count_named("Brick_Wood_Broken") > 0);
        } else {
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->Health, c.health);
            EXPECT_EQ(board->Fall_Speed, 0);
        }
        slot.disconnect();
        attack.disconnect();
        if (board) board->queue_free();
        // Four seconds let the board go and the player recover before the next one falls; dust
        // still lying about is covered by dust_before.
        run_frames(SECOND * 4);
    }
}

// ---- the container ----

TEST_F(FurnitureTest, TheContainerTakesTheNightTint) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night);
        // The time of day is set before the container is laid, since it takes its tint on entering
        // the room.
        global().is_Night = night;
        auto* box = lay<Node2D>("Building/Neutral_Buildings/Container01", {AWAY_X, FLOOR_Y});
        const Color expected = night ? GameData::Night_Color : Color(1, 1, 1, 1);
        for (const char* name : {"Sprite", "Sprite2", "Sprite3"})
            EXPECT_EQ(dynamic_cast<CanvasItem*>(box->get_node(name))->get_modulate(), expected) << name;
        // The tint sits on the three sprites, and the container's root stays white in both rounds.
        EXPECT_EQ(box->get_modulate(), Color(1, 1, 1, 1));
        box->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
