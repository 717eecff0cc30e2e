// Wall_Detecter: two short side rays at an AI character's middle, read by
// the tree's movement nodes to jump at a wall instead of pushing into it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class RayCast;
}

namespace ff::game {

class Wall_Detecter : public Node2D {
    FF_CLASS(Wall_Detecter, Node2D)
public:
    static void bind(ClassInfo& c);
    static Wall_Detecter* build(double reach, double height);

    bool is_on_Right_Wall = false;
    bool is_on_Left_Wall = false;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    RayCast* right_ = nullptr;
    RayCast* left_ = nullptr;
};

}  // namespace ff::game
