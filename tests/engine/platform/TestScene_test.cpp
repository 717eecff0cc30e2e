// The engine test scene, drawn headless and through the app: every sample
// point shows the colour the scene promises.
#include "engine/audio/AudioEvents.h"
#include "engine/io/Files.h"
#include "engine/platform/App.h"
#include "engine/platform/TestScene.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/Headless.h"
#include "tests/support/SdlEvents.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace ff::test {
namespace {

std::string find_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// An X server of our own on a free display, stopped with the test; what it
// says goes to `log`.
class Xvfb {
public:
    Xvfb(const std::string& program, const std::filesystem::path& log) : log_(log) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            const std::string fd = std::to_string(fds[1]);
            execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        pollfd p{fds[0], POLLIN, 0};
        char buf[32] = {};
        if (pid_ > 0 && poll(&p, 1, 60000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0)
            display_ = ":" + std::string(buf, std::strcspn(buf, "\n"));
        close(fds[0]);
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }
    // The end of what the server said.
    std::string said() const {
        std::string text = read_file(log_).value;
        return text.size() > 400 ? text.substr(text.size() - 400) : text;
    }

private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    std::string display_;
};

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
        for (const SampleBox& b : test_scene_boxes()) {
            int hits = 0;
            for (int y = b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x) hits += near(px.pixel(x, y), Rgba{b.r, b.g, b.b, 255}, 3);
            EXPECT_GE(hits, b.min_pixels) << b.what;
        }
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

// Enter presses the focused button, which posts a sound; Right and Enter
// press the one that stops it.
TEST_F(TestSceneDraw, TheButtonRowPlaysAndStopsASound) {
    AudioEvents* events = AudioEvents::install(tree());
    Node* scene = SceneRegistry::get().instance("Engine/Test_Scene");
    ASSERT_NE(scene, nullptr);
    root()->add_child(scene);
    run_frames(1);
    auto tap = [this](SDL_Keycode key) {
        push_key(key, true);
        push_key(key, false);
        run_frames(1);
    };
    tap(SDLK_RETURN);
    EXPECT_EQ(events->get_playing_count(nullptr), 1);
    tap(SDLK_RIGHT);
    tap(SDLK_RETURN);
    EXPECT_EQ(events->get_playing_count(nullptr), 0);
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

// Counts its frames and the times it is drawn.
class DrawCounter : public Node2D {
    FF_CLASS(DrawCounter, Node2D)
public:
    static inline int frames = 0, draws = 0;

protected:
    void _process(double delta) override {
        ++frames;
        Node2D::_process(delta);
    }
    void _draw(Canvas&) override { ++draws; }
};
FF_IMPLEMENT_CLASS(DrawCounter)

// No one looks at a headless frame: it runs in full and draws nothing, and
// the screenshot draws its one picture.
TEST_F(TestSceneDraw, AHeadlessAppDrawsOnlyThePictureItTakes) {
    const char* const scene = "Test/Draw_Counter";
    if (!SceneRegistry::get().has(scene)) SceneRegistry::get().add(scene, [] { return new DrawCounter(); });
    const struct {
        int64_t frames;
        bool screenshot;
        int draws;
    } cases[] = {{5, false, 0}, {5, true, 1}, {0, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames, screenshot " << c.screenshot);
        DrawCounter::frames = DrawCounter::draws = 0;
        AppOptions o;
        o.headless = true;
        o.frames = c.frames;
        o.start_scene = scene;
        if (c.screenshot) o.screenshot = (user_dir() / "counter.png").string();
        App app(o);
        ASSERT_TRUE(app.init());
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(DrawCounter::frames, c.frames);
        EXPECT_EQ(DrawCounter::draws, c.draws);
    }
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

TEST_F(TestSceneDraw, NoFramesStillSavesAndAFolderInTheWayFailsWithoutHarm) {
    std::filesystem::create_directories(user_dir() / "taken.png" / "inside");
    const struct {
        const char* what;
        int64_t frames;
        const char* file;
        int code;
    } cases[] = {{"no frames", 0, "zero.png", 0}, {"a folder of that name", 2, "taken.png", 1}};
    for (const auto& c : cases) {
        AppOptions o;
        o.headless = true;
        o.frames = c.frames;
        o.screenshot = (user_dir() / c.file).string();
        o.fullscreen = true;  // no window: nothing to do
        App app(o);
        ASSERT_TRUE(app.init()) << c.what;
        app.set_fullscreen(true);
        set_window_fullscreen(true);
        EXPECT_FALSE(app.is_fullscreen() || is_window_fullscreen()) << c.what;
        EXPECT_EQ(app.run(), c.code) << c.what;
        EXPECT_EQ(app.tree().get_frame_count(), uint64_t(c.frames)) << c.what;
    }
    EXPECT_TRUE(Pixels::from_png(user_dir() / "zero.png").ok());
    EXPECT_TRUE(std::filesystem::is_directory(user_dir() / "taken.png" / "inside"));
    EXPECT_TRUE(log().contains("截图无法保存"));
}

TEST_F(TestSceneDraw, AStallRunsNoMorePhysicsStepsThanTheTreesCap) {
    tree().set_max_physics_steps(8);
    tree().iteration(5.0);
    EXPECT_EQ(tree().get_physics_frame_count(), 8u);
    tree().iteration(1.0 / 60);
    EXPECT_EQ(tree().get_physics_frame_count(), 9u);  // the debt is dropped, not carried
}

// The windowed app in a child process: the X and GL libraries SDL loads keep
// their own allocations to the end, which is no business of the leak checker
// (_exit skips it) nor of the next test. What went wrong comes back as the
// exit code.
enum WindowRun { RUN_OK = 0, RUN_FAILED = 1, NO_INIT = 10, NO_RENDERER, HEADLESS_RENDERER, FULLSCREEN_STUCK };

int run_windowed_app(const std::string& display, const std::string& screenshot) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    AppOptions o;
    o.frames = 5;
    o.screenshot = screenshot;
    o.fullscreen = true;
    App app(o);
    if (!app.init()) return NO_INIT;
    if (!app.get_renderer()) return NO_RENDERER;
    if (app.get_renderer()->is_headless()) return HEADLESS_RENDERER;
    const bool opened_full = is_window_fullscreen();
    set_window_fullscreen(false);
    if (!opened_full || app.is_fullscreen()) return FULLSCREEN_STUCK;
    app.set_fullscreen(true);
    const bool went_full = is_window_fullscreen();
    app.set_fullscreen(false);
    if (!went_full || app.is_fullscreen()) return FULLSCREEN_STUCK;
    return app.run() == 0 ? RUN_OK : RUN_FAILED;
}

// The X connection handshake on the server's local socket (the file system
// one, then the abstract one): true once the server accepts a client, else
// the server's reason, or why there was no answer, in `why`.
bool x11_accepts_client(const std::string& display, std::string& why) {
    const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
    why = "no socket answers";
    for (bool abstract : {false, true}) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + (abstract ? 1 : 0), path.c_str(), path.size());
        const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
            close(fd);
            continue;
        }
        // Little-endian, protocol 11.0, no authorisation.
        const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        unsigned char reply[8] = {};
        pollfd p{fd, POLLIN, 0};
        const bool answered = write(fd, setup, sizeof setup) == ssize_t(sizeof setup) && poll(&p, 1, 2000) == 1 &&
                              read(fd, reply, sizeof reply) == ssize_t(sizeof reply);
        std::string reason(reply[1], '\0');
        if (answered && reply[0] != 1 && !reason.empty())
            reason.resize(size_t(std::max<ssize_t>(0, read(fd, reason.data(), reason.size()))));
        close(fd);
        if (answered && reply[0] == 1) return true;
        why = answered ? "refused: " + reason : "no handshake reply";
    }
    return false;
}

// The server names its display as it starts listening, and on a loaded
// machine it may take a while more to take clients.
bool wait_until_accepting(const std::string& display, std::string& why) {
    for (int i = 0; i < 50; ++i) {
        if (x11_accepts_client(display, why)) return true;
        usleep(100 * 1000);
    }
    return false;
}

// The windowed run itself, in a process of its own that the test starts
// afresh (a forked copy of this one would carry SDL's state and the locks of
// its threads into SDL's start). Run only as that child; its log goes to stderr.
TEST(WindowChild, DISABLED_RunsTheWindowedApp) {
    const char* display = std::getenv("FF_WINDOW_DISPLAY");
    const char* screenshot = std::getenv("FF_WINDOW_SCREENSHOT");
    if (!display || !screenshot) GTEST_SKIP() << "started only by OpensInARealWindowUnderXvfb";
    register_engine_scenes();
    const int code = run_windowed_app(display, screenshot);
    std::fflush(nullptr);
    _exit(code);
}

int run_on_server(const std::string& display, const std::string& screenshot) {
    setenv("FF_WINDOW_DISPLAY", display.c_str(), 1);
    setenv("FF_WINDOW_SCREENSHOT", screenshot.c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl("/proc/self/exe", "ff_engine_tests", "--gtest_also_run_disabled_tests",
              "--gtest_filter=WindowChild.DISABLED_RunsTheWindowedApp", static_cast<char*>(nullptr));
        _exit(127);
    }
    unsetenv("FF_WINDOW_DISPLAY");
    unsetenv("FF_WINDOW_SCREENSHOT");
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A busy shared machine has refused the app's first connections to a fresh
// server; the run waits for the server to answer, and only a refused start
// is tried again, a little later.
TEST_F(TestSceneDraw, OpensInARealWindowUnderXvfb) {
    const std::string program = find_program("Xvfb");
    if (program.empty()) GTEST_SKIP() << "Xvfb is not installed";
    // A server that names its display and then takes no clients has been
    // seen on the shared machine: another one is started in its place.
    std::optional<Xvfb> server;
    std::string why;
    for (int start = 0; start < 3 && !server; ++start) {
        server.emplace(program, user_dir() / ("xvfb-" + std::to_string(start) + ".log"));
        std::string refused = "did not start";
        if (!server->display().empty() && wait_until_accepting(server->display(), refused)) break;
        why += "Xvfb " + server->display() + ": " + refused + "; it said: " + server->said() + "\n";
        server.reset();
    }
    ASSERT_TRUE(server) << why;
    const auto file = user_dir() / "window.png";
    int code = NO_INIT;
    for (int attempt = 0; attempt < 5 && code == NO_INIT; ++attempt) {
        if (attempt > 0) usleep(500 * 1000);
        code = run_on_server(server->display(), file.string());
    }
    ASSERT_EQ(code, RUN_OK);
    const Pixels png = Pixels::from_png(file);
    ASSERT_EQ(png.width(), 1280);
    expect_samples(png);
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
