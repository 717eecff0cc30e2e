// TextureRect: a picture laid into the control's rect.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {

class TextureRect : public Control {
    FF_CLASS(TextureRect, Control)
public:
    enum StretchMode {
        STRETCH_SCALE,                 // fills the rect, aspect lost
        STRETCH_TILE,                  // repeats from the top-left corner
        STRETCH_KEEP_ASPECT,           // as large as fits, at the top-left
        STRETCH_KEEP_ASPECT_CENTERED,  // as large as fits, centred
    };

    TextureRect() = default;
    explicit TextureRect(String name) : Control(std::move(name)) {}

    const TextureRef& get_texture() const { return texture_; }
    void set_texture(TextureRef t);
    StretchMode get_stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(StretchMode m) { stretch_mode_ = m; }
    // Off: the picture's size is the minimum size; on: the rect may be smaller.
    bool get_expand() const { return expand_; }
    void set_expand(bool on);

    Vector2 get_minimum_size() const override;
    // Where the picture lands in the control's pixels for the stretch mode.
    Rect2 get_draw_rect() const;

protected:
    void _draw(Canvas& canvas) override;

private:
    TextureRef texture_;
    StretchMode stretch_mode_ = STRETCH_SCALE;
    bool expand_ = false;
};

}  // namespace ff
