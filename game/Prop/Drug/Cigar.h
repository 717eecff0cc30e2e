// Cigar: smoked from the hand. Its animation "Use_Cigar" lights it, and each
// time the animation calls create_smoke() a puff costs one use and gives a
// quick-response buff. While it burns it exposes hidden characters around.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Cigar : public Consumable_Basic {
    FF_CLASS(Cigar, Consumable_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Cigar/Cigar".
    static Node* build();

    Cigar();

    void use_prop() override;
    void cancel() override;
    // Smoking goes on through a knock.
    void interrupt() override {}

    void play_smoking_sound();
    void create_smoke();

protected:
    void _ready() override;

private:
    void light(bool on);

    AnimationPlayer* player_ = nullptr;
};

}  // namespace ff::game
