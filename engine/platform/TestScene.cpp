// The engine's own scene: a heartbeat that shows the loop, timers and
// coroutines run, and a drawn world that shows the renderer does (sprites,
// z order, flips, a turned bar, a line, a polygon, a hidden subtree, a tinted
// layer, a CanvasModulate and a zoomed, limited camera), and a row of buttons
// that shows input, focus and sound answer, until the game's start-up
// replaces it.
#include "engine/platform/TestScene.h"

#include "engine/audio/AudioEvents.h"
#include "engine/audio/Fnv.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/physics/TileMap.h"
#include "engine/render/SolidTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextDraw.h"
#include "engine/render/TileMapView.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace ff {
namespace {

// World -> screen for this scene: the camera follows (100, 300) at zoom 0.5,
// so it would show x -220..420; the left limit 0 moves the view to 0..640 and
// y 120..480. A world point (x, y) lands on (2x, 2(y - 120)).
constexpr Vector2 CAMERA_TARGET{100, 300};
constexpr Color GREEN_HALVED{1, 0.5, 1};
// The centre of tile 1 of the painted atlas (hue 45), green halved.
constexpr int TILE1_R = 217, TILE1_G = 88, TILE1_B = 54;

Color rgb(int r, int g, int b) { return Color::from_rgba8(r, g, b); }

TextureRef solid(Color c, int w = 32, int h = 32) { return make_solid_texture(w, h, c, "solid"); }

Sprite* add_sprite(Node* parent, const char* name, TextureRef tex, Vector2 pos) {
    auto* s = parent->add_new<Sprite>(name);
    s->set_texture(std::move(tex));
    s->set_position(pos);
    return s;
}

constexpr Color TEXT_YELLOW{1, 1, 0};

// A line of text at a point of its layer; the engine's labels proper are controls.
class Text_Sample : public Node2D {
    FF_CLASS(Text_Sample, Node2D)
public:
    Text_Sample(String text, int size) : text_(std::move(text)) {
        style_.size = size;
        style_.color = TEXT_YELLOW;
    }

protected:
    void _draw(Canvas& canvas) override { draw_text(canvas, {}, text_, style_); }

private:
    String text_;
    TextStyle style_;
};

FF_IMPLEMENT_CLASS(Text_Sample)

// On a layer of their own, so neither the camera nor the night tint touches them.
void add_text_samples(Node* scene) {
    auto* layer = scene->add_new<CanvasLayer>("Text", 2);
    layer->add_new<Text_Sample>("Chinese", "你好，世界", 48)->set_position({40, 560});
    layer->add_new<Text_Sample>("English", "Hello", 48)->set_position({420, 560});
}

// Three tiles of the painted atlas on one row, drawn from the cells collision uses.
void add_tile_map(Node* world) {
    auto* map = world->add_new<TileMap>("Tiles");
    map->set_position({420, 400});
    for (int x = 0; x < 3; ++x) map->set_cell(x, 0, x);
    auto* view = map->add_new<TileMapView>("View");
    view->set_tile_set(TileSet::from_atlas("Placeholder/Tiles.png", {32, 32}));
}

// The painted walk strip, stepped through by an animation player's frame track.
void add_walker(Node* world) {
    auto* walker = add_sprite(world, "Walker", nullptr, {470, 330});
    walker->set_texture_path("Placeholder/Character_walk.png");
    walker->set_hframes(6);
    auto walk = std::make_shared<Animation>();
    walk->length = 0.6;
    walk->loop = true;
    const int track = walk->add_value_track(".", "frame", Animation::UPDATE_DISCRETE);
    for (int f = 0; f < 6; ++f) walk->insert_value_key(track, f * 0.1, Variant(int64_t(f)));
    auto* player = walker->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("walk", walk);
    player->autoplay = "walk";
}

void build_world(Node* world) {
    world->add_new<ColorRect2D>("Background", Vector2(2000, 1000), Color::from_rgba8(40, 60, 120));
    world->add_new<CanvasModulate>("Night", GREEN_HALVED);

    add_sprite(world, "Red", solid(rgb(255, 0, 0)), {100, 200});
    add_sprite(world, "Tinted", solid(rgb(255, 255, 255)), {200, 200})
        ->set_modulate(Color(0, 1, 1));
    // Earlier in the tree but in front by z.
    add_sprite(world, "Front", solid(rgb(255, 255, 0)), {300, 200})->set_z_index(1);
    add_sprite(world, "Back", solid(rgb(0, 0, 255)), {316, 200});
    add_sprite(world, "Flipped", make_two_tone_texture(32, 32, rgb(0, 255, 0), rgb(255, 0, 0), "GreenRed"), {400, 200})
        ->set_flip_h(true);
    add_sprite(world, "Turned", solid(rgb(255, 200, 100), 48, 8), {480, 220})
        ->set_rotation(PI / 2);

    auto* hidden = world->add_new<Node2D>("Hidden");
    hidden->hide();
    add_sprite(hidden, "Ghost", solid(rgb(255, 255, 255)), {100, 350});

    auto* line = world->add_new<Line2D>("Trail");
    line->set_points({{50, 300}, {250, 300}});
    line->set_width(6);
    line->set_default_color(Color(1, 1, 1));

    auto* poly = world->add_new<Polygon2D>("Triangle");
    poly->set_polygon({{300, 300}, {400, 300}, {350, 380}});
    poly->set_color(Color(0, 1, 0));

    auto* cam = world->add_new<Camera2D>("Camera");
    cam->set_position(CAMERA_TARGET);
    cam->set_zoom({0.5, 0.5});
    cam->set_limit_left(0);
    cam->set_limit_top(0);
    cam->set_limit_right(2000);
    cam->set_limit_bottom(1000);
    cam->make_current();
    add_tile_map(world);
    add_walker(world);
}

// The grenade's event of the game's table; any sound of the table would do.
constexpr uint32_t SOUND_SAMPLE = fnv1_32("play_sfx_weap_grenade_explode");

// Arrow keys or a pad move between the buttons, Enter or a click presses.
void add_sound_buttons(Node* scene) {
    auto* layer = scene->add_new<CanvasLayer>("Controls", 3);
    auto* panel = layer->add_new<Panel>("Sound_Panel");
    panel->set_rect(Rect2(660, 630, 360, 76));
    auto* row = panel->add_new<HBoxContainer>("Row");
    row->set_rect(Rect2(12, 12, 336, 52));
    auto add_button = [&](const char* name, const char* text, uint32_t id) {
        auto* b = row->add_new<Button>(name);
        b->set_text(text);
        b->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        // Both post on the panel: the stop id stops what its object plays.
        b->signal_pressed.connect([panel, id] {
            if (AudioEvents* events = AudioEvents::get()) events->post_event(id, panel);
        });
        return b;
    };
    add_button("Play", "播放声音", SOUND_SAMPLE);
    add_button("Stop", "停止", SOUND_ID_STOP);
}

class Test_Scene : public Node {
    FF_CLASS(Test_Scene, Node)
public:
    int beats = 0;

    Test_Scene() {
        auto* world = add_new<Node2D>("World");
        build_world(world);
        auto* hud = add_new<CanvasLayer>("Tint", 1);
        hud->add_new<ColorRect2D>("Shade", Vector2(240, 720), Color(1, 0, 0, 0.5))->set_position({1040, 0});
        add_text_samples(this);
        add_sound_buttons(this);
    }

protected:
    void _ready() override {
        Node::_ready();
        auto* timer = add_new<Timer>("Heartbeat", 1.0, false, true);
        timer->signal_timeout.connect(this, &Test_Scene::beat);
        spawn(greet());
        if (auto* play = class_cast<Control>(get_node("Controls/Sound_Panel/Row/Play"))) play->grab_focus();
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

const std::vector<SamplePoint>& test_scene_samples() {
    // Colours after the CanvasModulate (green halved) unless on the tint layer.
    static const std::vector<SamplePoint> samples = {
        {"background", 40, 700, 40, 30, 120},
        {"sprite through zoom and left limit", 200, 160, 255, 0, 0},
        {"modulated sprite", 400, 160, 0, 128, 255},
        {"z: front over back", 612, 160, 255, 128, 0},
        {"z: back alone", 652, 160, 0, 0, 255},
        {"flipped sprite, left side", 776, 160, 255, 0, 0},
        {"flipped sprite, right side", 824, 160, 0, 128, 0},
        {"turned bar, along", 960, 160, 255, 100, 100},
        {"turned bar, across", 1000, 200, 40, 30, 120},
        {"hidden subtree not drawn", 200, 460, 40, 30, 120},
        {"line", 300, 360, 255, 128, 255},
        {"polygon", 700, 410, 0, 128, 0},
        {"tinted layer over the world", 1160, 700, 148, 15, 60},
        {"tile 1 of the painted atlas", 936, 592, TILE1_R, TILE1_G, TILE1_B},
    };
    return samples;
}

const std::vector<SampleBox>& test_scene_boxes() {
    static const std::vector<SampleBox> boxes = {
        {"Chinese text", 40, 560, 300, 70, 255, 255, 0, 200},
        {"English text", 420, 560, 200, 70, 255, 255, 0, 100},
    };
    return boxes;
}

void register_engine_scenes() {
    SceneRegistry::get().add("Engine/Test_Scene", [] { return new Test_Scene(); });
}

}  // namespace ff
