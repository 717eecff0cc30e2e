/*
 * Turns an alarm into a timed run of soldiers. alert passes once, off the clients, and stores the
 * scene's id and enemy list; it then lights the lamp and starts open_later, which waits before
 * starting the "Timer" node. Each timeout goes through on_spawn_timeout to reinforce, which takes
 * one off Reinforce_Num, and the timer stops when that reaches zero. In trap mode the first body
 * in "Area" calls the same alert, so both ways share the Has_Alert latch.
 */
#include "game/Building/Trap/Reinforce_Location.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Character/Character_Enemy.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Reinforce_Location)

namespace L = Collision_Layers;

namespace {
// Px above the floor: 16 above the top of the 96 high trigger area.
constexpr double LAMP_ABOVE = 112;
}  // namespace

void Reinforce_Location::bind(ClassInfo& c) {
    using R = Reinforce_Location;
    c.property("Door_Type", &R::Door_Type);
    c.property("Trap_Mode", &R::Trap_Mode);
    c.property("Has_Alert", &R::Has_Alert);
    c.property("Reinforce_Num", &R::Reinforce_Num);
    c.method("alert", &R::alert, CALL_SCRIPT);
    c.method("play_alert_anim", &R::play_alert_anim, CALL_FROM_HOST);
    c.method("reinforce", &R::reinforce, CALL_SCRIPT);
}

Reinforce_Location::Reinforce_Location() { set_name("Reinforce_Location"); }

// Cave leaves the switch and takes the last return, which also serves a value outside the enum.
const char* Reinforce_Location::picture_of(Doors type) {
    switch (type) {
        case Wood01: return "Picture/Building/Trap/Reinforce_Location/Reinforce_Location_02.png";
        case Metal: return "Picture/Building/Furniture/Background_Door01.png";
        case Cave: break;
    }
    return "Picture/Building/Trap/Reinforce_Location/Reinforce_Location_01.png";
}

// Its origin stands on the floor in the doorway.
Node* Reinforce_Location::build() {
    auto* door = new Reinforce_Location();
    door->add_new<Sprite>("Sprite")->set_position({0, -AREA_SIZE.y / 2});
    // play_alert_anim looks this child up as "Alert_Light", so the scene's root must carry that
    // name, and the unchecked cast needs it to be a Node2D. Without a lamp the door still works.
    if (Node* lamp = SceneRegistry::get().instance("Building/Trap/Alert_Light")) {
        static_cast<Node2D*>(lamp)->set_position({0, -LAMP_ABOVE});
        door->add_child(lamp);
    }
    // Not started here. Once open_later starts it, the first soldier needs a full period more:
    // with a delay of 2.0 and a period of 1.5 they come 3.5, 5.0 and 6.5 seconds after the alarm.
    auto* timer = door->add_new<Timer>("Timer", SPAWN_PERIOD);
    timer->signal_timeout.connect(door, &Reinforce_Location::on_spawn_timeout);
    // The mask holds just the player layers, because on_body_entered does not look at who came in;
    // with the enemy layer added, a soldier could spring the trap.
    auto* area = Furniture_Parts::add_area(door, "Area", AREA_SIZE, L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER),
                                           {0, -AREA_SIZE.y / 2});
    area->monitoring = true;
    return door;
}

void Reinforce_Location::_ready() {
    Node2D::_ready();
    // Chosen here and not in build, since Door_Type is set per instance after the scene is built.
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_texture_path(picture_of(Door_Type));
    Cable_Parts::night_tint(this);
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area")))
        area->signal_body_entered.connect(this, &Reinforce_Location::on_body_entered);
}

void Reinforce_Location::alert() {
    // A client turns back before Has_Alert is set; its lamp is lit by the host's play_alert_anim.
    if (NetWorkManager::is_client() || Has_Alert) return;
    Has_Alert = true;
    log_info(cat(get_name(), "敌人支援警报"));
    Node* scene = Global::get() ? Global::get()->get_current_scene() : nullptr;
    // Kept as an id and not a pointer, so a scene that is gone by the time of a spawn turns up as
    // null in reinforce.
    Map_Start = scene ? scene->get_instance_id() : ObjectId();
    // The qualifier is needed because the member Map_Start hides the class of that name. In
    // another kind of scene the list stays as it was, and if empty it ends the run at the first
    // reinforce.
    if (auto* map = dynamic_cast<game::Map_Start*>(scene)) Map_Enemy_Generate_List = map->Map_Enemy_Generate_List;
    play_alert_anim();
    spawn(open_later());
}

void Reinforce_Location::play_alert_anim() {
    if (NetWorkManager::in_peer_call() && !NetWorkManager::peer_call_in_scene(this, "play_alert_anim")) return;
    if (auto* lamp = dynamic_cast<Alert_Light*>(get_node_or_null("Alert_Light"))) lamp->alert();
    NetWorkManager* net = NetWorkManager::get_online();
    // Passed on only for the host's own call; a call that came from a peer is played and goes no
    // further.
    if (net && net->is_Server && !NetWorkManager::in_peer_call()) net->puppet_rpc(this, "play_alert_anim", Array());
}

Task Reinforce_Location::open_later() {
    co_await wait(ALERT_DELAY);
    // Looked up after the wait and not held across it.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
}

// The second test reads the count after the spawn, so with three soldiers the timer stops at the
// third timeout and not at a fourth. A count of zero from the start stops it without a spawn.
void Reinforce_Location::on_spawn_timeout() {
    if (Reinforce_Num > 0) reinforce();
    if (Reinforce_Num <= 0) stop_spawning();
}

void Reinforce_Location::stop_spawning() {
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->stop();
}

// The spawner recipe names, equips and announces the soldier.
void Reinforce_Location::reinforce() {
    if (Map_Enemy_Generate_List.empty()) {
        log_warning(cat(get_name(), " 增援列表为空"));
        // Zeroed so that on_spawn_timeout also sees the run as finished.
        Reinforce_Num = 0;
        stop_spawning();
        return;
    }
    // Drawn anew for each soldier, so one entry may come up several times.
    const Dictionary entry = Rng::global().pick(Map_Enemy_Generate_List).as_dictionary();
    const auto* map = object_cast<game::Map_Start>(Map_Start);
    const Array none;
    const Vector2 at = get_global_position() + Vector2(Rng::global().randf_range(-SPREAD, SPREAD), 0);
    spawn_enemy(entry.get("Enemy_Path").as_string(), int(entry.get("Equipment_Point").as_int()),
                map ? map->Enemy_Available_Props_List : none, map ? map->Enemy_Preferred_Props_List : none, at);
    --Reinforce_Num;
    log_info(cat(get_name(), " 敌人支援"));
}

void Reinforce_Location::on_body_entered(Node*) {
    // The first entry uses the area up even when Trap_Mode is off; setting the mode later does not
    // arm the door again.
    if (area_used_) return;
    area_used_ = true;
    Cable_Parts::set_area_enabled(this, "Area", false);
    if (Trap_Mode) alert();
}

}  // namespace ff::game
