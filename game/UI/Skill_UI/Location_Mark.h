// Location_Mark: the short-lived mark a placed skill locator leaves on the
// ground (scene "UI/Skill_UI/Location_Mark"), on every machine that sees the
// drop: "Mark" plays, it waits its timer, "dead" plays, and it is gone.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Location_Mark : public Node2D {
    FF_CLASS(Location_Mark, Node2D)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    static constexpr double MARK_SECONDS = 0.3;
    // How long the mark stays after its entrance.
    static constexpr double STAY_SECONDS = 1.5;
    static constexpr double DEAD_SECONDS = 0.3;

    Location_Mark();

protected:
    void _ready() override;

private:
    void on_animation_finished(const String& animation);
};

}  // namespace ff::game
