// Bell: the bell hanging in map pieces (scene "Building/Trap/Bell", groups
// "Bricks" and "Metal" so bullets and blasts bring it their hits). A hit
// swings it and rings the alert, at most once per alert animation, which
// enemies in range hear; a bullet through its chain drops it as a Bell_Fall.
// The host rings and breaks it; clients do what the host tells them.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Bell : public StaticBody {
    FF_CLASS(Bell, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // The alert animation player and the gunshot alert area, shared with the falling bell.
    static void add_alert_parts(Node* bell);

    static constexpr Vector2 BELL_SIZE{40, 48};
    static constexpr uint32_t ALERT_SOUND = 334276287u;
    static constexpr double ALERT_SECONDS = 1.5;

    bool Chain_Has_Broken = false;

    void damage(int Power);
    void alert();
    // `nid`: the falling bell's network id, drawn by the host; 0 from this machine.
    void break_chain(int64_t nid);
    void increase_temperature(double) {}
    void generate_fall_bell(int64_t nid);

protected:
    void _ready() override;

private:
    void on_chain_area(Node* area);
    Task fall_bell_next_frame(int64_t nid);
};

}  // namespace ff::game
