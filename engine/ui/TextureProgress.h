// TextureProgress: a Range drawn with pictures: `under` behind, the part of
// `progress` the value's share uncovers, `over` in front. Linear fills grow
// from one side; the clockwise fill sweeps `radial_fill_degrees` from
// `radial_initial_angle` (degrees, 0 = up) about the picture's centre. With
// nine_patch_stretch the pictures stretch over the control's size with
// their stretch margins kept.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Range.h"

#include <vector>

namespace ff {

class TextureProgress : public Range {
    FF_CLASS(TextureProgress, Range)
public:
    enum FillMode { FILL_LEFT_TO_RIGHT, FILL_RIGHT_TO_LEFT, FILL_TOP_TO_BOTTOM, FILL_BOTTOM_TO_TOP, FILL_CLOCKWISE };

    static void bind(ClassInfo& c);

    explicit TextureProgress(String name = "TextureProgress");

    const TextureRef& get_under_texture() const { return under_; }
    void set_under_texture(TextureRef t);
    const TextureRef& get_progress_texture() const { return progress_; }
    void set_progress_texture(TextureRef t);
    const TextureRef& get_over_texture() const { return over_; }
    void set_over_texture(TextureRef t);

    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode m);
    double get_radial_initial_angle() const { return radial_initial_angle_; }
    void set_radial_initial_angle(double degrees);
    double get_fill_degrees() const { return fill_degrees_; }
    // 0..360.
    void set_fill_degrees(double degrees);

    Color tint_under, tint_progress, tint_over;

    bool get_nine_patch_stretch() const { return nine_patch_stretch_; }
    void set_nine_patch_stretch(bool on);
    double get_stretch_margin(Side side) const { return stretch_margin_[side]; }
    void set_stretch_margin(Side side, double px);

    // The largest picture, or nothing with nine_patch_stretch but the margins.
    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;

private:
    Vector2 draw_size() const;
    void draw_picture(Canvas& canvas, const TextureRef& tex, Color tint) const;
    void draw_progress(Canvas& canvas) const;
    // The swept part of the unit square, corners included, centre first.
    std::vector<Vector2> radial_polygon(double sweep_degrees) const;

    TextureRef under_, progress_, over_;
    FillMode fill_mode_ = FILL_LEFT_TO_RIGHT;
    double radial_initial_angle_ = 0;
    double fill_degrees_ = 360;
    bool nine_patch_stretch_ = false;
    double stretch_margin_[4] = {0, 0, 0, 0};
};

}  // namespace ff
