#include "game/Effects/Tilemap_Break_Mark.h"

#include "engine/render/Sprite.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Tilemap_Break_Mark)

Node* Tilemap_Break_Mark::build() {
    auto* mark = new Tilemap_Break_Mark();
    mark->set_name("Tilemap_Break_Mark");
    auto* sprite = mark->add_new<Sprite>("Sprite");
    sprite->set_texture_path("Picture/Effects/Tilemap_Break_Mark.png");
    // The picture covers the cell from its corner.
    sprite->set_centered(false);
    return mark;
}

}  // namespace ff::game
