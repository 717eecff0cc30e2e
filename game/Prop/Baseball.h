// Baseball: a ball a launcher of the maps throws. It flies straight along its
// own x for a fixed real time, so in bullet time it covers less ground; a
// character it meets is knocked and stunned for a second.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Baseball : public Area {
    FF_CLASS(Baseball, Area)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // The ball's parts given to `ball`, for the balls that extend it.
    static Baseball* build_into(Baseball* ball);

    static constexpr double RADIUS = 8;
    static constexpr double STUN_SECONDS = 1;
    static constexpr double SPIN = -0.05;

    Baseball();

    // Units per physics step at time scale 1.
    double Speed = 15;
    double Bullet_Range = 550;

    double life_seconds() const { return Bullet_Range / (Speed * 60); }

    // It met a character: "Hit" plays, then it goes.
    virtual void hit();
    // Its range is spent: "dead" plays, then it goes.
    virtual void dead();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The end animation `animation` is over; the ball frees itself.
    virtual void ended(const String& animation);

private:
    void on_body_entered(Node* body);
    void end(const String& animation);
    bool flying_ = true;
};

}  // namespace ff::game
