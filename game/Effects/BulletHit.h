// BulletHit: the spark where a bullet or a rocket warhead hit (the scene
// "Effects/BulletHit02"). The bullet sets Hit_Audio and Sound_Tex_ID, then
// calls play(); it sounds by the material hit and frees itself when its
// sprite ends.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class BulletHit : public One_Shot_Effect {
    FF_CLASS(BulletHit, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    BulletHit();

    // A Bullet::Hit_Audios value; Bullet::NO_HIT_AUDIO plays no material sound.
    int Hit_Audio;
    // The warhead's texture sound; 0 none.
    int64_t Sound_Tex_ID = 0;

    void set_color(Color color);
    void play();

protected:
    void _ready() override;
};

}  // namespace ff::game
