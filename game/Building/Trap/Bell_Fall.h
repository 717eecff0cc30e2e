// Bell_Fall: the bell that drops when its chain is shot (scene
// "Building/Trap/Bell_Fall", made by Bell). It falls by the crushers' fall,
// hurting every character and giving bricks only its Power, rings the alert
// where it lands and frees itself once below the map. The host's landing is
// the one every client takes.
#pragma once

#include "game/Building/Trap/Crusher_Basic.h"

namespace ff::game {

class Bell_Fall : public Crusher_Basic {
    FF_CLASS(Bell_Fall, Crusher_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double LANDING_TRAUMA = 0.5;
    static constexpr uint32_t LANDING_SOUND = 2926509521u;

    Bell_Fall();

protected:
    void _ready() override;
    String base_name() const override { return "Bell_Fall"; }
    bool hurts(const Node*) const override { return true; }
    int brick_power() const override { return Power; }
    double landing_trauma() const override { return LANDING_TRAUMA; }
    uint32_t landing_sound() const override { return LANDING_SOUND; }
    bool landing_allowed(Vector2 pos) override;
    void landed() override;
    void below_map(bool) override { queue_free(); }
};

}  // namespace ff::game
