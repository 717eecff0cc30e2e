/*
 * Shows one skin as a card and passes the choice on. make assembles the nodes, set_skin binds the
 * card to a key of All_Skins, and a press goes from choose_skin to the player and then to the
 * screen, which refreshes the whole row. The card stores no flag for being selected; the frame is
 * worked out from Current_Skin_Index in GameData.
 */
#include "game/UI/Shop_UI/House_UI/Skin_Choose_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Shop_UI/House_UI/House_UI.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Skin_Choose_Button)

namespace {
using B = Skin_Choose_Button;
namespace P = Shop_Card_Parts;
constexpr Rect2 ICON_RECT{{10, 10}, {100, 120}};
}  // namespace

void Skin_Choose_Button::bind(ClassInfo& c) {
    c.property("Skin_Index", &B::Skin_Index);
    c.property("House_UI", &B::House_UI);
    c.method("set_skin", &B::set_skin, CALL_SCRIPT);
    c.method("update", &B::update, CALL_SCRIPT);
    c.method("choose_skin", &B::choose_skin, CALL_SCRIPT);
}

Skin_Choose_Button* Skin_Choose_Button::make(const String& name) {
    auto* card = new Skin_Choose_Button();
    card->set_name(name);
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    P::add_frames(*card);
    P::add_picture(*card, "Icon", ICON_RECT, nullptr);
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return card;
}

Skin_Choose_Button::Skin_Choose_Button() : Control("Skin_Choose_Button") {}

void Skin_Choose_Button::_ready() {
    Control::_ready();
    P::connect_pointer(get_node_as<BaseButton>("Button"), this, &B::choose_skin, &B::_on_Button_mouse_entered,
                       &B::_on_Button_mouse_exited);
}

void Skin_Choose_Button::set_skin(int index) {
    Skin_Index = index;
    const GameData* data = GameData::get();
    // Without game data or an "Icon" value the path is empty, and the card shows no picture
    // instead of trying to load one.
    const String icon =
        data ? data->All_Skins.get(int64_t(index)).as_dictionary().get("Icon", "").as_string() : String();
    if (auto* picture = get_node_as<TextureRect>("Icon"))
        picture->set_texture(icon.empty() ? TextureRef() : load_texture(icon));
    update();
}

void Skin_Choose_Button::update() {
    const GameData* data = GameData::get();
    const bool in_use = data && data->Current_Skin_Index == Skin_Index;
    if (auto* frame = get_node_as<Control>("Frame")) frame->set_self_modulate(in_use ? IN_USE : NOT_IN_USE);
}

void Skin_Choose_Button::choose_skin() {
    auto* screen = object_cast<::ff::game::House_UI>(House_UI);
    Character_Player_Basic* player = screen ? screen->player() : nullptr;
    if (!player) {
        log_warning("衣柜：没有玩家可以换皮肤");
        return;
    }
    player->set_skin(Skin_Index);
    // Comes after the player's change, because the cards compare themselves with the current
    // index. Refreshing just this card would leave the frame on the former one.
    screen->update_skin_button();
}

void Skin_Choose_Button::_on_Button_mouse_entered() {
    // The highlight is a separate node from the frame, so hovering does not disturb the in-use
    // mark.
    if (auto* glow = get_node_as<Control>("Glow")) glow->set_modulate(P::SHOWN);
}

void Skin_Choose_Button::_on_Button_mouse_exited() {
    if (auto* glow = get_node_as<Control>("Glow")) glow->set_modulate(P::HIDDEN);
}

}  // namespace ff::game
