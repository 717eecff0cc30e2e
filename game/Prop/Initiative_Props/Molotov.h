// Molotov: the fire bottle in flight (scene
// "Prop/Initiative_Props/Molotov/Molotov"). It bursts into its explosion at
// the first body it touches. Thrown by an enemy it also meets what lies on
// the enemy layer. The other impact grenades build on it.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Molotov : public Network_Rigidbody {
    FF_CLASS(Molotov, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    static Molotov* build_into(Molotov* bottle, const String& icon);

    // The mask bit an enemy's throw adds.
    static constexpr int ENEMY_BIT = 1;

    Molotov();

    // Added at the end of the frame of the touch; it starts itself.
    String Explosion = "Effects/Explosion/Explode02";

    void set_camp(int64_t camp);

protected:
    void _ready() override;

private:
    void burst();
    bool burst_ = false;
};

}  // namespace ff::game
