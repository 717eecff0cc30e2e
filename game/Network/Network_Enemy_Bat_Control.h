// Network_Enemy_Bat_Control: the bat's link in an online game
// ("Network/Network_Enemy_Bat_Control"), added by the bat at its start-up.
// The host streams its flight every physics frame and tells the clients when
// it sleeps, wakes, bites, is hurt and dies; a client's copy follows.
#pragma once

#include "game/Network/Network_Enemy_Control.h"

namespace ff::game {

class Enemy_Bat;

class Network_Enemy_Bat_Control : public Network_Enemy_Control {
    FF_CLASS(Network_Enemy_Bat_Control, Network_Enemy_Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    void initialize() override;

    void puppet_update_position_fly(Vector2 Fly_Dir, int Dircetion, bool Friction, bool is_Falling, Vector2 position);
    void go_sleep();
    void awake();
    void attack();

protected:
    void stream() override;
    void follow() override;
    Vector2* character_velocity() const override;

private:
    Enemy_Bat* bat() const;
};

}  // namespace ff::game
