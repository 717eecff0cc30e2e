/*
 * Runs the boss's flag skill as a small timed wrapper around the launcher. play shows the bar and
 * starts launcher and timer together; the timeout leads to complete, which hands the end back to
 * the boss. interrupt stops both and doesn't call the boss, which clears its own state in
 * interrupt_inspire.
 */
#include "game/Character/Enemy/GreyWolf_Jack/Wolf_Jack_Legion_Flag.h"

#include "engine/scene/CanvasItem.h"
#include "engine/scene/Timer.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Prop/Initiative_Props/Legion_Flag_Launcher.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wolf_Jack_Legion_Flag)

void Wolf_Jack_Legion_Flag::bind(ClassInfo& c) {
    using F = Wolf_Jack_Legion_Flag;
    c.property("Owner", &F::Owner);
    c.method("play", &F::play, CALL_SCRIPT);
    c.method("complete", &F::complete, CALL_SCRIPT);
    c.method("interrupt", &F::interrupt, CALL_SCRIPT);
    c.method("reduce_prop_HP", &F::reduce_prop_HP, CALL_SCRIPT);
}

Wolf_Jack_Legion_Flag::Wolf_Jack_Legion_Flag() { set_name("Wolf_Jack_Legion_Flag"); }

Node* Wolf_Jack_Legion_Flag::build() {
    auto* flag = new Wolf_Jack_Legion_Flag();
    flag->add_child(Legion_Flag_Launcher::build());
    flag->add_new<Timer>("Timer", INSPIRE_SECONDS, true);
    return flag;
}

void Wolf_Jack_Legion_Flag::_ready() {
    Node2D::_ready();
    // Null under any other parent; complete then only hides the bar.
    Owner = dynamic_cast<GreyWolf_Jack*>(get_parent());
    launcher_ = dynamic_cast<Legion_Flag_Launcher*>(get_node_or_null("Legion_Flag_Launcher"));
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    // Connected once here, so each play needs only to start the timer.
    if (timer_) timer_->signal_timeout.connect(this, &Wolf_Jack_Legion_Flag::complete);
    show_chant(false);
}

// The chant's bar shows only while the boss plants the flag, not on its back at rest.
void Wolf_Jack_Legion_Flag::show_chant(bool shown) {
    // Looked up at each call, so a launcher without this bar is simply left alone.
    if (auto* bar = dynamic_cast<CanvasItem*>(get_node_or_null("Legion_Flag_Launcher/Flag_Progress")))
        bar->set_visible(shown);
}

void Wolf_Jack_Legion_Flag::play() {
    show_chant(true);
    if (launcher_) launcher_->play();
    if (timer_) timer_->start();
}

void Wolf_Jack_Legion_Flag::complete() {
    show_chant(false);
    if (Owner) Owner->complete_inspire();
}

void Wolf_Jack_Legion_Flag::interrupt() {
    show_chant(false);
    if (launcher_) launcher_->interrupt();
    if (timer_) timer_->stop();
}

}  // namespace ff::game
