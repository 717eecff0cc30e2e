// Featherfront: the thin executable.
#include "engine/platform/App.h"

int main(int argc, char** argv) {
    ff::register_engine_scenes();
    ff::App app(ff::parse_app_args(argc, argv));
    if (!app.init()) return 1;
    return app.run();
}
