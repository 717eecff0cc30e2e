// Baseball_M: the teaching mission's ball, which the launcher throws while its
// Mission_Shoot_Mode is set. It flies and knocks like the plain ball and, while
// the runner's mission is active, tells the runner whether the player jumped
// over it ("Detect_Dodge"), was hit ("Baseball_Hit") or let it fly by
// ("Baseball_Dead"); the dodge lesson counts these.
#pragma once

#include "game/Prop/Baseball.h"

namespace ff::game {

class Baseball_M : public Baseball {
    FF_CLASS(Baseball_M, Baseball)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Teach_Mission/Baseball_M".
    static Node* build();

    // Where a jump over the ball passes: a band above its flight path that a
    // player standing in its way does not reach (the launcher throws at
    // 40 px over the floor, a player stands 68 px tall).
    static constexpr Vector2 DODGE_AREA_SIZE{24, 32};
    static constexpr Vector2 DODGE_AREA_AT{0, -56};

    Baseball_M();

    // Copied from the runner when ready: only then are events reported.
    bool Mission_Activated = false;
    bool Has_Dadged = false;

    Signal<String> signal_Detect_Dodge;
    Signal<String> signal_Hit;
    Signal<String> signal_Dead;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void ended(const String& animation) override;

private:
    void on_dodge_area_body_entered(Node* body);
};

}  // namespace ff::game
