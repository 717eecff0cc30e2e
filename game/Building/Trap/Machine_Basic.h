// Machine_Basic: the base of every powered trap and device of a map. It sits
// in a run of the power network between `Connected_Cable_1` and
// `Connected_Cable_2`, is powered by the network's pulses and answers the
// nine operations every kind fills in; the base rules relay power at once,
// pass orders on, and end an outage wave once unpowered. Bullets,
// explosions and EMP blasts reach it through the group "Machine"; the
// cables' rays find it through "Cable".
#pragma once

#include "engine/physics/StaticBody.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

class Machine_HP;

class Machine_Basic : public StaticBody {
    FF_CLASS(Machine_Basic, StaticBody)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Machine_Basic": a plain machine that only relays.
    static Node* build();
    // The parts every machine scene has: sprite, shape, bar, lamp, blinks.
    static void add_machine_parts(Machine_Basic* machine, const String& picture, Vector2 size);

    Machine_Basic();

    // Per scene; falling crushers read it to decide whether they land.
    int Health = 10;
    bool is_Dead = false;
    // Powered. Set by initialize(), whatever it starts as.
    bool Activated = false;
    // The cable parts either side in its run, by node path; one at a run's end.
    String Connected_Cable_1, Connected_Cable_2;
    // Switched off. Set by initialize(), whatever it starts as.
    bool is_Closed = true;
    // What the bullets it fires carry.
    int Camp = GameData::Enemy;
    String Machine_Explode = "Effects/Explosion/Machine_Explode";

    virtual void initialize();
    virtual void interact(Node* body);
    virtual void switch_on();
    virtual void switch_off();
    virtual void recharge(Node* body);
    virtual void pass_order(bool flag, Node* body);
    virtual void shut_down();
    virtual void damage(int Power);
    virtual void dead();
    virtual void power_outage();

    void default_recharge(Node* body);
    void default_pass_order(bool flag, Node* body);

protected:
    // Cable_Parts::host_decides with this machine's operation depth.
    bool host_decides(const char* method, const Array& args = Array());
    // Held through an operation host_decides let run.
    struct Deciding {
        explicit Deciding(Machine_Basic* m) : depth_(m->deciding_) { ++depth_; }
        ~Deciding() { --depth_; }
        int& depth_;
    };
    // The kinds' shared steps: a hit through `blink` that reports whether
    // it was fatal; the death that frees it after "dead"'s blink; an EMP
    // hit that sparks and cuts the power while powered.
    bool take_hit(int Power, const char* blink = "damage");
    void die(const char* blink = "dead");
    void emp_shut_down();
    void play_sound(uint32_t id);
    void stop_sounds();

    void _ready() override;
    // The cable a path names; null when empty or gone.
    Node* cable(const String& path) const;
    Machine_HP* hp_bar() const;
    void show_lamp(bool on);

private:
    int deciding_ = 0;
};

}  // namespace ff::game
