// Squad_Transport_Unit_Launcher: the effect node of the squad transport unit.
// Held, it shows a marker at the holder's aim that turns red over anything
// solid; released, it moves the whole squad to the marker and out of the
// follow chain. It never spends its single use.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
}

namespace ff::game {

class Squad_Transport_Unit_Launcher : public Node2D {
    FF_CLASS(Squad_Transport_Unit_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Squad_Transport_Unit_Launcher();

    ObjectId Owner;
    ObjectId Prop_Use_System;
    String Transport_Effect = "Effects/Transport_Effect";
    // The bodies under the marker.
    Array Obstacles_List;
    bool Aim_Available = false;
    // The squad lands spread this far either side of the marker.
    static constexpr double SPREAD = 40;
    static constexpr uint32_t TRANSPORT_SOUND = 1356320889u;

    void play();
    void cancel();
    void interrupt();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void set_available(bool available);
    void hide_marker();
    void move_squad(Vector2 to);

    Node2D* marker_ = nullptr;
    Area* area_ = nullptr;
    bool aiming_ = false;
};

}  // namespace ff::game
