/*
 * Fires a burst of reusable bullets when the beam detects something, then reloads before the next.
 * _physics_process polls the beam and calls fire, which sets is_Shooting and takes the first shot;
 * Cooldown_Timer then calls shoot again until Shots_Num reaches BURST and Load_Timer takes over.
 * is_Shooting stays true through burst and reload, and Shots_Num is the index of the next bullet.
 * Both are cleared by the reload's timeout, or by end_burst when shoot finds the gun unpowered or
 * dead.
 */
#include "game/Building/Trap/Projector_Trap01.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Infrared.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Bullet.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Projector_Trap01)

namespace {
constexpr Vector2 SIZE{32, 24};
constexpr double BLINK_SECONDS = 0.2;

Timer* timer(const Node* gun, const char* name) { return dynamic_cast<Timer*>(gun->get_node_or_null(name)); }

// The barrel draws back and returns while it reloads.
AnimationRef load() {
    auto anim = std::make_shared<Animation>();
    anim->length = Projector_Trap01::LOAD_SECONDS;
    const int track = anim->add_value_track("Sprite", "position");
    anim->insert_value_key(track, 0, Variant(Vector2{0, 0}));
    anim->insert_value_key(track, 0.3, Variant(Vector2{-3, 0}));
    anim->insert_value_key(track, Projector_Trap01::LOAD_SECONDS, Variant(Vector2{0, 0}));
    return anim;
}
}  // namespace

void Projector_Trap01::bind(ClassInfo& c) {
    c.property("is_Shooting", &Projector_Trap01::is_Shooting);
    c.property("Shots_Num", &Projector_Trap01::Shots_Num);
    c.method("switch_on", &Projector_Trap01::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &Projector_Trap01::switch_off, CALL_FROM_HOST);
    c.method("fire", &Projector_Trap01::fire, CALL_FROM_HOST);
    c.method("shoot", &Projector_Trap01::shoot, CALL_SCRIPT);
    c.method("damage", &Projector_Trap01::damage, CALL_FROM_HOST);
    c.method("shut_down", &Projector_Trap01::shut_down, CALL_FROM_HOST);
    c.method("dead", &Projector_Trap01::dead, CALL_FROM_HOST);
}

Node* Projector_Trap01::build() {
    auto* gun = new Projector_Trap01();
    add_machine_parts(gun, "Picture/Building/Trap/Projector_Trap01.png", SIZE);
    if (auto* blinker = dynamic_cast<AnimationPlayer*>(gun->get_node_or_null("Blink"))) {
        // Played for ordinary hits, as damage passes this name; death keeps the "dead" blink from
        // add_machine_parts.
        blinker->add_animation("Blink", Cable_Parts::blink("modulate", BLINK_SECONDS));
    }
    SceneRegistry& scenes = SceneRegistry::get();
    if (auto* beam = dynamic_cast<Node2D*>(scenes.instance("Building/Trap/Infrared"))) {
        beam->set_position({-SIZE.x / 2, 0});
        gun->add_child(beam);
    }
    auto* muzzle = gun->add_new<Node2D>("Muzzle");
    // The muzzle stands 4 beyond the left edge: the beam starts at x -16, the shots at x -20.
    muzzle->set_position({-SIZE.x / 2 - 4, 0});
    if (Node* flash = scenes.instance("Effects/Gunfire")) muzzle->add_child(flash);
    // Facing left along the beam, kept for every burst.
    auto* bullets = gun->add_new<Node2D>("Bullets");
    for (int i = 0; i < BURST; ++i)
        if (auto* bullet = dynamic_cast<Bullet*>(scenes.instance("Prop/Weapon/Bullet"))) {
            bullet->set_name(cat("Bullet_", i + 1));
            bullet->Destroy = false;
            bullet->hide();
            bullet->set_rotation(PI);
            bullets->add_child(bullet);
        }
    gun->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    gun->add_new<Timer>("Load_Timer", LOAD_SECONDS, true);
    gun->add_new<AnimationPlayer>("Load_Animation")->add_animation("Load", load());
    return gun;
}

Projector_Trap01::Projector_Trap01() {
    set_name("Projector_Trap01");
    // Off the ground layer, so its own beam passes it.
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Projector_Trap01::_ready() {
    Machine_Basic::_ready();
    if (Node* bullets = get_node_or_null("Bullets"))
        for (Node* child : bullets->get_children())
            if (dynamic_cast<Bullet*>(child)) Bullet_Array.push_back(child->get_instance_id());
    if (Bullet_Array.size() < size_t(BURST))
        log_warning(cat(get_name(), " 只有 ", Bullet_Array.size(), " 颗子弹，连射少于 ", BURST, " 发"));
    if (Timer* cooldown = timer(this, "Cooldown_Timer")) cooldown->signal_timeout.connect(this, [this] { shoot(); });
    if (Timer* loading = timer(this, "Load_Timer"))
        loading->signal_timeout.connect(this, [this] {
            // Both resets are needed. is_Shooting lets the beam start a burst again, and a
            // Shots_Num left at BURST would turn the next shot into another reload.
            is_Shooting = false;
            Shots_Num = 0;
        });
    // switch_off() of the gun would return at once, because initialize has already set is_Closed,
    // so beam and physics processing are turned off directly.
    if (Infrared* b = beam()) b->switch_off();
    set_physics_process(false);
}

Infrared* Projector_Trap01::beam() const { return dynamic_cast<Infrared*>(get_node_or_null("Infrared")); }

void Projector_Trap01::switch_on() {
    // The is_Dead test keeps a pulse that arrives during the death blink from starting the gun
    // again.
    if (!is_Closed || is_Dead) return;
    // Stands after the guard, so only a real change of state is sent, not each repeated pulse.
    host_tells("switch_on");
    if (Infrared* b = beam()) b->switch_on();
    show_lamp(true);
    is_Closed = false;
    set_physics_process(true);
}

void Projector_Trap01::switch_off() {
    if (is_Closed) return;
    host_tells("switch_off");
    if (Infrared* b = beam()) b->switch_off();
    show_lamp(false);
    is_Closed = true;
    set_physics_process(false);
}

void Projector_Trap01::_physics_process(double delta) {
    if (Infrared* b = beam(); b && b->has_Detected && !is_Shooting) fire();
    Machine_Basic::_physics_process(delta);
}

void Projector_Trap01::fire() {
    // Only the start of a burst is put to the host; the later shots follow from the local timer
    // without asking again.
    if (is_Shooting || is_Dead || !host_decides("fire")) return;
    Deciding step(this);
    // Must come before shoot(): if that ends the burst at once, end_burst clears the flag, and
    // setting it afterwards would leave the gun locked.
    is_Shooting = true;
    shoot();
}

// Unpowered, the burst ends here: left waiting, it would never reload.
void Projector_Trap01::shoot() {
    if (!Activated || is_Dead) {
        end_burst();
        return;
    }
    // The reload begins one cooldown after the last shot: were BURST 3, calls one to three would
    // shoot and the fourth would come here.
    if (Shots_Num >= BURST) {
        if (Timer* loading = timer(this, "Load_Timer")) loading->start(LOAD_SECONDS);
        Cable_Parts::replay(this, "Load_Animation", "Load");
        return;
    }
    // A missing bullet does not shorten the burst, since its turn is still counted and still waits
    // for the cooldown.
    if (Shots_Num < int(Bullet_Array.size()))
        if (Node* bullet = object_cast<Node>(Bullet_Array[size_t(Shots_Num)])) shoot_bullet(bullet);
    ++Shots_Num;
    if (Timer* cooldown = timer(this, "Cooldown_Timer")) cooldown->start();
}

void Projector_Trap01::shoot_bullet(Node* node) {
    auto* bullet = dynamic_cast<Bullet*>(node);
    auto* muzzle = dynamic_cast<Node2D*>(get_node_or_null("Muzzle"));
    if (!bullet || !muzzle) return;
    Bullet::call_if_present(muzzle->get_node_or_null("Gunfire"), "play");
    play_sound(SHOT_SOUND);
    // The bullet is reused and may lie where its last flight ended, so it is moved to the muzzle
    // before it is shot.
    bullet->set_global_position(muzzle->get_global_position());
    bullet->shoot(Camp);
}

void Projector_Trap01::end_burst() {
    Shots_Num = 0;
    is_Shooting = false;
    // A Cooldown_Timer left running would call shoot again after the burst has been called off.
    for (const char* name : {"Cooldown_Timer", "Load_Timer"})
        if (Timer* t = timer(this, name)) t->stop();
}

void Projector_Trap01::recharge(Node* body) { switch_on_and_relay(body); }
void Projector_Trap01::power_outage() { switch_off_and_outage(); }

void Projector_Trap01::shut_down() {
    if (!Activated || is_Dead || !host_decides("shut_down")) return;
    // The outage below reaches switch_off, whose host_tells stays silent at this depth, so the
    // switching off is not sent separately from shut_down.
    Deciding step(this);
    emp_shut_down();
}

void Projector_Trap01::damage(int Power) { mirrored_damage(Power, "Blink"); }

void Projector_Trap01::dead() {
    // die() tests is_Dead too, but testing it here keeps a second death from being put to the
    // host.
    if (is_Dead || !host_decides("dead")) return;
    Deciding step(this);
    die();
}

}  // namespace ff::game
