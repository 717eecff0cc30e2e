// The one resolver from game paths to file paths. A game path is relative and
// '/'-separated ("Dialogue/Intro.json", "saves/Anna"); every component must
// pass check_file_name, so nothing outside the two roots can be named.
// Nothing else in the engine or the game joins paths.
#pragma once

#include "engine/io/Result.h"

#include <filesystem>
#include <string_view>

namespace ff {

namespace fs = std::filesystem;

// Longest accepted component; leaves room for the temporary suffix of an atomic write.
inline constexpr size_t MAX_FILE_NAME_BYTES = 200;
// Suffix of an atomic write's temporary file; such files are never listed.
inline constexpr std::string_view PARTIAL_SUFFIX = ".ff-partial";

// For names typed by players or sent by peers: one path component, valid
// UTF-8, no separators, no control characters, not "." or "..", not too long.
// The error says why in words a player can read.
Status check_file_name(std::string_view name);

// FEATHERFRONT_CONTENT_DIR when set; else "content" next to the executable;
// else the source tree's content folder.
fs::path content_root();
// Where the build writes the pictures it generates: FEATHERFRONT_GENERATED_DIR
// when set, else the build tree's "content" folder. An installed game carries
// them in its own content folder, which is looked at first.
fs::path generated_content_root();
// The folder of the running program (SDL's base path); empty when unknown.
fs::path program_dir();
// FEATHERFRONT_USER_DIR when set; else the platform's per-user data folder.
fs::path user_root();

// The file under content_root() when it exists, else the one under
// generated_content_root() when that exists, else the content_root() path
// (so a missing file is named where hand-made content belongs).
// `game_path` under `root`, each component checked; for tools writing a
// content tree of their own. The game goes through content_path / user_path.
Result<fs::path> resolve_under(const fs::path& root, std::string_view game_path);

Result<fs::path> content_path(std::string_view game_path);
Result<fs::path> user_path(std::string_view game_path);
// A file in a user folder whose name comes from a player: the name is one component.
Result<fs::path> user_file(std::string_view folder, std::string_view name);

}  // namespace ff
