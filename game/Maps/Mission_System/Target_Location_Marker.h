// Target_Location_Marker: the flag a scripted mission plants where the player
// must go. The runner places it in the current scene; in reach mode it tells
// the runner every time the player steps into its area.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
class Label;
}  // namespace ff

namespace ff::game {

class Target_Location_Marker : public Node2D {
    FF_CLASS(Target_Location_Marker, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Target_Location_Marker".
    static Node* build();

    // The side of the square the player must step into.
    static constexpr double AREA_SIZE = 64;

    Target_Location_Marker();

    // Whether the marker reports the player's arrival.
    bool Player_Reach_Mode = true;
    Label* Target_Label = nullptr;

    void set_text(const Variant& text);

    // Carries "Reach_Target_Location", the message the runner relays.
    Signal<String> signal_Reach_Target_Location;

protected:
    void _ready() override;

private:
    void _on_Area2D_body_entered(Node* body);
};

}  // namespace ff::game
