// Cable_Connector_Body: one of the two bodies of a Cable_Connector. The
// neighbours' rays find it; it hands every message unchanged to its
// connector, which names the body on the side it sends from as the sender.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Cable_Connector_Body : public StaticBody {
    FF_CLASS(Cable_Connector_Body, StaticBody)
public:
    static void bind(ClassInfo& c);

    Cable_Connector_Body();

    void recharge(Node* body);
    void pass_order(bool flag, Node* body);
    void power_outage();
};

}  // namespace ff::game
