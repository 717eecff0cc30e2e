// Network_Enemy_Control: an enemy's link in an online game
// ("Network/Network_Enemy_Control"), added by the enemy once its own start-up
// is done. The host runs the enemy and tells the clients: its place every
// Update_Countdown + 1 physics frames while it is active, its wake and sleep,
// shots, rolls, hits and death. On a client the enemy is a puppet of those
// messages, its hits off the body area. The bat, cat, boss and turtle
// controls add their own moves in `initialize`.
#pragma once

#include "game/Network/NetWork_Character_Control_Basic.h"

namespace ff::game {

class Network_Enemy_Control : public NetWork_Character_Control_Basic {
    FF_CLASS(Network_Enemy_Control, NetWork_Character_Control_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // The start-up after the base's; the most derived one runs.
    virtual void initialize();

    void activate();
    void deactivate();
    void start_use_prop();
    void roll() override;
    void puppet_activate();
    void puppet_deactivate();
    void puppet_roll();
    void use_prop();
    void Dead();

    // Whether the per-frame work (streaming on the host, following on a client) is on.
    bool is_streaming() const { return streaming_; }

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The host's stream of one frame; the bat's has no countdown.
    virtual void stream();
    virtual void follow();
    // Sends `method` [the signal's values] to the clients' copy of this
    // control whenever `s` fires on the host; its receiver calls the enemy's.
    template <class... A>
    void relay_to_enemy(Signal<A...>& s, const char* method) {
        s.connect(this, [this, method](A... a) { send_puppet(method, Array{Variant(a)...}); });
    }
    // The same straight to the enemy's own host-only operation `method`.
    template <class... A>
    void relay_to_character(Signal<A...>& s, const char* method) {
        s.connect(this, [this, method](A... a) { send_to_character(method, Array{Variant(a)...}); });
    }
    void send_to_character(const char* method, const Array& args);
    void connect_activation(Signal<>& activated, Signal<>& deactivated);
    // Calls `method` of the enemy: the receivers of messages that name an enemy operation.
    void call_enemy(const char* method, const Array& args = Array());

    bool streaming_ = true;
};

}  // namespace ff::game
