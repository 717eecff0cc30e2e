/*
 * Heals the carrier point by point with a repeating timer that runs only while health is missing.
 * _process() starts it once the owner is hurt, and heal() stops it at the first tick that finds
 * nothing to heal.
 */
#include "game/Prop/Drug/Buff_SuperHeal.h"

#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"

namespace ff::game {
namespace {

constexpr int SUPER_HEAL_SECONDS = 30;

}  // namespace

FF_IMPLEMENT_CLASS(Buff_SuperHeal)

void Buff_SuperHeal::bind(ClassInfo& c) {
    c.property("Buff_on", &Buff_SuperHeal::Buff_on);
    c.property("Heal_Period", &Buff_SuperHeal::Heal_Period);
}

Node* Buff_SuperHeal::build() { return make<Buff_SuperHeal>("Buff_SuperHeal", "SuperHeal", SUPER_HEAL_SECONDS); }

Buff_SuperHeal::Buff_SuperHeal() = default;

void Buff_SuperHeal::_ready() {
    Buff_Basic::_ready();
    heal_timer_ = add_new<Timer>("Heal_Timer", Heal_Period);
    heal_timer_->signal_timeout.connect(this, &Buff_SuperHeal::heal);
}

bool Buff_SuperHeal::hurt() const {
    const Character_basics* o = owner();
    return o && o->Current_Health < o->Health;
}

void Buff_SuperHeal::_process(double delta) {
    // Only a stopped timer is started, so a period under way runs out undisturbed. The first point
    // comes one Heal_Period after the hurt is seen.
    if (heal_timer_ && heal_timer_->is_stopped() && hurt()) {
        heal_timer_->start();
        Buff_on = true;
    }
    Buff_Basic::_process(delta);
}

// The host heals; a client's copy learns the health from it.
void Buff_SuperHeal::heal() {
    if (!hurt()) {
        Buff_on = false;
        heal_timer_->stop();
        return;
    }
    // hurt() was true above, so owner() is not null here.
    if (!on_client_copy()) owner()->call("restore_health", Array{int64_t(1)});
}

}  // namespace ff::game
