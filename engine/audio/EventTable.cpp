/*
 * Reads the JSON sound table into maps of events and state groups keyed by id. Parsing is tolerant
 * row by row: a row with a bad member is logged and left out while the others are kept, and only a
 * document that cannot be read or is not an object gives an empty table. Each row is wrapped in a
 * Row, which supplies the checks and the log text, then passed to the reader for its kind. Sounds
 * are not loaded here; the table holds only their paths until AudioEvents fills in the streams.
 */
#include "engine/audio/EventTable.h"

#include "engine/audio/AudioServer.h"
#include "engine/audio/Fnv.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"

#include <unordered_set>

namespace ff {

namespace {

// One row being read, for the log line that skips it.
struct Row {
    // A view, not a copy, so a Row must not outlive the source text passed to the parser.
    std::string_view source;
    const char* kind;
    int64_t index;
    Dictionary d;
    // Ids the table itself lists under "names_unverified": their names only
    // describe them, so a name that hashes elsewhere is no fault.
    const std::unordered_set<uint32_t>* unverified = nullptr;

    // Always returns false, so that a reader can log and reject a row in one return statement. The
    // index is shown counting from 1.
    bool skip(std::string_view why) const {
        log_warning(cat("声音事件表 ", source, ": 跳过第 ", index + 1, " 个", kind, " (", why, ")"));
        return false;
    }
    // An optional member of type `type`; false when present with another type.
    template <class T>
    bool optional(const char* key, Variant::Type type, T& out) const {
        const Variant v = d.get(key);
        // An absent or null member leaves out untouched, so the default set in the struct stands.
        if (v.is_nil()) return true;
        if (v.type() != type) return false;
        out = v.get<T>();
        return true;
    }
    // id and name, the id checked against the name's hash.
    bool head(uint32_t& id, String& name) const {
        const Variant v = d.get("id");
        // Checked as a 64-bit number before the cast, so a value such as 4294967296 is refused
        // instead of wrapping round to 0.
        if (v.type() != Variant::INT || v.get<int64_t>() <= 0 || v.get<int64_t>() > int64_t(UINT32_MAX))
            return skip("id 不是 1 到 4294967295 的整数");
        id = uint32_t(v.get<int64_t>());
        const Variant n = d.get("name");
        if (n.type() != Variant::STRING) return skip("缺少名字");
        name = n.get<String>();
        // A mismatch is only a warning and the table's id is kept, since lookups go by id and
        // never by name. Ids listed as unverified skip the warning.
        if (fnv1_32(name) != id && !(unverified && unverified->count(id)))
            log_warning(cat("声音事件表 ", source, ": ", name, " 的 id 应为 ", fnv1_32(name), ", 表中为 ", id,
                            " (保留表中的)"));
        return true;
    }
    bool bus(String& out) const {
        if (!optional("bus", Variant::STRING, out)) return skip("bus 不是文字");
        // Runs also when the row names no bus, so the struct's default has to be one of the known
        // buses too.
        if (!AudioServer::has_bus(out)) return skip(cat("没有总线 ", out));
        return true;
    }
};

// The members of `key` that are objects' rows; absent gives none.
Array rows_of(const Dictionary& root, const char* key, std::string_view source) {
    const Variant v = root.get(key);
    if (v.type() == Variant::ARRAY) return v.get<Array>();
    if (!v.is_nil()) log_warning(cat("声音事件表 ", source, ": ", key, " 不是列表, 已忽略"));
    return Array();
}

// One bad entry in files rejects the whole event; names already gathered are discarded along with
// the item. The list may not be empty, as playing an event draws one of its files.
bool read_event(Row& r, SoundEvent& e) {
    if (!r.head(e.id, e.name) || !r.bus(e.bus)) return false;
    if (!r.optional("loop", Variant::BOOL, e.loop)) return r.skip("loop 不是真假值");
    const Variant files = r.d.get("files");
    if (files.type() != Variant::ARRAY || files.get<Array>().empty()) return r.skip("files 不是非空列表");
    const Array& list = files.get<Array>();
    for (int64_t i = 0; i < list.size(); ++i) {
        if (list[i].type() != Variant::STRING || list[i].get<String>().empty()) return r.skip("files 中有非文件名");
        e.files.push_back(list[i].get<String>());
    }
    return true;
}

bool read_state(Row& r, SoundState& s) {
    if (!r.head(s.id, s.name)) return false;
    // A state without a file is valid: it gets no stream, and switching to it stops the group's
    // track.
    if (!r.optional("file", Variant::STRING, s.file)) return r.skip("file 不是文字");
    if (!r.optional("loop", Variant::BOOL, s.loop)) return r.skip("loop 不是真假值");
    return true;
}

bool read_group(Row& r, StateGroup& g) {
    if (!r.head(g.id, g.name) || !r.bus(g.bus)) return false;
    // A faulty state is skipped alone and the group is kept, even if no state is left in it.
    const Array states = rows_of(r.d, "states", r.source);
    for (int64_t i = 0; i < states.size(); ++i) {
        Row sr{r.source, "状态", i, {}, r.unverified};
        if (states[i].type() != Variant::DICTIONARY) {
            sr.skip("不是对象");
            continue;
        }
        sr.d = states[i].get<Dictionary>();
        SoundState s;
        // emplace leaves an existing entry as it is, so the first state with an id wins here as
        // well.
        if (read_state(sr, s) && !g.states.emplace(s.id, s).second) sr.skip("id 重复");
    }
    return true;
}

// Each row of `key` read by `read` into `into`, keyed by id; the first of a repeated id wins.
template <class T, class F>
void read_rows(const Dictionary& root, const char* key, const char* kind, std::string_view source,
               const std::unordered_set<uint32_t>& unverified, std::unordered_map<uint32_t, T>& into, F read) {
    const Array rows = rows_of(root, key, source);
    for (int64_t i = 0; i < rows.size(); ++i) {
        // The dictionary starts empty and is filled only after the type check, so that a row that
        // is not an object can still be reported with its kind and number.
        Row r{source, kind, i, {}, &unverified};
        if (rows[i].type() != Variant::DICTIONARY) {
            r.skip("不是对象");
            continue;
        }
        r.d = rows[i].get<Dictionary>();
        T item;
        if (read(r, item) && !into.emplace(item.id, std::move(item)).second) r.skip("id 重复");
    }
}

}  // namespace

SoundEventTable parse_sound_event_table(std::string_view json, std::string_view source) {
    SoundEventTable t;
    Result<Variant> doc = read_json(json, source);
    if (!doc.ok()) return t;  // read_json has said why
    if (doc.value.type() != Variant::DICTIONARY) {
        log_error(cat("声音事件表 ", source, " 不是 JSON 对象, 所有声音事件静音"));
        return t;
    }
    const Dictionary& root = doc.value.get<Dictionary>();
    // Gathered before any rows are read, because head() consults it for events, groups and states
    // alike. Entries that are not integers are passed over.
    std::unordered_set<uint32_t> unverified;
    const Variant listed = root.get("names_unverified");
    if (listed.type() == Variant::ARRAY)
        for (const Variant& id : listed.get<Array>())
            if (id.type() == Variant::INT) unverified.insert(uint32_t(id.get<int64_t>()));
    read_rows(root, "events", "事件", source, unverified, t.events, read_event);
    read_rows(root, "state_groups", "状态组", source, unverified, t.groups, read_group);
    return t;
}

}  // namespace ff
