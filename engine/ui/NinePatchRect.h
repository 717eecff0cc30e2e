// NinePatchRect: a picture whose corners keep their size while its edges and
// centre stretch or tile to fill the control (frames, bars, speech boxes).
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/StyleBox.h"

namespace ff {

class NinePatchRect : public Control {
    FF_CLASS(NinePatchRect, Control)
public:
    NinePatchRect() = default;
    explicit NinePatchRect(String name) : Control(std::move(name)) {}

    const TextureRef& get_texture() const { return patch_.texture; }
    void set_texture(TextureRef t) { patch_.texture = std::move(t); }
    // Texture pixels; empty: the whole picture.
    Rect2 get_region_rect() const { return patch_.region; }
    void set_region_rect(Rect2 r) { patch_.region = r; }
    double get_patch_margin(Side side) const { return patch_.patch_margin[side]; }
    // The corners together are the minimum size.
    void set_patch_margin(Side side, double m);
    AxisStretch get_h_axis_stretch_mode() const { return patch_.axis_h; }
    void set_h_axis_stretch_mode(AxisStretch m) { patch_.axis_h = m; }
    AxisStretch get_v_axis_stretch_mode() const { return patch_.axis_v; }
    void set_v_axis_stretch_mode(AxisStretch m) { patch_.axis_v = m; }
    bool is_draw_center_enabled() const { return patch_.draw_center; }
    void set_draw_center(bool on) { patch_.draw_center = on; }

    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;

private:
    NinePatch patch_;
};

}  // namespace ff
