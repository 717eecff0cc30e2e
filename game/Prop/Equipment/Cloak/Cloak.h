// Cloak: worn on the back by the player. Holding "roll" in the air hovers
// the player almost still while it drains strength; letting go dashes toward
// the aim, one charge a dash, and each further cloak in the backpack makes
// the dash 1000 faster. A hover that runs out of strength ends without a
// dash; either way the dash cooldown follows. Only the local player reads
// the input; other machines' copies replay hold, dash and interruption.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Character_Player_Basic;

class Cloak : public Equipment_Basic {
    FF_CLASS(Cloak, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Cloak/Cloak".
    static Node* build();

    static constexpr const char* INDICATOR_SCENE = "Prop/Equipment/Cloak/Dodge_Dir_Indicator";
    static constexpr uint32_t DODGE_SOUND = 1927939634;
    static constexpr double EFFECT_SECONDS = 0.3;
    static constexpr double DODGE_COOLDOWN = 1;
    // What is left of the velocity each hovering step.
    static constexpr double HOVER_DAMPING = 0.1;
    // Dash speed added for each cloak beyond the first.
    static constexpr double LAYER_DODGE_SPEED = 1000;

    Cloak();

    // Strength a step the hover costs on top of the player's own rate.
    int Strength_Consume_Speed = 6;
    // The cloaks in the backpack beyond this one, counted at each dash.
    int Layer_Num = 1;
    bool is_Activated = false;
    // Hovering.
    bool in_Hold = false;
    // Dashing, or in the dash cooldown.
    bool in_Dodge = false;
    ObjectId Dodge_Dir_Indicator;

    void activate() override;
    void update_HP() override;
    void hold();
    void hold_real();
    void dodge();
    void dodge_real();
    void interrupt();
    void interrupt_real();
    bool remote_call_allowed(const String& method, int sender) const override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _exit_tree() override;

private:
    Character_Player_Basic* player() const;
    void read_input();
    void hover();
    int cloaks_in_backpack() const;
    void show_effect(bool on);
    void show_indicator(bool on);
    void start_cooldown();
    void end_cooldown();
    void end_effect();
};

}  // namespace ff::game
