// Enemy_Icon: the picture of one enemy kind a mission card names, in the
// enemy row of the mission board's and the intelligence screens' panels.
#pragma once

#include "engine/ui/TextureRect.h"

namespace ff::game {

class Enemy_Icon : public TextureRect {
    FF_CLASS(Enemy_Icon, TextureRect)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Intelligence_UI/Enemy_Icon".
    static Node* build();

    static constexpr Vector2 SIZE{48, 48};

    Enemy_Icon();

    // The picture's game path, as the enemy's row writes it.
    String Icon_Path;

    void set_icon(const String& path);
};

}  // namespace ff::game
