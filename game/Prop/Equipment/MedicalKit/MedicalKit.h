// MedicalKit: worn on the back, it heals the allies around its wearer (the
// wearer too), one point to one hurt ally each tick, one charge a point.
// The host heals; a client's copy only shows the treatment it is told of.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class MedicalKit : public Equipment_Basic {
    FF_CLASS(MedicalKit, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/MedicalKit/MedicalKit".
    static Node* build();

    static constexpr double HEAL_RADIUS = 96;

    MedicalKit();

    // The characters of the wearer's camp in reach (their ids).
    Array Ally_List;
    // The bar's maximum; a fuller kit shows a full bar.
    int Max_HP = 10;
    // Seconds between treatments.
    double Treat_Time = 1;

    void activate() override;
    void dead() override;
    void treat();
    void play_treat_anim();

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void on_animation_finished(const String& name);
};

}  // namespace ff::game
