/*
 * Builds a circular area that others can detect and that is switched on briefly by warning. The
 * flag on_ and the shape's disabled state work together: warning sets the flag and queues the
 * switch, and the timer connected in _ready clears both.
 */
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Gunshots_Alert_Area)

void Gunshots_Alert_Area::bind(ClassInfo& c) {
    c.property("Owner", &Gunshots_Alert_Area::Owner);
    c.property("Influence_Range", &Gunshots_Alert_Area::Influence_Range);
    c.method("warning", &Gunshots_Alert_Area::warning, CALL_SCRIPT);
}

// Heard, not hearing: only the listeners' areas look for it.
Gunshots_Alert_Area* Gunshots_Alert_Area::build() {
    namespace L = Collision_Layers;
    auto* area = new Gunshots_Alert_Area();
    area->add_to_group("Gunshots_Alert_Area");
    area->set_collision_layer(L::bit(L::GUNSHOT_ALERT));
    area->set_collision_mask(0);
    area->monitoring = false;
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::circle(area->Influence_Range));
    // Off from the start, so a gun that has not fired is not heard.
    shape->set_disabled(true);
    area->add_new<Timer>("Timer", ON_SECONDS, true);
    return area;
}

Gunshots_Alert_Area::Gunshots_Alert_Area() { set_name("Gunshots_Alert_Area"); }

void Gunshots_Alert_Area::_ready() {
    Area::_ready();
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    if (timer_) timer_->signal_timeout.connect(this, [this] {
        on_ = false;
        set_circle(false);
    });
}

void Gunshots_Alert_Area::warning() {
    auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"));
    // A range of 0 or less becomes a radius of 1, so the circle always has a size.
    if (shape) shape->set_shape(Shape2D::circle(Influence_Range > 0 ? Influence_Range : 1));
    // The timer is not restarted: a second warning 0.2 seconds after the first still ends 0.3
    // seconds after the first.
    if (on_) return;
    on_ = true;
    // Reads on_ when the queue runs, not when it is pushed, so a circle ended in between stays
    // off.
    MessageQueue::get().push(get_instance_id(), [this] { set_circle(on_); });
    if (timer_) timer_->start();
}

void Gunshots_Alert_Area::set_circle(bool enabled) {
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D")))
        shape->set_disabled(!enabled);
}

}  // namespace ff::game
