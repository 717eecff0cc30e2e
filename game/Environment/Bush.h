// Bush: a plant that shows one of its two pictures on "Bush_Sprite".
#pragma once

#include "game/Environment/Plant.h"

namespace ff::game {

class Bush : public Plant {
    FF_CLASS(Bush, Plant)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

protected:
    void set_sprite() override;
};

}  // namespace ff::game
