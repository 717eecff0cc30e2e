/*
 * Turns game paths into file paths below a content, generated or user root. Each root comes from
 * an environment variable if one is set, and otherwise from a default. Every component goes
 * through check_file_name() before it is appended. The public lookups log a refused path, while
 * resolve_under() leaves that to its caller.
 */
#include "engine/io/Paths.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Utf8.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace ff {
namespace {

// A variable set to an empty string counts as unset. The environment is read on every call, unlike
// the default roots kept in statics.
fs::path env_dir(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}

// Takes over a string allocated by SDL: it is copied into the path and then freed.
fs::path sdl_dir(char* owned) {
    if (!owned) return {};
    fs::path p(owned);
    SDL_free(owned);
    return p;
}

fs::path installed_content_root() {
    // Settled on the first call, so a content folder that appears later goes unnoticed until a
    // restart.
    static const fs::path root = [] {
        fs::path base = program_dir();
        std::error_code ec;
        if (!base.empty() && fs::is_directory(base / "content", ec)) return base / "content";
        return fs::path(FF_SOURCE_CONTENT_DIR);
    }();
    return root;
}

fs::path pref_root() {
    static const fs::path root = [] {
        fs::path p = sdl_dir(SDL_GetPrefPath("", "Featherfront"));
        if (!p.empty()) return p;
        fs::path fallback = fs::temp_directory_path() / "featherfront-user";
        log_error(cat("无法取得用户数据文件夹（", SDL_GetError(), "），改用 ", fallback.string()));
        return fallback;
    }();
    return root;
}

Result<fs::path> resolve_logged(const fs::path& root, std::string_view game_path) {
    Result<fs::path> r = resolve_under(root, game_path);
    if (!r.ok()) log_warning(r.error);
    return r;
}

}  // namespace

fs::path program_dir() {
    static const fs::path dir = sdl_dir(SDL_GetBasePath());
    return dir;
}

Result<fs::path> resolve_under(const fs::path& root, std::string_view game_path) {
    if (game_path.empty()) return Result<fs::path>::failure("路径为空");
    fs::path out = root;
    size_t start = 0;
    while (true) {
        const size_t slash = game_path.find('/', start);
        // In "saves/Anna" the first slash is at 5, giving "saves" and then start 6. Without a
        // further slash the length is clamped and the rest, "Anna", is taken. A leading, trailing
        // or doubled slash gives an empty part, which is refused.
        const std::string_view part = game_path.substr(start, slash - start);
        if (Status s = check_file_name(part); !s.ok())
            return Result<fs::path>::failure(cat("路径无效：", s.error));
        // Appending an absolute path would discard the root, so the check for separators has to
        // come first.
        out /= fs::path(std::string(part));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {out};
}

Status check_file_name(std::string_view name) {
    if (name.empty()) return Status::failure("文件名为空");
    if (name == "." || name == "..") return Status::failure("文件名不能是 . 或 ..");
    // The limit counts bytes: 200 hold at most 66 characters of three bytes each.
    if (name.size() > MAX_FILE_NAME_BYTES)
        return Status::failure(cat("文件名过长（最多 ", MAX_FILE_NAME_BYTES, " 字节）"));
    // Must come before the loop, which reads the byte after a C2 and relies on valid text having
    // one.
    if (!is_valid_utf8(name)) return Status::failure("文件名不是有效的 UTF-8 文字");
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = uint8_t(name[i]);
        if (c == '/' || c == '\\') return Status::failure("文件名不能含有 / 或 \\");
        // C0, DEL and C1 (U+0080..U+009F: C2 80..C2 9F; the text is valid UTF-8 here).
        const bool c1 = c == 0xC2 && uint8_t(name[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) return Status::failure("文件名不能含有控制字符");
    }
    // list_dir() hides names with this suffix, and write_file_atomic() uses them for its temporary
    // files.
    if (name.ends_with(PARTIAL_SUFFIX)) return Status::failure(cat("文件名不能以 ", PARTIAL_SUFFIX, " 结尾"));
    return {};
}

fs::path content_root() {
    fs::path env = env_dir("FEATHERFRONT_CONTENT_DIR");
    return env.empty() ? installed_content_root() : env;
}

fs::path generated_content_root() {
    fs::path env = env_dir("FEATHERFRONT_GENERATED_DIR");
    return env.empty() ? fs::path(FF_GENERATED_CONTENT_DIR) : env;
}

fs::path user_root() {
    fs::path env = env_dir("FEATHERFRONT_USER_DIR");
    return env.empty() ? pref_root() : env;
}

Result<fs::path> content_path(std::string_view game_path) {
    Result<fs::path> primary = resolve_logged(content_root(), game_path);
    // Only regular files count as existing, so a folder always resolves to the one under
    // content_root(), even if only the generated tree has it.
    if (!primary.ok() || file_exists(primary.value)) return primary;
    // Same components, so this one is valid too.
    Result<fs::path> generated = resolve_under(generated_content_root(), game_path);
    if (file_exists(generated.value)) return generated;
    return primary;
}

Result<fs::path> user_path(std::string_view game_path) { return resolve_logged(user_root(), game_path); }

Result<fs::path> user_file(std::string_view folder, std::string_view name) {
    // The name is checked by itself, because user_path() would accept "a/b" as two components. The
    // folder may have several.
    if (Status s = check_file_name(name); !s.ok()) {
        log_warning(cat("文件名被拒绝：", s.error));
        return Result<fs::path>::failure(s);
    }
    Result<fs::path> dir = user_path(folder);
    if (!dir.ok()) return dir;
    return {dir.value / fs::path(std::string(name))};
}

}  // namespace ff
