// NPC_HP: the small health bar over an AI character's head. The character
// builds it for its health, shows it once it is hurt and updates it on every
// change; a full bar stays hidden until then.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class ColorRect;
}

namespace ff::game {

class NPC_HP : public Node2D {
    FF_CLASS(NPC_HP, Node2D)
public:
    static void bind(ClassInfo& c);
    static NPC_HP* build(Vector2 at);

    static constexpr Vector2 BAR_SIZE{32, 4};

    int Max_HP = 1;
    int Current_HP = 1;

    void set_HP(int max_hp);
    void update_HP(int hp);

protected:
    void _ready() override;

private:
    ColorRect* bar_ = nullptr;
};

}  // namespace ff::game
