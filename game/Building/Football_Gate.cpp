/*
 * Detects a football entering the net from the field side and reports it by a signal and a sound.
 * The scene is built as a left gate; on ready a right gate is mirrored, and a client's detection
 * area is switched off. A body entering the area is then tested for its group and its side before
 * it becomes a goal.
 */
#include "game/Building/Football_Gate.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Events.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Football_Gate)

namespace L = Collision_Layers;
namespace F = Fixture_Parts;

namespace {
constexpr Vector2 FRAME_SIZE{110, 12};

// Flips the local x and keeps y, so a part at 48 moves to -48.
void mirror_x(Node* node) {
    if (auto* n = dynamic_cast<Node2D*>(node)) n->set_position({-n->get_position().x, n->get_position().y});
}
}  // namespace

void Football_Gate::bind(ClassInfo& c) {
    c.property("Gate_Dir", &Football_Gate::Gate_Dir);
    c.method("set_direction", &Football_Gate::set_direction, CALL_SCRIPT);
    c.method("goal", &Football_Gate::goal, CALL_SCRIPT);
    c.signal("goal", &Football_Gate::signal_goal);
}

Node* Football_Gate::build() {
    auto* gate = new Football_Gate();
    // The picture's own centre stays at the gate's, so mirroring it swaps the side.
    auto* picture = gate->add_new<Node2D>("Sprite");
    F::add_picture(picture, "Net", "Picture/Building/Football_Gate.png", AREA_AT);
    F::add_area(gate, "Area2D", AREA_SIZE, AREA_AT, L::bit(L::PROP));
    auto* frame = gate->add_new<StaticBody>("StaticBody2D");
    // The bar spans y -172 to -160 and the net area y -160 to 0, so the bar rests exactly on the
    // area's top edge. Changing one of these constants means checking the other.
    frame->set_position(FRAME_AT);
    frame->set_collision_layer(L::bit(L::GROUND));
    frame->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(FRAME_SIZE));
    F::add_box(frame, "Bar", FRAME_SIZE, Color(1, 1, 1, 1));
    return gate;
}

Football_Gate::Football_Gate() { set_name("Football_Gate"); }

void Football_Gate::_ready() {
    Node2D::_ready();
    register_sound_object(this);
    // Gate_Dir has to be set before the gate is ready, as the direction is applied here.
    set_direction();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        area->signal_body_entered.connect(this, &Football_Gate::on_Area2D_body_entered);
}

// The mirroring negates the current positions, so it must run once per right gate: a second run
// would put the area and the frame back on the left while the picture stays flipped.
void Football_Gate::set_direction() {
    if (Gate_Dir == Right) {
        if (auto* picture = dynamic_cast<Node2D*>(get_node_or_null("Sprite"))) picture->set_scale({-1, 1});
        mirror_x(get_node_or_null("Area2D"));
        mirror_x(get_node_or_null("StaticBody2D"));
    }
    if (NetWorkManager::is_client()) Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Area2D"), false);
}

// Only a ball that crossed the goal line from the field counts.
void Football_Gate::on_Area2D_body_entered(Node* body) {
    auto* ball = dynamic_cast<Node2D*>(body);
    auto* area = dynamic_cast<Node2D*>(get_node_or_null("Area2D"));
    if (!ball || !area || !ball->is_in_group("Football")) return;
    const double ball_x = ball->get_global_position().x;
    const double line_x = area->get_global_position().x;
    // The line is the middle of the area. For a left gate at x 0 it is 48: a ball entering at 100
    // counts, one entering from behind at -5 does not. For a right gate at 1000 it is 952, and the
    // ball must be below that.
    if (Gate_Dir == Left ? ball_x > line_x : ball_x < line_x) goal(ball);
}

void Football_Gate::goal(Node* ball) {
    signal_goal.emit(ball);
    post_sound(GOAL_SOUND, this);
}

}  // namespace ff::game
