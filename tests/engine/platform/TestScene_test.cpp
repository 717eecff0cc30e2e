// The engine test scene, drawn headless and through the app: every sample
// point shows the colour the scene promises.
#include "engine/platform/App.h"
#include "engine/platform/TestScene.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

class TestSceneDraw : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        register_engine_scenes();
    }

    void expect_samples(const Pixels& px) {
        ASSERT_TRUE(px.ok());
        for (const SamplePoint& s : test_scene_samples())
            EXPECT_PRED3(near, px.pixel(s.x, s.y), (Rgba{s.r, s.g, s.b, 255}), 3) << s.what;
    }
};

TEST_F(TestSceneDraw, ScreenshotOfTheRegisteredSceneShowsEverySample) {
    Node* scene = SceneRegistry::get().instance("Engine/Test_Scene");
    ASSERT_NE(scene, nullptr);
    root()->add_child(scene);
    run_frames(3);
    const auto file = screenshot("scene.png");
    ASSERT_FALSE(file.empty());
    const Pixels png = Pixels::from_png(file);
    EXPECT_EQ(png.width(), 1280);
    EXPECT_EQ(png.height(), 720);
    expect_samples(png);
}

TEST_F(TestSceneDraw, HeadlessAppSavesTheLastFrame) {
    const auto file = user_dir() / "app.png";
    AppOptions o;
    o.headless = true;
    o.frames = 4;
    o.screenshot = file.string();
    App app(o);
    ASSERT_TRUE(app.init());
    ASSERT_NE(app.get_renderer(), nullptr);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.tree().get_frame_count(), 4u);
    expect_samples(Pixels::from_png(file));
}

TEST_F(TestSceneDraw, UnwritableScreenshotPathFailsTheRun) {
    AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.screenshot = (user_dir() / "no-such-folder" / "shot.png").string();
    App app(o);
    ASSERT_TRUE(app.init());
    EXPECT_NE(app.run(), 0);
    EXPECT_TRUE(log().contains("截图无法保存"));
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

TEST(AppArgs, ScreenshotAndFramesAreParsed) {
    const char* argv[] = {"featherfront", "--headless", "--frames", "7", "--screenshot", "out.png"};
    const AppOptions o = parse_app_args(6, const_cast<char**>(argv));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 7);
    EXPECT_EQ(o.screenshot, "out.png");
}

}  // namespace
}  // namespace ff::test
