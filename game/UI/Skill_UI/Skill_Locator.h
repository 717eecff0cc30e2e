// Skill_Locator: the on-screen mark with which a player places an assist, a
// rebirth or a squad drop. Global keeps one per player number and reuses it;
// it belongs to the scene it was added to. While active it follows the local
// player's aim; confirm() fixes the mark and tells whoever asked for it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Skill_Locator : public Node2D {
    FF_CLASS(Skill_Locator, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Skill_UI/Skill_Locator".
    static Node* build();

    Skill_Locator();

    // Whose mark this is: 0 offline, else the network player number.
    int Player_Num = 0;
    bool is_Active = false;

    void activate();
    // The mark is placed where it stands; nothing while it is not active.
    void confirm();

    // Where the mark was placed.
    Signal<Vector2> signal_confirmed;

protected:
    void _process(double delta) override;

private:
    void follow_aim();
};

}  // namespace ff::game
