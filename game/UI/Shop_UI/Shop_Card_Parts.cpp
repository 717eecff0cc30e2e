#include "game/UI/Shop_UI/Shop_Card_Parts.h"

#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace ff::game::Shop_Card_Parts {

Label* add_text(Control& parent, const char* name, Rect2 rect, int size, const String& text) {
    auto* label = parent.add_new<Label>(name);
    label->set_position(rect.position);
    label->set_size(rect.size);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", size);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    label->set_text(text);
    return label;
}

TextureRect* add_picture(Control& parent, const char* name, Rect2 rect, const char* picture) {
    auto* icon = parent.add_new<TextureRect>(name);
    icon->set_position(rect.position);
    icon->set_size(rect.size);
    icon->set_expand(true);
    icon->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    icon->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    if (picture) icon->set_texture(load_texture(picture));
    return icon;
}

}  // namespace ff::game::Shop_Card_Parts
