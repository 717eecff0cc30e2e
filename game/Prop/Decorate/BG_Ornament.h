// BG_Ornament: a picture of the background that takes the night's tint when
// it enters a night map, like the rest of the scenery.
#pragma once

#include "engine/render/Sprite.h"

namespace ff::game {

class BG_Ornament : public Sprite {
    FF_CLASS(BG_Ornament, Sprite)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    BG_Ornament();

protected:
    void _ready() override;
};

}  // namespace ff::game
