/*
 * Aims a throw while the prop is in use, then turns it into a body in the map. play starts the
 * per-frame aim, which keeps Throw_Vector and Throw_Velocity current; cancel throws with them, and
 * interrupt drops the body with no velocity. Offline or on the host the body is made at once and,
 * when online, announced by id. A client makes none in cancel or interrupt: it waits for
 * throw_network or genarate_grenade and then uses its own launch point and velocity. Both endings
 * take one HP from the prop and stop the aim.
 */
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Line2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Grenade_Launcher)

void Grenade_Launcher::bind(ClassInfo& c) {
    using G = Grenade_Launcher;
    c.property("Owner", &G::Owner);
    c.property("Prop_Use_System", &G::Prop_Use_System);
    c.property("Throw_Power", &G::Throw_Power);
    c.property("Throw_Vector", &G::Throw_Vector);
    c.property("Throw_Velocity", &G::Throw_Velocity);
    c.property("Grenade", &G::Grenade);
    c.method("play", &G::play, CALL_SCRIPT);
    c.method("cancel", &G::cancel, CALL_SCRIPT);
    c.method("interrupt", &G::interrupt, CALL_SCRIPT);
    c.method("throw_network", &G::throw_network, CALL_FROM_HOST);
    c.method("genarate_grenade", &G::genarate_grenade, CALL_FROM_HOST);
}

namespace {
constexpr double LAUNCH_REACH = 12;
constexpr double PREVIEW_WIDTH = 2;
constexpr double HIDE_SECONDS = 0.2;
constexpr const char* FOLDER = "Prop/Initiative_Props/";

// Each throwable's folder and the body it throws.
const std::pair<const char*, const char*> THROWABLES[] = {
    {"Grenade", "Grenade"},           {"Molotov", "Molotov"},
    {"Smoke_Grenade", "Smoke_Grenade"}, {"Shock_Grenade", "Shock_Grenade"},
    {"EMP_Grenade", "EMP_Grenade"},   {"Ice_Grenade", "Ice_Grenade"},
    {"Excreta_Grenade", "Excreta_Grenade"}, {"Basketball", "Basketball_Pick"},
};

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

Grenade_Launcher* Grenade_Launcher::build(const String& grenade) {
    return build_into(new Grenade_Launcher(), grenade);
}

Grenade_Launcher* Grenade_Launcher::build_into(Grenade_Launcher* launcher, const String& grenade) {
    launcher->Grenade = grenade;
    auto* pivot = launcher->add_new<Node2D>("Pivot");
    pivot->add_new<Node2D>("Launch_Point")->set_position({LAUNCH_REACH, 0});
    auto* line = launcher->add_new<Line2D>("Trajectory");
    line->set_width(PREVIEW_WIDTH);
    launcher->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Hide", fade_animation("Trajectory", HIDE_SECONDS, 1, 0));
    return launcher;
}

void Grenade_Launcher::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    // For the Basketball entry this registers "Prop/Initiative_Props/Basketball/Grenade_Launcher",
    // the path Basketball_Prop sets as its Effect, throwing ".../Basketball/Basketball_Pick". The
    // scene name is captured by value because the local string ends with each pass.
    for (const auto& [folder, body] : THROWABLES) {
        const String scene = cat(FOLDER, folder, "/", body);
        r.add(cat(FOLDER, folder, "/Grenade_Launcher"), [scene] { return build(scene); });
    }
}

Grenade_Launcher::Grenade_Launcher() { set_name("Grenade_Launcher"); }

void Grenade_Launcher::_ready() {
    Node2D::_ready();
    if (Node* hand = get_parent()) {
        Prop_Use_System = hand->get_instance_id();
        // A hand without an Owner property leaves Owner as it was; while Owner names no character,
        // aim returns early.
        if (hand->get_class_info().find_property("Owner")) Owner = hand->get("Owner").as_object_id();
    }
    if (!SceneRegistry::get().has(Grenade)) log_warning(cat("投掷物场景不存在：", Grenade));
    if (auto* line = dynamic_cast<Line2D*>(get_node_or_null("Trajectory"))) {
        line->set_points(std::vector<Vector2>(Max_Points, Vector2()));
        line->hide();
    }
    set_physics_process(false);
}

Node* Grenade_Launcher::owner_node() const { return object_cast<Node>(Owner); }

Vector2 Grenade_Launcher::launch_point() const {
    const auto* tip = dynamic_cast<const Node2D*>(get_node_or_null("Pivot/Launch_Point"));
    return tip ? tip->get_global_position() : get_global_position();
}

void Grenade_Launcher::play() {
    if (auto* line = dynamic_cast<Line2D*>(get_node_or_null("Trajectory"))) {
        // The "Hide" animation of an earlier throw fades the line from 1 to 0, so its full colour
        // is restored before it is shown.
        line->set_modulate(Color(1, 1, 1, 1));
        line->show();
    }
    aiming_ = true;
    set_physics_process(true);
}

void Grenade_Launcher::_physics_process(double delta) {
    if (aiming_) aim();
    Node2D::_physics_process(delta);
}

void Grenade_Launcher::aim() {
    const auto* holder = object_cast<Character_basics>(Owner);
    if (!holder) return;
    // Turn the pivot before reading launch_point: the tip sits 12 units out along it, so the old
    // angle would give the last frame's start point.
    if (auto* pivot = dynamic_cast<Node2D*>(get_node_or_null("Pivot")))
        pivot->set_rotation((holder->Aim - pivot->get_global_position()).angle());
    Throw_Power = holder->Throw_Power;
    const Vector2 from = launch_point();
    auto* line = dynamic_cast<Line2D*>(get_node_or_null("Trajectory"));
    if (line) line->set_global_position(from);
    if (holder->is_in_group("Player")) {
        const Vector2 to = holder->Aim - from;
        // With the aim exactly on the launch point there is no direction to normalise, so the last
        // Throw_Vector is kept.
        if (to.length() > 0) Throw_Vector = to.normalized();
        Throw_Velocity = Throw_Vector * Throw_Power;
        if (line) line->set_points(preview_points(Throw_Velocity));
        return;
    }
    // Characters outside group "Player" get an arc solved to pass through their aim point, and
    // their preview points are not updated. When no arc can be solved, the previous direction
    // stays.
    Vector2 v;
    if (ai_throw_vector(holder->Aim - from, Throw_Power, v)) Throw_Vector = v;
    Throw_Velocity = Throw_Vector * Throw_Power;
}

std::vector<Vector2> Grenade_Launcher::preview_points(Vector2 velocity) {
    std::vector<Vector2> points;
    points.reserve(Max_Points);
    Vector2 at;
    for (int i = 0; i < Max_Points; ++i) {
        // The point is stored before the step, so the line starts at (0, 0). Speed changes before
        // position: from (600, 0), y speed becomes about 16.3 and the second point is about (10,
        // 0.27).
        points.push_back(at);
        velocity.y += GRAVITY * PREVIEW_STEP;
        at += velocity * PREVIEW_STEP;
    }
    return points;
}

// The higher of the two arcs through the point; out of reach, 45° up toward it.
bool Grenade_Launcher::ai_throw_vector(Vector2 d, double power, Vector2& out) {
    if (power <= 0) return false;
    // Solves d.y = d.x * t + A * (1 + t * t) for t, the tangent of the throw angle, with y down.
    // For d = (500, 0) and power 1000, A is 122.5, p about 4.08 and q about 3.16; t is then about
    // -3.82, an angle near -75°, and out is about (0.25, -0.97).
    const double A = GRAVITY * d.x * d.x / (2 * power * power);
    // A is 0 when d.x is 0, and p would divide by it. Returning false leaves out untouched.
    if (A == 0) return false;
    const double p = d.x / A;
    const double q = p * p / 4 - (A - d.y) / A;
    double angle = 0;
    // q below 0 means no real angle reaches the point. The root is chosen by side because the
    // final sign(d.x) flips the vector: to the left, a positive angle ends up pointing left and
    // up.
    if (q >= 0) angle = std::atan(d.x > 0 ? -p / 2 - std::sqrt(q) : -p / 2 + std::sqrt(q));
    else angle = -M_PI / 4 * sign(d.x);
    out = Vector2(std::cos(angle), std::sin(angle)) * sign(d.x);
    return true;
}

void Grenade_Launcher::cancel() {
    log_info("投掷物掷出");
    // make_body runs as an argument, so an offline game still gets its body even though announce
    // then returns at once. The id passed is 0 because the network id is given afterwards.
    if (!NetWorkManager::is_client()) announce(make_body(true, 0), "throw_network");
    spend_and_stop();
}

void Grenade_Launcher::interrupt() {
    if (!NetWorkManager::is_client()) announce(make_body(false, 0), "genarate_grenade");
    spend_and_stop();
}

// Runs on clients too, so the aim ends there without waiting for the host's body.
void Grenade_Launcher::spend_and_stop() {
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Hide");
    if (Node* hand = object_cast<Node>(Prop_Use_System)) hand->call("reduce_prop_HP", Array{int64_t(1)});
    aiming_ = false;
    set_physics_process(false);
}

void Grenade_Launcher::announce(Node* body, const char* message) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !body) return;
    // The host's body and the message carry the same new id, which lets the clients' copies share
    // it. A body that could not be made is not announced.
    const int64_t id = net->new_nid();
    body->call("set_network_ID", Array{id});
    net->puppet_rpc(this, message, Array{id});
}

Node* Grenade_Launcher::place_body(bool thrown, int64_t id) {
    Node* body = Global::spawn_in_scene(Grenade, launch_point(), thrown ? Throw_Velocity : Vector2(), true, this);
    if (body && id > 0) body->call("set_network_ID", Array{id});
    return body;
}

Node* Grenade_Launcher::make_body(bool thrown, int64_t id) {
    Node* body = place_body(thrown, id);
    if (!body) return nullptr;
    // The camp is passed on only if the holder has a Camp property and the body a set_camp method,
    // since bodies of different classes come through here.
    if (const Node* holder = owner_node(); holder && holder->get_class_info().find_property("Camp") &&
                                           body->has_method("set_camp"))
        body->call("set_camp", Array{holder->get("Camp")});
    if (auto* rigid = dynamic_cast<RigidBody*>(body); rigid && thrown)
        rigid->set_angular_velocity(Throw_Vector.x > 0 ? -SPIN : SPIN);
    const auto* holder = object_cast<Character_basics>(Owner);
    // id is 0 only for a throw made on this machine, so a body made from the host's message plays
    // no throw sound here.
    if (thrown && id == 0 && holder && holder->Audio_System) holder->Audio_System->play_effect_sound(THROW_SOUND);
    return body;
}

// The host's id names a body no machine has yet.
bool Grenade_Launcher::id_in_use(int64_t id) {
    const Global* global = Global::get();
    const Node* level = global ? global->get_current_scene() : nullptr;
    if (!level) return false;
    // Looks only at direct children of the current map; with no map loaded, no id counts as used.
    for (const Node* child : level->get_children())
        if (child->get_class_info().find_property("Network_ID") && child->get("Network_ID").as_int() == id) return true;
    return false;
}

bool Grenade_Launcher::valid_placement(int64_t id, Vector2 at) {
    return id > 0 && !id_in_use(id) && at.is_finite();
}

bool Grenade_Launcher::accept_id(int64_t id) const {
    // Ids of 0 and below are refused because place_body would leave such a body unnamed and
    // make_body reads 0 as a local throw.
    if (id <= 0 || id_in_use(id)) {
        log_warning(cat(get_name(), " 收到无效的投掷物编号 ", id, "，丢弃"));
        return false;
    }
    return true;
}

void Grenade_Launcher::throw_network(int64_t id) {
    if (accept_id(id)) make_body(true, id);
}

void Grenade_Launcher::genarate_grenade(int64_t id) {
    if (accept_id(id)) make_body(false, id);
}

}  // namespace ff::game
