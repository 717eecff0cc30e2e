/*
 * Turns table entries into PNG files. paint_entry picks a painter by the entry's kind and, for
 * figures, adds a picture for each animation strip; generate writes the results under the output
 * folder one by one. The painters use only the entry's own values, with no clock or random source,
 * so equal entries give equal pixels. Each output path is checked against the folder before
 * anything is written for it.
 */
#include "tools/placeholder_art/Generate.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/placeholder_art/Figure.h"

#include <algorithm>
#include <cmath>

namespace ff::art {
namespace {

constexpr int TILE_EDGE = 2;
// tile_color picks from this and VALUE by row modulo 4, so both need four entries.
constexpr double SATURATION[] = {0.75, 0.5, 0.9, 0.35};
constexpr double VALUE[] = {0.85, 0.6, 0.45, 0.95};

// Hue changes along a row, brightness down the columns, so neighbours differ at a glance.
Rgba tile_color(int column, int row, int columns) {
    const int r = row % 4;
    // With 8 columns the hue moves 45 degrees a step, so column 1 of row 1 gets 45 + 13 = 58. Row
    // 4 takes row 0's saturation and value again, and the 13 degrees per row keep the two apart by
    // 52. The max avoids a division by zero.
    return from_hsv(column * 360.0 / std::max(columns, 1) + row * 13.0, SATURATION[r], VALUE[r]);
}

Picture paint_tiles(const ArtEntry& e) {
    Picture pic(e.width * e.columns, e.height * e.rows);
    for (int row = 0; row < e.rows; ++row)
        for (int col = 0; col < e.columns; ++col) {
            const Rgba fill = tile_color(col, row, e.columns);
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x) {
                    const bool edge = x < TILE_EDGE || y < TILE_EDGE || x >= e.width - TILE_EDGE ||
                                      y >= e.height - TILE_EDGE;
                    // A lighter line under the top edge shows which way is up.
                    const bool top = !edge && y < TILE_EDGE * 2;
                    // The edge wins over the top line, which therefore fills rows 2 and 3 of the
                    // tile, between the side edges.
                    pic.set(col * e.width + x, row * e.height + y, edge ? shade(fill, 0.55) : top ? shade(fill, 1.3) : fill);
                }
        }
    return pic;
}

// White; alpha falls from the centre to nothing at the rim. `power` shapes the
// falloff: 2 for a soft light, a steep one for a crisp dot.
Picture paint_round(const ArtEntry& e, double power) {
    Picture pic(e.width, e.height);
    const double cx = e.width / 2.0, cy = e.height / 2.0, r = std::min(cx, cy);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            // The distance is measured from the pixel's middle, as a share of the shorter half
            // side. It passes 1 in the corners, and the clamp below turns that into 0 before pow
            // sees a negative base.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            const double a = std::pow(std::clamp(1 - d, 0.0, 1.0), power);
            pic.set(x, y, {255, 255, 255, uint8_t(std::lround(a * 255))});
        }
    return pic;
}

Picture paint_dot(const ArtEntry& e) {
    Picture pic(e.width, e.height);
    const double cx = e.width / 2.0, cy = e.height / 2.0, r = std::min(cx, cy);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            // Solid inside, one soft pixel at the rim.
            const double a = std::clamp(r - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
            // With a radius of 4, a distance of 3.5 gives full alpha, 4 gives half and 4.5 gives
            // none.
            pic.set(x, y, {255, 255, 255, uint8_t(std::lround(a * 255))});
        }
    return pic;
}

// Opaque white inside a two-pixel rim of grey.
Picture paint_panel(const ArtEntry& e) {
    constexpr int RIM = 2;
    Picture pic(e.width, e.height);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            const bool rim = x < RIM || y < RIM || x >= e.width - RIM || y >= e.height - RIM;
            const uint8_t v = rim ? 150 : 255;
            pic.set(x, y, {v, v, v, 255});
        }
    return pic;
}

Picture paint_single(const ArtEntry& e) {
    switch (e.kind) {
        case Kind::TILES: return paint_tiles(e);
        case Kind::LIGHT: return paint_round(e, 2.0);
        case Kind::DOT: return paint_dot(e);
        case Kind::PANEL: return paint_panel(e);
        // Leaves the switch for the return below, which paints the figure in its resting pose.
        case Kind::FIGURE: break;
    }
    return paint_figure(e, Pose{});
}

Status write_png(const std::filesystem::path& out_dir, const Output& o) {
    Result<std::filesystem::path> file = resolve_under(out_dir, o.game_path);
    // A refused path ends here, before any folder is made.
    if (!file.ok()) return Status::failure(cat("图片路径无效 ", o.game_path, "：", file.error));
    Result<std::string> png = o.picture.encode_png();
    if (!png.ok()) return Status::failure(cat(o.game_path, "：", png.error));
    // The game path may name folders that do not exist yet, and they must be there before the file
    // is written.
    if (Status s = make_dirs(file.value.parent_path()); !s.ok()) return s;
    return write_file_atomic(file.value, png.value);
}

}  // namespace

std::vector<Output> paint_entry(const ArtEntry& entry) {
    std::vector<Output> out;
    out.push_back({entry.game_path, paint_single(entry)});
    // Strips listed on an entry of another kind are ignored.
    if (entry.kind == Kind::FIGURE)
        for (const Strip& s : entry.strips) out.push_back({strip_path(entry.game_path, s.name), paint_strip(entry, s)});
    return out;
}

Result<std::vector<std::string>> generate(const std::vector<ArtEntry>& entries, const std::filesystem::path& out_dir) {
    using R = Result<std::vector<std::string>>;
    std::vector<std::string> written;
    for (const ArtEntry& e : entries)
        for (const Output& o : paint_entry(e)) {
            // The first failure ends the run. Files written before it stay on disk, but the caller
            // gets only the error and not their names.
            if (Status s = write_png(out_dir, o); !s.ok()) {
                log_error(cat("占位图片生成失败：", s.error));
                return R::failure(s);
            }
            // The order is that of the entries, each picture followed by its strips, so two runs
            // can be compared as lists.
            written.push_back(o.game_path);
        }
    return {std::move(written)};
}

}  // namespace ff::art
