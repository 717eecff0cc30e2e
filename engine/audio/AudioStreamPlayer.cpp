/*
 * Hooks a function to the tree's physics frames, first dropping any earlier hook so that attaching
 * again does not step twice.
 */
#include "engine/audio/AudioStreamPlayer.h"

namespace ff {

FF_IMPLEMENT_CLASS(AudioStreamPlayer)

void StepClock::attach(SceneTree* tree, const Object* owner, std::function<void()> step) {
    connection_.disconnect();
    connection_ = tree->signal_physics_frame.connect(owner, [step = std::move(step)] { step(); });
}

}  // namespace ff
