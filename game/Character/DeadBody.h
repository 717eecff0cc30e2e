// DeadBody: the corpse a squad chick or an enemy leaves. The dying character
// hands it to the current scene (added at the end of the frame), places and
// pushes it, then calls set_deadbody with its corpse picture and death
// voice; the voice plays once the corpse is ready, and the corpse frees
// itself when it leaves the screen.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

#include <cstdint>

namespace ff {
class AnimatedSprite;
class AnimationPlayer;
}  // namespace ff

namespace ff::game {

class Sound_Effect;

class DeadBody : public Network_Rigidbody {
    FF_CLASS(DeadBody, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/DeadBody".
    static Node* build();

    DeadBody();

    // The death voice's sound id; 0 for none.
    int64_t Dead_Voice = 0;

    // Before the corpse enters the scene: its ready starts the voice.
    void set_deadbody(const String& tex, int64_t dead_voice);
    void play();

protected:
    void _ready() override;

private:
    void play_voice();
    AnimatedSprite* sprite(const char* name) const;

    bool voice_waits_ = false;
};

}  // namespace ff::game
