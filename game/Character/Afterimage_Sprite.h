// Afterimage_Sprite: one fading copy of a character's body picture, left in
// the scene by its Afterimage trail; it plays "fade" and frees itself.
#pragma once

#include "engine/render/Sprite.h"

namespace ff::game {

class Afterimage_Sprite : public Sprite {
    FF_CLASS(Afterimage_Sprite, Sprite)
public:
    static void bind(ClassInfo& c);
    static Afterimage_Sprite* build();

    static constexpr double FADE_SECONDS = 0.3;

protected:
    void _ready() override;

private:
    void on_faded(const String& name);
};

}  // namespace ff::game
