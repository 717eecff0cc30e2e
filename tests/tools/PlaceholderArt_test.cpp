/*
 * Each test runs the picture generator into folders under its own user directory, then reads the
 * PNG files back and judges them by their pixels. The expected sizes, colours and frame counts are
 * written out here, so a change to the table or to the painters must be matched in these tests.
 * The last two tests cover the lookup instead: they set or clear the two folder overrides and ask
 * content_path which file wins.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/support/Headless.h"
#include "tools/placeholder_art/Generate.h"

#include <map>

namespace ff::art {
namespace {

using test::Pixels;

// The painter and the test pixel reader have separate colour types; this carries an expected
// colour over so it can be compared with a pixel.
test::Rgba rgba(Rgba c) { return {c.r, c.g, c.b, c.a}; }

// Frames lie side by side, so frame 2 of a strip with w 32 starts at column 64. Both frame numbers
// must lie inside the picture.
bool same_frame(const Pixels& s, int a, int b, int w) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < w; ++x)
            if (s.pixel(a * w + x, y) != s.pixel(b * w + x, y)) return false;
    return true;
}

class PlaceholderArt : public test::Headless {
protected:
    fs::path out(const char* name) { return user_dir() / name; }
    // The environment belongs to the whole process, so an override left set would steer the
    // lookups of later tests.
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
    // With equal path lists, the loop below can walk one list for both folders.
    ASSERT_EQ(first.value, second.value);
    // An empty list would let the loop pass without comparing anything.
    ASSERT_FALSE(first.value.empty());
    for (const std::string& path : first.value) {
        auto a = read_file(out("a") / path), b = read_file(out("b") / path);
        ASSERT_TRUE(a.ok() && b.ok()) << path;
        // Eight bytes is the length of the PNG signature alone.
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
        const Pixels s = Pixels::from_png(out("art") / c.path);
        ASSERT_TRUE(s.ok()) << c.path;
        // Character_walk.png, with 6 frames of 32, must be 192 pixels wide.
        EXPECT_EQ(s.width(), c.w * c.frames) << c.path;
        EXPECT_EQ(s.height(), c.h) << c.path;
        // Every frame of a strip is its own picture, so the motion shows.
        for (int a = 0; a < c.frames; ++a)
            for (int b = a + 1; b < c.frames; ++b)
                EXPECT_FALSE(same_frame(s, a, b, c.w)) << c.path << " frames " << a << " and " << b;
    }
}

TEST_F(PlaceholderArt, FiguresAreOutlinedAndFaceRight) {
    ASSERT_TRUE(generate(manifest(), out("art")).ok());
    const Pixels s = Pixels::from_png(out("art") / "Placeholder/Icon.png");
    ASSERT_TRUE(s.ok());
    // The factor 0.55 has to equal the figure painter's OUTLINE_SHADE, or the rim checks fail.
    const test::Rgba body = rgba(parse_hex("#3dbde8")), rim = rgba(shade(parse_hex("#3dbde8"), 0.55));
    EXPECT_EQ(s.pixel(20, 40), body);
    // Going left from the centre row: body colour, then a 2 px darker rim, then nothing.
    int x = 20;
    while (x > 0 && s.pixel(x - 1, 32) == body) --x;
    EXPECT_EQ(s.pixel(x - 1, 32), rim);
    EXPECT_EQ(s.pixel(x - 2, 32), rim);
    EXPECT_EQ(s.pixel(x - 3, 32).a, 0);
    // The mark sits on the right half only.
    int left_marks = 0, right_marks = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int px = 0; px < s.width(); ++px) {
            const test::Rgba c = s.pixel(px, y);
            // These are the painter's eye white and beak colours; the dark pupil is not counted.
            const bool mark = c == test::Rgba{255, 255, 255, 255} || c == test::Rgba{255, 226, 110, 255};
            (px < s.width() / 2 ? left_marks : right_marks) += mark;
        }
    EXPECT_EQ(left_marks, 0);
    EXPECT_GT(right_marks, 4);
}

TEST_F(PlaceholderArt, TilesDifferAndTheLightFadesOut) {
    ASSERT_TRUE(generate(manifest(), out("art")).ok());
    const Pixels tiles = Pixels::from_png(out("art") / "Placeholder/Tiles.png");
    ASSERT_TRUE(tiles.ok());
    // The key leaves out alpha, so 32 entries mean 32 different colours at the tile centres.
    std::map<std::tuple<int, int, int>, int> centres;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) {
            // Column 1, row 1 has its centre at (48, 48).
            const test::Rgba c = tiles.pixel(col * 32 + 16, row * 32 + 16);
            ++centres[{c.r, c.g, c.b}];
            EXPECT_NE(tiles.pixel(col * 32, row * 32 + 16), c) << "tile " << row * 8 + col << " has no edge";
        }
    EXPECT_EQ(centres.size(), 32u);

    const Pixels light = Pixels::from_png(out("art") / "Placeholder/Light.png");
    ASSERT_TRUE(light.ok());
    // Squared falloff over a radius of 64 gives alphas of about 249, 62 and 0. The first stays
    // below 255 because the pixel's centre is half a pixel off the picture's.
    const test::Rgba centre = light.pixel(64, 64), mid = light.pixel(96, 64), rim = light.pixel(127, 64);
    EXPECT_EQ(centre.r, 255);
    EXPECT_GT(centre.a, 240);
    EXPECT_GT(centre.a, mid.a);
    EXPECT_GT(mid.a, rim.a);
    EXPECT_EQ(light.pixel(0, 0).a, 0);
}

TEST_F(PlaceholderArt, BadPathsInTheTableAreRefused) {
    // One path climbs out of the folder, one has an empty segment, one is absolute.
    for (const char* bad : {"../Escape.png", "Placeholder//X.png", "/abs.png"}) {
        auto r = generate({dot(bad, 4)}, out("bad"));
        EXPECT_FALSE(r.ok()) << bad;
    }
    // Joined to the "bad" folder, the first path would have landed here.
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
    // The text is no PNG, which does not matter: the lookup goes by the file being there, not by
    // what it holds.
    ASSERT_TRUE(write_file_atomic(content / game_path, "hand-made").ok());
    EXPECT_EQ(content_path(game_path).value, content / game_path);

    // A folder of that name is not a picture.
    ASSERT_TRUE(make_dirs(content / "Placeholder/Tiles.png").ok());
    // The generated picture is still there from the run above, so the lookup has something to fall
    // back on.
    EXPECT_EQ(content_path("Placeholder/Tiles.png").value, generated / "Placeholder/Tiles.png");
    // Escapes stay refused whichever folder would have had them.
    EXPECT_FALSE(content_path("../generated/Placeholder/Tiles.png").ok());
}

TEST_F(PlaceholderArt, TheBuildsOwnPicturesAreFoundWithoutOverrides) {
    unsetenv("FEATHERFRONT_GENERATED_DIR");
    unsetenv("FEATHERFRONT_CONTENT_DIR");
    Result<fs::path> p = content_path("Placeholder/Tiles.png");
    ASSERT_TRUE(p.ok());
    // Nothing is generated in this test, so the default folder must have been filled before it
    // runs.
    EXPECT_TRUE(file_exists(p.value)) << p.value;
    EXPECT_EQ(p.value, generated_content_root() / "Placeholder/Tiles.png");
}

}  // namespace
}  // namespace ff::art
