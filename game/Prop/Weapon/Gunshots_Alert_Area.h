// Gunshots_Alert_Area: the circle a loud shot or blast switches on for a
// moment (the child "Gunshots_Alert_Area" of every weapon system, and of
// explosions and devices later). Enemies and chicks whose body area it
// enters turn toward it unless they are its Owner. Group "Gunshots_Alert_Area".
#pragma once

#include "engine/physics/Area.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Gunshots_Alert_Area : public Area {
    FF_CLASS(Gunshots_Alert_Area, Area)
public:
    static void bind(ClassInfo& c);
    static Gunshots_Alert_Area* build();

    // How long the circle stays on after a warning.
    static constexpr double ON_SECONDS = 0.3;

    Gunshots_Alert_Area();

    ObjectId Owner;
    // Radius in px; the weapon system sets the gun in hand's.
    double Influence_Range = 400;

    // On for the timer's period; while on, only the radius follows.
    void warning();
    bool is_on() const { return on_; }

protected:
    void _ready() override;

private:
    void set_circle(bool enabled);

    Timer* timer_ = nullptr;
    bool on_ = false;
};

}  // namespace ff::game
