/*
 * Lets the holder pick a spot and teleports the followers there on release. play shows the marker
 * and starts the physics step, which keeps it on the holder's aim, while the area's enter and exit
 * signals keep Obstacles_List and, through set_available, Aim_Available and the tint. cancel is
 * the release: it checks the squad and the spot, calls move_squad if both are fine, and puts the
 * marker away. interrupt puts it away without moving anyone.
 */
#include "game/Prop/Initiative_Props/Squad_Transport_Unit_Launcher.h"

#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Squad_Transport_Unit_Launcher)

void Squad_Transport_Unit_Launcher::bind(ClassInfo& c) {
    using S = Squad_Transport_Unit_Launcher;
    c.property("Owner", &S::Owner);
    c.property("Prop_Use_System", &S::Prop_Use_System);
    c.property("Obstacles_List", &S::Obstacles_List);
    c.property("Aim_Available", &S::Aim_Available);
    c.method("play", &S::play, CALL_SCRIPT);
    c.method("cancel", &S::cancel, CALL_SCRIPT);
    c.method("interrupt", &S::interrupt, CALL_SCRIPT);
}

namespace {
// A chick standing on the marker's foot.
constexpr Vector2 MARKER_SIZE{36, 40};
constexpr Color FREE_TINT = Color::from_rgba8(0, 70, 160, 100);
constexpr Color BLOCKED_TINT = Color::from_rgba8(160, 70, 34, 100);
}  // namespace

Node* Squad_Transport_Unit_Launcher::build() {
    auto* unit = new Squad_Transport_Unit_Launcher();
    auto* pointer = unit->add_new<Node2D>("Pointer");
    pointer->add_new<Sprite>("Sprite")->set_texture_path("Placeholder/Particle.png");
    auto* marker = unit->add_new<Node2D>("Marker");
    auto* picture = marker->add_new<Sprite>("Sprite");
    picture->set_texture_path("Placeholder/Light.png");
    picture->set_position({0, -MARKER_SIZE.y / 2});
    auto* area = marker->add_new<Area>("Area");
    // On no layer and not monitorable, the area detects others without being detected itself.
    area->set_collision_layer(0);
    area->monitorable = false;
    area->set_collision_mask(Collision_Layers::bit(Collision_Layers::GROUND) | Collision_Layers::bit(Collision_Layers::PROP));
    // Raised by half its height, 20 px, the box covers y from -40 to 0, so the marker's origin is
    // the foot point that move_squad uses as its target.
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(MARKER_SIZE))->set_position({0, -MARKER_SIZE.y / 2});
    return unit;
}

Squad_Transport_Unit_Launcher::Squad_Transport_Unit_Launcher() { set_name("Squad_Transport_Unit_Launcher"); }

void Squad_Transport_Unit_Launcher::_ready() {
    Node2D::_ready();
    marker_ = dynamic_cast<Node2D*>(get_node_or_null("Marker"));
    area_ = dynamic_cast<Area*>(get_node_or_null("Marker/Area"));
    // The parent is taken as the hand that holds this node. Owner is read through the class's
    // property table, so a parent without that property leaves Owner unchanged.
    if (Node* hand = get_parent()) {
        Prop_Use_System = hand->get_instance_id();
        if (hand->get_class_info().find_property("Owner")) Owner = hand->get("Owner").as_object_id();
    }
    if (area_) {
        area_->monitoring = false;
        area_->signal_body_entered.connect(this, &Squad_Transport_Unit_Launcher::on_body_entered);
        area_->signal_body_exited.connect(this, &Squad_Transport_Unit_Launcher::on_body_exited);
    }
    hide_marker();
}

void Squad_Transport_Unit_Launcher::play() {
    if (auto* pointer = dynamic_cast<Node2D*>(get_node_or_null("Pointer"))) pointer->show();
    if (marker_) marker_->show();
    // Deferred, so the switch does not happen in the middle of a physics callback.
    if (area_) area_->set_deferred("monitoring", Variant(true));
    set_available(Obstacles_List.size() == 0);
    aiming_ = true;
    set_physics_process(true);
    // Puts the marker on the aim at once, so it does not appear first at the place of its last
    // use.
    _physics_process(0);
}

void Squad_Transport_Unit_Launcher::_physics_process(double delta) {
    const auto* holder = object_cast<Character_basics>(Owner);
    if (aiming_ && holder && marker_) {
        marker_->set_global_position(holder->Aim);
        // An aim 100 px right of and 100 px below the pointer gives an angle of π/4.
        if (auto* pointer = dynamic_cast<Node2D*>(get_node_or_null("Pointer")))
            pointer->set_rotation((holder->Aim - pointer->get_global_position()).angle());
    }
    Node2D::_physics_process(delta);
}

void Squad_Transport_Unit_Launcher::on_body_entered(Node* body) {
    if (!body) return;
    Obstacles_List.push_back(body->get_instance_id());
    set_available(false);
}

void Squad_Transport_Unit_Launcher::on_body_exited(Node* body) {
    if (!body) return;
    // With two bodies under the marker, the first exit leaves one entry and the spot stays
    // blocked; the second exit empties the list and frees it.
    Obstacles_List.erase(Variant(body->get_instance_id()));
    if (Obstacles_List.size() == 0) set_available(true);
}

// The tint follows the state, not each frame.
void Squad_Transport_Unit_Launcher::set_available(bool available) {
    Aim_Available = available;
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null("Marker/Sprite")))
        picture->set_modulate(available ? FREE_TINT : BLOCKED_TINT);
}

// The resting state, shared by _ready, cancel and interrupt. cancel must call it last, because it
// clears Aim_Available, which the release still has to read.
void Squad_Transport_Unit_Launcher::hide_marker() {
    if (auto* pointer = dynamic_cast<Node2D*>(get_node_or_null("Pointer"))) pointer->hide();
    if (marker_) marker_->hide();
    if (area_) area_->set_deferred("monitoring", Variant(false));
    Obstacles_List.clear();
    Aim_Available = false;
    aiming_ = false;
    set_physics_process(false);
}

void Squad_Transport_Unit_Launcher::cancel() {
    auto* holder = object_cast<Character_Player_Basic>(Owner);
    if (holder && marker_) {
        // An empty squad is reported before a blocked spot, so one release gives one notice at
        // most.
        if (holder->FollowerList.size() == 0)
            holder->signal_UI_display_notification.emit("K_Empty_Team", "", "Red");
        else if (!Aim_Available)
            holder->signal_UI_display_notification.emit("K_Location_Unavailable", "", "Red");
        else
            move_squad(marker_->get_global_position());
    }
    hide_marker();
}

// Runs from cancel, which has already checked that Owner is a Character_Player_Basic; holder is
// used here on that condition.
void Squad_Transport_Unit_Launcher::move_squad(Vector2 to) {
    auto* holder = object_cast<Character_Player_Basic>(Owner);
    if (Global* global = Global::get()) global->instance_effect(Transport_Effect, to);
    // The loop walks a copy, since quit_Follow_state takes the member out of the follow chain and
    // FollowerList may change meanwhile.
    const Array squad = holder->FollowerList.duplicate(false);
    for (int64_t i = 0; i < squad.size(); ++i) {
        auto* member = object_cast<Character_Chick>(squad[i].as_object_id());
        // Entries that no longer lead to a Character_Chick are skipped, and the rest still move.
        if (!member) continue;
        member->quit_Follow_state();
        // With the marker at x = 500 each member lands at its own random x between 460 and 540,
        // all at the same height.
        member->set_global_position({to.x + Rng::global().randf_range(-SPREAD, SPREAD), to.y});
        // Without this a running or falling member would carry its old speed to the new place.
        member->Velocity = Vector2();
    }
    if (holder->Audio_System) holder->Audio_System->play_effect_sound(TRANSPORT_SOUND);
}

void Squad_Transport_Unit_Launcher::interrupt() { hide_marker(); }

}  // namespace ff::game
