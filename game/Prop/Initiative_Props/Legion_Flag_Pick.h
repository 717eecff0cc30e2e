// Legion_Flag_Pick: the boss's legion flag lying in the map (scene
// "Prop/Initiative_Props/Legion_Flag/Legion_Flag_Pick"), a plain backpack
// item "B0" that waves ("play") from start-up.
#pragma once

#include "game/Prop/Pickable_Props/Props_Pick.h"

namespace ff::game {

class Legion_Flag_Pick : public Props_Pick {
    FF_CLASS(Legion_Flag_Pick, Props_Pick)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Legion_Flag_Pick();

protected:
    void _ready() override;
};

}  // namespace ff::game
