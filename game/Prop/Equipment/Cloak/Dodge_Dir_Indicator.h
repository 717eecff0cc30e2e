// Dodge_Dir_Indicator: the arrow over the player that shows where the
// cloak's dash will go, turning toward the owner's aim while it shows. The
// cloak adds it to its owner and switches it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Dodge_Dir_Indicator : public Node2D {
    FF_CLASS(Dodge_Dir_Indicator, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Cloak/Dodge_Dir_Indicator".
    static Node* build();

    Dodge_Dir_Indicator();

    ObjectId Owner;

    void activate();
    void deactivate();

protected:
    void _physics_process(double delta) override;

private:
    void point_at_aim();
};

}  // namespace ff::game
