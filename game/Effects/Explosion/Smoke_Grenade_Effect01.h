// Smoke_Grenade_Effect01: one cloud of the smoke grenade, which lays several.
// It is an area of "Smoke_Area": a character inside any such cloud is hidden.
// Its timers drive it: the effect timer brings its shape on, the main timer
// ends the smoke and starts the invalid timer (shape off) and the dead timer
// (freed). Characters read its going through their area's exit.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Smoke_Grenade_Effect01 : public Area {
    FF_CLASS(Smoke_Grenade_Effect01, Area)
public:
    static Node* build();
    Smoke_Grenade_Effect01();

protected:
    void _ready() override;

private:
    void set_shape_on(bool on);
    void on_main_timeout();
};

}  // namespace ff::game
