// Generator: the power network's source. While it runs, "Timer" sends a
// power pulse out on its four rays' cables; switching it off, an EMP hit or
// its destruction sends an outage instead. The player switches it through
// "Interactive_Building"; bullets and blasts reach it through "Machine".
// Online the host decides every change and mirrors it; clients apply the
// host's messages only and ask the host to `interact` for their player.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Generator : public StaticBody {
    FF_CLASS(Generator, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double PULSE_SECONDS = 2;
    static constexpr double COOLDOWN_SECONDS = 1;
    static constexpr uint32_t SWITCH_ON_SOUND = 160379187;
    static constexpr uint32_t RUNNING_SOUND = 3483885993u;
    static constexpr double EXPLODE_ABOVE = 48;

    Generator();

    // Intact; false once destroyed.
    bool Activated = true;
    // Switched off; the generator switches itself on when ready.
    bool is_Closed = true;
    int Health = 4;
    bool is_Dead = false;
    bool has_Connected = false;
    String Interactive_Project = "K_Start_Generator";
    // Any player may switch it.
    bool Network_Player_Available = true;
    ObjectId Cable_1, Cable_2, Cable_3, Cable_4;
    String Machine_Explode = "Effects/Explosion/Machine_Explode";

    void connect_cable();
    void recharge(Node* body);
    void pass_order(bool flag, Node* body);
    void power_outage();
    void interact(Node* body);
    void switch_on();
    void switch_off();
    void shut_down();
    void damage(int Power);
    void dead();
    void switch_on_1();
    void switch_on_2();

protected:
    void _ready() override;

private:
    bool mirrored(const char* method, const Array& args = Array());
    Node* player_of_sender() const;
    void toggle();
    void set_rays(bool on);
    void set_area(bool on);
    void show_unavailable(Node* body);
    void send_all(const char* method);

    // Steps inside an operation are part of it: they never send on their own.
    int applying_ = 0;
};

}  // namespace ff::game
