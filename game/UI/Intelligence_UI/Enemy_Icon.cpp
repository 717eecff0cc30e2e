/*
 * Shows one enemy picture at a fixed size, loaded from a path that is kept beside it.
 */
#include "game/UI/Intelligence_UI/Enemy_Icon.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Icon)

void Enemy_Icon::bind(ClassInfo& c) {
    c.property("Icon_Path", &Enemy_Icon::Icon_Path);
    c.method("set_icon", &Enemy_Icon::set_icon, CALL_SCRIPT);
}

Node* Enemy_Icon::build() {
    auto* icon = new Enemy_Icon();
    icon->set_custom_minimum_size(SIZE);
    icon->set_size(SIZE);
    // Lets the picture scale to SIZE instead of imposing its own dimensions.
    icon->set_expand(true);
    icon->set_mouse_filter(MOUSE_FILTER_IGNORE);
    return icon;
}

Enemy_Icon::Enemy_Icon() { set_name("Enemy_Icon"); }

void Enemy_Icon::set_icon(const String& path) {
    Icon_Path = path;
    // An empty path clears the picture rather than trying to load a file.
    set_texture(path.empty() ? TextureRef() : load_texture(path));
}

}  // namespace ff::game
