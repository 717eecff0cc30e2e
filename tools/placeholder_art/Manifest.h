// What the placeholder generator makes: one row per picture. Later work adds
// rows to the table in Manifest.cpp; the build re-runs the generator when it
// changes, since the table is compiled into it.
#pragma once

#include <string>
#include <vector>

namespace ff::art {

enum class Kind {
    FIGURE,  // an outlined body facing right, optionally with legs and animation strips
    TILES,   // an atlas of tiles laid out row by row
    LIGHT,   // white with a round alpha falloff
    DOT,     // a small white disc for particles
    PANEL,   // a white plate with a darker rim, for interface frames tinted in the game
};

enum class Shape { BOX, ELLIPSE, CAPSULE, DIAMOND, TRIANGLE };

// How a strip moves from frame to frame.
enum class Motion { IDLE, WALK, RUN, JUMP, DIE };

struct Strip {
    std::string name;  // "walk": written beside the picture as <Picture>_walk.png
    Motion motion;
    int frames;
};

struct ArtEntry {
    std::string game_path;  // "Placeholder/Character.png"
    Kind kind = Kind::FIGURE;
    int width = 32, height = 32;  // one frame, or one tile for TILES
    const char* color = "#ffffff";
    Shape shape = Shape::BOX;
    bool legs = false;
    int columns = 1, rows = 1;  // TILES only
    std::vector<Strip> strips;
};

// Rows, spelled as the table reads.
ArtEntry figure(std::string game_path, int width, int height, const char* color, Shape shape, bool legs,
                std::vector<Strip> strips = {});
ArtEntry tiles(std::string game_path, int tile, int columns, int rows);
ArtEntry light(std::string game_path, int size);
ArtEntry dot(std::string game_path, int size);
ArtEntry panel(std::string game_path, int width, int height);

const std::vector<ArtEntry>& manifest();

// "Placeholder/Character.png" + "walk" -> "Placeholder/Character_walk.png".
std::string strip_path(const std::string& game_path, const std::string& strip);

}  // namespace ff::art
