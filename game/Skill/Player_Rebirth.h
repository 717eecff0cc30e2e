// Player_Rebirth: the one-off helper of a rebirth. Global makes it its own
// child (so it runs while the game is paused) and calls rebirth(): the dead
// player aims the locator and the shoot action, with the mark on the
// screen, drops it back into the room by parachute. It frees itself
// QUIT_SECONDS after the drop.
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

    // The highest point a reborn player falls from (y grows downward).
    static constexpr double HIGHEST_DROP = -1900;
    static constexpr double QUIT_SECONDS = 0.5;

    // The drop point for a mark's drop point: never above HIGHEST_DROP.
    static Vector2 drop_point(Vector2 mark);

    Player_Rebirth();

    bool Has_Launch = false;
    ObjectId Locator;
    ObjectId Player;

    void rebirth();
    // The shoot action: the drop, once, while the mark is on the screen.
    void launch();
    void quit_timeout();

protected:
    // The shoot action no screen took drops the player, as the touch button does.
    void _unhandled_input(const InputEvent& event) override;
};

}  // namespace ff::game
