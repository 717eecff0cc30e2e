/*
 * Builds and runs a sliding door whose leaf, collision and push-out area are all driven by two
 * short animations, "open" and "close". An order enters by pass_order(), which moves this door
 * through switch_on() or switch_off() and then hands the order on. is_Closed holds where the door
 * is heading, not where it is, and on_moved() reads it once a move has ended. Death runs as a
 * timed chain from dead() to second_blast() to hide_wreck(), and is_Dead turns away orders, charge
 * and EMP from its first step on.
 */
#include "game/Building/Trap/Trap_Door01.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Trap_Door01)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 FRAME{16, 16};
constexpr Vector2 DOOR{24, 96};
constexpr double BLINK_SECONDS = 0.2;

AnimationPlayer* animation(const Node* door) { return dynamic_cast<AnimationPlayer*>(door->get_node_or_null("AnimationPlayer")); }

// The door slides down out of the frame; closing, the push-out area clears
// the doorway until the door is shut and solid.
AnimationRef move(bool closing) {
    auto anim = std::make_shared<Animation>();
    anim->length = Trap_Door01::MOVE_SECONDS;
    // Both places are centres of the leaf, measured from the frame's centre. Up is 8 - 48 = -40,
    // with the leaf's lower edge level with the frame's at 8; down is 8 + 48 = 56, with the leaf
    // reaching from 8 to 104.
    const Vector2 up{0, FRAME.y / 2 - DOOR.y / 2}, down{0, FRAME.y / 2 + DOOR.y / 2};
    const int slide = anim->add_value_track("Door", "position");
    anim->insert_value_key(slide, 0, Variant(closing ? up : down));
    anim->insert_value_key(slide, Trap_Door01::MOVE_SECONDS, Variant(closing ? down : up));
    const int solid = anim->add_value_track("Door/CollisionShape2D", "disabled", Animation::UPDATE_DISCRETE);
    const int push = anim->add_value_track("Push_Body_Out/CollisionShape2D", "disabled", Animation::UPDATE_DISCRETE);
    // In both directions the leaf stops being solid at the first key, so it cannot catch a body
    // while it slides. Closing makes it solid again only at the last key, the same moment the
    // push-out shape goes off.
    anim->insert_value_key(solid, 0, Variant(true));
    anim->insert_value_key(push, 0, Variant(!closing));
    if (closing) {
        anim->insert_value_key(solid, Trap_Door01::MOVE_SECONDS, Variant(false));
        anim->insert_value_key(push, Trap_Door01::MOVE_SECONDS, Variant(true));
    }
    return anim;
}
}  // namespace

void Trap_Door01::bind(ClassInfo& c) {
    c.property("Open_Initially", &Trap_Door01::Open_Initially);
    // These names are the same strings that host_tells() and host_decides() are given below, so a
    // method and its string have to be renamed together.
    c.method("switch_on", &Trap_Door01::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &Trap_Door01::switch_off, CALL_FROM_HOST);
    c.method("shut_down", &Trap_Door01::shut_down, CALL_FROM_HOST);
    c.method("damage", &Trap_Door01::damage, CALL_FROM_HOST);
    c.method("dead", &Trap_Door01::dead, CALL_FROM_HOST);
}

Node* Trap_Door01::build() {
    auto* door = new Trap_Door01();
    add_machine_parts(door, "Picture/Building/Trap/Trap_Door01_Frame.png", FRAME);
    if (auto* blinker = dynamic_cast<AnimationPlayer*>(door->get_node_or_null("Blink")))
        blinker->add_animation("Blink", Cable_Parts::blink("modulate", BLINK_SECONDS));
    // The door itself: a solid leaf of its own on the ground layer.
    auto* leaf = door->add_new<StaticBody>("Door");
    leaf->set_collision_layer(L::bit(L::GROUND));
    leaf->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Trap_Door01.png");
    leaf->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(DOOR));
    leaf->set_position({0, FRAME.y / 2 + DOOR.y / 2});
    auto* push = door->add_new<Area>("Push_Body_Out");
    push->set_collision_layer(0);
    push->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY));
    push->set_position(leaf->get_position());
    auto* shape = push->add_new<CollisionShape>("CollisionShape2D");
    // At 24 + 16 = 40 wide the area reaches 8 beyond the leaf on each side, so a body is pushed
    // until it is clear of the leaf's edge.
    shape->set_shape(Shape2D::rectangle({DOOR.x + 16, DOOR.y}));
    shape->set_disabled(true);
    // Moves have a player of their own, apart from "Blink". on_moved() ignores the animation's
    // name, so it must hear only the ends of moves and not those of blinks.
    auto* player = door->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("open", move(false));
    player->add_animation("close", move(true));
    auto* blasts = door->add_new<Node2D>("Explode_List");
    // The two blasts sit a quarter and three quarters down the closed leaf, at y = 8 + 24 = 32 and
    // 8 + 72 = 80.
    blasts->add_new<Node2D>("Explode_1")->set_position({0, FRAME.y / 2 + DOOR.y / 4});
    blasts->add_new<Node2D>("Explode_2")->set_position({0, FRAME.y / 2 + DOOR.y * 3 / 4});
    return door;
}

Trap_Door01::Trap_Door01() { set_name("Trap_Door01"); }

// In place of the base's: the door takes its first place by its own
// animation, and the lamp waits for the end of it.
void Trap_Door01::initialize() {
    if (AnimationPlayer* player = animation(this)) {
        // Run backwards, "close" ends on its keys at 0: leaf up and not solid, but the push-out
        // shape enabled, since closing is what that key was made for. on_moved() switches the area
        // off afterwards, and for that is_Closed must already be false when the move ends.
        if (Open_Initially) player->play_backwards("close");
        else player->play("close");
    }
    is_Closed = !Open_Initially;
    if (Open_Initially) Cable_Parts::set_area_enabled(this, "Push_Body_Out", false);
    if (Machine_HP* bar = hp_bar()) bar->set_HP(Health);
    Cable_Parts::flash_off(this);
    Activated = false;
    hide_lamp_when_moved_ = true;
}

void Trap_Door01::_ready() {
    Machine_Basic::_ready();
    if (auto* leaf = dynamic_cast<CanvasItem*>(get_node_or_null("Door/Sprite"))) leaf->set_shader_param("active", Variant(false));
    Cable_Parts::set_area_enabled(this, "Push_Body_Out", false);
    Cable_Parts::night_tint(this, "Door/Sprite");
    if (AnimationPlayer* player = animation(this))
        player->signal_animation_finished.connect(this, [this](const String&) { on_moved(); });
    set_physics_process(true);
}

// An open door never pushes, whichever way it got there.
void Trap_Door01::on_moved() {
    if (hide_lamp_when_moved_) show_lamp(false);
    // Cleared after the first move, so later moves leave the lamp as power has set it.
    hide_lamp_when_moved_ = false;
    if (!is_Closed) Cable_Parts::set_area_enabled(this, "Push_Body_Out", false);
}

void Trap_Door01::_physics_process(double delta) {
    auto* push = dynamic_cast<Area*>(get_node_or_null("Push_Body_Out"));
    for (Node* body : push ? push->get_overlapping_bodies() : std::vector<Node*>{})
        if (auto* character = dynamic_cast<Character_basics*>(body)) {
            // The side is judged by centres alone; a character exactly on the door's x goes right.
            if (character->get_global_position().x < get_global_position().x) character->push_left(PUSH);
            else character->push_right(PUSH);
        }
    Machine_Basic::_physics_process(delta);
}

void Trap_Door01::switch_on() {
    // A door already open, or on its way, ignores a repeated order, so neither the slide nor the
    // sound starts over and the clients are not told again. Power is not asked for: Activated
    // plays no part here.
    if (is_Dead || !is_Closed) return;
    host_tells("switch_on");
    if (AnimationPlayer* player = animation(this)) player->play("open");
    play_sound(OPEN_SOUND);
    is_Closed = false;
}

void Trap_Door01::switch_off() {
    if (is_Dead || is_Closed) return;
    host_tells("switch_off");
    if (AnimationPlayer* player = animation(this)) player->play("close");
    play_sound(CLOSE_SOUND);
    is_Closed = true;
}

// A wreck carries no power on: it is as good as gone from its run.
void Trap_Door01::recharge(Node* body) {
    if (!is_Dead) default_recharge(body);
}

void Trap_Door01::pass_order(bool flag, Node* body) {
    if (is_Dead) return;
    if (flag) switch_on();
    else switch_off();
    // Passed on even when this door was already in the wanted state and its own switch call did
    // nothing, so the rest of the run still gets the order.
    default_pass_order(flag, body);
}

void Trap_Door01::shut_down() {
    // The host's say is asked for last, so a dead or unpowered door never gets as far as that
    // call.
    if (is_Dead || !Activated || !host_decides("shut_down")) return;
    Deciding step(this);
    emp_shut_down();
}

void Trap_Door01::damage(int Power) { mirrored_damage(Power, "Blink"); }

void Trap_Door01::dead() {
    if (is_Dead || !host_decides("dead")) return;
    Deciding step(this);
    // Set before anything else happens, so a second call during the blasts or the outage returns
    // at the guard above.
    is_Dead = true;
    Cable_Parts::disable_shape(this);
    // The leaf is a body of its own inside the door, so switching off the door's shape alone would
    // leave the doorway blocked.
    if (Node* leaf = get_node_or_null("Door")) Cable_Parts::disable_shape(leaf);
    Cable_Parts::set_area_enabled(this, "Push_Body_Out", false);
    power_outage();
    Cable_Parts::replay(this, "Blink", "dead");
    if (auto* first = dynamic_cast<Node2D*>(get_node_or_null("Explode_List/Explode_1"))) blast_at(first->get_global_position());
    get_tree()->create_timer(BLAST_GAP_SECONDS)->signal_timeout.connect(this, [this] { second_blast(); });
}

void Trap_Door01::second_blast() {
    if (auto* second = dynamic_cast<Node2D*>(get_node_or_null("Explode_List/Explode_2"))) blast_at(second->get_global_position());
    get_tree()->create_timer(BLAST_GAP_SECONDS)->signal_timeout.connect(this, [this] { hide_wreck(); });
}

// Reached two gaps after death, 0.1 + 0.1 = 0.2 seconds. It only hides the parts; the node itself
// stays in the tree as the wreck.
void Trap_Door01::hide_wreck() {
    for (const char* part : {"Door", "Alert", "Sprite"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) item->set_visible(false);
}

}  // namespace ff::game
