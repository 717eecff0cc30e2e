// StyleBox: how a control's box is drawn (panels, buttons, frames) and how
// much room it leaves around the content. Shared through themes like a
// resource: boxes given to several controls change together.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Side.h"

#include <memory>

namespace ff {

class Canvas;

class StyleBox {
public:
    virtual ~StyleBox() = default;

    virtual void draw(Canvas& canvas, Rect2 rect) const = 0;

    // Room between the box's edge and its content. A negative content margin
    // (the default) means the style's own one (border width, patch margin).
    double get_content_margin(Side side) const { return content_margin_[side]; }
    void set_content_margin(Side side, double v) { content_margin_[side] = v; }
    void set_content_margin_all(double v);
    double get_margin(Side side) const;
    // Left + right, top + bottom.
    Vector2 get_minimum_size() const;
    // Top-left content margin.
    Vector2 get_offset() const { return {get_margin(SIDE_LEFT), get_margin(SIDE_TOP)}; }
    Rect2 get_content_rect(Rect2 rect) const;

protected:
    virtual double get_style_margin(Side side) const { return 0; }

private:
    double content_margin_[4] = {-1, -1, -1, -1};
};
using StyleBoxRef = std::shared_ptr<StyleBox>;

// Draws nothing; only margins.
class StyleBoxEmpty : public StyleBox {
public:
    void draw(Canvas& canvas, Rect2 rect) const override {}
};

// A filled box with a border; `corner_cut` bevels the corners by that many pixels.
class StyleBoxFlat : public StyleBox {
public:
    void draw(Canvas& canvas, Rect2 rect) const override;

    Color bg_color = Color(0.1, 0.1, 0.1, 0.6);
    Color border_color = Color(0.8, 0.8, 0.8);
    bool draw_center = true;
    double corner_cut = 0;

    double get_border_width(Side side) const { return border_width_[side]; }
    void set_border_width(Side side, double w) { border_width_[side] = w < 0 ? 0 : w; }
    void set_border_width_all(double w);

protected:
    double get_style_margin(Side side) const override { return border_width_[side]; }

private:
    double border_width_[4] = {0, 0, 0, 0};
};

// How the middle parts of a nine-patch fill their span.
enum class AxisStretch { STRETCH, TILE };

// A nine-patch: the picture's corners stay as they are, its edges and
// centre stretch or tile. `region` (texture pixels; empty: whole picture).
struct NinePatch {
    TextureRef texture;
    Rect2 region;
    double patch_margin[4] = {0, 0, 0, 0};
    AxisStretch axis_h = AxisStretch::STRETCH;
    AxisStretch axis_v = AxisStretch::STRETCH;
    bool draw_center = true;
    Color modulate;
};
// The one nine-patch drawer (StyleBoxTexture and NinePatchRect).
void draw_nine_patch(Canvas& canvas, const NinePatch& patch, Rect2 rect);

class StyleBoxTexture : public StyleBox {
public:
    void draw(Canvas& canvas, Rect2 rect) const override { draw_nine_patch(canvas, patch, rect); }

    NinePatch patch;
    void set_patch_margin_all(double m);

protected:
    double get_style_margin(Side side) const override { return patch.patch_margin[side]; }
};

}  // namespace ff
