/*
 * Turns posted ids into sound: an event id is looked up in the loaded table, one of its streams is
 * drawn, and a temporary positional player is added as a child to play it. A list of owner and
 * player ids ties those voices to the object that posted them, which is how they are later moved
 * or stopped. State groups take another path, each through one long-lived music player that
 * cross-fades between tracks. Entering the tree publishes the node for get() and as the sound
 * event sink; events and new group players need it to be inside the tree.
 */
#include "engine/audio/AudioEvents.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneTree.h"

namespace ff {

FF_IMPLEMENT_CLASS(AudioEvents)

namespace {
// Held as an id instead of a pointer, so get() looks the node up afresh on each call. Set on
// entering the tree and cleared on leaving it.
ObjectId g_instance;
constexpr size_t MAX_TABLE_BYTES = 16u << 20;
}  // namespace

AudioEvents* AudioEvents::get() { return object_cast<AudioEvents>(g_instance); }

AudioEvents* AudioEvents::install(SceneTree& tree) {
    if (AudioEvents* existing = get()) return existing;
    auto* events = new AudioEvents();
    events->set_name("AudioEvents");
    // The result is ignored on purpose of the flow: with no readable table the node is still
    // installed and simply finds no event to play.
    events->load_table(TABLE_PATH);
    tree.add_autoload(events);
    return events;
}

void AudioEvents::_enter_tree() {
    g_instance = get_instance_id();
    set_sound_event_sink(this);
}

void AudioEvents::_exit_tree() {
    // Both are cleared only if they still refer to this node, so a second instance that entered
    // later keeps its registration when this one leaves.
    if (get_sound_event_sink() == this) set_sound_event_sink(nullptr);
    if (g_instance == get_instance_id()) g_instance = ObjectId{};
}

bool AudioEvents::load_table(const String& game_path) {
    // The old table goes before the new one is read, so a failed load leaves nothing of it to
    // play.
    table_ = SoundEventTable{};
    table_ok_ = false;
    Result<fs::path> file = content_path(game_path);
    Result<std::string> text;
    if (file.ok() && file_exists(file.value)) text = read_file(file.value, MAX_TABLE_BYTES);
    else text = Result<std::string>::failure("missing");
    if (!text.ok()) {
        if (warned_tables_.insert(game_path).second)
            log_error(cat("声音事件表无法读取: ", game_path, ", 所有声音事件静音"));
        return false;
    }
    table_ = parse_sound_event_table(text.value, game_path);
    // Every file is loaded up front, so posting an event reads nothing from disk. streams follows
    // the order of files; a file that fails to load still takes its place as a silent stream and
    // can be drawn.
    for (auto& [id, e] : table_.events)
        for (const String& f : e.files) e.streams.push_back(load_audio_stream(f, e.loop));
    for (auto& [gid, g] : table_.groups)
        for (auto& [sid, s] : g.states)
            if (!s.file.empty()) s.stream = load_audio_stream(s.file, s.loop);
    table_ok_ = true;
    // Unknown ids are reported once per table, so a new table starts the reports afresh.
    warned_.clear();
    return true;
}

void AudioEvents::register_game_object(Object* object, const String& name) {
    if (!is_instance_valid(object)) return;
    // Registration is where entries of freed objects are swept out, which keeps the map from
    // growing as objects come and go.
    forget_dead();
    // Registering an object again changes its name but keeps the position it already had.
    objects_[object->get_instance_id()].name = name;
}

void AudioEvents::set_2d_position(Object* object, const Transform2D& transform) {
    if (!is_instance_valid(object)) return;
    auto it = objects_.find(object->get_instance_id());
    if (it == objects_.end()) return;  // as the middleware does: only registered objects have a place
    it->second.position = transform.origin;
    it->second.placed = true;
    for (const Voice& v : voices_)
        if (v.owner == it->first)
            if (auto* p = object_cast<AudioStreamPlayer2D>(v.player)) p->set_global_position(transform.origin);
}

// The two special ids are handled before the table lookup, so a table row with the same id would
// not be reached. A null target is accepted and stands for the empty owner: SOUND_ID_STOP with
// null stops just the sounds that were posted without an object.
void AudioEvents::post_event(uint32_t id, Object* target) {
    if (id == SOUND_ID_NONE) return;
    if (target && !is_instance_valid(target)) {
        log_debug(cat("声音事件 ", id, " 的对象已释放, 丢弃"));
        return;
    }
    const ObjectId owner = target ? target->get_instance_id() : ObjectId{};
    if (id == SOUND_ID_STOP) {
        stop_object(owner);
        return;
    }
    auto it = table_.events.find(id);
    if (it == table_.events.end()) {
        warn_unknown(id, "声音事件");
        return;
    }
    play_event(it->second, target);
}

void AudioEvents::play_event(const SoundEvent& e, Object* target) {
    if (!is_inside_tree()) return;
    const AudioStreamRef* stream = Rng::global().pick(e.streams);
    if (!stream) return;
    const ObjectId owner = target ? target->get_instance_id() : ObjectId{};
    auto* p = add_new<AudioStreamPlayer2D>("Voice");
    // The position comes before play(), because the player works out its gain and pan from it
    // before the first samples are mixed.
    p->set_global_position(position_of(owner));
    p->set_bus(e.bus);
    p->set_stream(*stream);
    p->play();
    if (!p->is_playing()) {  // every mixer channel is taken: the sound is lost
        p->queue_free();
        return;
    }
    const ObjectId pid = p->get_instance_id();
    // The callback holds the player's id, not its pointer, and looks it up again before freeing. A
    // looping stream never finishes, so its voice stays listed until stop_object removes it.
    p->signal_finished.connect(this, [this, pid] {
        std::erase_if(voices_, [pid](const Voice& v) { return v.player == pid; });
        if (Node* n = object_cast<Node>(pid)) n->queue_free();
    });
    voices_.push_back({owner, pid});
}

// Stopping a player does not emit finished, so the callback from play_event will not run; the
// record and the node are both removed here.
void AudioEvents::stop_object(ObjectId owner) {
    std::erase_if(voices_, [owner](const Voice& v) {
        if (v.owner != owner) return false;
        if (auto* p = object_cast<AudioStreamPlayer2D>(v.player)) {
            p->stop();
            p->queue_free();
        }
        return true;
    });
}

// An object that is unknown, or registered but never given a position, sounds from where the
// listener is, so it starts centred and without distance falloff.
Vector2 AudioEvents::position_of(ObjectId owner) const {
    auto it = objects_.find(owner);
    if (it != objects_.end() && it->second.placed) return it->second.position;
    return listener_position(*get_tree());
}

void AudioEvents::set_state(uint32_t group_id, uint32_t state_id) {
    auto g = table_.groups.find(group_id);
    if (g == table_.groups.end()) {
        warn_unknown(group_id, "声音状态组");
        return;
    }
    auto s = g->second.states.find(state_id);
    // SOUND_ID_STOP is accepted even when the group does not list it; s then stays at end() and
    // leads to the stop below.
    if (s == g->second.states.end() && state_id != SOUND_ID_STOP) {
        warn_unknown(state_id, "声音状态");
        return;
    }
    // The first call for a group always goes on, even if it asks for SOUND_ID_STOP. After that,
    // setting the state already held returns early, so calling this every frame does not restart
    // the track.
    auto [current, fresh] = states_.try_emplace(group_id, SOUND_ID_STOP);
    if (!fresh && current->second == state_id) return;
    current->second = state_id;
    MusicPlayer* player = group_player(g->second);
    if (!player) return;
    // A listed state without a file has no stream and silences the group just as SOUND_ID_STOP
    // does.
    if (s == g->second.states.end() || !s->second.stream) player->stop(STATE_FADE);
    else player->play(s->second.stream, STATE_FADE);
}

// Creates the group's player on first use and returns the same one afterwards. The lookup inserts
// an empty id for a new group, which resolves to no player; a player that has since been freed is
// replaced in the same way.
MusicPlayer* AudioEvents::group_player(const StateGroup& g) {
    if (auto* p = object_cast<MusicPlayer>(group_players_[g.id])) return p;
    if (!is_inside_tree()) return nullptr;
    auto* p = add_new<MusicPlayer>(g.name.empty() ? String("Group") : g.name);
    p->set_bus(g.bus);
    group_players_[g.id] = p->get_instance_id();
    return p;
}

int AudioEvents::get_playing_count(const Object* object) const {
    int n = 0;
    for (const Voice& v : voices_) {
        if (object && v.owner != object->get_instance_id()) continue;
        // A voice can be listed while its player is gone or no longer playing, so the player
        // itself is asked.
        auto* p = object_cast<AudioStreamPlayer2D>(v.player);
        if (p && p->is_playing()) ++n;
    }
    return n;
}

uint32_t AudioEvents::get_state(uint32_t group_id) const {
    auto it = states_.find(group_id);
    return it == states_.end() ? SOUND_ID_STOP : it->second;
}

MusicPlayer* AudioEvents::get_group_player(uint32_t group_id) const {
    auto it = group_players_.find(group_id);
    return it == group_players_.end() ? nullptr : object_cast<MusicPlayer>(it->second);
}

void AudioEvents::warn_unknown(uint32_t id, const char* what) {
    if (!table_ok_) return;  // the missing table was reported once
    if (warned_.insert(id).second) log_warning(cat(what, " ", id, " 不在声音事件表中, 静音"));
}

void AudioEvents::forget_dead() {
    std::erase_if(objects_, [](const auto& kv) { return !is_instance_valid(kv.first); });
}

}  // namespace ff
