// The placeholder generator: paints every manifest row and writes it under
// an output folder at its game path, so the one path resolver finds it.
#pragma once

#include "engine/io/Result.h"
#include "tools/placeholder_art/Manifest.h"
#include "tools/placeholder_art/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ff::art {

// A picture and the game path it is written to.
struct Output {
    std::string game_path;
    Picture picture;
};

// The pictures one row makes: the picture itself, then one strip per animation.
std::vector<Output> paint_entry(const ArtEntry& entry);

// Writes everything the manifest names under `out_dir` (atomic writes, folders
// made as needed) and returns the game paths written.
Result<std::vector<std::string>> generate(const std::vector<ArtEntry>& entries, const std::filesystem::path& out_dir);

}  // namespace ff::art
