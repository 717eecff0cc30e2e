// Energy_Shield_Manager: the energy bubble of a character wearing
// energy-shield helmets, one layer per active helmet. It sits under the
// player's Prop_Manager and every NPC_Equip_Manager; its owner is that
// holder's parent. A bullet of another camp entering the bubble is destroyed
// and costs a layer; at none left the bubble breaks until a helmet recovers.
// The host decides; the clients' copies follow its messages.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
}

namespace ff::game {

class Energy_Shield_Manager : public Node2D {
    FF_CLASS(Energy_Shield_Manager, Node2D)
public:
    static void bind(ClassInfo& c);

    static constexpr double BUBBLE_RADIUS = 40;
    // The bubble's centre, over the middle of a standing body.
    static constexpr Vector2 BUBBLE_CENTRE{0, -32};

    Energy_Shield_Manager();

    // The helmets feeding the bubble (their ids), the first worn first.
    Array Helmet_List;
    int Energy_Layer = 0;
    bool is_Activated = false;

    void add_shield(Node* helmet);
    void add_energy_layer();
    void activate();
    void shield_hurt();
    void remove_helmet(Node* helmet);
    void shield_break();

protected:
    void _ready() override;

private:
    Node* owner() const;
    void set_sensor(bool on);
    void on_area_entered(Node* area);
    void show_bubble(bool on);
    void tell_clients(const char* method);
};

}  // namespace ff::game
