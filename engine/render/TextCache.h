// Label textures: text laid out in lines, rendered once per (face, size,
// text, wrap width, colour, alignment) and kept while it is in use. The cache
// is bounded, so a label that changes every frame (a counter, a timer) only
// ever holds the most recent few hundred pictures.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string_view>
#include <unordered_map>

namespace ff {

enum class TextAlign : uint8_t { LEFT, CENTER, RIGHT };

struct TextStyle {
    String face;             // game path of a font file; empty: the default CJK face
    int size = 16;           // points
    Color color;             // baked into the picture
    double wrap_width = 0;   // pixels; 0: lines break only at "\n"
    TextAlign align = TextAlign::LEFT;  // within the wrap width, or the widest line
};

class TextCache {
public:
    static constexpr size_t DEFAULT_MAX_ENTRIES = 512;
    static constexpr size_t DEFAULT_MAX_BYTES = size_t(32) << 20;

    // The least recently used pictures go once either bound is passed.
    explicit TextCache(size_t max_entries = DEFAULT_MAX_ENTRIES, size_t max_bytes = DEFAULT_MAX_BYTES);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of `text` (UTF-8; malformed bytes show as U+FFFD). Never null.
    TextureRef get(const TextStyle& style, std::string_view text);
    // The size get() would give, without rendering.
    Vector2 measure(const TextStyle& style, std::string_view text) const;

    size_t get_entry_count() const { return index_.size(); }
    size_t get_byte_count() const { return bytes_; }
    void clear();

private:
    struct Key {
        std::string_view face, text;
        int size;
        Color color;
        double wrap;
        TextAlign align;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextStyle style;
        String text;
        TextureRef texture;
        size_t bytes;
        Key key() const;
    };

    static Key key_of(const TextStyle& style, std::string_view text);
    void evict();

    size_t max_entries_, max_bytes_;
    size_t bytes_ = 0;
    uint64_t font_generation_ = 0;
    std::list<Entry> lru_;  // most recent first; nodes never move, so keys may view their strings
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

// The one cache the game's labels share.
TextCache& text_cache();

}  // namespace ff
