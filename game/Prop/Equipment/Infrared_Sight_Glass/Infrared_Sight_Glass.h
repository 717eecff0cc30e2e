// Infrared_Sight_Glass: goggles on the head. On the local player they show
// the infrared mask and mark the active enemies it could not see otherwise
// (every one while the player is itself invisible); on an AI its sight looks
// through smoke. Taken off, everything goes back.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Infrared_Sight_Glass : public Equipment_Basic {
    FF_CLASS(Infrared_Sight_Glass, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass".
    static Node* build();

    Infrared_Sight_Glass();

    void activate() override;
    void remove() override;

protected:
    void _physics_process(double delta) override;

private:
    bool local_player_ = false;
    void show_mask(bool on);
    Node* sight() const;
};

}  // namespace ff::game
