// Grenade: the frag grenade in flight (scene
// "Prop/Initiative_Props/Grenade/Grenade"), thrown by a grenade launcher.
// When its fuse "Countdown" ends it sets its explosion off where it lies and
// goes. The other fused grenades build on it with their own explosions.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Grenade : public Network_Rigidbody {
    FF_CLASS(Grenade, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // A fused grenade's parts: its picture (a catalogue icon) and its fuse.
    static Grenade* build_into(Grenade* grenade, const String& icon, double fuse);
    // A thrower's camp, or Neutral (logged) for a value no camp has.
    static int64_t camp_or_neutral(int64_t camp, const Node* body);
    // The explosion at `explosion` added to the current map at `at` and
    // started; null when it is missing.
    static Node* set_off_at(const String& explosion, Vector2 at);

    static constexpr double FUSE_SECONDS = 2;
    static constexpr Vector2 SIZE{14, 14};

    Grenade();

    // Set off at the end of the fuse.
    String Explosion = "Effects/Explosion/Explode_Grenade";

    // Any thrower's grenade blasts alike.
    void set_camp(int64_t camp);
    virtual void explode();

protected:
    void _ready() override;
};

}  // namespace ff::game
