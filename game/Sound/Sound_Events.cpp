/*
 * Passes sound registrations and events on to AudioEvents, and does nothing when there is none.
 */
#include "game/Sound/Sound_Events.h"

#include "engine/audio/AudioEvents.h"

namespace ff::game {

void register_sound_object(Node2D* node) {
    AudioEvents* audio = AudioEvents::get();
    if (!audio || !node) return;
    audio->register_game_object(node, node->get_name());
    // The position is given once; a node that moves later is not followed from here.
    audio->set_2d_position(node, node->get_global_transform());
}

void post_sound(uint32_t id, Object* target) {
    if (AudioEvents* audio = AudioEvents::get()) audio->post_event(id, target);
}

}  // namespace ff::game
