// Cable_Connector: joins two cable runs through its two bodies
// "Cable_Connector_Body" and "Cable_Connector_Body2", one ray each. Power
// and orders cross after its delays only when both sides found a
// neighbour; an outage crosses to whatever side exists after 0.6 s. It
// cannot be hit and takes no night tint.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Cable_Connector : public Node2D {
    FF_CLASS(Cable_Connector, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double DELIVER_SECONDS = 0.1;
    static constexpr double ORDER_DELIVER_SECONDS = 0.1;
    static constexpr double OUTAGE_SECONDS = 0.6;

    Cable_Connector();

    bool Activated = true;
    bool has_Connected = false;
    ObjectId Connected_Cable_1, Connected_Cable_2;
    // The pending power delivery: whom to feed, and which body names the sender.
    ObjectId Current_Deliver_Cable, Current_Deliver_Body;

    void connect_cable();
    void recharge(Node* body);
    void pass_order(bool flag, Node* body);
    void power_outage();

protected:
    void _ready() override;

private:
    void _on_Deliver_Timer_timeout();
    Task deliver_order(bool flag, ObjectId cable, ObjectId from_body);
    Task deliver_outage();
    bool both_sides() const;
    Node* body(int side) const;
};

}  // namespace ff::game
