// Character_basics: the motor every walking character extends, on the
// physics layer's kinematic body. A character that can be hit is in the
// group "Character".
#pragma once

#include "engine/physics/KinematicBody.h"

namespace ff::game {

class Sound_Character;

class Character_basics : public KinematicBody {
    FF_CLASS(Character_basics, KinematicBody)
public:
    static void bind(ClassInfo& c);

    Character_basics();

    int Health = 5;
    int Current_Health = 5;
    bool is_Dead = false;
    // Reveal areas the character stands in; a scene change empties it, since
    // the areas go without telling.
    int Invisible_Detect_Area_Num = 0;
    // The child "Sound_Character"; null in a scene without one.
    Sound_Character* Audio_System = nullptr;

protected:
    void _ready() override;
};

}  // namespace ff::game
