/*
 * Extends the map's Bunker with a recycle area, a rise animation and a sound node, all put
 * together in build and later looked up by name. Start-up plays the rise, set_direction mirrors
 * the recycle area along with the cover, and dead withdraws the pick-up offer before the bunker
 * folds and goes. A renamed child node is skipped silently, because each lookup here is checked
 * for null.
 */
#include "game/Prop/Initiative_Props/Portable_Bunker.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Portable_Bunker)

namespace {
constexpr double RISE_SECONDS = 0.4;
constexpr Vector2 FOLDED_SCALE{1, 0.1};
// The recycle area reaches past the bunker so a player standing behind it meets it.
constexpr Vector2 RECYCLE_SIZE{96, 112};
constexpr Vector2 RECYCLE_OFFSET{-8, 0};

// Stretches both pictures from a tenth of their height to full height over RISE_SECONDS, the width
// staying at 1. The track names must match the sprite nodes of the Bunker scene.
AnimationRef rise() {
    auto anim = std::make_shared<Animation>();
    anim->length = RISE_SECONDS;
    for (const char* picture : {"Sprite", "Sprite2"}) {
        const int track = anim->add_value_track(picture, "scale");
        anim->insert_value_key(track, 0, Variant(FOLDED_SCALE));
        anim->insert_value_key(track, RISE_SECONDS, Variant(Vector2{1, 1}));
    }
    return anim;
}
}  // namespace

void Portable_Bunker::bind(ClassInfo& c) {
    using P = Portable_Bunker;
    c.property("Prop_Name", &P::Prop_Name);
    c.property("can_be_Picked", &P::can_be_Picked);
    c.property("Pickable_Player", &P::Pickable_Player);
    c.property("Interactive_Project", &P::Interactive_Project);
    c.property("Prop_Data_Index", &P::Prop_Data_Index);
    c.property("Prop_HP", &P::Prop_HP);
    c.property("is_Important_Prop", &P::is_Important_Prop);
    c.property("Pick_Sound_ID", &P::Pick_Sound_ID);
}

Node* Portable_Bunker::build() {
    namespace L = Collision_Layers;
    auto* bunker = new Portable_Bunker();
    build_into(bunker);
    // dead leaves this group again; the two calls must name the same group.
    bunker->add_to_group("Prop_Pick");
    auto* recycle = bunker->add_new<Area>("Recycle_Area");
    recycle->set_collision_layer(L::bit(L::PROP));
    // The area looks for nothing itself; it is there to be found on the PROP layer.
    recycle->set_collision_mask(0);
    auto* shape = recycle->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(RECYCLE_SIZE));
    shape->set_position(RECYCLE_OFFSET);
    bunker->add_new<AnimationPlayer>("Rise_Player")->add_animation("Rise", rise());
    bunker->add_new<Sound_Effect>("Sound_Effect");
    return bunker;
}

Portable_Bunker::Portable_Bunker() {
    set_name("Portable_Bunker");
    Name = "Portable_Bunker";
}

void Portable_Bunker::_ready() {
    Bunker::_ready();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("Rise_Player"))) player->play("Rise");
    play_sound(RISE_SOUND);
}

// The recycle area stands behind the cover, on whichever side that is.
void Portable_Bunker::set_direction() {
    Bunker::set_direction();
    // The scale mirrors the shape's offset as well: the 96 wide shape at -8 covers x from -56 to
    // 40 when facing left, and -40 to 56 when facing right.
    if (auto* recycle = dynamic_cast<Node2D*>(get_node_or_null("Recycle_Area")))
        recycle->set_scale({Face_Right ? -1.0 : 1.0, 1});
}

// Taken off the offer at once, so the folding bunker cannot be picked twice.
void Portable_Bunker::dead() {
    // The node outlives this call while it folds, so a second call must not replay the sound or
    // start the removal again.
    if (is_Dead) return;
    is_Dead = true;
    can_be_Picked = false;
    remove_from_group("Prop_Pick");
    play_sound(FOLD_SOUND);
    free_after("Rise_Player", "Rise", true);
}

void Portable_Bunker::play_sound(uint32_t id) {
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(id);
}

}  // namespace ff::game
