#include "tools/placeholder_art/Manifest.h"

namespace ff::art {

ArtEntry figure(std::string game_path, int width, int height, const char* color, Shape shape, bool legs,
                std::vector<Strip> strips) {
    ArtEntry e;
    e.game_path = std::move(game_path);
    e.width = width;
    e.height = height;
    e.color = color;
    e.shape = shape;
    e.legs = legs;
    e.strips = std::move(strips);
    return e;
}

ArtEntry tiles(std::string game_path, int tile, int columns, int rows) {
    ArtEntry e;
    e.game_path = std::move(game_path);
    e.kind = Kind::TILES;
    e.width = e.height = tile;
    e.columns = columns;
    e.rows = rows;
    return e;
}

ArtEntry light(std::string game_path, int size) {
    ArtEntry e;
    e.game_path = std::move(game_path);
    e.kind = Kind::LIGHT;
    e.width = e.height = size;
    return e;
}

ArtEntry dot(std::string game_path, int size) {
    ArtEntry e = light(std::move(game_path), size);
    e.kind = Kind::DOT;
    return e;
}

const std::vector<ArtEntry>& manifest() {
    static const std::vector<ArtEntry> table = {
        figure("Placeholder/Character.png", 32, 48, "#e8a33d", Shape::CAPSULE, true,
               {{"idle", Motion::IDLE, 4},
                {"walk", Motion::WALK, 6},
                {"run", Motion::RUN, 6},
                {"jump", Motion::JUMP, 4},
                {"die", Motion::DIE, 5}}),
        tiles("Placeholder/Tiles.png", 32, 8, 4),
        light("Placeholder/Light.png", 128),
        dot("Placeholder/Particle.png", 8),
        figure("Placeholder/Icon.png", 64, 64, "#3dbde8", Shape::DIAMOND, false),
        // The title screen: the commander, its squad and the opening logo.
        figure("Picture/UI/MainMenu/Commander.png", 160, 240, "#e8a33d", Shape::CAPSULE, true),
        figure("Picture/UI/MainMenu/Chick.png", 64, 80, "#f3d35a", Shape::ELLIPSE, true),
        figure("Picture/UI/Logo/Logo.png", 192, 192, "#3dbde8", Shape::ELLIPSE, false),
        // The mouse cursor: the crosshair and its small firing piece.
        figure("Picture/UI/Cursor_tex/Crosshair.png", 48, 48, "#f04848", Shape::DIAMOND, false),
        figure("Picture/UI/Cursor_tex/Crosshair_Component_2.png", 16, 16, "#f04848", Shape::BOX, false),
    };
    return table;
}

std::string strip_path(const std::string& game_path, const std::string& strip) {
    const size_t dot = game_path.rfind('.');
    const size_t slash = game_path.rfind('/');
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = has_ext ? game_path.substr(0, dot) : game_path;
    const std::string ext = has_ext ? game_path.substr(dot) : std::string(".png");
    return stem + "_" + strip + ext;
}

}  // namespace ff::art
