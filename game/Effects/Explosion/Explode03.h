// Explode03: the rocket warheads', the explosives storage's, the air-strike
// bomb's and the defense goods' blast, the one member that spares a camp:
// characters of its Camp are not hit. The rockets set Camp to Neutral; the
// bomb and the goods leave Ally, sparing the player's side.
#pragma once

#include "engine/core/Task.h"
#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode03 : public Explosion_Basic {
    FF_CLASS(Explode03, Explosion_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Explode03();

    // A GameData::Camps value; characters of it are spared.
    int Camp;

protected:
    bool spares(const Node* character) const override;
    void start_extras() override;

private:
    Task burst_next_frame();
};

}  // namespace ff::game
