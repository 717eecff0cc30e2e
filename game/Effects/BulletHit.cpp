/*
 * Shows a sprite-only spark that waits, hidden and randomly turned, until play() is called. The
 * creator first fills in Hit_Audio and Sound_Tex_ID, since play() reads both at that moment.
 * Sounds go through the Sound_Effect child that build() adds, while the sprite comes from the base
 * class.
 */
#include "game/Effects/BulletHit.h"

#include "engine/core/Rng.h"
#include "engine/render/AnimatedSprite.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(BulletHit)

namespace {
// The material sounds, by Hit_Audios; soil and stone are in no table and stay silent.
constexpr uint32_t MATERIAL_SOUNDS[] = {1722917615u, 2985283117u, 1292621700u, 1419026440u};

Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 0;
    r.Sprite_Animation = "default";
    r.Sprite_Color = Color::from_rgba8(255, 230, 130);
    r.Random_Turn = 6.28;
    // The effect must not begin on entering the tree, because its sounds depend on values that are
    // set before play().
    r.Self_Start = false;
    r.Frees_On_Sprite = true;
    return r;
}
}  // namespace

void BulletHit::bind(ClassInfo& c) {
    c.property("Hit_Audio", &BulletHit::Hit_Audio);
    c.property("Sound_Tex_ID", &BulletHit::Sound_Tex_ID);
    c.method("set_color", &BulletHit::set_color, CALL_SCRIPT);
    c.method("play", &BulletHit::play, CALL_SCRIPT);
}

BulletHit::BulletHit() : One_Shot_Effect(effect_row()), Hit_Audio(Bullet::NO_HIT_AUDIO) { set_name("BulletHit02"); }

Node* BulletHit::build() {
    Node* e = make<BulletHit>();
    e->add_child(new Sound_Effect());
    return e;
}

void BulletHit::_ready() {
    One_Shot_Effect::_ready();
    hide();
    // The angle is drawn from 0 to 6.28 radians, about a full turn, so repeated hits do not look
    // alike.
    set_rotation(Rng::global().randf_range(0, row_.Random_Turn));
}

void BulletHit::set_color(Color color) {
    if (sprite()) sprite()->set_modulate(color);
}

void BulletHit::play() {
    show();
    auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"));
    if (sound && Hit_Audio >= Bullet::Wood && Hit_Audio <= Bullet::Stone) sound->play_sound(MATERIAL_SOUNDS[Hit_Audio]);
    // This check is separate from the material one, so a single hit can sound both.
    if (sound && Sound_Tex_ID != 0) sound->play_sound(uint32_t(Sound_Tex_ID));
    if (sprite()) {
        sprite()->set_frame(0);
        sprite()->play("default");
    }
}

}  // namespace ff::game
