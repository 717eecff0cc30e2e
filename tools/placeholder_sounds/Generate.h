// The sound generator: synthesises every manifest file and writes it under an
// output folder at its game path, so the one path resolver finds it.
#pragma once

#include "engine/io/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ff::sound {

// The WAV bytes of the file at `game_path` ("Sound/SFX/ui/ui_game_death.wav").
std::string render_file(std::string_view game_path);

// Writes every file under `out_dir` (atomic writes, folders made as needed)
// and returns the game paths written; stops at the first failure.
Result<std::vector<std::string>> generate(const std::vector<std::string>& game_paths, const std::filesystem::path& out_dir);

}  // namespace ff::sound
