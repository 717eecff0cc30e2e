// Player_Rebirth: the one-off helper of a rebirth. Global makes it its own
// child (so it runs while the game is paused) and calls rebirth(): the local
// player places a locator and, on its confirmation, is dropped back into the
// room by parachute at the mark. It frees itself once that is done.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

namespace ff::game {

class Player_Rebirth : public Node {
    FF_CLASS(Player_Rebirth, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Skill/Player_Rebirth".
    static Node* build();

    Player_Rebirth();

    ObjectId Locator;

    void rebirth();
    // The shoot button fixes the mark.
    void launch();
    void on_locator_confirmed(Vector2 position);

protected:
    // The shoot action no screen took fixes the mark, as the touch button does.
    void _unhandled_input(const InputEvent& event) override;
};

}  // namespace ff::game
