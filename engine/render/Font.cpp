/*
 * Hands out fonts by face and size from one shared registry, which opens a pair on first request
 * and keeps it. A named face that will not open falls back to the default face, and that one goes
 * through a list of candidate files before settling for the built-in bitmap, marked by a null
 * ttf_. Changing a font path or calling close_fonts drops all the fonts at once and raises the
 * generation, so a reference from Font::get must not be held across either.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/SdlColor.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ff {

namespace {

constexpr long FACE_INDEX = 0;  // the first face of a .ttc collection
constexpr int MAX_SIZE = 512;   // past this a surface is all glyph and no use


// One place to look for the default face. `what` only names it in the log, and an empty `file`
// means that source gave nothing.
struct Candidate {
    const char* what;
    String file;
};

}  // namespace

class FontRegistry {
public:
    static FontRegistry& get() {
        static FontRegistry r;
        return r;
    }

    const Font& font(std::string_view face, int size) {
        // Clamped before the key is built, so sizes 0 and -3 share the entry for 1, and 600 shares
        // the one for 512.
        size = size < 1 ? 1 : size > MAX_SIZE ? MAX_SIZE : size;
        auto key = std::make_pair(String(face), size);
        auto it = fonts_.find(key);
        // open_face can add the default face to fonts_ before this emplace runs. That is harmless,
        // because emplace finds its own position and inserting into a map moves no other entry.
        if (it == fonts_.end()) it = fonts_.emplace(key, face.empty() ? open_default(size) : open_face(key.first, size)).first;
        return *it->second;
    }

    void close() {
        fonts_.clear();
        failed_faces_.clear();
        searched_ = false;
        default_file_.clear();
        ttf_logged_ = false;
        // Counts up and is not reset with the rest, so text cached under an older number cannot
        // match again.
        ++generation_;
    }

    uint64_t generation() const { return generation_; }
    String settings_path;
    std::filesystem::path system_file = DEFAULT_SYSTEM_FONT;

private:
    using FontRef = std::shared_ptr<Font>;

    static FontRef wrap(TTF_Font* ttf, int size) { return FontRef(new Font(ttf, size)); }
    static TTF_Font* open_file(const String& file, int size) { return TTF_OpenFontIndex(file.c_str(), size, FACE_INDEX); }

    bool ttf_ready() {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        if (!ttf_logged_) log_error(cat("字体库初始化失败（", TTF_GetError(), "），改用内置点阵字体"));
        ttf_logged_ = true;
        return false;
    }

    std::vector<Candidate> candidates() const {
        const char* env = std::getenv("FEATHERFRONT_FONT");
        std::vector<Candidate> out = {{"FEATHERFRONT_FONT 指定的字体", env ? env : ""},
                                      {"设置中的字体", settings_path},
                                      {"系统字体", system_file.string()}};
        // When the bundled path does not resolve, it is left out of the list without a message.
        if (Result<fs::path> bundled = content_path(BUNDLED_FONT); bundled.ok())
            out.push_back({"游戏自带字体", bundled.value.string()});
        return out;
    }

    // The first candidate that opens is kept as the default face's file.
    FontRef search(int size) {
        // Set before any file is tried, so a search that finds nothing is not repeated: later
        // sizes see an empty default_file_ and take the bitmap without logging again.
        searched_ = true;
        for (const Candidate& c : candidates()) {
            if (c.file.empty()) continue;
            if (TTF_Font* f = open_file(c.file, size)) {
                default_file_ = c.file;
                return wrap(f, size);
            }
            log_warning(cat(c.what, "无法打开: ", c.file, "（", TTF_GetError(), "），改用下一个字体"));
        }
        log_error("找不到可用的字体，改用内置点阵字体（只能显示 ASCII）");
        return wrap(nullptr, size);
    }

    FontRef open_default(int size) {
        if (!ttf_ready()) return wrap(nullptr, size);
        if (!searched_) return search(size);
        if (default_file_.empty()) return wrap(nullptr, size);
        if (TTF_Font* f = open_file(default_file_, size)) return wrap(f, size);
        // The file opened at an earlier size but not at this one. The bitmap is kept for this size
        // alone; default_file_ stays, so other sizes still try it.
        log_error(cat("字体无法以 ", size, " 号打开: ", default_file_, "（", TTF_GetError(), "），改用内置点阵字体"));
        return wrap(nullptr, size);
    }

    FontRef open_face(const String& face, int size) {
        if (ttf_ready()) {
            Result<fs::path> file = content_path(face);
            if (file.ok())
                if (TTF_Font* f = open_file(file.value.string(), size)) return wrap(f, size);
            // insert reports true only for a new name, so a face that fails at sizes 12 and 20 is
            // logged once until close().
            if (failed_faces_.insert(face).second)
                log_warning(cat("字体无法打开: ", face, "（", file.ok() ? TTF_GetError() : file.error.c_str(),
                                "），改用默认字体"));
        }
        // An empty face goes to open_default, so this cannot come back here. The size is already
        // clamped, so the key looked up next is the one just filled.
        font("", size);
        // The failed face shares the default Font under its own key, which is why entries are
        // shared pointers. Later requests find it in the map and do not try the file again.
        return fonts_.at({String(), size});
    }

    std::map<std::pair<String, int>, FontRef> fonts_;
    std::set<String> failed_faces_;
    bool searched_ = false;
    String default_file_;  // empty after a search: the bitmap face
    bool ttf_logged_ = false;
    uint64_t generation_ = 1;
};

void set_font_path(String path) {
    FontRegistry& r = FontRegistry::get();
    // An unchanged path returns early, which keeps the open faces and references to them valid.
    if (r.settings_path == path) return;
    r.settings_path = std::move(path);
    r.close();
}

void set_system_font_file(std::filesystem::path file) {
    FontRegistry& r = FontRegistry::get();
    if (r.system_file == file) return;
    r.system_file = std::move(file);
    r.close();
}

void close_fonts() { FontRegistry::get().close(); }

uint64_t font_generation() { return FontRegistry::get().generation(); }

const Font& Font::get(std::string_view face, int size) { return FontRegistry::get().font(face, size); }

Font::Font(TTF_Font* ttf, int size) : ttf_(ttf), size_(size), scale_(builtin_font_scale(size)) {}

Font::~Font() {
    // After TTF_Quit the face is already gone with the library.
    if (ttf_ && TTF_WasInit()) TTF_CloseFont(ttf_);
}

int Font::get_height() const { return ttf_ ? TTF_FontHeight(ttf_) : builtin_font_height(scale_); }

int Font::get_line_skip() const { return ttf_ ? TTF_FontLineSkip(ttf_) : builtin_font_line_skip(scale_); }

int Font::measure_width(std::string_view line) const {
    if (line.empty()) return 0;
    if (!ttf_) return builtin_text_width(line, scale_);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a view may not be, hence the copy. A failed
    // measurement counts as width 0.
    if (TTF_SizeUTF8(ttf_, String(line).c_str(), &w, &h) != 0) return 0;
    return w;
}

SDL_Surface* Font::render_line(std::string_view line, Color color) const {
    if (line.empty()) return nullptr;
    if (!ttf_) return render_builtin_text(line, to_sdl_color(color), scale_);
    const String text(line);
    SDL_Surface* s = TTF_RenderUTF8_Blended(ttf_, text.c_str(), to_sdl_color(color));
    if (!s) {
        log_error(cat("文字无法渲染: ", text, "（", TTF_GetError(), "）"));
        return nullptr;
    }
    // Blended text comes as ARGB, so it is copied into the RGBA32 layout callers expect. The copy
    // is independent, and the first surface is freed whether or not the conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

}  // namespace ff
