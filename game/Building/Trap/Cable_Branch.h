// Cable_Branch: the T part of the power network. `Cable_A` is the trunk,
// `Cable_B1` and `Cable_B2` the legs; it passes every message on at once:
// from the trunk into both legs, from a leg to the trunk only. Bullets and
// blasts break it through the group "Cable_Damage".
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Cable_Branch : public StaticBody {
    FF_CLASS(Cable_Branch, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Cable_Branch();

    int Health = 3;
    bool Activated = true;
    bool has_Connected = false;
    bool is_Dead = false;
    ObjectId Cable_A, Cable_B1, Cable_B2;

    void connect_cable();
    void recharge(Node* body);
    void pass_order(bool flag, Node* body);
    void power_outage();
    void damage(int Power);
    void dead();

private:
    // From the trunk into both legs, from a leg to the trunk; false without a trunk.
    bool route(const char* method, const Array& args, Node* body);
};

}  // namespace ff::game
