/*
 * Runs a falling board's landing in two stages, because the speed has to be taken before the
 * collision changes it. The landing area, larger than the body, calls measure, which stores the
 * vertical speed in Fall_Speed; the touch itself then calls land, which uses that value up to
 * choose between dust, a hurt character, wear and breaking. Landings and outside callers share
 * damage and dead, where is_dead_ lets the breaking start only once. Heat is not kept here but
 * passed on to the temperature node.
 */
#include "game/Building/Neutral_Buildings/Board.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Character/Character_basics.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Board)

namespace L = Collision_Layers;
namespace F = Furniture_Parts;

namespace {
// Deep enough below that a fast board meets a body in it a step before touching it.
constexpr double LANDING_REACH = 32;
constexpr int HURT_POWER = 1;
constexpr Vector2 PICTURE_SIZE{48, 16};

// Used for both the body and its landing area. If the two differed, a body could be touched
// without being measured, and land would see a speed of 0.
uint32_t landing_mask() { return L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) | F::character_layers(); }
}  // namespace

void Board::bind(ClassInfo& c) {
    c.property("Health", &Board::Health);
    c.property("Break_Effect", &Board::Break_Effect);
    c.property("Fall_Speed", &Board::Fall_Speed);
    c.property("Hurt_Speed", &Board::Hurt_Speed);
    c.property("Damage_Speed", &Board::Damage_Speed);
    c.method("damage", &Board::damage, CALL_SCRIPT);
    c.method("dead", &Board::dead, CALL_SCRIPT);
    c.method("increase_temperature", &Board::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Board::reduce_temperature, CALL_SCRIPT);
}

Board::Board() {
    set_name("Board");
    add_to_group("Combustible");
    add_to_group("Wood");
    set_collision_layer(L::bit(L::PROP));
    set_collision_mask(landing_mask());
    contact_monitor = true;
}

Node* Board::build() {
    auto* board = new Board();
    // Stretches the 48 by 16 picture to the 128 by 12 body: about 2.67 times as wide and 0.75
    // times as high.
    F::add_sprite(board, "Sprite", "Picture/Building/Neutral_Buildings/Board.png")->set_scale({SIZE.x / PICTURE_SIZE.x, SIZE.y / PICTURE_SIZE.y});
    board->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    // The area becomes 136 by 76: it reaches 32 beyond the board above and below, and 4 on either
    // side.
    F::add_area(board, "Landing_Area", SIZE + Vector2(8, LANDING_REACH * 2), landing_mask());
    F::add_temperature(board, false);
    auto* player = board->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Hurt", fade_animation("Sprite", Bricks_Basic::HURT_SECONDS, 0.5, 1));
    player->add_animation("break", fade_animation("Sprite", Bricks_Basic::BREAK_SECONDS, 1, 0));
    return board;
}

void Board::_ready() {
    RigidBody::_ready();
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) Bricks_Basic::tint_at_night(sprite);
    if (auto* landing = dynamic_cast<Area*>(get_node_or_null("Landing_Area")))
        landing->signal_body_entered.connect(this, &Board::measure);
    signal_body_entered.connect(this, &Board::land);
}

// The board lies on the PROP layer that its own area looks for, so it has to be left out. Downward
// speed is positive; a rising board stores a negative value, which stays below the default
// thresholds.
void Board::measure(Node* body) {
    if (body != this) Fall_Speed = get_linear_velocity().y;
}

void Board::land(Node* body) {
    const double speed = Fall_Speed;
    // Cleared at once so that a second touch without a new measurement counts as speed 0 and does
    // nothing.
    Fall_Speed = 0;
    if (speed >= DUST_SPEED) Global::spawn_in_scene(LAND_DUST, get_global_position(), {}, true, this);
    // With the default values, 300 raises only dust; 450 also hurts the character and takes Health
    // from 4 to 3; 750 does all that and then breaks the board whatever Health is left.
    if (speed < Hurt_Speed || is_dead_) return;
    hurt_below(body);
    damage(1);
    if (speed >= Damage_Speed) dead();
}

// Toward the centre of the character's shape, type 0, force 1.
void Board::hurt_below(Node* body) {
    auto* who = dynamic_cast<Character_basics*>(body);
    if (!who || !who->is_in_group("Character")) return;
    Vector2 to = who->get_global_position();
    // Aims at the shape's centre where there is one, since a character's origin may lie elsewhere,
    // such as at the feet; otherwise the origin serves.
    if (auto* shape = dynamic_cast<Node2D*>(who->get_node_or_null("CollisionShape2D"))) to = shape->get_global_position();
    who->hurt(HURT_POWER, (to - get_global_position()).normalized(), 0, 1);
}

void Board::damage(int power) {
    if (is_dead_) return;
    Health -= power;
    // The last hit goes straight to dead, so "Hurt" is not started over the breaking. With Health
    // 1, a power of 1 already breaks the board.
    if (Health <= 0) dead();
    else Prop_Hit_Parts::play(this, "Hurt");
}

// The board keeps its body while "break" plays: it lies where it fell.
void Board::dead() {
    if (is_dead_) return;
    // Set before the breaking starts, so that a further damage, dead or landing meanwhile finds
    // the board already dead.
    is_dead_ = true;
    Brick_Row row;
    row.Break_Effect = Break_Effect.c_str();
    row.Keeps_Collision = true;
    Bricks_Basic::break_apart(this, row);
}

void Board::increase_temperature(int value) { Temperature_System::pass_to_node(this, "increase_temperature", value); }
void Board::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

}  // namespace ff::game
