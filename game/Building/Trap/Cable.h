// Cable: one straight or bent part of the power network. Its `type` picks
// its picture and the two of its four rays that find its neighbours, once,
// on the first message. Power goes on to the other neighbour after
// "Deliver_Timer", orders and outages after "Order_Deliver_Timer"; bullets
// and blasts break it through the group "Cable_Damage".
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/StaticBody.h"

namespace ff::game {

class Cable : public StaticBody {
    FF_CLASS(Cable, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    enum Cables { Cable01, Cable02, Cable03, Cable04, Cable05, Cable06 };
    static constexpr double DELIVER_SECONDS = 0.1;
    static constexpr double ORDER_DELIVER_SECONDS = 0.1;

    Cable();

    int Health = 3;
    bool Activated = false;
    bool has_Connected = false;
    bool is_Dead = false;
    // The rays in use, by node name, as `type` chooses them.
    String RayCast_1 = "RayCast_1", RayCast_2 = "RayCast_3";
    ObjectId Connected_Cable_1, Connected_Cable_2;
    ObjectId Current_Recharge_Body;

    int get_type() const { return type_; }
    // Outside the six members: logged, and Cable01.
    void set_type(int value);

    void connect_cable();
    void recharge(Node* body);
    void pass_order(bool flag, Node* body);
    void power_outage();
    void damage(int Power);
    void real_damage(int Power);
    void dead();

protected:
    void _ready() override;

private:
    void _on_Deliver_Timer_timeout();
    Task deliver_order(bool flag, ObjectId sender);
    Task deliver_outage();
    ObjectId other_side(ObjectId sender) const;

    Cables type_ = Cable01;
};

}  // namespace ff::game
