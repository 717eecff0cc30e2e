// EMP_Grenade: the electromagnetic grenade in flight (scene
// "Prop/Initiative_Props/EMP_Grenade/EMP_Grenade"). At the end of its fuse
// its blast comes one frame later, then the grenade goes.
#pragma once

#include "engine/core/Task.h"
#include "game/Prop/Initiative_Props/Grenade.h"

namespace ff::game {

class EMP_Grenade : public Grenade {
    FF_CLASS(EMP_Grenade, Grenade)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    EMP_Grenade();

    void explode() override;

private:
    Task explode_task();
    bool exploding_ = false;
};

}  // namespace ff::game
