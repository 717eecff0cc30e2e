/*
 * Assembles a pop-up target from nodes and runs it as a small state machine. Standing up, folding
 * and breaking play on AnimationPlayer, and coroutines wait for the animation's end before the
 * picture is hidden or hearing is switched on. Patrolling passes back and forth between the track
 * animation and wait_Timer: the track's end writes the next step into Current_State, and the
 * timeout reads it and acts. Has_Showed gates standing up and hearing, Moving_Mode decides whether
 * the track's end schedules another leg, and stop_target() halts timer and track when a shot is
 * heard or the target breaks.
 */
#include "game/Building/Shooting_Target.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Shooting_Target_Node.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/UI/Emoji_System.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Shooting_Target)

namespace F = Fixture_Parts;
namespace L = Collision_Layers;

namespace {
constexpr Vector2 PICTURE_SIZE{40, 96};
// Half the height up, at (0, -48), so a shape 96 high and centred here has its lower edge at the
// node's origin.
constexpr Vector2 PICTURE_AT{0, -PICTURE_SIZE.y / 2};
// Folded down, the picture lies this far below its standing place.
constexpr double FOLDED_DROP = PICTURE_SIZE.y / 2;
// Centred on the picture like the hit shape, this reaches 12 further out on each side and 8
// further at top and bottom.
constexpr Vector2 DETECT_SIZE{64, 112};
constexpr double STAND_SECONDS = 0.3;
constexpr double DAMAGE_SECONDS = 0.2;
constexpr double BREAK_SECONDS = 0.4;
constexpr double TURN_SECONDS = 0.2;
// Radians, about 86 degrees, so a broken picture ends nearly flat.
constexpr double FALLEN = 1.5;
constexpr double SHAKE = 0.15;
constexpr const char* PICTURE = "Shooting_Target_Node/Shooting_Target";
// Indexed by type - 1: type 1 takes the first, type 2 the second.
constexpr const char* PICTURES[] = {"Picture/Building/Shooting_Target.png", "Picture/Building/Shooting_Target_02.png"};

// The result holds a single value track; a caller may add more to it, as stand_up() does.
AnimationRef keyed(const String& path, const String& property, double length,
                   std::initializer_list<std::pair<double, Variant>> keys) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    const int track = anim->add_value_track(path, property);
    for (const auto& [time, value] : keys) anim->insert_value_key(track, time, value);
    return anim;
}

// Slides the picture from (0, 0) to (0, -48) in 0.3 seconds. Played backwards, the same animation
// folds the target away.
AnimationRef stand_up() {
    AnimationRef anim = keyed(PICTURE, "position", STAND_SECONDS,
                              {{0, Variant(PICTURE_AT + Vector2{0, FOLDED_DROP})}, {STAND_SECONDS, Variant(PICTURE_AT)}});
    // The break animation leaves the picture tilted at 1.5, so this track holds rotation at 0;
    // without it a target restored after a break would rise still lying over.
    const int upright = anim->add_value_track(PICTURE, "rotation");
    anim->insert_value_key(upright, 0, Variant(0.0));
    anim->insert_value_key(upright, STAND_SECONDS, Variant(0.0));
    return anim;
}

// Separate players let independent motions overlap: a hit can shake the picture while the body
// slides along the track. Animations on the same player replace one another, so standing up,
// damage and break never run together.
void add_look(Shooting_Target* target) {
    auto* look = target->add_new<AnimationPlayer>("AnimationPlayer");
    look->add_animation("show_shooting_target", stand_up());
    look->add_animation("damage", keyed(PICTURE, "rotation", DAMAGE_SECONDS,
                                        {{0, Variant(0.0)}, {DAMAGE_SECONDS / 2, Variant(SHAKE)}, {DAMAGE_SECONDS, Variant(0.0)}}));
    look->add_animation("break", keyed(PICTURE, "rotation", BREAK_SECONDS, {{0, Variant(0.0)}, {BREAK_SECONDS, Variant(FALLEN)}}));
    auto* moves = target->add_new<AnimationPlayer>("Target_AnimationPlayer");
    moves->add_animation("start_move", F::pulse_animation("Shooting_Target_Node/Stand", DAMAGE_SECONDS));
    moves->add_animation("stop_move", F::pulse_animation("Shooting_Target_Node/Stand", DAMAGE_SECONDS));
    // Turning is mirroring: scale x goes from 1 to -1, and target_face_right() runs this backwards
    // to return to 1.
    moves->add_animation("face_left", keyed(PICTURE, "scale", TURN_SECONDS,
                                            {{0, Variant(Vector2(1, 1))}, {TURN_SECONDS, Variant(Vector2(-1, 1))}}));
    // Moves only the child body, which carries the picture, hit shape and hearing area. The
    // Shooting_Target itself stays put, so home is the child's x 0 and the far end is x -400.
    target->add_new<AnimationPlayer>("Track_AnimationPlayer")
        ->add_animation("Move_Left", keyed("Shooting_Target_Node", "position", Shooting_Target::TRACK_SECONDS,
                                           {{0, Variant(Vector2())},
                                            {Shooting_Target::TRACK_SECONDS, Variant(Vector2(-Shooting_Target::TRACK_LENGTH, 0))}}));
}

// Bullets meet it; walkers pass through it.
void add_body(Shooting_Target* target) {
    auto* node = target->add_new<Shooting_Target_Node>("Shooting_Target_Node");
    node->set_collision_layer(L::bit(L::BULLET_STOP));
    node->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(PICTURE_SIZE))->set_position(PICTURE_AT);
    // Both shapes start disabled because the target begins folded. show_Shooting_Target() enables
    // this one; the hearing area's waits for detect_after_stand_up().
    static_cast<CollisionShape*>(node->get_node("CollisionShape2D"))->set_disabled(true);
    F::add_box(node, "Stand", {PICTURE_SIZE.x, 8}, Color::from_rgba8(90, 70, 50), {0, -4});
    // The second picture matches the default type 2; show_Shooting_Target() sets the one for the
    // requested type.
    Sprite* picture = F::add_picture(node, "Shooting_Target", PICTURES[1], PICTURE_AT);
    picture->hide();
    // As a child of the picture, the lamp rises, tilts and mirrors with it.
    F::add_box(picture, "Light_Sprite", {14, 14}, Color(1, 0.85, 0.2, 1), {0, -PICTURE_SIZE.y / 2 - 10});
    Area* detect = F::add_area(node, "Gunshot_Detect_Area", DETECT_SIZE, PICTURE_AT, L::bit(L::GUNSHOT_ALERT));
    static_cast<CollisionShape*>(detect->get_node("CollisionShape2D"))->set_disabled(true);
    node->add_child(Emoji_System::build({0, -PICTURE_SIZE.y - 24}));
}
}  // namespace

void Shooting_Target::bind(ClassInfo& c) {
    using S = Shooting_Target;
    c.property("Has_Showed", &S::Has_Showed);
    c.property("Shooting_Target_Type", &S::Shooting_Target_Type);
    c.property("is_Face_Left", &S::is_Face_Left);
    c.property("Moving_Mode", &S::Moving_Mode);
    c.property("Automatic_Mode", &S::Automatic_Mode);
    c.property("in_Mission_Mode", &S::in_Mission_Mode);
    c.property("Current_State", &S::Current_State);
    c.method("show_Shooting_Target", &S::show_Shooting_Target, CALL_SCRIPT);
    c.method("hide_Shooting_Target", &S::hide_Shooting_Target, CALL_SCRIPT);
    c.method("start_move", &S::start_move, CALL_SCRIPT);
    c.method("target_move_left", &S::target_move_left, CALL_SCRIPT);
    c.method("target_move_right", &S::target_move_right, CALL_SCRIPT);
    c.method("target_face_left", &S::target_face_left, CALL_SCRIPT);
    c.method("target_face_right", &S::target_face_right, CALL_SCRIPT);
    c.method("stop_target", &S::stop_target, CALL_SCRIPT);
    c.method("reset_target", &S::reset_target, CALL_SCRIPT);
    c.method("gun_alert", &S::gun_alert, CALL_SCRIPT);
    c.signal("mission_objective_completed", &S::signal_mission_objective_completed);
    c.signal("Gunshot_Detected", &S::signal_Gunshot_Detected);
    c.signal("Back_Hit", &S::signal_Back_Hit);
}

Node* Shooting_Target::build() {
    auto* target = new Shooting_Target();
    // On no layer itself, so that bullets meet the child body instead.
    target->set_collision_layer(0);
    add_body(target);
    add_look(target);
    target->add_new<Timer>("wait_Timer", RESET_WAIT, true);
    return target;
}

Shooting_Target::Shooting_Target() { set_name("Shooting_Target"); }

void Shooting_Target::_ready() {
    StaticBody::_ready();
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null(PICTURE)))
        picture->set_shader_param("active", Variant(false));
    if (AnimationPlayer* track = player("Track_AnimationPlayer"))
        track->signal_animation_finished.connect(this, &Shooting_Target::on_track_finished);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("wait_Timer")))
        timer->signal_timeout.connect(this, &Shooting_Target::on_wait_Timer_timeout);
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Shooting_Target_Node/Gunshot_Detect_Area")))
        area->signal_area_entered.connect(this, &Shooting_Target::on_gunshot_area_entered);
    // Starts in the folded state. add_body() has already hidden the picture, so this first fold
    // runs unseen.
    hide_Shooting_Target();
}

Shooting_Target_Node* Shooting_Target::target_node() const {
    return dynamic_cast<Shooting_Target_Node*>(get_node_or_null("Shooting_Target_Node"));
}

AnimationPlayer* Shooting_Target::player(const char* name) const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null(name));
}

void Shooting_Target::set_light(bool on) {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null(String(PICTURE) + "/Light_Sprite")))
        light->set_visible(on);
}

// Deferred because hearing can be switched off from inside the area's own entered signal, by way
// of gun_alert() and stop_target().
void Shooting_Target::set_detection(bool on) {
    F::set_area_enabled_deferred(get_node_or_null("Shooting_Target_Node/Gunshot_Detect_Area"), on);
}

void Shooting_Target::set_picture_visible(bool on) {
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null(PICTURE))) picture->set_visible(on);
}

// ---- standing up and folding ----

void Shooting_Target::show_Shooting_Target(int type) {
    // A standing target ignores the call, and so does one still falling, since
    // report_after_break() clears Has_Showed only at its end.
    if (Has_Showed) return;
    // Other values, such as 0 or 3, become 2 after a warning, which also keeps type - 1 inside
    // PICTURES below.
    if (type != 1 && type != 2) {
        log_warning(cat("靶子类型无效：", type, "，按听声靶处理"));
        type = 2;
    }
    Has_Showed = true;
    Shooting_Target_Type = type;
    Shooting_Target_Node* node = target_node();
    if (node) {
        // Undoes the last break before the body can be hit again; damage() ignores hits while
        // broken_ is set.
        node->restore();
        F::set_area_enabled_deferred(node, true);
    }
    if (auto* picture = dynamic_cast<Sprite*>(get_node_or_null(PICTURE))) picture->set_texture_path(PICTURES[type - 1]);
    // Folding leaves the hearing area as it was, so a change from type 2 to type 1 has to switch
    // it off here.
    if (type == 1) set_detection(false);
    if (AnimationPlayer* look = player("AnimationPlayer")) look->play("show_shooting_target");
    set_picture_visible(true);
    if (type == 2) spawn(detect_after_stand_up());
}

Task Shooting_Target::detect_after_stand_up() {
    if (AnimationPlayer* look = player("AnimationPlayer")) co_await animation_finished(*look);
    // Checked again after the wait, because the target may have been folded or given another type
    // meanwhile.
    if (Has_Showed && Shooting_Target_Type == 2) set_detection(true);
}

// Clears Has_Showed at once, so gunshots are ignored during the fold, while the picture stays up
// until hide_after_fold() removes it.
void Shooting_Target::hide_Shooting_Target() {
    Has_Showed = false;
    set_light(false);
    AnimationPlayer* look = player("AnimationPlayer");
    // With no player there is no fold to wait for, so the picture goes immediately.
    if (!look) {
        set_picture_visible(false);
        return;
    }
    look->play_backwards("show_shooting_target");
    spawn(hide_after_fold());
}

// A stand-up meanwhile keeps the picture.
Task Shooting_Target::hide_after_fold() {
    if (AnimationPlayer* look = player("AnimationPlayer")) co_await animation_finished(*look);
    if (!Has_Showed) set_picture_visible(false);
}

// ---- the track ----

void Shooting_Target::start_move() {
    if (!is_Face_Left) target_face_left();
    target_move_left();
    // Must be set before the run ends 2 seconds later, or on_track_finished() would schedule no
    // return leg. Current_State needs no value yet, as that handler sets it.
    Moving_Mode = true;
}

void Shooting_Target::target_move_left() {
    if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play("start_move");
    if (AnimationPlayer* track = player("Track_AnimationPlayer")) track->play("Move_Left");
}

// The way back has no animation of its own: Move_Left in reverse ends at x 0.
void Shooting_Target::target_move_right() {
    if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play("start_move");
    if (AnimationPlayer* track = player("Track_AnimationPlayer")) track->play_backwards("Move_Left");
}

void Shooting_Target::target_face_left() {
    is_Face_Left = true;
    if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play("face_left");
}

void Shooting_Target::target_face_right() {
    is_Face_Left = false;
    if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play_backwards("face_left");
}

// Cancels a pending turn or run as well as the current one. Patrol stays off until start_move() or
// an automatic reset sets Moving_Mode again.
void Shooting_Target::stop_target() {
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("wait_Timer"))) timer->stop();
    Moving_Mode = false;
    AnimationPlayer* track = player("Track_AnimationPlayer");
    if (track && track->is_playing()) {
        track->stop(false);
        if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play("stop_move");
    }
    // Hearing comes back on only through detect_after_stand_up(), so an alerted target does not
    // react to every further shot.
    set_detection(false);
}

void Shooting_Target::reset_target() {
    hide_Shooting_Target();
    set_detection(false);
    set_light(false);
    // The timeout reads this 0.5 seconds later. The fold takes 0.3, so the target is down before
    // reset_then_patrol() sends it home.
    Current_State = "Reset";
    start_wait(RESET_WAIT);
}

void Shooting_Target::start_wait(double seconds) {
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("wait_Timer"))) timer->start(seconds);
}

void Shooting_Target::on_track_finished(const String&) {
    if (AnimationPlayer* moves = player("Target_AnimationPlayer")) moves->play("stop_move");
    // The run home after a reset also ends here; with Moving_Mode off it schedules nothing.
    if (!Moving_Mode) return;
    // Facing tells which end was reached: a target facing left has run to x -400 and must turn
    // right next.
    Current_State = is_Face_Left ? "Wait_Turn_Right" : "Wait_Turn_Left";
    start_wait(END_WAIT);
}

// A leg takes two timeouts. At the left end 2 seconds pass, Wait_Turn_Right turns the target and
// sets Move_Right, and 1 second later that state starts the 2-second run back: 5 seconds from one
// end to the next. A state not listed here does nothing.
void Shooting_Target::on_wait_Timer_timeout() {
    if (Current_State == "Reset") {
        spawn(reset_then_patrol());
    } else if (Current_State == "Move_Left") {
        target_move_left();
    } else if (Current_State == "Move_Right") {
        target_move_right();
    } else if (Current_State == "Wait_Turn_Right") {
        target_face_right();
        Current_State = "Move_Right";
        start_wait(TURN_WAIT);
    } else if (Current_State == "Wait_Turn_Left") {
        target_face_left();
        Current_State = "Move_Left";
        start_wait(TURN_WAIT);
    }
}

// Home first, then, by itself, up again and off along the track.
Task Shooting_Target::reset_then_patrol() {
    Shooting_Target_Node* node = target_node();
    AnimationPlayer* track = player("Track_AnimationPlayer");
    // Only a displaced target runs back; one already at x 0 goes straight on.
    if (node && track && node->get_position().x != 0) {
        target_move_right();
        co_await animation_finished(*track);
    }
    // Without Automatic_Mode the target stays folded at home until it is told to stand up.
    if (!Automatic_Mode) co_return;
    Moving_Mode = true;
    if (!is_Face_Left) target_face_left();
    // Stands up in the type it last had. The run begins 1 second later, well after the 0.3-second
    // stand-up.
    show_Shooting_Target(Shooting_Target_Type);
    Current_State = "Move_Left";
    start_wait(TURN_WAIT);
}

// ---- what it hears and suffers ----

void Shooting_Target::on_gunshot_area_entered(Node* area) {
    // The area may still be on while the target is folded, so Has_Showed is checked as well as the
    // group.
    if (!Has_Showed || !area->is_in_group("Gunshots_Alert_Area")) return;
    if (auto* circle = dynamic_cast<Node2D*>(area)) gun_alert(circle->get_global_position());
}

void Shooting_Target::gun_alert(Vector2 pos) {
    // Comes before the turn: stopping may play stop_move on Target_AnimationPlayer, which would
    // otherwise cut off the turn on that same player.
    stop_target();
    set_light(true);
    const Shooting_Target_Node* node = target_node();
    const double x = node ? node->get_global_position().x : get_global_position().x;
    // Measured from the moving body, not the fixed parent. With the body at x 500, a shot at 300
    // is on the left, and one at exactly 500 counts as right.
    const bool left = pos.x < x;
    if (left && !is_Face_Left) target_face_left();
    if (!left && is_Face_Left) target_face_right();
    if (in_Mission_Mode) signal_Gunshot_Detected.emit("Shooting_Target_Gunshot_Detected");
}

void Shooting_Target::broken() {
    stop_target();
    if (AnimationPlayer* look = player("AnimationPlayer")) look->play("break");
    spawn(report_after_break());
}

// The picture stays through the 0.4-second fall, and the completion signal goes out after it, in
// mission mode only.
Task Shooting_Target::report_after_break() {
    if (AnimationPlayer* look = player("AnimationPlayer")) co_await animation_finished(*look);
    set_picture_visible(false);
    if (in_Mission_Mode) signal_mission_objective_completed.emit("Shooting_Target_Broken");
    Has_Showed = false;
}

}  // namespace ff::game
