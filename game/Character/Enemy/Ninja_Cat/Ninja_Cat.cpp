#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ninja_Cat)

void Ninja_Cat::bind(ClassInfo& c) {
    c.property("is_Runing", &Ninja_Cat::is_Runing);
    c.method("change_run_state", &Ninja_Cat::change_run_state, CALL_SCRIPT);
    c.signal("change_run_state", &Ninja_Cat::signal_change_run_state);
}

// The tree's nodes tell the kinds apart by Name.
Ninja_Cat::Ninja_Cat() { Name = "Ninja_Cat"; }

void Ninja_Cat::change_run_state(bool flag) {
    is_Runing = flag;
    signal_change_run_state.emit(flag);
}

}  // namespace ff::game
