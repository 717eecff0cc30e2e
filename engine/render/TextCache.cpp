/*
 * Lays text out in lines, renders them into one picture and keeps recent pictures for reuse. A
 * lookup first drops everything if the font generation has changed, then searches the index by a
 * key of views; a hit moves its entry to the front of the list, while a miss renders, stores and
 * evicts from the back. The list owns the strings that the index keys view, so an index entry must
 * go before its list node. Measuring shares the layout step but neither reads nor fills the cache.
 */
#include "engine/render/TextCache.h"

#include "engine/core/Log.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

namespace ff {

namespace {

struct Layout {
    std::vector<String> lines;
    std::vector<int> widths;
    int width = 0, height = 0;
    bool cut = false;  // the text went past the picture's bounds
};

// Wider than any renderer takes a texture (and beyond int pixels).
constexpr double MAX_WRAP_WIDTH = 16384;
// A picture's bounds: a pasted megabyte of text would otherwise ask for
// gigabytes. What lies beyond is cut, and said so.
constexpr int MAX_PICTURE_SIDE = 16384;
// 16777216 pixels, which at 4 bytes each is 64 MiB for the largest picture.
constexpr int64_t MAX_PICTURE_PIXELS = int64_t(4096) * 4096;

// Lines of `height` pixels each `skip` below the last that fit in `pixels_high`.
size_t lines_within(int pixels_high, int height, int skip) {
    // The first line takes `height` and each further one `skip`: 1024 pixels with height 20 and
    // skip 24 give 1004 / 24 + 1 = 42 lines. At least one line is allowed, even when it is too
    // tall.
    return size_t(std::max(1, (pixels_high - height) / std::max(1, skip) + 1));
}

// The bounds are applied in stages: a line count from the wrap width, then the width of each line,
// then the line count again for the width actually reached.
Layout lay_out(const Font& font, const TextStyle& style, std::string_view text) {
    Layout l;
    const String shown = font.is_builtin() ? builtin_error_text(text) : String(text);
    const MeasureText measure = [&font](std::string_view line) { return double(font.measure_width(line)); };
    const int skip = font.get_line_skip(), height = font.get_height();
    const int wrap = style.wrap_width > 0 ? int(std::ceil(style.wrap_width)) : 1;
    // A wrap width of 16384 leaves 1024 pixels of height; without wrapping the divisor is 1, so
    // only the side limit counts here.
    const size_t most = lines_within(int(std::min<int64_t>(MAX_PICTURE_SIDE, MAX_PICTURE_PIXELS / wrap)), height, skip);
    // One line more than fits is asked for, so that an overflow shows without breaking the rest of
    // a huge text.
    l.lines = break_lines(shown, style.wrap_width, measure, most + 1);
    l.cut = l.lines.size() > most;
    if (l.cut) l.lines.resize(most);
    l.width = style.wrap_width > 0 ? int(std::ceil(style.wrap_width)) : 0;
    for (String& line : l.lines) {
        int w = font.measure_width(line);
        if (w > MAX_PICTURE_SIDE) {
            // Only the first piece of an overlong line is kept; the remainder is dropped, not
            // moved to a new line.
            line = break_lines(line, MAX_WRAP_WIDTH, measure, 1).front();
            w = font.measure_width(line);
            l.cut = true;
        }
        l.widths.push_back(w);
        l.width = std::max(l.width, w);
    }
    // Unwrapped text knows its width only now: a widest line of 8192 pixels leaves room for 2048
    // pixels of height.
    const size_t fit = lines_within(int(MAX_PICTURE_PIXELS / std::max(1, l.width)), height, skip);
    if (l.lines.size() > fit) {
        l.lines.resize(fit);
        l.widths.resize(fit);
        l.cut = true;
    }
    l.height = int(l.lines.size() - 1) * skip + height;
    return l;
}

// Straight-alpha "over": lines of a tall face may overlap the one above.
void blend_over(SDL_Surface* dst, const SDL_Surface* src, int x0, int y0) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
        auto* d = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            const uint8_t* sp = s + x * 4;
            uint8_t* dp = d + dx * 4;
            if (sp[3] == 0) continue;
            // An empty destination or an opaque source needs no mixing. Copying also keeps `a`
            // below from being zero.
            if (dp[3] == 0 || sp[3] == 255) {
                std::copy(sp, sp + 4, dp);
                continue;
            }
            // Colours are weighted by alpha and divided by the combined alpha. White at alpha 128
            // over opaque black has sa 0.502 and da 0.498, so a is 1 and the result is grey 128 at
            // alpha 255.
            const double sa = sp[3] / 255.0, da = dp[3] / 255.0 * (1 - sa), a = sa + da;
            for (int c = 0; c < 3; ++c) dp[c] = uint8_t((sp[c] * sa + dp[c] * da) / a + 0.5);
            dp[3] = uint8_t(a * 255 + 0.5);
        }
    }
}

int line_x(TextAlign align, int width, int line_width) {
    switch (align) {
    case TextAlign::CENTER: return (width - line_width) / 2;
    case TextAlign::RIGHT: return width - line_width;
    case TextAlign::LEFT: break;
    }
    return 0;
}

TextureRef render(const Font& font, const TextStyle& style, const String& text) {
    const Layout l = lay_out(font, style, text);
    if (l.cut) {
        // The log shows at most 60 bytes of the first line. The loop steps back over UTF-8
        // continuation bytes, so the cut never lands inside a character.
        size_t head = std::min<size_t>(l.lines.front().size(), 60);
        while (head > 0 && (uint8_t(l.lines.front()[head]) & 0xC0) == 0x80) --head;  // whole characters
        log_warning(cat("文字过长，超出图片范围的部分不显示：", l.lines.front().substr(0, head), "…"));
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(l.width, 1), std::max(l.height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) log_error(cat("文字图片无法创建: ", l.width, "x", l.height, "（", SDL_GetError(), "）"));
    for (size_t i = 0; out && i < l.lines.size(); ++i) {
        if (l.widths[i] == 0) continue;  // spaces that take no room, joiners: nothing to draw, nothing wrong
        SDL_Surface* line = font.render_line(l.lines[i], style.color);
        if (!line) continue;
        blend_over(out, line, line_x(style.align, l.width, l.widths[i]), int(i) * font.get_line_skip());
        SDL_FreeSurface(line);
    }
    // Takes ownership of `out`. When that is null the result is a placeholder, which is why
    // callers can use the texture unchecked.
    return Texture::from_surface(out, cat("文字: ", text));
}

double wrap_of(double w) { return w > 0 ? (w < MAX_WRAP_WIDTH ? w : MAX_WRAP_WIDTH) : 0.0; }  // NaN: 0

double unit(double v) { return v > 0 ? (v < 1 ? v : 1.0) : 0.0; }  // NaN too goes to 0
Color unit_color(Color c) { return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)}; }

// Equal keys must hash alike and every key must equal itself: no NaN, no -0.
TextStyle normalized(const TextStyle& style) {
    TextStyle s = style;
    s.color = unit_color(s.color);
    s.wrap_width = wrap_of(s.wrap_width);
    return s;
}

// The shift folds high bits back into the low ones, which a multiplication alone never does.
size_t mix(size_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull + (h >> 29); }

}  // namespace

bool TextCache::Key::operator==(const Key& o) const {
    return size == o.size && color == o.color && wrap == o.wrap && align == o.align && text == o.text &&
           face == o.face;
}

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    h = mix(h, std::hash<std::string_view>()(k.face));
    // The alignment is one byte, so it fits below the shifted size without overlapping it.
    h = mix(h, uint64_t(k.size) << 8 | uint64_t(k.align));
    for (double v : {k.color.r, k.color.g, k.color.b, k.color.a, k.wrap}) h = mix(h, std::bit_cast<uint64_t>(v));
    return h;
}

TextCache::Key TextCache::Entry::key() const { return key_of(style, text); }

// Views only: a hit copies no text.
TextCache::Key TextCache::key_of(const TextStyle& s, std::string_view text) {
    // The key's views borrow from the arguments, so a key put in the index must come from an entry
    // that the list owns.
    return {s.face, text, s.size, unit_color(s.color), wrap_of(s.wrap_width), s.align};
}

TextCache::TextCache(size_t max_entries, size_t max_bytes) : max_entries_(max_entries), max_bytes_(max_bytes) {}

TextureRef TextCache::get(const TextStyle& style, std::string_view text) {
    if (font_generation_ != font_generation()) {
        clear();
        font_generation_ = font_generation();
    }
    if (auto it = index_.find(key_of(style, text)); it != index_.end()) {
        // Splicing relinks the node without moving it, so the index iterator and the key's views
        // stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    const TextStyle s = normalized(style);
    // Stored in the list first, because the index key below views the strings in this node.
    Entry& e = lru_.emplace_front(Entry{s, String(text), nullptr, 0});
    e.texture = render(Font::get(s.face, s.size), s, e.text);
    e.bytes = size_t(e.texture->get_width()) * size_t(e.texture->get_height()) * 4;
    bytes_ += e.bytes;
    index_.emplace(e.key(), lru_.begin());
    evict();
    return e.texture;
}

Vector2 TextCache::measure(const TextStyle& style, std::string_view text) const {
    const TextStyle s = normalized(style);
    const Layout l = lay_out(Font::get(s.face, s.size), s, text);
    return {double(l.width), double(l.height)};
}

void TextCache::evict() {
    // The newest entry always stays, even if it alone passes the byte limit, so the reference held
    // by get() survives the eviction.
    while (lru_.size() > 1 && (lru_.size() > max_entries_ || bytes_ > max_bytes_)) {
        const Entry& last = lru_.back();
        // Erased before the pop, while the strings viewed by the stored key still exist.
        index_.erase(last.key());
        bytes_ -= last.bytes;
        lru_.pop_back();
    }
}

void TextCache::clear() {
    index_.clear();
    lru_.clear();
    bytes_ = 0;
}

TextCache& text_cache() {
    static TextCache cache;
    return cache;
}

}  // namespace ff
