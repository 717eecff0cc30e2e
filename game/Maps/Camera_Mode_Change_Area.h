// Camera_Mode_Change_Area: online, where the local player leaves it decides
// whether the camera follows the squad (Multi) or only this player (Solo).
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Camera_Mode_Change_Area : public Area {
    FF_CLASS(Camera_Mode_Change_Area, Area)
public:
    static void bind(ClassInfo& c);
    static Node* build(Vector2 size);

    Camera_Mode_Change_Area();

    // Multi lies to the left: leaving to the right goes Solo.
    bool Mult_Left = true;

    void _on_Camera_Mode_Change_Area_body_exited(Node* body);

protected:
    void _ready() override;
};

}  // namespace ff::game
