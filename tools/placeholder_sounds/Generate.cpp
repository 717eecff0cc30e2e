/*
 * Turns game paths into WAV files: each path is resolved under the output folder, its parent
 * folders are made, and the samples synthesised from its base name are encoded and written. The
 * sound depends on the base name alone, so two paths that differ just in their folders hold the
 * same bytes.
 */
#include "tools/placeholder_sounds/Generate.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/placeholder_sounds/Tables.h"
#include "tools/placeholder_sounds/Voice.h"
#include "tools/placeholder_sounds/Wav.h"

namespace ff::sound {
namespace {

Status write_sound(const std::filesystem::path& out_dir, const std::string& game_path) {
    Result<std::filesystem::path> file = resolve_under(out_dir, game_path);
    if (!file.ok()) return Status::failure(cat("声音路径无效 ", game_path, "：", file.error));
    if (Status s = make_dirs(file.value.parent_path()); !s.ok()) return s;
    return write_file_atomic(file.value, render_file(game_path));
}

}  // namespace

std::string render_file(std::string_view game_path) { return encode_wav(synthesize(file_base(game_path))); }

Result<std::vector<std::string>> generate(const std::vector<std::string>& game_paths, const std::filesystem::path& out_dir) {
    using R = Result<std::vector<std::string>>;
    std::vector<std::string> written;
    for (const std::string& path : game_paths) {
        // The first failure ends the run, but files already written stay on disk and their list is
        // not returned.
        if (Status s = write_sound(out_dir, path); !s.ok()) {
            log_error(cat("占位声音生成失败：", s.error));
            return R::failure(s);
        }
        written.push_back(path);
    }
    return {std::move(written)};
}

}  // namespace ff::sound
