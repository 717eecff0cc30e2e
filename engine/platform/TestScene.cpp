// The engine's own scene: a heartbeat that shows the loop, timers and
// coroutines run, until the game's start-up replaces it.
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"

namespace ff {
namespace {

class Test_Scene : public Node {
    FF_CLASS(Test_Scene, Node)
public:
    int beats = 0;

protected:
    void _ready() override {
        Node::_ready();
        auto* timer = add_new<Timer>("Heartbeat", 1.0, false, true);
        timer->signal_timeout.connect(this, &Test_Scene::beat);
        spawn(greet());
        log_info("引擎测试场景已就绪");
    }

private:
    void beat() {
        ++beats;
        log_info(cat("引擎测试场景运行中: ", beats, " 秒"));
    }
    Task greet() {
        co_await next_frame();
        log_info("引擎测试场景: 第一帧");
    }
};

FF_IMPLEMENT_CLASS(Test_Scene)

}  // namespace

void register_engine_scenes() {
    SceneRegistry::get().add("Engine/Test_Scene", [] { return new Test_Scene(); });
}

}  // namespace ff
