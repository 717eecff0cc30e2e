// Button: a BaseButton drawn with the theme's "normal", "hover", "pressed"
// and "disabled" boxes (none when flat) and the "focus" frame over them,
// with a text (a translation key, shown in the current locale) and an
// optional icon before it.
#pragma once

#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseButton.h"

namespace ff {

class Button : public BaseButton {
    FF_CLASS(Button, BaseButton)
public:
    enum TextAlign { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };

    static void bind(ClassInfo& c);

    Button();
    explicit Button(String name);

    void set_text(const String& text);
    const String& get_text() const { return text_; }
    const String& get_shown_text() const { return shown_; }
    void set_icon(TextureRef icon);
    const TextureRef& get_icon() const { return icon_; }
    // No box in any state; the focus frame still shows.
    void set_flat(bool on) { flat_ = on; }
    bool is_flat() const { return flat_; }
    void set_text_align(TextAlign a) { align_ = a; }
    TextAlign get_text_align() const { return align_; }

    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;
    void _enter_tree() override;
    void _exit_tree() override;
    // Where the icon and text go: inside the box of the current state.
    Rect2 content_rect() const;
    // The content's size (icon, gap, text) before any box.
    Vector2 content_size() const;
    TextStyle text_style() const;
    void draw_content(Canvas& canvas, Rect2 area) const;

private:
    void retranslate();

    String text_, shown_;
    TextureRef icon_;
    bool flat_ = false;
    TextAlign align_ = ALIGN_CENTER;
    Connection locale_;
};

}  // namespace ff
