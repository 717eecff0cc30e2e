// Featherfront: the thin executable.
#include "engine/platform/App.h"
#include "game/Game.h"

int main(int argc, char** argv) {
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
