// Basketball_Pick: the basketball lying or bouncing in the map (scene
// "Prop/Initiative_Props/Basketball/Basketball_Pick"), thrown by the
// basketball's launcher and taken back as the backpack item "N0". Each
// bounce off the map or a prop sounds and its noise circle warns whoever
// is in range, so a thrown ball draws enemies.
#pragma once

#include "game/Prop/Pickable_Props/Props_Pick.h"

namespace ff::game {

class Basketball_Pick : public Props_Pick {
    FF_CLASS(Basketball_Pick, Props_Pick)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr uint32_t BOUNCE_SOUND = 1549944752u;

    Basketball_Pick();

    // A ball is everyone's.
    void set_camp(int64_t camp);

protected:
    void _ready() override;

private:
    void bounce(Node* body);
};

}  // namespace ff::game
