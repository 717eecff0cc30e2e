// Bunker: the map's bunker (scene "Building/Trap/Bunker"), a loose body whose
// cover faces one side. Its bullet-stop area (group "Bunker", the area's
// parent is the bunker) stops bullets that come at the covered side; they
// wear down its Health, and at 0 it breaks once, leaves its `broken` scene
// above it and goes. The portable bunker builds on its start-up, members and
// node names.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Bunker : public Network_Rigidbody {
    FF_CLASS(Bunker, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // The bunker's parts into `bunker`, for the bunkers that build on it.
    static Bunker* build_into(Bunker* bunker);

    static constexpr double FRONT_X = 64;
    static constexpr double BROKEN_ABOVE = 48;

    Bunker();

    // ---- the scene's values ----
    String broken = "Effects/Brick_Wood_Broken_2";
    bool Face_Right = false;
    int Health = 25;

    // Unit vector from the bunker toward the side its cover faces.
    Vector2 Direction_V2{-1, 0};
    bool is_Dead = false;

    virtual void set_direction();
    void damage(int Power) override;
    virtual void dead();

protected:
    void _ready() override;
    // Breaks once: no more cover, the `broken` scene above, gone after "break".
    void break_down();
    // Plays `animation` on the player at `player_path` and goes when it ends
    // (at once without the player).
    void free_after(const char* player_path, const String& animation, bool backwards = false);

private:
    void set_shapes_disabled();
    void set_bar(double value);
};

}  // namespace ff::game
