// Pine: a plant that shows one of its two pictures on "Sprite".
#pragma once

#include "game/Environment/Plant.h"

namespace ff::game {

class Pine : public Plant {
    FF_CLASS(Pine, Plant)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

protected:
    void set_sprite() override;
};

}  // namespace ff::game
