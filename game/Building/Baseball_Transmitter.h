// Baseball_Transmitter: the baseball launcher of the base's training ground.
// A local player who works it gets a volley of three baseballs from its
// muzzle toward its aim point, one per "shoot_Timer" period; the teaching
// mission switches it to its own ball. Group "Interactive_Building".
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Baseball_Transmitter : public Node2D {
    FF_CLASS(Baseball_Transmitter, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Baseball_Transmitter".
    static Node* build();

    static constexpr const char* BASEBALL = "Prop/Baseball";
    static constexpr const char* TEACHING_BASEBALL = "Maps/Mission_System/Teach_Mission/Baseball_M";
    static constexpr const char* DUST = "Effects/Prop_Land_Dust01";
    static constexpr uint32_t WIND_UP_SOUND = 2008702722u;
    static constexpr uint32_t SHOOT_SOUND = 3169515627u;
    static constexpr double SHOOT_PERIOD = 0.5;
    static constexpr int VOLLEY = 3;

    Baseball_Transmitter();

    String Interactive_Project = "K_Launch";
    // Fire the teaching mission's ball instead of the plain one.
    bool Mission_Shoot_Mode = false;
    // Set and cleared by the teaching mission.
    bool in_Mission_Mode = false;
    // Balls left in the running volley.
    int Multiple_Shoot_Num = VOLLEY;

    void interact(Node* body);
    void shoot();
    void shoot_single();
    void shoot_multiple();

protected:
    void _ready() override;

private:
    void wind_up();
    Task volley_after_wind_up();
    Task single_after_wind_up();
    void on_shoot_Timer_timeout();
    void hide_alert();
};

}  // namespace ff::game
