#include "game/UI/DeviceUI/Equipped_Prop_UI.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Prop_Use_Button.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipped_Prop_UI)

void Equipped_Prop_UI::bind(ClassInfo& c) {
    using E = Equipped_Prop_UI;
    c.property("Backpack_Num", &E::Backpack_Num);
    c.property("is_Equipped", &E::is_Equipped);
    c.property("DeviceUI", &E::DeviceUI);
    c.property("Backpack", &E::Backpack);
    c.property("Max_Prop_HP", &E::Max_Prop_HP);
    c.property("Current_Prop_HP", &E::Current_Prop_HP);
    c.property("HP_Rect_Height", &E::HP_Rect_Height);
    c.method("add_Equipped_Prop", &E::add_Equipped_Prop, CALL_SCRIPT);
    c.method("remove_Equipped_Prop", &E::remove_Equipped_Prop, CALL_SCRIPT);
    c.method("show_Secondary_Weapon", &E::show_Secondary_Weapon, CALL_SCRIPT);
    c.method("set_prop", &E::set_prop, CALL_SCRIPT);
    c.method("reduce_prop_HP", &E::reduce_prop_HP, CALL_SCRIPT);
    c.method("update_prop_HP", &E::update_prop_HP, CALL_SCRIPT);
    c.method("remove_prop", &E::remove_prop, CALL_SCRIPT);
    c.method("show_tips", &E::show_tips, CALL_SCRIPT);
    c.method("hide_tips", &E::hide_tips, CALL_SCRIPT);
    c.method("set_recharge_bar", &E::set_recharge_bar, CALL_SCRIPT);
    c.method("recharge", &E::recharge, CALL_SCRIPT);
    c.method("clear_recharge_bar", &E::clear_recharge_bar, CALL_SCRIPT);
}

namespace {
// Left of the gun slots, over the display; the pips run down its left edge.
constexpr Rect2 PANEL_RECT{924, 560, 80, 72};
constexpr Color PANEL_BACK = Color::from_rgba8(30, 36, 52, 200);
constexpr Vector2 ICON_SIZE{56, 56};
constexpr Rect2 RECHARGE_BAR_RECT{0, 66, 80, 6};
constexpr Vector2 PIPS_AT{-28, 0};
constexpr double PIP_GAP = 1;
constexpr Color PIP_FULL{1, 1, 1, 1};
constexpr Color PIP_SPENT{0, 0, 0, 1};
constexpr Color BAR_PLAIN{1, 1, 1, 1};
constexpr Color BAR_FULL = Color::from_rgba8(239, 184, 37);

AnimationRef fade(double seconds) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    const int track = anim->add_value_track(".", "modulate");
    anim->insert_value_key(track, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(track, seconds * 0.7, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(track, seconds, Variant(Color(1, 1, 1, 0)));
    return anim;
}

AnimationRef recharged() {
    auto anim = std::make_shared<Animation>();
    anim->length = 0.3;
    const int track = anim->add_value_track("Recharge_Progress", "modulate");
    anim->insert_value_key(track, 0, Variant(BAR_PLAIN));
    anim->insert_value_key(track, anim->length, Variant(BAR_FULL));
    return anim;
}

template <class T>
T* quiet(T* control) {
    control->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return control;
}
}  // namespace

double Equipped_Prop_UI::pip_height(int max_value) {
    if (max_value >= 14) return 3;
    if (max_value >= 10) return 5;
    return 10;
}

Equipped_Prop_UI* Equipped_Prop_UI::build() {
    auto* panel = quiet(new Equipped_Prop_UI());
    panel->set_rect(PANEL_RECT);
    quiet(panel->add_new<ColorRect>("Back", "Back", PANEL_BACK))->set_rect(Rect2(Vector2(), PANEL_RECT.size));
    auto* picture = quiet(panel->add_new<TextureRect>("Prop_Icon"));
    picture->set_rect(Rect2({(PANEL_RECT.size.x - ICON_SIZE.x) / 2, 0}, ICON_SIZE));
    picture->set_expand(true);
    auto* bar = quiet(panel->add_new<ProgressBar>("Recharge_Progress"));
    bar->set_rect(RECHARGE_BAR_RECT);
    bar->set_percent_visible(false);
    quiet(panel->add_new<Control>("HP_Rects"))->set_position(PIPS_AT);
    auto* hint = quiet(panel->add_new<TextureRect>("Drop_Tips"));
    hint->set_rect(Rect2(Vector2(), PANEL_RECT.size));
    hint->set_expand(true);
    hint->set_texture(load_texture("Picture/UI/Backpack/Drop_Tips.png"));
    quiet(panel->add_new<Control>("Secondary_Weapon"))->set_rect(Rect2(Vector2(), PANEL_RECT.size));
    auto* player = panel->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Secondary_Weapon_fade", fade(FADE_SECONDS));
    player->add_animation("Recharged", recharged());
    return panel;
}

Equipped_Prop_UI::Equipped_Prop_UI() { set_name("Equipped_Prop_UI"); }

void Equipped_Prop_UI::_ready() {
    Control::_ready();
    hide();
    hide_tips();
    if (ProgressBar* bar = recharge_bar()) bar->hide();
    show_pips(false);
}

ProgressBar* Equipped_Prop_UI::recharge_bar() const {
    return dynamic_cast<ProgressBar*>(get_node_or_null("Recharge_Progress"));
}
TextureRect* Equipped_Prop_UI::icon() const { return dynamic_cast<TextureRect*>(get_node_or_null("Prop_Icon")); }
AnimationPlayer* Equipped_Prop_UI::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}
BackpackUI* Equipped_Prop_UI::backpack() const { return object_cast<BackpackUI>(Backpack); }
DeviceUI* Equipped_Prop_UI::device() const { return object_cast<::ff::game::DeviceUI>(DeviceUI); }

void Equipped_Prop_UI::add_Equipped_Prop(int num, int Prop_Max_HP, int Prop_HP) {
    BackpackUI* pack = backpack();
    const Backpack_Field* field = pack ? pack->field(num) : nullptr;
    const TextureRef picture = field && field->icon() ? field->icon()->get_texture() : TextureRef();
    if (TextureRect* own = icon()) own->set_texture(picture);
    is_Equipped = true;
    set_prop(Prop_Max_HP, Prop_HP, num);
    if (pack) pack->mark_equip_weapon(num);
    show_Secondary_Weapon();
    if (Prop_Use_Button* button = ::ff::game::DeviceUI::touch_prop_button(device())) button->equip_prop(picture ? picture->get_name() : String());
}

void Equipped_Prop_UI::remove_Equipped_Prop() {
    if (TextureRect* own = icon()) own->set_texture(TextureRef());
    remove_prop();
    if (BackpackUI* pack = backpack()) pack->remove_equip_mark();
    show_Secondary_Weapon();
    if (Prop_Use_Button* button = ::ff::game::DeviceUI::touch_prop_button(device())) button->remove_prop();
}

// The box only flashes for the local player's own changes, and never over
// the open screen, which shows it anyway.
void Equipped_Prop_UI::show_Secondary_Weapon() {
    ::ff::game::DeviceUI* screen = device();
    const Character_Player_Control* owner = screen ? screen->player() : nullptr;
    if (!owner || owner->is_Network_Player) return;
    AnimationPlayer* player = animation();
    if (player) player->stop(true);
    set_modulate(Color(1, 1, 1, 1));
    if (screen->is_Showed) return;
    if (player) player->play("Secondary_Weapon_fade");
    update_prop_HP();
    show();
}

void Equipped_Prop_UI::clear_pips() {
    for (ColorRect* pip : Prop_HP_List) pip->queue_free();
    Prop_HP_List.clear();
}

void Equipped_Prop_UI::show_pips(bool on) {
    if (auto* column = dynamic_cast<CanvasItem*>(get_node_or_null("HP_Rects"))) column->set_visible(on);
}

void Equipped_Prop_UI::set_prop(int max_value, int current_value, int num) {
    Backpack_Num = num;
    Max_Prop_HP = std::max(max_value, 0);
    Current_Prop_HP = std::clamp(current_value, 0, Max_Prop_HP);
    clear_pips();
    Node* column = get_node_or_null("HP_Rects");
    if (Max_Prop_HP <= 1 || !column) {
        show_pips(false);
        return;
    }
    HP_Rect_Height = pip_height(Max_Prop_HP);
    for (int i = 0; i < Max_Prop_HP; ++i) {
        auto* pip = quiet(column->add_new<ColorRect>(cat("HP_Rect_", i), cat("HP_Rect_", i), PIP_SPENT));
        pip->set_rect(Rect2({0, i * (HP_Rect_Height + PIP_GAP)}, {PIP_WIDTH, HP_Rect_Height}));
        Prop_HP_List.push_back(pip);
    }
    for (int i = Max_Prop_HP - Current_Prop_HP; i < Max_Prop_HP; ++i) Prop_HP_List[size_t(i)]->set_frame_color(PIP_FULL);
    show_pips(true);
}

void Equipped_Prop_UI::update_prop_HP() {
    BackpackUI* pack = backpack();
    if (const Backpack_Field* field = pack ? pack->field(Backpack_Num) : nullptr)
        Current_Prop_HP = std::clamp(field->Prop_HP, 0, Max_Prop_HP);
    if (Prop_HP_List.empty()) return;
    show_pips(true);
    const size_t spent = size_t(std::clamp(Max_Prop_HP - Current_Prop_HP, 0, int(Prop_HP_List.size())));
    for (size_t i = 0; i < Prop_HP_List.size(); ++i) Prop_HP_List[i]->set_frame_color(i < spent ? PIP_SPENT : PIP_FULL);
}

void Equipped_Prop_UI::reduce_prop_HP(int value) {
    Current_Prop_HP -= value;
    const int spent = Max_Prop_HP - Current_Prop_HP - 1;
    if (spent >= 0 && spent < int(Prop_HP_List.size())) Prop_HP_List[size_t(spent)]->set_frame_color(PIP_SPENT);
}

void Equipped_Prop_UI::remove_prop() {
    is_Equipped = false;
    clear_recharge_bar();
    if (ProgressBar* bar = recharge_bar()) bar->hide();
    show_pips(false);
}

void Equipped_Prop_UI::show_tips() {
    if (auto* hint = dynamic_cast<CanvasItem*>(get_node_or_null("Drop_Tips"))) hint->show();
}

void Equipped_Prop_UI::hide_tips() {
    if (auto* hint = dynamic_cast<CanvasItem*>(get_node_or_null("Drop_Tips"))) hint->hide();
}

void Equipped_Prop_UI::set_recharge_bar(double value) {
    ProgressBar* bar = recharge_bar();
    if (!bar) return;
    bar->set_max(std::max(value, 1.0));
    bar->set_value(0);
    bar->set_modulate(BAR_PLAIN);
    bar->show();
}

void Equipped_Prop_UI::recharge(double power) {
    ProgressBar* bar = recharge_bar();
    if (!bar) return;
    bar->set_value(bar->get_value() + power);
    if (bar->get_value() >= bar->get_max()) {
        if (AnimationPlayer* player = animation()) player->play("Recharged");
        set_modulate(Color(1, 1, 1, 1));
    } else {
        show_Secondary_Weapon();
    }
}

void Equipped_Prop_UI::clear_recharge_bar() {
    ProgressBar* bar = recharge_bar();
    if (!bar) return;
    bar->set_value(0);
    bar->set_modulate(BAR_PLAIN);
}

}  // namespace ff::game
