#include "engine/render/Light2D.h"

#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/ColorRect2D.h"
#include "tests/support/Headless.h"

#include <algorithm>

namespace ff {
namespace {

class Lighting : public test::Headless {
protected:
    static constexpr int CX = 640, CY = 360;

    void SetUp() override {
        Headless::SetUp();
        root()->add_new<ColorRect2D>("Ground", Vector2(1280, 720), Color(0.5, 0.5, 0.5));
        root()->add_new<CanvasModulate>("Night", Color(0.2, 0.2, 0.2));
        light_ = root()->add_new<Light2D>("Lamp");
        light_->set_position({CX, CY});
        light_->set_texture_path("Placeholder/Light.png");
        ASSERT_FALSE(light_->get_texture()->is_placeholder());
    }
    // Red channel, 0..255, `dx` right of the lamp.
    static int red_at(const test::Pixels& shot, int dx) { return shot.pixel(CX + dx, CY).r; }
    test::Pixels next_frame() {
        run_frames(1);
        return test::Pixels::from_png(screenshot());
    }
    // What the light adds at `dx` for its scale and energy, from its picture.
    int added_at(int dx) const {
        const auto& tex = light_->get_texture();
        const int tx = tex->get_width() / 2 + int(dx / light_->get_texture_scale());
        return int(tex->get_pixel(tx, tex->get_height() / 2).a * 255 * light_->get_energy());
    }

    Light2D* light_ = nullptr;
};

TEST_F(Lighting, ALampBrightensTheNightAroundItAndFollowsItsSettings) {
    const int night = red_at(next_frame(), 600);
    EXPECT_NEAR(night, 26, 2);  // 0.5 x 0.2

    const struct {
        double energy, scale;
        bool enabled;
        int dx;
    } cases[] = {
        {1, 1, true, 0},    {1, 1, true, 40},   {1, 1, true, 80},  // 80 px is past the rim at scale 1
        {1, 2, true, 80},   {0.5, 1, true, 0},  {2, 1, true, 40},  {2, 1, true, 0},
        {0, 1, true, 0},    {1, 1, false, 0},
        {1, 0.25 * 4 + 5, true, 300},  // thawing: the scale grows with the value at run time
    };
    for (const auto& c : cases) {
        light_->set_energy(c.energy);
        light_->set_texture_scale(c.scale);
        light_->set_enabled(c.enabled);
        const test::Pixels shot = next_frame();
        const int want = c.enabled ? std::min(255, night + added_at(c.dx)) : night;
        EXPECT_NEAR(red_at(shot, c.dx), want, 4)
            << "energy " << c.energy << " scale " << c.scale << " enabled " << c.enabled << " at " << c.dx;
        EXPECT_NEAR(red_at(shot, 600), night, 1) << "far away stays dark";
    }
    // The centre of a full-energy lamp is not dimmed by the night tint.
    light_->set_energy(1);
    light_->set_texture_scale(1);
    EXPECT_GT(red_at(next_frame(), 0), 240);
}

TEST_F(Lighting, ALightBrightensItemsDrawnAfterItInTheTreeOrAboveItInZ) {
    const int lit = red_at(next_frame(), 0);
    ASSERT_GT(lit, 240);
    // The same grey, later in the tree and higher in z: still under the light.
    auto* late = root()->add_new<ColorRect2D>("Late", Vector2(200, 200), Color(0.5, 0.5, 0.5));
    late->set_position({CX - 100, CY - 100});
    late->set_z_index(5);
    EXPECT_NEAR(red_at(next_frame(), 0), lit, 2);
    // A layer's lights light only their own layer.
    auto* hud = root()->add_new<CanvasLayer>("Hud", 1);
    hud->add_new<ColorRect2D>("Panel", Vector2(1280, 720), Color(0, 0, 0));
    EXPECT_EQ(red_at(next_frame(), 0), 0);
}

TEST_F(Lighting, TheLightDrawsOnlyWhereItsPictureIs) {
    light_->set_offset({200, 0});
    EXPECT_EQ(light_->get_lit_rect(), Rect2(200 - 64, -64, 128, 128));
    test::Pixels shot = next_frame();
    EXPECT_GT(red_at(shot, 200), 240);
    EXPECT_NEAR(red_at(shot, 0), 26, 2);
    light_->set_texture(nullptr);
    EXPECT_EQ(light_->get_lit_rect(), Rect2());
    EXPECT_NEAR(red_at(next_frame(), 200), 26, 2);
}

}  // namespace
}  // namespace ff
