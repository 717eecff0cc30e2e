/*
 * A background sprite that reads the global night flag once, when it becomes ready, and tints
 * itself if it is set. Without a Global it keeps its own colours.
 */
#include "game/Prop/Decorate/BG_Ornament.h"

#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(BG_Ornament)

Node* BG_Ornament::build() {
    auto* ornament = new BG_Ornament();
    ornament->set_name("BG_Ornament");
    ornament->set_texture_path("Picture/Props/BG_Ornament.png");
    return ornament;
}

BG_Ornament::BG_Ornament() = default;

void BG_Ornament::_ready() {
    Sprite::_ready();
    const Global* global = Global::get();
    if (global && global->is_Night) set_modulate(GameData::Night_Color);
}

}  // namespace ff::game
