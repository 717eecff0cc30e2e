/*
 * Runs a wooden door that `interact` toggles, `damage` wears down and `dead` breaks. A client's
 * own `interact` changes nothing on the spot: it sends a request, and the host's copy then calls
 * `open` or `close`. `is_Open`, the collision shape and the tip key change together in those two
 * methods and have to stay in step. Once `is_dead_` is set, toggling, damage and a second `dead`
 * do nothing.
 */
#include "game/Building/Neutral_Buildings/Wood_Door01.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Door01)

namespace L = Collision_Layers;
namespace F = Furniture_Parts;

namespace {
constexpr double SWING_SECONDS = 0.3;
// Half of the door's height of 96, upwards, because the origin is on the floor: the effect belongs
// at the door's middle.
constexpr Vector2 EFFECT_RISE{0, -48};
}  // namespace

void Wood_Door01::bind(ClassInfo& c) {
    using W = Wood_Door01;
    c.property("Interactive_Project", &W::Interactive_Project);
    c.property("Network_Player_Available", &W::Network_Player_Available);
    c.property("is_Open", &W::is_Open);
    c.property("Health", &W::Health);
    c.property("Break_Effect", &W::Break_Effect);
    // A client's request arrives through this one, so it alone is bound with CALL_REMOTE; the
    // methods that carry out a change are bound CALL_FROM_HOST.
    c.method("interact", &W::interact, CALL_SCRIPT | CALL_REMOTE);
    c.method("open", &W::open, CALL_FROM_HOST);
    c.method("close", &W::close, CALL_FROM_HOST);
    c.method("increase_temperature", &W::increase_temperature, CALL_SCRIPT);
    c.method("damage", &W::damage, CALL_FROM_HOST);
    c.method("dead", &W::dead, CALL_FROM_HOST);
}

Wood_Door01::Wood_Door01() {
    set_name("Wood_Door01");
    add_to_group("Combustible");
    add_to_group("Interactive_Building");
    add_to_group("Wood");
    set_collision_layer(L::bit(L::GROUND));
}

// Its origin stands on the floor. The player's body area finds it by its
// "Interactive_Area", which stays while the door is open.
Node* Wood_Door01::build() {
    auto* door = new Wood_Door01();
    const Vector2 middle{0, -SIZE.y / 2};
    F::add_sprite(door, "Sprite", "Picture/Building/Neutral_Buildings/Wood_Door01.png", middle);
    door->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE))->set_position(middle);
    // The area is 48 wide around a door 16 wide, so it reaches 16 past each side and a player can
    // use the door without touching it.
    auto* offer = F::add_area(door, "Interactive_Area", SIZE + Vector2(32, 0), 0, middle);
    offer->set_collision_layer(L::bit(L::PROP));
    // The area is there to be found by others on the PROP layer and does no looking of its own.
    offer->monitoring = false;
    F::add_temperature(door, false);
    auto* player = door->add_new<AnimationPlayer>("AnimationPlayer");
    // Open ends at alpha 0.3, which is where Close starts; change the two values together or the
    // sprite jumps.
    player->add_animation("Open", fade_animation("Sprite", SWING_SECONDS, 1, 0.3));
    player->add_animation("Close", fade_animation("Sprite", SWING_SECONDS, 0.3, 1));
    player->add_animation("damage", fade_animation("Sprite", Bricks_Basic::HURT_SECONDS, 0.5, 1));
    player->add_animation("break", fade_animation("Sprite", Bricks_Basic::BREAK_SECONDS, 1, 0));
    door->add_child(new Sound_Effect());
    return door;
}

void Wood_Door01::_ready() {
    StaticBody::_ready();
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) Bricks_Basic::tint_at_night(sprite);
}

// A client asks the host, which opens or closes it for everyone.
void Wood_Door01::interact(Node*) {
    // Holds for calls from a peer only. A client drops them, as it would otherwise pass them on to
    // the host as requests of its own; the host drops those that fail `peer_call_in_scene`.
    if (NetWorkManager::in_peer_call() &&
        (NetWorkManager::is_client() || !NetWorkManager::peer_call_in_scene(this, "interact")))
        return;
    if (is_dead_) return;
    if (NetWorkManager::is_client()) {
        // The empty Variant fills the `Node*` parameter, which this method does not use.
        NetWorkManager::get_online()->master_rpc(this, "interact", Array{Variant()});
        return;
    }
    // The host goes by its own `is_Open` when the request arrives, so two requests in a row open
    // the door and close it again.
    if (is_Open) close();
    else open();
}

void Wood_Door01::open() {
    // The state is tested before `host_decides`, so opening an open or broken door ends here
    // without reaching that call.
    if (is_Open || is_dead_ || !F::host_decides(this, "open", Array{})) return;
    is_Open = true;
    // The way is free at once, not after the 0.3 seconds of the fade.
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) shape->set_disabled(true);
    Interactive_Project = "K_Close";
    play("Open", OPEN_SOUND);
}

void Wood_Door01::close() {
    if (!is_Open || is_dead_ || !F::host_decides(this, "close", Array{})) return;
    is_Open = false;
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) shape->set_disabled(false);
    Interactive_Project = "K_Open";
    play("Close", CLOSE_SOUND);
}

void Wood_Door01::play(const char* animation, uint32_t sound) {
    Prop_Hit_Parts::play(this, animation);
    if (auto* s = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) s->play_sound(sound);
}

void Wood_Door01::increase_temperature(int value) {
    Temperature_System::pass_to_node(this, "increase_temperature", value);
}

void Wood_Door01::damage(int Power) {
    if (is_dead_) return;
    // The upper limit binds peers only: a power of 1001 from a peer is logged and dropped, while
    // the same power from a local call is applied.
    if (NetWorkManager::in_peer_call() && (Power < 1 || Power > MAX_POWER)) {
        log_warning(cat(get_path(), " 收到无效的木门伤害：威力 ", Power, "，丢弃"));
        return;
    }
    if (Power <= 0 || !F::host_decides(this, "damage", Array{int64_t(Power)})) return;
    // Health may fall below zero. From 3, a hit of 2 leaves 1 and plays "damage"; another hit of 2
    // gives -1 and goes on to `dead`.
    Health -= Power;
    if (Health <= 0) dead();
    else Prop_Hit_Parts::play(this, "damage");
}

void Wood_Door01::dead() {
    if (is_dead_ || !F::host_decides(this, "dead", Array{})) return;
    // Set before the door breaks apart, so that hits and toggles coming in during the break are
    // ignored.
    is_dead_ = true;
    Brick_Row row;
    row.Break_Effect = Break_Effect.c_str();
    row.Effect_Offset = EFFECT_RISE;
    Bricks_Basic::break_apart(this, row);
}

}  // namespace ff::game
