/*
 * Builds a barter card in code, fills it with one trade and answers the pointer. make lays out the
 * child nodes under fixed names, and _ready and set_goods find them again by those names, so a
 * renamed child goes blank or stops responding. Pressing or hovering only plays an animation on
 * the card; the trade itself is left to whoever listens to signal_pressed.
 */
#include "game/UI/Shop_UI/Shop_Goods_Button_3.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shop_Goods_Button_3)

namespace {
using B = Shop_Goods_Button_3;
namespace P = Shop_Card_Parts;
// The side box is 200 wide: the picture takes 56, the count starts at 66 and ends at 186.
constexpr Vector2 PICTURE{56, 56};

// One side of the trade: the shadow under the picture, and the count beside it.
void add_side(Control& card, const char* side, double x) {
    auto* box = card.add_new<Control>(side);
    box->set_position({x, 44});
    box->set_size({200, 60});
    box->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // The shadow goes in before the picture, so the picture is drawn over it. Both start without a
    // texture, which set_side supplies.
    TextureRect* shadow = P::add_picture(*box, "Shadow", {B::SHADOW_OFFSET, PICTURE}, nullptr);
    shadow->set_modulate(B::SHADOW_TINT);
    P::add_picture(*box, "Picture", {{0, 0}, PICTURE}, nullptr);
    P::add_text(*box, "Num", {{PICTURE.x + 10, 0}, {120, PICTURE.y}}, 22);
}
}  // namespace

void Shop_Goods_Button_3::bind(ClassInfo& c) {
    c.method("set_goods", &B::set_goods, CALL_SCRIPT);
    c.signal("pressed", &B::signal_pressed);
}

Shop_Goods_Button_3* Shop_Goods_Button_3::make(const String& name) {
    auto* card = new Shop_Goods_Button_3();
    card->set_name(name);
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    P::add_frames(*card);
    P::add_text(*card, "Title", {{18, 6}, {SIZE.x - 36, 36}}, 20);
    // Across the 560 of the card the paid side covers 40 to 240, the arrow 260 to 300 and the
    // received side 340 to 540.
    add_side(*card, "Goods1", 40);
    P::add_text(*card, "Arrow", {{SIZE.x / 2 - 20, 44}, {40, PICTURE.y}}, 26, "→");
    add_side(*card, "Goods2", SIZE.x / 2 + 60);
    // Added after the pictures and texts and stretched over the whole card, so the pointer meets
    // the button wherever it lands.
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    P::add_animations(*card, PRESS_SECONDS);
    return card;
}

Shop_Goods_Button_3::Shop_Goods_Button_3() : Control("Shop_Goods_Button_3") {}

void Shop_Goods_Button_3::_ready() {
    Control::_ready();
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    P::connect_pointer(get_node_as<BaseButton>("Button"), this, &B::_on_Button_pressed, &B::_on_Button_mouse_entered,
                       &B::_on_Button_mouse_exited);
}

void Shop_Goods_Button_3::set_goods(const String& trade_name, const String& goods1_tex, int goods1_num,
                                    const String& goods2_tex, int goods2_num) {
    if (auto* title = get_node_as<Label>("Title")) title->set_text(trade_name);
    set_side("Goods1", goods1_tex, goods1_num);
    set_side("Goods2", goods2_tex, goods2_num);
}

void Shop_Goods_Button_3::set_side(const char* side, const String& picture, int number) {
    // One texture serves both rects: the shadow is the same picture, darkened by SHADOW_TINT and
    // moved by SHADOW_OFFSET.
    const TextureRef texture = load_texture(picture);
    for (const char* part : {"Shadow", "Picture"})
        if (auto* rect = get_node_as<TextureRect>(cat(side, "/", part))) rect->set_texture(texture);
    if (auto* label = get_node_as<Label>(cat(side, "/Num"))) label->set_text(cat(number));
}

void Shop_Goods_Button_3::_on_Button_pressed() {
    if (Animation_Player) Animation_Player->play("Press");
    // Emitted last, so nothing here touches the card once the listener has acted on it.
    signal_pressed.emit();
}

void Shop_Goods_Button_3::_on_Button_mouse_entered() {
    if (Animation_Player) Animation_Player->play("Hover");
}

void Shop_Goods_Button_3::_on_Button_mouse_exited() {
    // The same animation run backwards, so leaving retraces exactly what entering did.
    if (Animation_Player) Animation_Player->play_backwards("Hover");
}

}  // namespace ff::game
