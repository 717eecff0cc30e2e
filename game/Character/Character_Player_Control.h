// Character_Player_Control: the local player. It extends the shared player
// script with the player's interface and camera, and registers itself with
// Global when it is ready.
#pragma once

#include "game/Character/Character_Player_Basic.h"

namespace ff {
class Camera2D;
}

namespace ff::game {

class Character_Player_Control : public Character_Player_Basic {
    FF_CLASS(Character_Player_Control, Character_Player_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Character_Player".
    static Node* build();

    Character_Player_Control();

    Camera2D* Player_Camera = nullptr;

protected:
    void _ready() override;
};

}  // namespace ff::game
