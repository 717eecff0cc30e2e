/*
 * Gives behaviour tree nodes a shared set of senses, flags and orders for the character they
 * drive. _ready looks up the optional parts once by name, and the helpers test their part before
 * using it, so a character without a wall detector, emoji bubble or gun marker still works. The
 * movement helpers only give the motor orders such as move_right, jump or stop, so a node repeats
 * them as it ticks.
 */
#include "game/Character/AI/AI_Character.h"

#include "engine/render/Sprite.h"
#include "engine/scene/CanvasItem.h"
#include "game/Character/Visual.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Emoji_System.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(AI_Character)

void AI_Character::bind(ClassInfo& c) {
    using A = AI_Character;
    // One list can hold members of a single type only, so the bool, double and int properties are
    // bound in three separate loops.
    for (auto [name, member] : {std::pair{"is_see_enemy", &A::is_see_enemy}, {"is_on_Cliff", &A::is_on_Cliff},
                                {"in_Alert", &A::in_Alert}, {"in_Attacking", &A::in_Attacking},
                                {"in_Special_Status", &A::in_Special_Status}, {"in_Patrol", &A::in_Patrol},
                                {"in_Stiff", &A::in_Stiff}, {"in_Dizzy", &A::in_Dizzy}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Discover_time", &A::Discover_time},
                                {"Discover_time_fix_m", &A::Discover_time_fix_m},
                                {"Discover_Time_Left", &A::Discover_Time_Left}, {"Dizzy_Time_Left", &A::Dizzy_Time_Left},
                                {"Current_Distance", &A::Current_Distance}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Overlaps_Number", &A::Overlaps_Number},
                                {"Max_Keep_Distance", &A::Max_Keep_Distance},
                                {"Min_Keep_Distance", &A::Min_Keep_Distance}})
        c.property(name, member);
    c.property("Name", &A::Name);
    c.method("aim_default", &A::aim_default, CALL_SCRIPT);
    c.method("update_Aim", &A::update_Aim, CALL_SCRIPT);
    c.method("shoot", &A::shoot, CALL_SCRIPT);
    c.method("show_discover_mark", &A::show_discover_mark, CALL_SCRIPT);
    c.method("show_alert_mark", &A::show_alert_mark, CALL_SCRIPT);
    c.method("show_feal_mark", &A::show_feal_mark, CALL_SCRIPT);
    c.method("exit_dizzy", &A::exit_dizzy, CALL_SCRIPT);
    c.method("quit_operation", &A::quit_operation, CALL_SCRIPT);
    c.method("enter_on_ladder", &A::enter_on_ladder, CALL_SCRIPT);
    c.signal("discover_gunshots", &A::signal_discover_gunshots);
    c.signal("get_dizzy", &A::signal_get_dizzy);
    c.signal("increase_feal", &A::signal_increase_feal);
    c.signal("quit_operation", &A::signal_quit_operation);
}

namespace {
constexpr Color DIZZY_COLOR = Color::from_rgba8(255, 220, 60);
}  // namespace

void AI_Character::add_dizzy_stars(Node* character, Vector2 at) {
    auto* dizzy = character->add_new<Sprite>("Dizzy");
    dizzy->set_texture_path("Placeholder/Particle.png");
    dizzy->set_position(at);
    dizzy->set_modulate(DIZZY_COLOR);
    dizzy->hide();
}

void AI_Character::_ready() {
    Character_basics::_ready();
    // A part that is absent or of another type leaves its pointer null.
    Visual = dynamic_cast<game::Visual*>(get_node_or_null("Visual"));
    Wall_Detecter = dynamic_cast<game::Wall_Detecter*>(get_node_or_null("Wall_Detecter"));
    Emoji = dynamic_cast<Emoji_System*>(get_node_or_null("Emoji_System"));
    Gun_Pos = dynamic_cast<Node2D*>(get_node_or_null("GunPosition"));
}

double AI_Character::gun_height() const {
    return Gun_Pos ? Gun_Pos->get_global_position().y : get_global_position().y;
}

// Side 0 counts as left, as it does in move_toward. Without a detector there is no wall on either
// side.
bool AI_Character::on_wall(int side) const {
    if (!Wall_Detecter) return false;
    return side > 0 ? Wall_Detecter->is_on_Right_Wall : Wall_Detecter->is_on_Left_Wall;
}

void AI_Character::move_toward(int side) {
    if (side > 0)
        move_right();
    else
        move_left();
}

void AI_Character::move_toward_x(double x) {
    const double own = get_global_position().x;
    // The band keeps a walker from stepping back and forth over its goal: for x 100 it moves right
    // at 94, stops from 95 to 105 and moves left at 106.
    if (own < x - ON_SPOT) move_right();
    else if (own > x + ON_SPOT) move_left();
    else stop();
}

bool AI_Character::line_up_with(double ladder_x) {
    // The position is read before the order is given, so the result tells where the character
    // stood at the call, not where this step takes it.
    const double own = get_global_position().x;
    if (ladder_x >= own) face_to_right();
    else face_to_left();
    move_toward_x(ladder_x);
    return std::abs(own - ladder_x) <= ON_SPOT;
}

void AI_Character::rise_toward(int wall_side, bool goal_higher) {
    // A wall calls for a jump only from the floor. With a higher goal the jump is also ordered in
    // the air, which holds it through the rise, and at a cliff edge; on flat floor without a wall
    // the order is level.
    const bool wall = on_Floor && on_wall(wall_side);
    if (wall || (goal_higher && (!on_Floor || is_on_Cliff))) jump();
    else stay_Vertical();
}

void AI_Character::show_gun(bool on) {
    // Gun is looked up again at each call, so a gun that is gone or is no WeaponSystem is skipped.
    auto* weapons = Has_Weapon_System ? object_cast<WeaponSystem>(Gun) : nullptr;
    if (!weapons) return;
    if (on)
        weapons->show();
    else
        weapons->hide();
}

void AI_Character::show_emoji(const String& name) {
    if (Emoji) Emoji->show_emoji(name);
}

// The point lies level with the gun: at x 200 and Direction -1, Aim.x is 200 - 1000 = -800.
void AI_Character::aim_default() { Aim = {get_global_position().x + AIM_AHEAD * Direction, gun_height()}; }

void AI_Character::update_Aim() { signal_update_Aim_position.emit(Aim); }

void AI_Character::shoot() {
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->shoot();
}

// Hides the stars and gives back control and normal friction. in_Dizzy and Dizzy_Time_Left keep
// their values here.
void AI_Character::exit_dizzy() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) mark->hide();
    can_Push = false;
    in_Special_Status = false;
    Friction_strength = NORMAL_FRICTION;
}

void AI_Character::quit_operation() { signal_quit_operation.emit(); }

void AI_Character::enter_on_ladder() {
    signal_enter_on_ladder.emit();
    // With this bit off the mask, the ladder's top no longer blocks the climbing body.
    set_collision_mask_bit(Collision_Layers::LADDER_TOP, false);
    is_Climbing_Ladder = true;
}

}  // namespace ff::game
