/*
 * Builds the generator's node tree and runs its switching, health and destruction. The operations
 * that change its state share one shape: test the own flags, ask mirrored(), then hold an Applying
 * while they act, so that nested operations count as part of the outer one. Pulses go from the
 * timer through recharge and send_all to the four cables, and outages take the same way from
 * power_outage. Destruction runs down a chain from damage through dead and shut_down to
 * switch_off. _ready has to come first, as it connects the timers and does the first switch_on.
 */
#include "game/Building/Trap/Generator.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Generator)

namespace {
constexpr Vector2 SIZE{64, 64};
constexpr double SWITCH_ON_SECONDS = 0.6;
constexpr double BLINK_SECONDS = 0.2;
constexpr Color WRECK{0.5, 0.5, 0.5, 1};
constexpr int WRECK_Z = -5;

// Marks an operation as under way for the length of a scope, early returns included. It is a depth
// and not a flag because operations nest: dead, shut_down, switch_off and power_outage reach 4,
// and a flag cleared by the innermost would end the outer ones too early.
struct Applying {
    explicit Applying(int& depth) : depth_(depth) { ++depth_; }
    ~Applying() { --depth_; }
    int& depth_;
};

AnimationRef switch_on_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SWITCH_ON_SECONDS;
    const int first = anim->add_method_track(".");
    anim->insert_method_key(first, SWITCH_ON_SECONDS / 3, "switch_on_1");
    const int second = anim->add_method_track(".");
    anim->insert_method_key(second, SWITCH_ON_SECONDS, "switch_on_2");
    return anim;
}

// Stretches the sprite sideways while flattening it, as if it shook. The first and last keys are
// equal, so the loop has no jump.
AnimationRef running_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = 0.4;
    anim->loop = true;
    const int track = anim->add_value_track("Sprite", "scale");
    anim->insert_value_key(track, 0, Variant(Vector2{2, 2}));
    anim->insert_value_key(track, 0.2, Variant(Vector2{2.04, 1.96}));
    anim->insert_value_key(track, 0.4, Variant(Vector2{2, 2}));
    return anim;
}

// Null when the child is missing or of another type; callers then leave out that part only.
template <class T>
T* part(const Node* generator, const char* name) {
    return dynamic_cast<T*>(generator->get_node_or_null(name));
}
}  // namespace

void Generator::bind(ClassInfo& c) {
    c.property("Activated", &Generator::Activated);
    c.property("is_Closed", &Generator::is_Closed);
    c.property("Health", &Generator::Health);
    c.property("is_Dead", &Generator::is_Dead);
    c.property("has_Connected", &Generator::has_Connected);
    c.property("Interactive_Project", &Generator::Interactive_Project);
    c.property("Network_Player_Available", &Generator::Network_Player_Available);
    c.property("Machine_Explode", &Generator::Machine_Explode);
    c.method("recharge", &Generator::recharge, CALL_SCRIPT);
    c.method("pass_order", &Generator::pass_order, CALL_SCRIPT);
    c.method("power_outage", &Generator::power_outage, CALL_FROM_HOST);
    // The one method bound with CALL_REMOTE, because clients ask for it on the host. The other
    // networked operations carry CALL_FROM_HOST.
    c.method("interact", &Generator::interact, CALL_SCRIPT | CALL_REMOTE);
    c.method("switch_on", &Generator::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &Generator::switch_off, CALL_FROM_HOST);
    c.method("shut_down", &Generator::shut_down, CALL_FROM_HOST);
    c.method("damage", &Generator::damage, CALL_FROM_HOST);
    c.method("dead", &Generator::dead, CALL_FROM_HOST);
    // These two names must match the method keys in switch_on_animation, which refers to them as
    // strings.
    c.method("switch_on_1", &Generator::switch_on_1, CALL_ANIMATION);
    c.method("switch_on_2", &Generator::switch_on_2, CALL_ANIMATION);
}

// The child names given here are the keys that part() and the animation tracks look up later. A
// renamed child raises no error: the steps that use it just stop having an effect.
Node* Generator::build() {
    auto* generator = new Generator();
    auto* sprite = generator->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Building/Trap/Generator.png");
    sprite->set_centered(true);
    sprite->set_scale({2, 2});
    generator->add_child(new CollisionShape(Shape2D::rectangle(SIZE)));
    Cable_Parts::add_rays(generator, "Generator", 4);
    generator->add_new<Timer>("Timer", PULSE_SECONDS, false);
    generator->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    Cable_Parts::add_interactive_area(generator, SIZE + Vector2{32, 0});
    auto* lamp = generator->add_new<Sprite>("Alert_Sprite");
    lamp->set_texture_path("Picture/Building/Trap/Machine_Alert.png");
    lamp->set_position({0, -SIZE.y / 2});
    lamp->set_scale({2, 2});
    generator->add_new<Light2D>("Light2D");
    generator->add_new<Sound_Effect>("Sound_Effect");
    auto* animation = generator->add_new<AnimationPlayer>("AnimationPlayer");
    animation->add_animation("switch_on", switch_on_animation());
    animation->add_animation("running", running_animation());
    // The blink has a player of its own. Played on AnimationPlayer, it would take the place of
    // switch_on or running, and a hit during start-up could swallow the first pulse.
    generator->add_new<AnimationPlayer>("Blink")->add_animation("damage", Cable_Parts::blink("self_modulate", BLINK_SECONDS));
    Machine_HP* hp = Machine_HP::build(SIZE.x);
    hp->set_position({0, -SIZE.y / 2 - 12});
    generator->add_child(hp);
    if (Node* spark = SceneRegistry::get().instance("Effects/Electromagnetic02")) generator->add_child(spark);
    return generator;
}

Generator::Generator() {
    set_name("Generator");
    add_to_group("Machine");
    add_to_group("Cable");
    add_to_group("Interactive_Building");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

// Every machine builds the room and starts its own generator: no message.
void Generator::_ready() {
    StaticBody::_ready();
    // The callbacks are connected to this object and work on it directly; the pulse timer itself
    // is started by switch_on and stopped by switch_off.
    if (Timer* pulse = part<Timer>(this, "Timer")) pulse->signal_timeout.connect(this, [this] { recharge(this); });
    if (Timer* cooldown = part<Timer>(this, "Cooldown_Timer"))
        cooldown->signal_timeout.connect(this, [this] { set_area(true); });
    Activated = true;
    // switch_on returns at once unless is_Closed is true, so the generator has to count as off
    // before its first start.
    is_Closed = true;
    {
        // The raised depth makes this switch_on look like a step of a larger operation, which is
        // how it gets past mirrored() without being sent.
        Applying local(applying_);
        switch_on();
    }
    if (auto* bar = part<Machine_HP>(this, "Machine_HP")) bar->set_HP(Health);
    Cable_Parts::flash_off(this);
    Cable_Parts::night_tint(this);
}

// Callers test their own flags before this and change nothing when it returns false. That order
// matters: a repeated call, such as switching off twice, ends before it can be sent.
bool Generator::mirrored(const char* method, const Array& args) {
    return Cable_Parts::host_decides(this, applying_, method, args);
}

// Runs once, at the first pulse or outage, and the neighbours found then are kept. Ray 1 fills
// Cable_1 and so on up to 4, so later sends work even while switch_off has the rays disabled.
void Generator::connect_cable() {
    has_Connected = true;
    int number = 1;
    for (ObjectId* side : {&Cable_1, &Cable_2, &Cable_3, &Cable_4})
        *side = Cable_Parts::neighbour_of(Cable_Parts::ray(this, number++));
}

void Generator::send_all(const char* method) {
    // recharge takes the sending node as its argument while power_outage takes none, so the
    // argument list depends on the method's name.
    const Array args = std::string_view(method) == "recharge" ? Array{Variant(static_cast<Node*>(this))} : Array();
    for (ObjectId side : {Cable_1, Cable_2, Cable_3, Cable_4}) Cable_Parts::send(side, method, args);
}

// Power back through a loop goes out on all four sides again.
void Generator::recharge(Node*) {
    if (!has_Connected) connect_cable();
    send_all("recharge");
}

// Orders that arrive over a cable end here; the generator neither obeys them nor passes them on.
void Generator::pass_order(bool, Node*) {}

void Generator::power_outage() {
    if (!mirrored("power_outage")) return;
    Applying local(applying_);
    if (!has_Connected) connect_cable();
    send_all("power_outage");
}

void Generator::set_rays(bool on) {
    for (int i = 1; i <= 4; ++i)
        if (RayCast* r = Cable_Parts::ray(this, i)) r->enabled = on;
}

void Generator::switch_on() {
    if (!is_Closed || is_Dead || !mirrored("switch_on")) return;
    Applying local(applying_);
    set_rays(true);
    // The timer's first pulse comes only after PULSE_SECONDS, 2 seconds. The one from switch_on_1
    // at 0.2 seconds is why machines need not wait for it.
    if (Timer* pulse = part<Timer>(this, "Timer")) pulse->start();
    if (auto* lamp = part<CanvasItem>(this, "Alert_Sprite")) lamp->show();
    if (auto* light = part<Light2D>(this, "Light2D")) light->set_enabled(true);
    // Names the action on offer next, so it must change together with is_Closed, here and in
    // switch_off.
    Interactive_Project = "K_Close_Generator";
    is_Closed = false;
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->play_sound(SWITCH_ON_SOUND);
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("switch_on");
}

void Generator::switch_on_1() { recharge(this); }

void Generator::switch_on_2() {
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->play_sound(RUNNING_SOUND);
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("running");
}

void Generator::switch_off() {
    if (is_Closed || !mirrored("switch_off")) return;
    Applying local(applying_);
    set_rays(false);
    if (Timer* pulse = part<Timer>(this, "Timer")) pulse->stop();
    if (auto* lamp = part<Node2D>(this, "Alert_Sprite")) {
        lamp->hide();
        lamp->set_scale({2, 2});
    }
    if (auto* light = part<Light2D>(this, "Light2D")) light->set_enabled(false);
    Interactive_Project = "K_Start_Generator";
    is_Closed = true;
    // Stopping also cuts off a start-up in progress; otherwise switch_on_1 could still send power
    // after the switch-off. The loop may stop in mid-stretch, at up to 2.04 by 1.96, so the
    // sprite's scale is put back by hand.
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->stop();
    if (auto* sprite = part<Node2D>(this, "Sprite")) sprite->set_scale({2, 2});
    // Part of this operation through the raised depth, so the outage is not sent as a message of
    // its own.
    power_outage();
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->stop();
}

Node* Generator::player_of_sender() const {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return nullptr;
    return object_cast<Node>(net->Network_Player_List.get(net->rpc_sender(), Variant()).as_object_id());
}

// A client asks the host, which acts for the player the transport names.
void Generator::interact(Node* body) {
    if (NetWorkManager::in_peer_call()) {
        if (NetWorkManager::is_client() || !NetWorkManager::peer_call_in_scene(this, "interact")) return;
        body = player_of_sender();
    }
    // Comes before the request, so a client's player gets the refusal at once and no message is
    // spent on a wreck.
    if (is_Dead || !Activated) {
        show_unavailable(body);
        return;
    }
    if (NetWorkManager::is_client()) {
        // The body is sent empty because the host looks up the player itself.
        NetWorkManager::get_online()->master_rpc(this, "interact", Array{Variant()});
        return;
    }
    toggle();
}

// The interactive area goes off for COOLDOWN_SECONDS, 1 second, and the timer callback set in
// _ready turns it on again. This keeps the generator from being flipped back and forth in quick
// succession.
void Generator::toggle() {
    if (is_Closed) switch_on();
    else switch_off();
    set_area(false);
    if (Timer* cooldown = part<Timer>(this, "Cooldown_Timer")) cooldown->start();
}

void Generator::set_area(bool on) { Cable_Parts::set_area_enabled(this, "Interactive_Area", on); }

void Generator::show_unavailable(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    if (player && player->UI && player->UI->Notification_S_UI)
        player->UI->Notification_S_UI->display_notification("K_IP_Unavailable", "", "Red");
}

// A generator that is already off shows no spark. The switching itself is left to switch_off,
// which runs nested and so is not sent again.
void Generator::shut_down() {
    if (is_Closed || !mirrored("shut_down")) return;
    Applying local(applying_);
    if (auto* spark = part<Electromagnetic02>(this, "Electromagnetic02")) spark->play();
    switch_off();
}

void Generator::damage(int Power) {
    // Zero and negative power end here, so a hit can never heal the machine.
    if (is_Dead || !Cable_Parts::relayed_power_allowed(this, Power, "damage") || Power <= 0) return;
    if (!mirrored("damage", Array{Power})) return;
    Applying local(applying_);
    Health -= Power;
    Cable_Parts::replay(this, "Blink", "damage");
    if (auto* bar = part<Machine_HP>(this, "Machine_HP")) bar->reduce_HP(Power);
    // Health may drop below zero: from 4, two hits of 3 leave 1 and then -2, hence the test for
    // zero or less. dead runs nested, so each machine that applies the damage gets there by
    // itself.
    if (Health <= 0) dead();
}

// The wreck stays in the map.
void Generator::dead() {
    if (is_Dead || !mirrored("dead")) return;
    Applying local(applying_);
    // Set before anything else, so that further hits, a switch_on or a second dead return at once
    // while the steps below run.
    is_Dead = true;
    Activated = false;
    if (auto* sprite = part<CanvasItem>(this, "Sprite")) {
        sprite->set_modulate(WRECK);
        sprite->set_z_index(WRECK_Z);
    }
    shut_down();
    // shut_down does nothing on a generator that was off, so the outage is called here as well to
    // reach the cables in that case.
    power_outage();
    const Vector2 above = get_global_position() - Vector2{0, EXPLODE_ABOVE};
    const Vector2 at = get_global_position();
    const String effect = Machine_Explode;
    // The effects are created when the queue runs, not in the middle of the hit. The lambda holds
    // copies of the name and both positions, so it needs nothing from the generator by then.
    MessageQueue::get().push(get_instance_id(), [effect, above, at] {
        if (Global* global = Global::get()) {
            global->instance_effect(effect, above);
            global->instance_effect("Effects/Explosion/Explode_EMP", at);
        }
    });
    Cable_Parts::disable_shape(this);
    set_area(false);
}

}  // namespace ff::game
