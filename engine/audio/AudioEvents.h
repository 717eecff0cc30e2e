// AudioEvents: the sound middleware the game posts ids to. Game objects are
// registered under a name and given 2D positions; an event id plays one of
// its files, drawn at random, where its object last was; a state of a state
// group switches that group's track with a short cross-fade. 0 plays nothing,
// SOUND_ID_STOP stops what the object plays (or, as a state, silences the
// group). One per process: a node of the tree, kept as an autoload, and the
// sink of the animations' sound keys.
#pragma once

#include "engine/audio/EventTable.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/SoundEvents.h"

#include <unordered_set>

namespace ff {

class MusicPlayer;

class AudioEvents : public Node, public SoundEventSink {
    FF_CLASS(AudioEvents, Node)
public:
    static constexpr double STATE_FADE = 0.5;  // seconds
    static constexpr const char* TABLE_PATH = "Sound/Sound_Events.json";

    // The existing one, or a new one added to `tree` as an autoload with the
    // table at TABLE_PATH.
    static AudioEvents* install(SceneTree& tree);
    // Null when none is in a tree.
    static AudioEvents* get();

    // Replaces the table and loads its sounds. A missing or unreadable table
    // is logged once and leaves every event silent; false then.
    bool load_table(const String& game_path);
    const SoundEventTable& get_table() const { return table_; }

    void register_game_object(Object* object, const String& name);
    // Also moves the sounds the object is playing.
    void set_2d_position(Object* object, const Transform2D& transform);
    void post_event(uint32_t id, Object* target) override;
    void set_state(uint32_t group_id, uint32_t state_id);

    // Sounds of `object` playing now; null counts every event sound.
    int get_playing_count(const Object* object) const;
    // The group's state; SOUND_ID_STOP before any was set.
    uint32_t get_state(uint32_t group_id) const;
    // Null until a state of the group was set.
    MusicPlayer* get_group_player(uint32_t group_id) const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    struct Registered {
        String name;
        Vector2 position;
        bool placed = false;
    };
    struct Voice {
        ObjectId owner;
        ObjectId player;
    };

    void play_event(const SoundEvent& e, Object* target);
    void stop_object(ObjectId owner);
    Vector2 position_of(ObjectId owner) const;
    MusicPlayer* group_player(const StateGroup& g);
    void warn_unknown(uint32_t id, const char* what);
    void forget_dead();

    SoundEventTable table_;
    bool table_ok_ = false;
    std::unordered_map<ObjectId, Registered> objects_;
    std::vector<Voice> voices_;
    std::unordered_map<uint32_t, uint32_t> states_;
    std::unordered_map<uint32_t, ObjectId> group_players_;
    std::unordered_set<uint32_t> warned_;
    std::unordered_set<String> warned_tables_;
};

}  // namespace ff
