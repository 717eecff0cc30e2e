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

#include <functional>
#include <vector>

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
    // For an operation every machine runs from its own mirrored network: the
    // host of an online game sends `method` [args] so the clients' copy
    // catches up; a step of a sent operation and a client send nothing.
    void host_tells(const char* method, const Array& args = Array());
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
    // The blast stands `effect_offset` from the machine.
    void die(const char* blink = "dead", Vector2 effect_offset = Vector2());
    // `Machine_Explode` in the current scene at `at`, at the end of the frame.
    void blast_at(Vector2 at);
    void emp_shut_down();
    void play_sound(uint32_t id);
    void stop_sounds();
    // The row most kinds fill: power switches them on and relays; an outage
    // switches them off, then ends as the base's.
    void switch_on_and_relay(Node* body);
    // The damage row of the kinds that send nothing online: a valid hit
    // while alive, and dead() when it is fatal.
    void plain_damage(int Power, const char* blink = "damage");
    // As plain_damage, decided by the host (host_decides) and sent on.
    void mirrored_damage(int Power, const char* blink = "damage");
    void switch_off_and_outage();
    // The child area `name`, its entries and exits told to `entered`/`exited`.
    void watch_area(const char* name, std::function<void(Node*)> entered, std::function<void(Node*)> exited);
    // `method` [args] on every body of `bodies` still there and answering it.
    static void add_once(std::vector<ObjectId>& bodies, Node* body);
    static void call_each(const std::vector<ObjectId>& bodies, const char* method, const Array& args);

    void _ready() override;
    // The cable a path names; null when empty or gone.
    Node* cable(const String& path) const;
    Machine_HP* hp_bar() const;
    void show_lamp(bool on);

private:
    int deciding_ = 0;
};

}  // namespace ff::game
