#include "game/Prop/Weapon/Warhead/Warhead.h"

#include "engine/render/Sprite.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Warhead)

namespace {
constexpr double BULLET_WARHEAD_SCALE = 0.5;

const char* picture_of(const String& type) {
    if (type == "AP_Warhead") return "Picture/Weapon/Warhead/穿甲弹头.png";
    if (type == "Fire_Warhead") return "Picture/Weapon/Warhead/燃烧弹头.png";
    if (type == "Ice_Warhead") return "Picture/Weapon/Warhead/冰冻弹头.png";
    if (type == "EMP_Warhead") return "Picture/Weapon/Warhead/电磁弹头.png";
    if (type == "Silencer") return "Picture/Props/Props/Silencer.png";
    if (type == "Flashlight") return "Picture/Props/Props/Flashlight.png";
    return nullptr;
}
}  // namespace

void Warhead::bind(ClassInfo& c) {
    c.property("Gun", &Warhead::Gun);
    c.property("Is_Pick_Weapon", &Warhead::Is_Pick_Weapon);
    c.property("Current_Warhead", &Warhead::Current_Warhead);
    c.method("set_warhead", &Warhead::set_warhead, CALL_SCRIPT);
}

Warhead::Warhead() {
    set_name("Warhead");
    add_new<Sprite>("Warhead_Sprite")->set_centered(true);
    add_new<Node2D>("Fire_Position")->set_position({MUZZLE_X, 0});
}

void Warhead::set_warhead(const String& type) {
    Current_Warhead = type;
    if (type == "Original" || type.empty()) {
        hide();
        set_muzzle_x(MUZZLE_X);
        return;
    }
    const char* picture = picture_of(type);
    if (!picture) return;
    const bool attachment = type == "Silencer" || type == "Flashlight";
    show_picture(picture, attachment ? 1 : BULLET_WARHEAD_SCALE);
    if (type == "Silencer") set_muzzle_x(SILENCER_MUZZLE_X);
}

void Warhead::show_picture(const String& picture, double scale) {
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Warhead_Sprite"))) {
        sprite->set_texture_path(picture);
        sprite->set_scale({scale, scale});
    }
    show();
}

void Warhead::set_muzzle_x(double x) {
    if (auto* muzzle = dynamic_cast<Node2D*>(get_node_or_null("Fire_Position")))
        muzzle->set_position({x, muzzle->get_position().y});
}

}  // namespace ff::game
