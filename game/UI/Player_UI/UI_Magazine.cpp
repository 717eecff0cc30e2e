/*
 * Makes the picture node for a single magazine. dress_magazine sets the texture, minimum size and
 * mouse filter of the node it is given and returns that same node, so build can pass it straight
 * on.
 */
#include "game/UI/Player_UI/UI_Magazine.h"

#include "engine/render/Texture.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(UI_Magazine)

Node* dress_magazine(TextureRect* magazine, const char* picture, Vector2 size) {
    magazine->set_texture(load_texture(picture));
    magazine->set_custom_minimum_size(size);
    magazine->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return magazine;
}

Node* UI_Magazine::build() { return dress_magazine(new UI_Magazine(), "Picture/UI/Weapon_UI/UI_Magazine.png", {10, 18}); }

UI_Magazine::UI_Magazine() { set_name("UI_Magazine"); }

}  // namespace ff::game
