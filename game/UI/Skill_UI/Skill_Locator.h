// Skill_Locator: the ground marker with which a player aims whatever comes
// from the sky (supply drops, squad drops, assists, the rebirth). Global
// keeps one per player number and reuses it; it belongs to the scene it was
// added to. While active it follows its player's aim, high above the map,
// and casts a ray straight down onto the first ground below; place_mark
// leaves a Location_Mark there and gives the drop point above it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Character_Player_Basic;

class Skill_Locator : public Node2D {
    FF_CLASS(Skill_Locator, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Skill_UI/Skill_Locator".
    static Node* build();

    // Above any map's top: only x follows the aim.
    static constexpr double HEIGHT = -2500;
    // The highest drop point (y grows downward) and the drop's rise over the ground.
    static constexpr double MAX_HEIGHT = -2100;
    static constexpr double DROP_RISE = 1000;
    // The ray's growth per physics step while it meets nothing.
    static constexpr double RAY_GROWTH = 100;
    static constexpr double MARK_LIFT = 30;

    // The drop point over a ground hit at `ground`.
    static Vector2 drop_point(Vector2 ground);

    Skill_Locator();

    String Name = "Skill_Locator";
    // Whose mark this is: 0 offline, else the network player number.
    int Player_Num = 0;
    bool is_Active = false;
    Vector2 Aim;
    // The last ground hit; (0, 0) before any.
    Vector2 Location;
    ObjectId Collider;
    const double Max_Height = MAX_HEIGHT;
    const String Mark = "UI/Skill_UI/Location_Mark";
    // Set by the aiming mark's screen notifier; nothing reads it yet.
    bool in_Screen = false;

    void activate();
    // Leaves a location mark at the last hit and gives the drop point.
    Vector2 place_mark();
    // A location mark at `pos`; another player's only from that player.
    void place_mark_real(Vector2 pos);
    // Online the others deactivate their copy too.
    void quit();
    void deactivate();
    // The mark is placed, the locator stops, and the drop point is told to
    // whoever asked; nothing while it is not active.
    void confirm();

    // The drop point placed by confirm.
    Signal<Vector2> signal_confirmed;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_Player_Basic* player() const;
    void follow_aim();
    void probe_ground();
    bool from_owner(const char* what) const;
    void play(const char* animation);
    void on_animation_finished(const String& animation);
};

}  // namespace ff::game
