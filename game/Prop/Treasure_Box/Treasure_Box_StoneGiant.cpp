/*
 * Builds a chest that holds one fixed relic instead of drawn loot. interact lets the first opener
 * through and hands over to open_up, which starts the "Open" animation, shuts the sensor and posts
 * the sound. Halfway through, the animation itself calls create_treasure, which emits the signal
 * and throws the relic, so the reward depends on that method key being reached.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_StoneGiant.h"

#include "engine/core/Log.h"
#include "engine/audio/AudioEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_StoneGiant)

namespace B = Treasure_Box_Parts;

namespace {
using T = Treasure_Box_StoneGiant;
constexpr const char* PICTURES = "Picture/Prop/Treasure_Box/Treasure_Box_StoneGiant_";
constexpr double OPEN_SECONDS = 0.8;
// Has to stay within OPEN_SECONDS, or the animation ends before the relic is thrown.
constexpr double RELIC_AT = 0.5;

AnimationRef open_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = OPEN_SECONDS;
    for (const char* picture : {"Close", "Open"}) {
        // The track path is the sprite's name, so these names must match the ones build gives
        // add_pictures. Discrete keys swap the two pictures at 0.5 s without blending.
        const int track = anim->add_value_track(picture, "visible", Animation::UPDATE_DISCRETE);
        anim->insert_value_key(track, 0, Variant(String(picture) == "Close"));
        anim->insert_value_key(track, RELIC_AT, Variant(String(picture) == "Open"));
    }
    const int call = anim->add_method_track(".");
    anim->insert_method_key(call, RELIC_AT, "create_treasure");
    return anim;
}
}  // namespace

void Treasure_Box_StoneGiant::bind(ClassInfo& c) {
    c.property("is_Open", &T::is_Open);
    c.property("Player", &T::Player);
    c.property("Interactive_Project", &T::Interactive_Project);
    c.property("Network_Player_Available", &T::Network_Player_Available);
    c.property("Stone_Giant_Relic_Pick", &T::Stone_Giant_Relic_Pick);
    c.method("interact", &T::interact, CALL_SCRIPT);
    c.method("open_up", &T::open_up, CALL_SCRIPT);
    // The method key in open_animation finds create_treasure by this name.
    c.method("create_treasure", &T::create_treasure, CALL_ANIMATION);
    c.signal("Open_Box", &T::signal_Open_Box);
}

Node* Treasure_Box_StoneGiant::build() {
    auto* box = new Treasure_Box_StoneGiant();
    B::add_box_parts(box, "Treasure_Box_StoneGiant", SIZE, "Open", open_animation());
    B::add_pictures(box, PICTURES, {"Close", "Open"});
    // Both pictures lie on the same spot; the open one stays hidden until the animation shows it.
    if (auto* open = dynamic_cast<CanvasItem*>(box->get_node_or_null("Open"))) open->set_visible(false);
    return box;
}

Treasure_Box_StoneGiant::Treasure_Box_StoneGiant() = default;

void Treasure_Box_StoneGiant::_ready() {
    Node2D::_ready();
    // Done before open_up can post the event on this same object.
    if (AudioEvents* events = AudioEvents::get()) events->register_game_object(this, get_name());
}

void Treasure_Box_StoneGiant::interact(Node* player) {
    if (is_Open) return;
    // Kept as an id, not a pointer, so a player who is freed later leaves nothing dangling.
    Player = player ? player->get_instance_id() : ObjectId{};
    open_up();
}

void Treasure_Box_StoneGiant::open_up() {
    B::play(this, "Open");
    // Set at once, well before the relic appears at 0.5 s, so a second interact during the
    // animation is refused.
    is_Open = true;
    B::switch_off_area(this);
    if (AudioEvents* events = AudioEvents::get()) {
        // Placed first, so that the sound starts where the chest stands.
        events->set_2d_position(this, get_global_transform());
        events->post_event(OPEN_EVENT, this);
    }
}

void Treasure_Box_StoneGiant::create_treasure() {
    // Emitted ahead of the throw, so listeners are told even when the relic cannot be made;
    // throw_up logs that case.
    signal_Open_Box.emit();
    B::throw_up(this, Stone_Giant_Relic_Pick, RELIC_IMPULSE);
}

}  // namespace ff::game
