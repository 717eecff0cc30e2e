// Featherfront: the thin executable.
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "game/Game.h"

#include <string_view>

// "--touch" shows the touch controls on a desktop; the app's own options never see it.
int take_touch_option(int argc, char** argv) {
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string_view(argv[i]) == "--touch")
            ff::Input::set_touch_forced(true);
        else
            argv[kept++] = argv[i];
    }
    return kept;
}

int main(int argc, char** argv) {
    argc = take_touch_option(argc, argv);
    ff::register_engine_scenes();
    ff::game::register_scenes();
    ff::AppOptions defaults;
    defaults.start_scene = ff::game::MAIN_SCENE;
    // The settings file starts full screen; a saved windowed choice applies at start-up.
    defaults.fullscreen = true;
    ff::App app(ff::parse_app_args(argc, argv, defaults));
    if (!app.init()) return 1;
    ff::game::add_singletons(app.tree());
    return app.run();
}
