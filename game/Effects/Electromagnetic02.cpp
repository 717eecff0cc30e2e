/*
 * Keeps a spark effect that is shown and hidden instead of being freed. _ready() ends in stop(),
 * so the node begins hidden; play() shows it and starts the base effect, and finished() hides it,
 * which leaves the same node ready for another play().
 */
#include "game/Effects/Electromagnetic02.h"

#include "engine/render/AnimatedSprite.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Electromagnetic02)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sounds = {"Sound/SFX/baoliu/Electric_Current01.wav", "Sound/SFX/baoliu/Electric_Current02.wav",
                "Sound/SFX/baoliu/Electric_Current03.wav"};
    r.Sprite_Animation = "default";
    r.Sprite_Color = Color::from_rgba8(120, 180, 255);
    r.Self_Start = false;
    r.Seconds = 1;
    return r;
}
}  // namespace

void Electromagnetic02::bind(ClassInfo& c) {
    c.method("play", &Electromagnetic02::play, CALL_SCRIPT);
    c.method("stop", &Electromagnetic02::stop, CALL_SCRIPT);
}

Electromagnetic02::Electromagnetic02() : One_Shot_Effect(effect_row()) { set_name("Electromagnetic02"); }

Node* Electromagnetic02::build() { return make<Electromagnetic02>(); }

void Electromagnetic02::_ready() {
    One_Shot_Effect::_ready();
    stop();
}

void Electromagnetic02::play() {
    // Needed at each play(), since stop() and finished() both leave the node hidden.
    show();
    start();
}

void Electromagnetic02::stop() {
    hide();
    if (sprite()) sprite()->stop();
}

void Electromagnetic02::finished() { hide(); }

}  // namespace ff::game
