// TextureButton: a BaseButton drawn as pictures: normal, hover, pressed,
// disabled (a missing one falls back to normal; pressed to hover first) and
// a focused picture drawn over them. A click mask limits presses to its
// opaque pixels, so a round button is not pressed at its corners.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/BaseButton.h"

namespace ff {

class TextureButton : public BaseButton {
    FF_CLASS(TextureButton, BaseButton)
public:
    TextureButton() = default;
    explicit TextureButton(String name) : BaseButton(std::move(name)) {}

    void set_normal_texture(TextureRef t);
    void set_hover_texture(TextureRef t) { hover_ = std::move(t); }
    void set_pressed_texture(TextureRef t) { pressed_tex_ = std::move(t); }
    void set_disabled_texture(TextureRef t) { disabled_ = std::move(t); }
    void set_focused_texture(TextureRef t) { focused_ = std::move(t); }
    // Alpha above one half is clickable; stretched over the button's rect.
    void set_click_mask(TextureRef t) { mask_ = std::move(t); }
    const TextureRef& get_normal_texture() const { return normal_; }
    const TextureRef& get_click_mask() const { return mask_; }
    // On: the pictures fill the button's rect, which asks for no size.
    void set_expand(bool on);
    bool get_expand() const { return expand_; }

    // The picture the current state shows (null: none set).
    const TextureRef& current_texture() const;

    bool has_point(Vector2 local) const override;
    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;

private:
    void draw_picture(Canvas& canvas, const TextureRef& t) const;

    TextureRef normal_, hover_, pressed_tex_, disabled_, focused_, mask_;
    bool expand_ = false;
};

}  // namespace ff
