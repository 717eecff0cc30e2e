/*
 * Runs a hatch whose state follows its animation. `interact` picks `open` or `close`, both of
 * which go through `swing`: it notes the direction in `opening_`, sets `moving_`, switches the
 * interactive area off and starts the lid and handle animations. When the lid's player reports its
 * end, `swung` takes over `opening_` into `is_Open`, changes the tip and switches the area on
 * again. Damage runs beside this on its own animation player, and `is_Dead` stops both paths.
 */
#include "game/Building/Neutral_Buildings/Wood_Trap_Door01.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Trap_Door01)

namespace F = Furniture_Parts;

namespace {
constexpr double BLINK_SECONDS = 0.2;
constexpr double OPEN_ALPHA = 0.3;
constexpr const char* DOOR_PLAYER = "AnimationPlayer";
constexpr const char* HANDLE_PLAYER = "Handle_AnimationPlayer";

// The lid fades as it swings open; open, it lets everything through.
AnimationRef swing_lid(bool opening) {
    // Opening fades from 1 to 0.3 and closing from 0.3 back to 1, so each swing starts where the
    // other ended.
    AnimationRef anim = fade_animation("Door", Wood_Trap_Door01::SWING_SECONDS, opening ? 1 : OPEN_ALPHA,
                                       opening ? OPEN_ALPHA : 1);
    // A discrete track, since `disabled` is a yes or no and has no values in between.
    const int solid = anim->add_value_track("CollisionShape2D", "disabled", Animation::UPDATE_DISCRETE);
    // Opening disables the shape at time 0, closing enables it again only at 0.4, the end of the
    // swing. The lid therefore lets things through for the whole of either swing.
    anim->insert_value_key(solid, opening ? 0 : Wood_Trap_Door01::SWING_SECONDS, Variant(opening));
    return anim;
}

void play_both(Node* hatch, const char* animation) {
    // Both players must own an animation of the given name, which is why `build` gives each an
    // "Open" and a "Close".
    for (const char* name : {DOOR_PLAYER, HANDLE_PLAYER}) Cable_Parts::replay(hatch, name, animation);
}
}  // namespace

void Wood_Trap_Door01::bind(ClassInfo& c) {
    using W = Wood_Trap_Door01;
    c.property("Interactive_Project", &W::Interactive_Project);
    c.property("Network_Player_Available", &W::Network_Player_Available);
    c.property("Health", &W::Health);
    c.property("Open_Random", &W::Open_Random);
    c.property("is_Open", &W::is_Open);
    c.property("is_Dead", &W::is_Dead);
    c.property("Broken_Effect", &W::Broken_Effect);
    c.method("interact", &W::interact, CALL_SCRIPT);
    c.method("open", &W::open, CALL_SCRIPT);
    c.method("close", &W::close, CALL_SCRIPT);
    c.method("increase_temperature", &W::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &W::reduce_temperature, CALL_SCRIPT);
    c.method("damage", &W::damage, CALL_SCRIPT);
    c.method("dead", &W::dead, CALL_SCRIPT);
}

Wood_Trap_Door01::Wood_Trap_Door01() {
    set_name("Wood_Trap_Door01");
    for (const char* g : {"Interactive_Building", "Cable_Damage", "Combustible", "Wood"}) add_to_group(g);
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

Node* Wood_Trap_Door01::build() {
    auto* hatch = new Wood_Trap_Door01();
    F::add_sprite(hatch, "Door", "Picture/Building/Neutral_Buildings/Wood_Trap_Door01.png");
    // The handle sits at 96 / 3 = 32 to the right of the lid's centre.
    F::add_sprite(hatch, "Sprite", "Picture/Building/Neutral_Buildings/Wood_Trap_Door01_Handle.png", {SIZE.x / 3, 0});
    hatch->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    Machine_HP* bar = Machine_HP::build();
    // Puts the bar at y = -12 - 12 = -24, above the lid.
    bar->set_position({0, -SIZE.y - 12});
    hatch->add_child(bar);
    Cable_Parts::add_interactive_area(hatch, SIZE + Vector2(0, 48));
    F::add_temperature(hatch, false);
    auto* door = hatch->add_new<AnimationPlayer>(DOOR_PLAYER);
    // Only the lid's animations switch the collision shape; the handle's merely fade its sprite in
    // the same time.
    door->add_animation("Open", swing_lid(true));
    door->add_animation("Close", swing_lid(false));
    auto* handle = hatch->add_new<AnimationPlayer>(HANDLE_PLAYER);
    handle->add_animation("Open", fade_animation("Sprite", SWING_SECONDS, 1, OPEN_ALPHA));
    handle->add_animation("Close", fade_animation("Sprite", SWING_SECONDS, OPEN_ALPHA, 1));
    // Blinking has a player of its own, so a hit during a swing does not replace the swing's
    // animation, whose end `swung` waits for.
    auto* blink = hatch->add_new<AnimationPlayer>("Blink");
    blink->add_animation("Damage", Cable_Parts::blink("modulate", BLINK_SECONDS));
    blink->add_animation("Dead", fade_animation("Door", Bricks_Basic::BREAK_SECONDS, 1, 0));
    hatch->add_child(new Sound_Effect());
    return hatch;
}

void Wood_Trap_Door01::_ready() {
    StaticBody::_ready();
    for (const char* part : {"Door", "Sprite"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) {
            item->set_shader_param("active", Variant(false));
            Bricks_Basic::tint_at_night(item);
        }
    // Read here and not in `build`, so that a Health set on the instance before it is ready shows
    // on the bar.
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null("Machine_HP"))) bar->set_HP(Health);
    // One connection is enough: lid and handle both run for SWING_SECONDS. It is made before the
    // `open` below, whose end must reach `swung`.
    if (auto* door = dynamic_cast<AnimationPlayer*>(get_node_or_null(DOOR_PLAYER)))
        door->signal_animation_finished.connect(this, [this](const String&) { swung(); });
    // The draw overwrites whatever `is_Open` the scene had set: an even number opens the hatch, an
    // odd one leaves it closed.
    if (Open_Random) is_Open = Rng::global().randi() % 2 == 0;
    // `is_Open` is already true here, yet the lid and its shape are still in the closed state.
    // This works because `open` does not test `is_Open`; adding such a test there would leave the
    // hatch shut.
    if (is_Open) open();
}

void Wood_Trap_Door01::interact(Node*) {
    // Refused during a swing, as `is_Open` still holds the old state until `swung` runs.
    if (moving_ || is_Dead) return;
    if (is_Open) close();
    else open();
}

// Neither this nor `close` looks at `moving_` or `is_Open`; that check is left to `interact`. A
// direct call starts the swing whatever the lid is doing.
void Wood_Trap_Door01::open() { swing("Open", OPEN_SOUND, true); }
void Wood_Trap_Door01::close() { swing("Close", CLOSE_SOUND, false); }

// The tip comes back only once the lid has come to rest.
void Wood_Trap_Door01::swing(const char* animation, uint32_t sound, bool opening) {
    if (is_Dead) return;
    moving_ = true;
    opening_ = opening;
    Cable_Parts::set_area_enabled(this, "Interactive_Area", false);
    play_both(this, animation);
    if (auto* s = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) s->play_sound(sound);
}

void Wood_Trap_Door01::swung() {
    // An animation end that no swing is waiting for changes nothing, and a hatch broken in
    // mid-swing does not get its tip back.
    if (!moving_ || is_Dead) return;
    moving_ = false;
    Cable_Parts::set_area_enabled(this, "Interactive_Area", true);
    Interactive_Project = opening_ ? "K_Close" : "K_Open";
    is_Open = opening_;
}

void Wood_Trap_Door01::increase_temperature(int value) {
    Temperature_System::pass_to_node(this, "increase_temperature", value);
}

void Wood_Trap_Door01::reduce_temperature(int value) {
    Temperature_System::pass_to_node(this, "reduce_temperature", value);
}

void Wood_Trap_Door01::damage(int power) {
    if (is_Dead || power <= 0) return;
    // From 40, a hit of 15 leaves 25 and blinks; a further hit of 30 gives -5 and leads to `dead`.
    // The bar is lowered by the full power each time.
    Health -= power;
    if (auto* bar = dynamic_cast<Machine_HP*>(get_node_or_null("Machine_HP"))) bar->reduce_HP(power);
    if (Health <= 0) dead();
    else Cable_Parts::replay(this, "Blink", "Damage");
}

void Wood_Trap_Door01::dead() {
    if (is_Dead) return;
    // Set first, so that a swing ending while the hatch fades out cannot switch the interactive
    // area on again in `swung`.
    is_Dead = true;
    F::set_shape_later(this, "CollisionShape2D", false);
    Cable_Parts::set_area_enabled(this, "Interactive_Area", false);
    // y grows downwards, so the rise is negated: a hatch at (100, 200) gets its effect at (100,
    // 152).
    Global::spawn_in_scene(Broken_Effect, get_global_position() + Vector2(0, -EFFECT_RISE), {}, true, this);
    Cable_Parts::free_after_blink(this, "Dead");
}

}  // namespace ff::game
