/*
 * Carries a player between elevators that stand under the same parent, one per floor. interact()
 * claims an elevator and opens its menu; the chosen floor goes through set_target_floor() to
 * set_target_floor_real() here and on the peers. get_in_task() then plays the door and hides the
 * rider, _physics_process() moves him, and the target's arrive() and get_out_task() let him out.
 * Player and is_Busy belong to one elevator, while Rides_Running and is_Working are kept in step
 * across Elevator_Array. in_ride_ separates a rider on his way from one still in the menu.
 */
#include "game/Building/Elevator01.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/Hotel_UI/Elevator_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Elevator01)

namespace {
namespace L = Collision_Layers;
using E = Elevator01;
constexpr Color FRAME_COLOR = Color::from_rgba8(92, 96, 104);
constexpr Color DOOR_COLOR = Color::from_rgba8(176, 182, 190);
// What the rider stops meeting while it rides through the floors.
constexpr int PASSED_MASK_BITS[] = {L::ENEMY, L::GROUND, L::PROP, L::PLATFORM};

// Opens by squeezing the door to 5% of its width; the closing is this same animation played
// backwards.
AnimationRef open_animation() {
    auto open = std::make_shared<Animation>();
    open->length = Elevator01::OPEN_SECONDS;
    const int track = open->add_value_track("Door", "scale");
    open->insert_value_key(track, 0, Variant(Vector2{1, 1}));
    open->insert_value_key(track, Elevator01::OPEN_SECONDS, Variant(Vector2{0.05, 1}));
    return open;
}
}  // namespace

// Leaving clears both player layers, but coming back sets just the one that fits: a co-op copy
// returns to NETWORK_PLAYER, the local player to PLAYER.
void set_rider_passing(Character_Player_Basic* rider, bool passing) {
    if (!rider) return;
    if (passing) {
        rider->set_collision_layer_bit(L::PLAYER, false);
        rider->set_collision_layer_bit(L::NETWORK_PLAYER, false);
    } else {
        rider->set_collision_layer_bit(rider->is_Network_Player ? L::NETWORK_PLAYER : L::PLAYER, true);
    }
    for (int bit : PASSED_MASK_BITS) rider->set_collision_mask_bit(bit, !passing);
}

void Elevator01::bind(ClassInfo& c) {
    c.property("Interactive_Project", &E::Interactive_Project);
    c.property("Network_Player_Available", &E::Network_Player_Available);
    c.property("Elevator_Speed", &E::Elevator_Speed);
    c.property("Current_Floor", &E::Current_Floor);
    c.property("is_Busy", &E::is_Busy);
    c.property("is_Working", &E::is_Working);
    c.property("Target_Floor", &E::Target_Floor);
    c.method("interact", &E::interact, CALL_SCRIPT);
    c.method("show_UI", &E::show_UI, CALL_SCRIPT);
    c.method("hide_UI", &E::hide_UI, CALL_SCRIPT);
    c.method("exit_elevator", &E::exit_elevator, CALL_SCRIPT);
    c.method("set_target_floor", &E::set_target_floor, CALL_SCRIPT);
    // Checked before it runs or is relayed: only the rider's machine chooses.
    c.method("set_target_floor_real", &E::set_target_floor_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("get_out", &E::get_out, CALL_SCRIPT);
    c.method("shut_down", &E::shut_down, CALL_SCRIPT);
}

Node* Elevator01::build() {
    auto* elevator = new Elevator01();
    elevator->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(elevator, "Frame", SIZE + Vector2{16, 16}, FRAME_COLOR, middle);
    Fixture_Parts::add_box(elevator, "Door", SIZE, DOOR_COLOR, middle);
    Fixture_Parts::add_interaction_area(elevator, SIZE, middle);
    elevator->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Open", open_animation());
    elevator->add_new<Sound_Effect>("Sound_Effect");
    elevator->add_child(Elevator_UI::build());
    return elevator;
}

Elevator01::Elevator01() { set_name("Elevator01"); }

void Elevator01::_ready() {
    Node2D::_ready();
    // The physics step is only for moving a rider, so it stays off until get_in_task() has closed
    // the door.
    set_physics_process(false);
    // Fills the list from the siblings, this elevator included, unless it was already set.
    if (Elevator_Array.empty() && get_parent())
        for (Node* sibling : get_parent()->get_children())
            if (auto* e = dynamic_cast<Elevator01*>(sibling)) Elevator_Array.push_back(e);
}

Character_Player_Basic* Elevator01::rider() const { return object_cast<Character_Player_Basic>(Player); }

// Tells this machine's player from a co-op copy; only he gets the menu and the in_UI flag.
bool Elevator01::own_rider() const {
    const Character_Player_Basic* r = rider();
    return r && !r->is_Network_Player;
}

Elevator_UI* Elevator01::menu() const { return get_node_as<Elevator_UI>("Elevator_UI"); }

Elevator01* Elevator01::elevator_of(int num) const {
    for (Elevator01* e : Elevator_Array)
        if (e && e->Current_Floor == num) return e;
    return nullptr;
}

void Elevator01::play_sound(uint32_t id) {
    if (auto* sound = get_node_as<Sound_Effect>("Sound_Effect")) sound->play_sound(id);
}

// ---- the menu ----

void Elevator01::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (is_Busy || !player) return;
    // Claimed at once, so a second player is turned away while the first is still choosing.
    is_Busy = true;
    Player = player->get_instance_id();
    player->Hide_Tips();
    player->change_state(Character_Player_Basic::DISABLE);
    if (player->is_Network_Player) watch_remote_rider(*player);
    // Does nothing for a co-op copy, because own_rider() is false then.
    show_UI();
}

// Only a ride is told to the other machines, not leaving the menu; the
// rider's own state change, which every machine hears, frees our copy.
void Elevator01::watch_remote_rider(Character_Player_Basic& rider) {
    // Drops the watch on an earlier rider, so that his state changes cannot reach this claim.
    Rider_Watch.disconnect();
    const ObjectId who = rider.get_instance_id();
    Rider_Watch = rider.signal_change_state.connect(this, [this, who](int state) { release_remote_rider(who, state); });
}

void Elevator01::release_remote_rider(ObjectId who, int state) {
    // DISABLE is the state interact() itself sets, so any other state means he left the menu.
    // During a ride the claim must stay; the arrival ends it.
    if (in_ride_ || !is_Busy || Player != who || state == Character_Player_Basic::DISABLE) return;
    Rider_Watch.disconnect();
    Player = ObjectId{};
    is_Busy = false;
}

void Elevator01::show_UI() {
    Elevator_UI* m = menu();
    if (!own_rider() || !m) return;
    int top = 0;
    // The menu is offered floors up to the highest one: elevators on floors 1, 2 and 3 give 3.
    for (const Elevator01* e : Elevator_Array) top = std::max(top, e->Current_Floor);
    m->offer_floors(top);
    m->set_floor(Current_Floor);
    m->show();
    if (Global* global = Global::get()) global->open_UI(m);
}

void Elevator01::exit_elevator() {
    if (Elevator_UI* m = menu()) m->hide();
    // own_rider() reads Player, so this must come before Player is cleared below.
    if (Global* global = Global::get(); global && own_rider()) global->in_UI = false;
    if (Character_Player_Basic* r = rider()) r->change_state(Character_Player_Basic::NORMAL);
    Player = ObjectId{};
    is_Busy = false;
}

void Elevator01::hide_UI() {
    // Closing the menu without a ride gives the elevator up; during a ride only the screen goes,
    // and the claim stays.
    if (!in_ride_) {
        exit_elevator();
        return;
    }
    if (Elevator_UI* m = menu()) m->hide();
    if (Global* global = Global::get(); global && own_rider()) global->in_UI = false;
}

// ---- the ride ----

void Elevator01::set_target_floor(int num) {
    if (in_ride_ || !elevator_of(num) || num == Current_Floor) {
        log_warning(cat("电梯没有可去的楼层：", num));
        return;
    }
    set_target_floor_real(num);
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->remote_rpc(this, "set_target_floor_real", Array{num});
}

// Lets a peer's floor choice through only with a single integer that names an existing floor, sent
// by the player who holds this elevator. If player 2 is the rider, the same call from player 3 is
// dropped. Other methods go straight to the base check, which must agree here too.
bool Elevator01::remote_call_accepted(const String& method, const Array& args, int sender) const {
    if (method != "set_target_floor_real") return Node2D::remote_call_accepted(method, args, sender);
    const Character_Player_Basic* r = rider();
    const bool fits = args.size() == 1 && args[0].is<int64_t>() && elevator_of(int(args[0].get<int64_t>())) &&
                      r && r->Player_Num == sender;
    if (!fits) log_warning(cat("来自玩家", sender, " 的电梯楼层无效，丢弃"));
    return fits && Node2D::remote_call_accepted(method, args, sender);
}

void Elevator01::set_target_floor_real(int num) {
    Elevator01* target = elevator_of(num);
    // Checked again because this also runs straight from a peer's call, without
    // set_target_floor().
    if (in_ride_ || !target || target == this || !rider()) {
        log_warning(cat("电梯无法前往楼层：", num));
        return;
    }
    Target_Floor = num;
    Target_Elevator = target;
    get_in();
}

void Elevator01::get_in() {
    // Must be set before hide_UI(), which would otherwise take the exit path and clear Player
    // before the ride begins.
    in_ride_ = true;
    for (Elevator01* e : Elevator_Array) {
        // Counts rides instead of setting a flag: with two under way the count is 2, and after the
        // first ends it is 1, so is_Working stays true until the second is over.
        ++e->Rides_Running;
        e->is_Working = true;
    }
    hide_UI();
    spawn(get_in_task());
}

// Door opens, rider steps behind it, door closes, rider vanishes, movement starts. The rider is
// looked up again after each wait, since he may be gone by then.
Task Elevator01::get_in_task() {
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (anim) anim->play("Open");
    play_sound(DOOR_SOUND);
    if (Character_Player_Basic* r = rider()) {
        // Without gravity he does not fall once the next call lets him pass through the ground.
        r->Gravity = 0;
        set_rider_passing(r, true);
    }
    if (anim) co_await animation_finished(*anim);
    if (Character_Player_Basic* r = rider()) r->set_z_index(BEHIND_Z);
    if (anim) {
        anim->play_backwards("Open");
        co_await animation_finished(*anim);
    }
    if (Character_Player_Basic* r = rider()) {
        r->hide();
        r->BulletTime_Available = false;
    }
    set_physics_process(true);
    play_sound(RIDE_SOUND);
}

void Elevator01::_physics_process(double delta) {
    Character_Player_Basic* r = rider();
    if (!r || r->is_Dead) {
        end_ride_after_death(r);
    } else if (Target_Elevator) {
        const double target_y = Target_Elevator->get_global_position().y;
        const bool up = Target_Floor > Current_Floor;
        r->Velocity = {0, up ? -Elevator_Speed : Elevator_Speed};
        const double y = r->get_global_position().y;
        // Compares with <= or >= because a step can overshoot. Going up to y = -400, a move from
        // -395 to -405 still counts as arrived, and arrive() then sets y to exactly -400.
        if (up ? y <= target_y : y >= target_y) Target_Elevator->arrive(r, this);
    }
    Node2D::_physics_process(delta);
}

// A dead rider is reborn where it fell: it must not stay weightless and hidden.
void Elevator01::end_ride_after_death(Character_Player_Basic* r) {
    if (r) {
        set_rider_passing(r, false);
        r->Gravity = r->Original_Gravity;
        r->show();
        r->set_z_index(FRONT_Z);
        r->BulletTime_Available = true;
    }
    log_info("电梯乘客在途中死亡，电梯停止");
    set_physics_process(false);
    in_ride_ = false;
    Player = ObjectId{};
    shut_down();
    ride_ended_on_all();
}

void Elevator01::get_out(Node* who) {
    auto* r = dynamic_cast<Character_Player_Basic*>(who);
    if (!r) return;
    // Finds the elevator that is carrying this player here, so that arrive() can end the ride at
    // its source as well.
    for (Elevator01* e : Elevator_Array)
        if (e->in_ride_ && e->Player == r->get_instance_id() && e->Target_Elevator == this)
            return arrive(r, e);
    log_warning("没有前往这部电梯的乘客");
}

// Runs on the target elevator, with from as the one he left. The source is stopped first, so its
// physics step cannot report the same arrival again.
void Elevator01::arrive(Character_Player_Basic* r, Elevator01* from) {
    if (from) {
        from->set_physics_process(false);
        from->in_ride_ = false;
        if (from->Player == r->get_instance_id()) from->Player = ObjectId{};
    }
    // Another player may be in this elevator's menu or riding away from it.
    const bool in_use = is_Busy && Player != r->get_instance_id();
    // get_out_task() later compares against this id; with another user inside, his claim is left
    // alone and only the sound is played.
    if (!in_use) Player = r->get_instance_id();
    // Only the height is corrected; x stays as it was during the ride.
    r->set_global_position({r->get_global_position().x, get_global_position().y});
    r->Velocity = Vector2();
    r->Gravity = r->Original_Gravity;
    set_rider_passing(r, false);
    r->show();
    r->BulletTime_Available = true;
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Open");
    if (in_use)
        play_sound(END_SOUND);
    else
        shut_down();
    if (from && from != this) from->shut_down();
    play_sound(BELL_SOUND);
    play_sound(DOOR_SOUND);
    // Passes the id, not the pointer, because the rider may be gone before the door has opened.
    spawn(get_out_task(r->get_instance_id()));
}

Task Elevator01::get_out_task(ObjectId who) {
    auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (anim) co_await animation_finished(*anim);
    if (auto* r = object_cast<Character_Player_Basic>(who)) {
        r->set_z_index(FRONT_Z);
        // A dead rider keeps his state; setting NORMAL here would override it.
        if (!r->is_Dead) r->change_state(Character_Player_Basic::NORMAL);
    }
    if (anim) anim->play_backwards("Open");
    ride_ended_on_all();
    // arrive() has already cleared is_Busy, so someone else may have claimed the elevator while
    // the door opened. Player then differs, and the new claim stays.
    if (Player == who) {
        Player = ObjectId{};
        is_Busy = false;
    }
}

void Elevator01::ride_ended_on_all() {
    for (Elevator01* e : Elevator_Array) {
        // Never drops below 0, so a ride ended twice cannot cancel out a later one.
        e->Rides_Running = std::max(0, e->Rides_Running - 1);
        e->is_Working = e->Rides_Running > 0;
    }
}

void Elevator01::shut_down() {
    is_Busy = false;
    play_sound(END_SOUND);
}

}  // namespace ff::game
