/*
 * Runs a chant that ends in an area buff, with its state held in is_Chanting and is_Running. play
 * starts the chant, _physics_process counts it on the progress bar, and launch spends a use, hands
 * out the buffs and starts Flag_Timer, whose timeout calls flag_down. interrupt is the early way
 * out of a chant. The area's enter and exit signals keep Character_List current, and its
 * monitoring is turned on by play and off by launch or interrupt. The holder is looked up through
 * the parent's Owner whenever it is needed.
 */
#include "game/Prop/Initiative_Props/Legion_Flag_Launcher.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_basics.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Legion_Flag_Launcher)

void Legion_Flag_Launcher::bind(ClassInfo& c) {
    using L = Legion_Flag_Launcher;
    c.property("Prop_Use_System", &L::Prop_Use_System);
    c.property("Character_List", &L::Character_List);
    c.property("Chant_Time", &L::Chant_Time);
    c.property("is_Chanting", &L::is_Chanting);
    c.property("is_Running", &L::is_Running);
    c.method("play", &L::play, CALL_SCRIPT);
    c.method("cancel", &L::cancel, CALL_SCRIPT);
    c.method("interrupt", &L::interrupt, CALL_SCRIPT);
    c.signal("inspire_launch", &L::signal_inspire_launch);
}

namespace {
constexpr double AREA_RADIUS = 160;
constexpr Rect2 BAR_RECT{-20, -40, 40, 5};
constexpr double EFFECT_SECONDS = 0.5;
// The flag stands this many times the body shape's height above the feet.
constexpr double FLAG_HEIGHT = 2.2;
}  // namespace

Node* Legion_Flag_Launcher::build() {
    auto* flag = new Legion_Flag_Launcher();
    flag->add_new<Sprite>("Flag")->set_texture_path("Picture/Prop/Icon/Legion_Flag.png");
    auto* bar = flag->add_new<ProgressBar>("Flag_Progress");
    bar->set_rect(BAR_RECT);
    bar->set_percent_visible(false);
    auto* area = flag->add_new<Area>("Inspire_Area");
    // On no layer and not monitorable, the area finds bodies without being found itself. Its full
    // mask leaves the choice to the camp test in on_body_entered.
    area->set_collision_layer(0);
    area->monitorable = false;
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(AREA_RADIUS));
    auto* effect = flag->add_new<Sprite>("Launch_Effect");
    effect->set_texture_path("Placeholder/Light.png");
    flag->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("play", fade_animation("Launch_Effect", EFFECT_SECONDS, 1, 0));
    flag->add_new<Timer>("Flag_Timer", FLAG_SECONDS, true);
    return flag;
}

Legion_Flag_Launcher::Legion_Flag_Launcher() { set_name("Legion_Flag_Launcher"); }

void Legion_Flag_Launcher::_ready() {
    Node2D::_ready();
    if (Node* hand = get_parent()) Prop_Use_System = hand->get_instance_id();
    progress_ = dynamic_cast<ProgressBar*>(get_node_or_null("Flag_Progress"));
    area_ = dynamic_cast<Area*>(get_node_or_null("Inspire_Area"));
    // A Chant_Time of 1.5 gives a maximum of 90, reached in 90 physics steps. The maximum is set
    // only here, so a Chant_Time changed later does not alter the bar.
    if (progress_) progress_->set_max(60 * Chant_Time);
    for (const char* part : {"Flag", "Launch_Effect"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) item->hide();
    if (area_) {
        area_->monitoring = false;
        area_->signal_body_entered.connect(this, &Legion_Flag_Launcher::on_body_entered);
        area_->signal_body_exited.connect(this, &Legion_Flag_Launcher::on_body_exited);
    }
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Flag_Timer")))
        timer->signal_timeout.connect(this, &Legion_Flag_Launcher::flag_down);
    set_physics_process(false);
}

Node* Legion_Flag_Launcher::holder() const {
    const Node* hand = object_cast<Node>(Prop_Use_System);
    return hand ? Bullet::node_member(hand, "Owner") : nullptr;
}

void Legion_Flag_Launcher::set_area(bool on) {
    // Deferred because launch calls this from within the physics step.
    if (area_) area_->set_deferred("monitoring", Variant(on));
}

void Legion_Flag_Launcher::play() {
    // A flag that still stands refuses a new chant until flag_down clears is_Running.
    if (is_Running) return;
    // A body shape at y -20 puts this node at y -44. Without a holder or such a shape the height
    // stays as it was.
    if (const Node* body = holder())
        if (const auto* shape = dynamic_cast<const Node2D*>(body->get_node_or_null("CollisionShape2D")))
            set_position({get_position().x, FLAG_HEIGHT * shape->get_position().y});
    set_physics_process(true);
    if (progress_) progress_->set_value(0);
    if (auto* flag = dynamic_cast<CanvasItem*>(get_node_or_null("Flag"))) flag->show();
    // As the switch is deferred, the list is emptied below before the first new entry is reported.
    set_area(true);
    Character_List.clear();
    is_Chanting = true;
}

void Legion_Flag_Launcher::_physics_process(double delta) {
    if (is_Chanting && progress_) {
        // The bar's value is the chant counter itself: it grows by 1 per step, whatever delta is.
        progress_->set_value(progress_->get_value() + 1);
        if (progress_->get_value() >= progress_->get_max()) launch();
    }
    Node2D::_physics_process(delta);
}

void Legion_Flag_Launcher::on_body_entered(Node* body) {
    const Node* owner = holder();
    if (!body || !owner) return;
    // The second arguments differ, so if both calls hand back that value the two camps still do
    // not match.
    if (Bullet::camp_of(body, -1) == Bullet::camp_of(owner, -2)) Character_List.push_back(body->get_instance_id());
}

void Legion_Flag_Launcher::on_body_exited(Node* body) {
    if (body) Character_List.erase(Variant(body->get_instance_id()));
}

// A buff scene still missing is logged by the registry; the use is spent all the same.
void Legion_Flag_Launcher::launch() {
    // Stopping the steps first keeps a full bar from launching again in the next one.
    set_physics_process(false);
    if (auto* effect = dynamic_cast<CanvasItem*>(get_node_or_null("Launch_Effect"))) effect->show();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("play");
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Flag_Timer"))) timer->start();
    // The use is spent by method name, so a parent without reduce_prop_HP can still launch and
    // spends nothing.
    if (Node* hand = object_cast<Node>(Prop_Use_System); hand && hand->has_method("reduce_prop_HP"))
        hand->call("reduce_prop_HP", Array{int64_t(1)});
    is_Chanting = false;
    is_Running = true;
    for (int64_t i = 0; i < Character_List.size(); ++i) {
        Node* character = object_cast<Node>(Character_List[i].as_object_id());
        // A listed character may have been freed during the chant, so its id is resolved only now.
        if (!character) continue;
        // Buff_Inspired is here the String member with the scene path, not the class of that name.
        // Each character gets its own instance as a child.
        if (Node* buff = SceneRegistry::get().instance(Buff_Inspired)) character->add_child(buff);
    }
    // The area is switched off and the list emptied only after the buffs are handed out, since the
    // loop reads that list.
    set_area(false);
    Character_List.clear();
    signal_inspire_launch.emit();
    if (auto* owner = dynamic_cast<Character_basics*>(holder()); owner && owner->Audio_System)
        owner->Audio_System->play_effect_sound(LAUNCH_SOUND);
}

void Legion_Flag_Launcher::cancel() { interrupt(); }

void Legion_Flag_Launcher::interrupt() {
    // After launch is_Chanting is false, so a release then leaves the raised flag and its timer
    // alone.
    if (!is_Chanting) return;
    set_physics_process(false);
    set_area(false);
    is_Chanting = false;
    if (auto* flag = dynamic_cast<CanvasItem*>(get_node_or_null("Flag"))) flag->hide();
}

void Legion_Flag_Launcher::flag_down() {
    if (auto* flag = dynamic_cast<CanvasItem*>(get_node_or_null("Flag"))) flag->hide();
    // From here on play accepts a new chant, FLAG_SECONDS after the launch started the timer.
    is_Running = false;
}

}  // namespace ff::game
