#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/support/Headless.h"
#include "tools/placeholder_art/Generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

namespace ff::art {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr load_png(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return SurfacePtr(s, &SDL_FreeSurface);
}

Rgba pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool same_frame(SDL_Surface* s, int a, int b, int w) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixel(s, a * w + x, y) != pixel(s, b * w + x, y)) return false;
    return true;
}

class PlaceholderArt : public test::Headless {
protected:
    fs::path out(const char* name) { return user_dir() / name; }
    void TearDown() override {
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        unsetenv("FEATHERFRONT_GENERATED_DIR");
        Headless::TearDown();
    }
};

TEST_F(PlaceholderArt, TwoRunsWriteTheSameBytes) {
    auto first = generate(manifest(), out("a"));
    auto second = generate(manifest(), out("b"));
    ASSERT_TRUE(first.ok()) << first.error;
    ASSERT_TRUE(second.ok()) << second.error;
    ASSERT_EQ(first.value, second.value);
    ASSERT_FALSE(first.value.empty());
    for (const std::string& path : first.value) {
        auto a = read_file(out("a") / path), b = read_file(out("b") / path);
        ASSERT_TRUE(a.ok() && b.ok()) << path;
        EXPECT_GT(a.value.size(), 8u) << path;
        EXPECT_TRUE(a.value == b.value) << path << " differs between runs";
    }
}

TEST_F(PlaceholderArt, PicturesHaveTheirSizesAndStripsTheirFrames) {
    ASSERT_TRUE(generate(manifest(), out("art")).ok());
    struct Case {
        std::string path;
        int w, h, frames;
    };
    const Case cases[] = {
        {"Placeholder/Character.png", 32, 48, 1},      {"Placeholder/Character_idle.png", 32, 48, 4},
        {"Placeholder/Character_walk.png", 32, 48, 6}, {"Placeholder/Character_run.png", 32, 48, 6},
        {"Placeholder/Character_jump.png", 32, 48, 4}, {"Placeholder/Character_die.png", 32, 48, 5},
        {"Placeholder/Tiles.png", 256, 128, 1},        {"Placeholder/Light.png", 128, 128, 1},
        {"Placeholder/Particle.png", 8, 8, 1},         {"Placeholder/Icon.png", 64, 64, 1},
    };
    for (const Case& c : cases) {
        SurfacePtr s = load_png(out("art") / c.path);
        ASSERT_TRUE(s) << c.path << ": " << IMG_GetError();
        EXPECT_EQ(s->w, c.w * c.frames) << c.path;
        EXPECT_EQ(s->h, c.h) << c.path;
        // Every frame of a strip is its own picture, so the motion shows.
        for (int a = 0; a < c.frames; ++a)
            for (int b = a + 1; b < c.frames; ++b)
                EXPECT_FALSE(same_frame(s.get(), a, b, c.w)) << c.path << " frames " << a << " and " << b;
    }
}

TEST_F(PlaceholderArt, FiguresAreOutlinedAndFaceRight) {
    ASSERT_TRUE(generate(manifest(), out("art")).ok());
    SurfacePtr s = load_png(out("art") / "Placeholder/Icon.png");
    ASSERT_TRUE(s);
    const Rgba body = parse_hex("#3dbde8");
    EXPECT_EQ(pixel(s.get(), 20, 40), body);
    // Going left from the centre row: body colour, then a 2 px darker rim, then nothing.
    int x = 20;
    while (x > 0 && pixel(s.get(), x - 1, 32) == body) --x;
    EXPECT_EQ(pixel(s.get(), x - 1, 32), shade(body, 0.55));
    EXPECT_EQ(pixel(s.get(), x - 2, 32), shade(body, 0.55));
    EXPECT_EQ(pixel(s.get(), x - 3, 32).a, 0);
    // The mark sits on the right half only.
    int left_marks = 0, right_marks = 0;
    for (int y = 0; y < s->h; ++y)
        for (int px = 0; px < s->w; ++px) {
            const Rgba c = pixel(s.get(), px, y);
            const bool mark = c == Rgba{255, 255, 255, 255} || c == Rgba{255, 226, 110, 255};
            (px < s->w / 2 ? left_marks : right_marks) += mark;
        }
    EXPECT_EQ(left_marks, 0);
    EXPECT_GT(right_marks, 4);
}

TEST_F(PlaceholderArt, TilesDifferAndTheLightFadesOut) {
    ASSERT_TRUE(generate(manifest(), out("art")).ok());
    SurfacePtr tiles = load_png(out("art") / "Placeholder/Tiles.png");
    ASSERT_TRUE(tiles);
    std::map<std::tuple<int, int, int>, int> centres;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) {
            const Rgba c = pixel(tiles.get(), col * 32 + 16, row * 32 + 16);
            ++centres[{c.r, c.g, c.b}];
            EXPECT_NE(pixel(tiles.get(), col * 32, row * 32 + 16), c) << "tile " << row * 8 + col << " has no edge";
        }
    EXPECT_EQ(centres.size(), 32u);

    SurfacePtr light = load_png(out("art") / "Placeholder/Light.png");
    ASSERT_TRUE(light);
    const Rgba centre = pixel(light.get(), 64, 64), mid = pixel(light.get(), 96, 64), rim = pixel(light.get(), 127, 64);
    EXPECT_EQ(centre.r, 255);
    EXPECT_GT(centre.a, 240);
    EXPECT_GT(centre.a, mid.a);
    EXPECT_GT(mid.a, rim.a);
    EXPECT_EQ(pixel(light.get(), 0, 0).a, 0);
}

TEST_F(PlaceholderArt, BadPathsInTheTableAreRefused) {
    for (const char* bad : {"../Escape.png", "Placeholder//X.png", "/abs.png"}) {
        auto r = generate({dot(bad, 4)}, out("bad"));
        EXPECT_FALSE(r.ok()) << bad;
    }
    EXPECT_FALSE(file_exists(user_dir() / "Escape.png"));
    EXPECT_TRUE(log().contains("占位图片生成失败"));
}

TEST_F(PlaceholderArt, ContentPathLooksInContentThenInTheGeneratedFolder) {
    const fs::path content = out("content"), generated = out("generated");
    setenv("FEATHERFRONT_CONTENT_DIR", content.c_str(), 1);
    setenv("FEATHERFRONT_GENERATED_DIR", generated.c_str(), 1);
    ASSERT_EQ(generated_content_root(), generated);
    const char* game_path = "Placeholder/Character.png";

    // Neither has it: the content path, so the log names where it belongs.
    EXPECT_EQ(content_path(game_path).value, content / game_path);

    ASSERT_TRUE(generate(manifest(), generated).ok());
    EXPECT_EQ(content_path(game_path).value, generated / game_path);

    ASSERT_TRUE(make_dirs(content / "Placeholder").ok());
    ASSERT_TRUE(write_file_atomic(content / game_path, "hand-made").ok());
    EXPECT_EQ(content_path(game_path).value, content / game_path);

    // A folder of that name is not a picture.
    ASSERT_TRUE(make_dirs(content / "Placeholder/Tiles.png").ok());
    EXPECT_EQ(content_path("Placeholder/Tiles.png").value, generated / "Placeholder/Tiles.png");
    // Escapes stay refused whichever folder would have had them.
    EXPECT_FALSE(content_path("../generated/Placeholder/Tiles.png").ok());
}

TEST_F(PlaceholderArt, TheBuildsOwnPicturesAreFoundWithoutOverrides) {
    unsetenv("FEATHERFRONT_GENERATED_DIR");
    unsetenv("FEATHERFRONT_CONTENT_DIR");
    Result<fs::path> p = content_path("Placeholder/Tiles.png");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(file_exists(p.value)) << p.value;
    EXPECT_EQ(p.value, generated_content_root() / "Placeholder/Tiles.png");
}

}  // namespace
}  // namespace ff::art
