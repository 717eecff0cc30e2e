// Dead_Warn: what a dead hyena leaves 32 px above where it fell (scene
// "Character/Enemy/Enemy_Hyena/Dead_Warn"). Its "Warn" animation calls alert,
// which opens its gunshot circle "Gunshots_Alert_Area": the circle has no
// owner, so every enemy it reaches hears it as a shot there. It lives under
// Global, so it outlives the freed hyena, and frees itself when "Warn" ends.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Dead_Warn : public Node2D {
    FF_CLASS(Dead_Warn, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // The placeholder "Warn": its length and the moment it calls alert, s.
    static constexpr double WARN_SECONDS = 1;
    static constexpr double ALERT_AT = 0.1;
    // How far the circle reaches, px.
    static constexpr double WARN_RADIUS = 400;

    Dead_Warn();

    // Plays "Warn" and frees the warning when it ends.
    void warn();
    // Opens the gunshot circle for its timer.
    void alert();
};

}  // namespace ff::game
