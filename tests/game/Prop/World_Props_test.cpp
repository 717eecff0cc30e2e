// The map's crates, barrels and ladders in the player's room, offline: hits,
// landings, breaking, what a crate releases and how a ladder builds itself.
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Effects/Explosion/Explode_Gasoline.h"
#include "game/Effects/Prop_Land_Dust01.h"
#include "game/Effects/Temperature_System.h"
#include "game/Character/Character_Enemy.h"
#include "game/Effects/Explosion/Explode03.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Effects/Explosion/Bulb_Explosion.h"
#include "game/Prop/Baseball.h"
#include "game/Prop/Bomb01.h"
#include "game/Prop/Decorate/Decorate_Chandelier.h"
#include "game/Prop/Prop_ball.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Decorate/BG_Ornament.h"
#include "game/Prop/Express_Carton.h"
#include "game/Prop/Ladder.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "game/Prop/Prop_Box.h"
#include "game/Prop/Prop_Fall_Damage_Component.h"
#include "game/Prop/Prop_TNT.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

namespace ff::game::test {
namespace {

// Where lay puts a prop unless told otherwise; the tests that want a prop to hit the player start
// from the player's position instead.
constexpr double AWAY_X = 600;
// Two thirds of a second at 60 frames a second, by which a broken prop must have removed itself.
// Some tests stop 20 frames short of it, to catch what was thrown out while it is still moving.
constexpr int BREAK_FRAMES = 40;

class WorldPropsTest : public WeaponTest {
protected:
    // The prop at `path` resting on the floor at x.
    template <class T>
    T* lay(const String& path, double x = AWAY_X, int frames = 5) {
        auto* prop = SceneRegistry::get().instance_as<T>(path);
        EXPECT_NE(prop, nullptr);
        if (!prop) return nullptr;
        // Let go 30 above the floor line, so the frames that follow let it come to rest; with 0
        // frames it is returned as soon as it has joined the room.
        prop->set_position({x, FLOOR_Y - 30});
        room_->add_child(prop);
        run_frames(frames);
        return prop;
    }
    // The validity test must come first: a freed node's pointer may not be followed to ask whether
    // it is queued.
    static bool gone(const Node* n) { return !is_instance_valid(n) || n->is_queued_for_deletion(); }
    String playing(Node* prop) {
        auto* anim = dynamic_cast<AnimationPlayer*>(prop->get_node_or_null("AnimationPlayer"));
        return anim ? anim->get_current_animation() : String();
    }
    static int temperature(Node* prop) {
        auto* heat = dynamic_cast<Temperature_System*>(prop->get_node_or_null("Temperature_System"));
        // -999 is a reading no test expects, so a prop without the heat node fails its comparison
        // instead of following a null pointer.
        return heat ? heat->Current_Temperature : -999;
    }
    // The top of the player's body box.
    double player_top() {
        auto* shape = dynamic_cast<CollisionShape*>(player_->get_node_or_null("CollisionShape2D"));
        if (!shape) return FLOOR_Y - 64;
        // The shape's position is its centre and y grows downward, so the top is half its height
        // less.
        return shape->get_global_position().y - shape->get_shape().size.y / 2;
    }
};

// Health goes 4, 3, 2, 1 with the crate alive and reaches 0 on the fourth hit. The fifth lands
// while the break animation still plays and must not take it to -1.
TEST_F(WorldPropsTest, ACrateOfFourSurvivesThreeHitsAndBreaksOnTheFourth) {
    auto* crate = lay<Prop_Box>("Prop/Prop_Box");
    ASSERT_EQ(crate->Health, 4);
    for (int i = 0; i < 3; ++i) {
        crate->damage(1);
        EXPECT_EQ(playing(crate), "Hurt");
        EXPECT_FALSE(crate->is_Dead);
    }
    crate->damage(1);
    EXPECT_TRUE(crate->is_Dead);
    EXPECT_EQ(playing(crate), "break");
    crate->damage(1);
    EXPECT_EQ(crate->Health, 0);
    run_frames(BREAK_FRAMES);
    EXPECT_TRUE(gone(crate));
}

TEST_F(WorldPropsTest, ABrokenCrateWithCoinsThrowsEachOneUpward) {
    auto* crate = lay<Prop_Box>("Prop/Prop_Box");
    // Set after the crate has joined the room, because it draws its own contents on entering and
    // these lines must override that draw.
    crate->has_Coin = true;
    crate->Has_Rat = true;  // coins win over a rat
    crate->Coin_Num = 3;
    crate->dead();
    // Only 20 frames, so that the coins are still on their way up when their speeds are read.
    run_frames(BREAK_FRAMES - 20);
    auto coins = lying<Coin>();
    ASSERT_EQ(coins.size(), 3u);
    for (Coin* c : coins) {
        EXPECT_LT(c->get_linear_velocity().y, 0);
        // A coin may move sideways at no more than 50 for every 300 upward: one rising at 240 may
        // drift at 40, with 1 to spare.
        EXPECT_LE(std::abs(c->get_linear_velocity().x), std::abs(c->get_linear_velocity().y) * 50 / 300 + 1);
    }
    EXPECT_TRUE(gone(crate));
}

TEST_F(WorldPropsTest, ABrokenCrateWithARatLetsItOut) {
    auto* crate = lay<Prop_Box>("Prop/Prop_Box");
    // Cleared explicitly, since the crate may have drawn coins on entering and coins would keep
    // the rat in.
    crate->has_Coin = false;
    crate->Has_Rat = true;
    crate->dead();
    run_frames(BREAK_FRAMES);
    EXPECT_EQ(lying<Character_Enemy>().size(), 1u);
    EXPECT_TRUE(lying<Coin>().empty());
}

// A quarter of 200 crates is 50, and the tolerance of 20 accepts 30 to 70 of each kind. No crate
// may hold both.
TEST_F(WorldPropsTest, ASeededCrateHoldsCoinsOrARatAboutOneTimeInFour) {
    Rng::global().seed(7);
    const int crates = 200;
    int coins = 0, rats = 0;
    for (int i = 0; i < crates; ++i) {
        auto* crate = SceneRegistry::get().instance_as<Prop_Box>("Prop/Prop_Box");
        // Must be set before the crate joins the room: the contents are drawn on entering, and are
        // read below without a frame in between.
        crate->Generate_Rat = true;
        crate->set_position({AWAY_X, FLOOR_Y - 300});
        room_->add_child(crate);
        coins += crate->has_Coin;
        rats += crate->Has_Rat;
        EXPECT_FALSE(crate->has_Coin && crate->Has_Rat);
        crate->queue_free();
        run_frames(1);
    }
    EXPECT_NEAR(coins, crates / 4, crates / 10);
    EXPECT_NEAR(rats, crates / 4, crates / 10);
}

// Landings have steps: 90 does nothing, 150 only raises dust, 450 also hurts and stuns the player
// and costs the crate 1 health, and 750 breaks it. In the last case Health is still 3 although the
// crate is dead, so a break by landing does not run through the health count.
TEST_F(WorldPropsTest, ALandingHurtsByItsSpeed) {
    struct Case {
        double speed;
        bool dust, hurt;
        int health_after;
        bool breaks;
    };
    const Case cases[] = {
        {90, false, false, 4, false},
        {150, true, false, 4, false},
        {450, true, true, 3, false},
        {750, true, true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        std::vector<int> hurts;
        int stuns = 0;
        auto hurt_slot = player_->signal_before_hurt.connect(player_, [&](int p) { hurts.push_back(p); });
        auto stun_slot = player_->signal_get_dizzy.connect(player_, [&] { ++stuns; });
        // Dust from an earlier case may still lie in the room, so only growth in the number
        // counts.
        const size_t dust_before = lying<Prop_Land_Dust01>().size();
        auto* crate = SceneRegistry::get().instance_as<Prop_Box>("Prop/Prop_Box");
        // Without gravity the crate arrives at exactly the speed the case names.
        crate->gravity_scale = 0;
        // Puts the crate's lower edge 20 above the player's head. Even the slowest case, 90 a
        // second or 1.5 a frame, covers that in about 14 of the 20 frames run below.
        crate->set_position({player_->get_global_position().x, player_top() - Prop_Box::SIZE.y / 2 - 20});
        crate->set_linear_velocity({0, c.speed});
        room_->add_child(crate);
        // The id outlives the crate: looked up after the frames, it gives null for a crate already
        // freed, where the old pointer would dangle.
        const ObjectId crate_id = crate->get_instance_id();
        run_frames(20);
        // A crate that breaks may already have freed itself.
        crate = object_cast<Prop_Box>(crate_id);
        EXPECT_EQ(lying<Prop_Land_Dust01>().size() > dust_before, c.dust);
        EXPECT_EQ(hurts, c.hurt ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(stuns, c.hurt ? 1 : 0);
        // Counted down since the landing, yet more than a 2 s stun would leave.
        if (c.hurt) {
            // The stun is counted in frames, so 2 s would be 120, and 150 left after the landing
            // rules that out.
            EXPECT_GT(player_->Dizzy_Time_Left, 150);
        }
        if (crate) {
            EXPECT_EQ(crate->Health, c.health_after);
            EXPECT_EQ(crate->is_Dead, c.breaks);
        } else {
            EXPECT_TRUE(c.breaks) << "only a broken crate is gone";
        }
        // Both listeners write to this case's own variables and must go before those do.
        hurt_slot.disconnect();
        stun_slot.disconnect();
        if (crate) crate->queue_free();
        // The next case must start with a player who is neither stunned nor short of health.
        player_->Dizzy_Time_Left = 0;
        player_->Current_Health = player_->Health;
        run_frames(BREAK_FRAMES);
    }
}

// The second hit, a third and a direct dead() all come in one frame, and still just one explosion
// may follow. Death and explosion are apart in time: the barrel turns white at once, nothing has
// exploded yet, and the blast comes within the next 20 frames.
TEST_F(WorldPropsTest, ABarrelHeatsOnItsFirstHitAndExplodesOnceOnItsSecond) {
    auto* barrel = lay<Prop_TNT>("Prop/Prop_TNT");
    barrel->damage(1);
    EXPECT_EQ(temperature(barrel), Prop_TNT::HIT_HEAT);
    EXPECT_FALSE(barrel->is_Dead);
    barrel->damage(1);
    barrel->damage(1);
    barrel->dead();
    EXPECT_TRUE(barrel->is_Dead);
    auto* sprite = dynamic_cast<CanvasItem*>(barrel->get_node_or_null("Sprite"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->get_material(), Prop_TNT::white_material());
    EXPECT_TRUE(lying<Explode_Gasoline>().empty());
    run_frames(BREAK_FRAMES - 20);
    EXPECT_TRUE(gone(barrel));
    EXPECT_EQ(lying<Explode_Gasoline>().size(), 1u);
}

TEST_F(WorldPropsTest, AWoundedBarrelThatLandsHardExplodesOnce) {
    auto* barrel = SceneRegistry::get().instance_as<Prop_TNT>("Prop/Prop_TNT");
    barrel->gravity_scale = 0;
    // The lower edge starts 30 above the floor; at 750 a second, 12.5 a frame, it arrives in the
    // third frame.
    barrel->set_position({AWAY_X, FLOOR_Y - Prop_TNT::SIZE.y / 2 - 30});
    barrel->set_linear_velocity({0, 750});
    room_->add_child(barrel);
    // The first hit only wounds, so it is the landing that must finish the barrel, and the two
    // together may cause only one explosion.
    barrel->damage(1);
    run_frames(10);
    EXPECT_TRUE(barrel->is_Dead);
    run_frames(BREAK_FRAMES - 10);
    EXPECT_EQ(lying<Explode_Gasoline>().size(), 1u);
}

TEST_F(WorldPropsTest, ABurningBarrelSetsItselfOff) {
    auto* barrel = lay<Prop_TNT>("Prop/Prop_TNT");
    // Heat alone is applied here, no hit: the barrel must burn until it goes off by itself, for
    // which it gets up to 240 frames, or 4 s. The loop ends as soon as it is gone, so the
    // explosion is still there to be counted.
    barrel->increase_temperature(10);
    for (int frame = 0; frame < 60 * 4 && !gone(barrel); ++frame) run_frames(1);
    EXPECT_TRUE(gone(barrel));
    EXPECT_EQ(lying<Explode_Gasoline>().size(), 1u);
}

// Player 3's parcel was kept by the host's list for that player, not in this
// save's list: a record under the same number there is another parcel.
TEST_F(WorldPropsTest, ACartonForPlayerThreeIsMarkedYellowAndLeavesTheSavedParcels) {
    GameData& data = *GameData::get();
    data.Delivery_Prop_List = Array{Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 1}, {"Delivery_Num", 5}},
                                    Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 1}, {"Delivery_Num", 6}}};
    auto* carton = lay<Express_Carton>("Prop/Express_Carton");
    // The arguments are the goods' catalogue index, their health, the player they are for and the
    // parcel's number. Number 5 is also in the saved list, so a carton that erased by number alone
    // would shorten it.
    carton->set_goods("R1", 1, 3, 5);
    auto* mark = dynamic_cast<CanvasItem*>(carton->get_node_or_null("Sprite_ID"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->is_visible());
    EXPECT_EQ(mark->get_modulate(), GameData::Yellow_Color);
    // A carton takes two hits: the first leaves it whole and the second breaks it.
    carton->damage(1);
    EXPECT_FALSE(carton->is_Dead);
    carton->damage(1);
    run_frames(BREAK_FRAMES);
    EXPECT_TRUE(gone(carton));
    auto goods = lying<Props_Pick>();
    ASSERT_EQ(goods.size(), 1u);
    // The goods keep the carton's player and health, so the mark on the box and the right to pick
    // up what was in it agree.
    EXPECT_EQ(goods[0]->Pickable_Player, 3);
    EXPECT_EQ(goods[0]->Prop_HP, 1);
    EXPECT_EQ(data.Delivery_Prop_List.size(), 2);
}

// Players 0 and 1 get no mark, so their colours in the table are blanks that are never compared.
// Player 3's yellow is covered by the test above.
TEST_F(WorldPropsTest, ACartonMarkFollowsItsPlayer) {
    const struct {
        int player;
        bool shown;
        Color colour;
    } cases[] = {{0, false, {}}, {1, false, {}}, {2, true, GameData::Blue_Color}, {4, true, GameData::Green_Color}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        // No frames are needed, because set_goods itself shows and colours the mark.
        auto* carton = lay<Express_Carton>("Prop/Express_Carton", AWAY_X, 0);
        carton->set_goods("R1", 1, c.player, 1);
        auto* mark = dynamic_cast<CanvasItem*>(carton->get_node_or_null("Sprite_ID"));
        EXPECT_EQ(mark->is_visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(mark->get_modulate(), c.colour);
        }
        carton->queue_free();
        run_frames(1);
    }
}

TEST_F(WorldPropsTest, AnEmptyOrBadCartonLeavesNothing) {
    GameData& data = *GameData::get();
    data.Delivery_Prop_List = Array{Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 1}, {"Delivery_Num", 1}},
                                    Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 1}, {"Delivery_Num", 2}}};
    auto* empty = lay<Express_Carton>("Prop/Express_Carton");
    // Laid 100 further on, so that the two cartons do not come down on each other.
    auto* bad = lay<Express_Carton>("Prop/Express_Carton", AWAY_X + 100);
    // The unknown goods are refused, but the carton still remembers its parcel number 2. Breaking
    // it therefore erases record 2, while the carton that was never given goods touches nothing
    // and record 1 stays.
    bad->set_goods("NO_SUCH_ROW", 1, 1, 2);
    EXPECT_FALSE(bad->Has_Goods);
    EXPECT_EQ(log().count("无效，纸箱为空"), 1);
    empty->dead();
    bad->dead();
    run_frames(BREAK_FRAMES);
    EXPECT_TRUE(gone(empty));
    EXPECT_TRUE(gone(bad));
    EXPECT_TRUE(lying<Props_Pick>().empty());
    // The empty one had no record; the bad one clears its own.
    ASSERT_EQ(data.Delivery_Prop_List.size(), 1);
    EXPECT_EQ(data.Delivery_Prop_List[0].as_dictionary().get("Delivery_Num").as_int(), 1);
}

TEST_F(WorldPropsTest, ABombBurstsWhereItFirstTouches) {
    auto* bomb = SceneRegistry::get().instance_as<Bomb01>("Prop/Bomb01");
    bomb->set_position({AWAY_X, FLOOR_Y - 200});
    room_->add_child(bomb);
    for (int frame = 0; frame < 60 && !gone(bomb); ++frame) run_frames(1);
    ASSERT_TRUE(gone(bomb));
    auto blasts = lying<Explode03>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->get_global_position().x, AWAY_X, 1e-6);
    // The bomb's position is its centre, so on touching the floor it is half its height above it.
    // The 1.5 allows for where the frame of contact happens to fall.
    EXPECT_NEAR(blasts[0]->get_global_position().y, FLOOR_Y - Bomb01::SIZE.y / 2, 1.5);
}

TEST_F(WorldPropsTest, AnOrnamentTakesTheNightTintOnlyAtNight) {
    for (bool night : {false, true}) {
        // Night must be set before the ornament joins the room, since the tint is taken on
        // entering and is read with no frame in between.
        global().is_Night = night;
        auto* ornament = SceneRegistry::get().instance_as<BG_Ornament>("Prop/Decorate/BG_Ornament");
        room_->add_child(ornament);
        EXPECT_EQ(ornament->get_modulate(), night ? GameData::Night_Color : Color(1, 1, 1, 1));
    }
    // The flag belongs to the shared Global, so it is put back for whatever runs next.
    global().is_Night = false;
}

// The ball lives 550 / 900 = 0.611 s of real time, about 37 frames at either time scale, but moves
// in game time: at 0.2 it covers 900 * 0.2 * 0.611 = 110 instead of 550.
TEST_F(WorldPropsTest, ABaseballLivesItsRealTimeAndCoversAFifthOfTheWayAtAFifthOfTheSpeed) {
    struct Case {
        double time_scale;
        double way;
    };
    for (const Case& c : {Case{1.0, 550}, Case{0.2, 110}}) {
        SCOPED_TRACE(c.time_scale);
        auto* ball = SceneRegistry::get().instance_as<Baseball>("Prop/Baseball");
        EXPECT_DOUBLE_EQ(ball->life_seconds(), 550.0 / 900.0);
        ball->set_position({AWAY_X, FLOOR_Y - 300});
        room_->add_child(ball);
        // Bullet time as the game holds it: Global eases the tree toward Timer_Scale.
        global().Timer_Scale = c.time_scale;
        // Setting the tree's scale as well skips the easing, so the whole flight runs at the
        // slowed rate.
        root()->get_tree()->set_time_scale(c.time_scale);
        double x = ball->get_position().x;
        int frames = 0;
        auto* life = dynamic_cast<Timer*>(ball->get_node_or_null("Life_Timer"));
        ASSERT_NE(life, nullptr);
        while (!life->is_stopped() && frames < 120) {
            run_frames(1);
            ++frames;
        }
        x = ball->get_position().x - x;
        global().Timer_Scale = 1.0;
        root()->get_tree()->set_time_scale(1.0);
        EXPECT_NEAR(frames, 37, 1);
        // One frame of flight at full speed is 900 / 60 = 15, so 16 forgives a single frame more
        // or less.
        EXPECT_NEAR(x, c.way, 16);
        // The ball does not have to vanish in the frame its timer ends; it gets 20 more.
        run_frames(20);
        EXPECT_TRUE(gone(ball));
    }
}

TEST_F(WorldPropsTest, ABaseballStunsTheCharacterItHitsForASecond) {
    int stuns = 0;
    player_->signal_get_dizzy.connect(player_, [&] { ++stuns; });
    auto* ball = SceneRegistry::get().instance_as<Baseball>("Prop/Baseball");
    // The ball flies to the right, so it starts 100 to the player's left. At 15 a frame it arrives
    // after about 7 of the 15 frames run below.
    ball->set_position(player_->get_global_position() + Vector2(-100, -30));
    room_->add_child(ball);
    run_frames(15);
    EXPECT_EQ(stuns, 1);
    // A second's stun is 60 frames, and a few of them have passed since the hit: the count must be
    // below that limit but well above half.
    EXPECT_GT(player_->Dizzy_Time_Left, 30);
    EXPECT_LE(player_->Dizzy_Time_Left, 60);
    run_frames(20);
    EXPECT_TRUE(gone(ball));
}

TEST_F(WorldPropsTest, AShotChandelierFallsAndBurstsOnLanding) {
    auto* lamp = SceneRegistry::get().instance_as<Decorate_Chandelier>("Prop/Decorate/Decorate_Chandelier");
    lamp->set_position({AWAY_X, FLOOR_Y - 200});
    room_->add_child(lamp);
    run_frames(2);
    // Left alone, the lamp stays up, so the fall below is caused by the shot and not by gravity at
    // the start.
    EXPECT_FALSE(lamp->is_Falling);
    // A shot passing through: an area of the group "Bullet" on the blows' layer.
    auto* bullet = room_->add_new<Area>("Shot");
    bullet->add_to_group("Bullet");
    bullet->set_collision_layer(Collision_Layers::bit(Collision_Layers::ATTACK));
    // With an empty mask the bullet notices nothing itself; it is the lamp that has to detect the
    // bullet, by its layer and group.
    bullet->set_collision_mask(0);
    bullet->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({8, 8}));
    bullet->set_position(lamp->get_position());
    run_frames(2);
    EXPECT_TRUE(lamp->is_Falling);
    auto* light = dynamic_cast<Light2D*>(lamp->get_node_or_null("Light"));
    ASSERT_NE(light, nullptr);
    // The light goes out as soon as the fall begins, not when the lamp reaches the floor.
    EXPECT_FALSE(light->is_enabled());
    for (int frame = 0; frame < 120 && !gone(lamp); ++frame) run_frames(1);
    EXPECT_TRUE(gone(lamp));
    // One more frame after the lamp has gone, so that a burst added at the very end is in the room
    // when it is counted.
    run_frames(1);
    EXPECT_EQ(lying<Bulb_Explosion>().size(), 1u);
}

TEST_F(WorldPropsTest, ABallTakesNoHarm) {
    auto* ball = lay<Prop_ball>("Prop/Prop_ball");
    EXPECT_TRUE(ball->is_in_group("Prop"));
    // The hit is sent by method name with its arguments in an array, so the test needs no damage
    // member on the C++ type. Ten hits of 5 must leave the ball in place.
    for (int i = 0; i < 10; ++i) ball->call("damage", Array{int64_t(5)});
    run_frames(10);
    EXPECT_FALSE(gone(ball));
}

TEST_F(WorldPropsTest, ALadderOfThreeBuildsItsPiecesShapeAndFoot) {
    auto* ladder = SceneRegistry::get().instance_as<Ladder>("Prop/Ladder");
    // Height and type are set before the ladder joins the room, because it builds itself on
    // entering.
    ladder->Ladder_Height = 3;
    ladder->Ladder_Type = Ladder::Wood;
    room_->add_child(ladder);
    // A ladder of three adds only two pieces, as the list leaves out the topmost section. They
    // hang at 64 and 128 below the ladder's origin.
    ASSERT_EQ(ladder->Ladder_List.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* piece = dynamic_cast<Sprite*>(object_from_id(ladder->Ladder_List[i]));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->get_position(), Vector2(0, 64.0 * (i + 1)));
        EXPECT_EQ(piece->get_scale(), Vector2(2, 2));
        EXPECT_EQ(piece->get_texture_path(), "Picture/Props/Wood_Ladder.png");
    }
    auto* shape = dynamic_cast<CollisionShape*>(ladder->get_node_or_null("CollisionShape2D"));
    ASSERT_NE(shape, nullptr);
    // Three sections of 64 make 192, half of which is 96. Centred at 64, the shape runs from -32
    // to 160, and the foot at 152 lies 8 above its lower end.
    EXPECT_DOUBLE_EQ(shape->get_shape().size.y / 2, 96);
    EXPECT_DOUBLE_EQ(shape->get_position().y, 64);
    EXPECT_DOUBLE_EQ(ladder->Bottom_Position->get_position().y, 152);

    // Set by property name, which makes a standing ladder rebuild itself. A height of 0 is raised
    // to 1: no added pieces are left, and the foot moves to 32 - 8 = 24.
    ladder->set("Ladder_Height", Variant(int64_t(0)));
    run_frames(1);
    EXPECT_EQ(ladder->Ladder_Height, 1);
    EXPECT_TRUE(ladder->Ladder_List.empty());
    EXPECT_DOUBLE_EQ(ladder->Bottom_Position->get_position().y, 24);
}

}  // namespace
}  // namespace ff::game::test
