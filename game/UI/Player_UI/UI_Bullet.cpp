/*
 * Draws one bullet from three pictures, a bar, a shell and a warhead overlay, laid out from a
 * table keyed by weapon type. build creates them with the first look and leaves the widget hidden;
 * _ready finds them by name, and set_bullet_ui applies a look and shows the widget. dead swaps the
 * bar for the shell and fades the widget until it is freed. The picture pointers are null until
 * _ready, so the methods test them before use.
 */
#include "game/UI/Player_UI/UI_Bullet.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Fade_Animation.h"

#include <iterator>

namespace ff::game {

FF_IMPLEMENT_CLASS(UI_Bullet)

namespace {
// half_width is half the widget's width and also the x at which the shell is placed. type is what
// set_bullet_ui compares with its argument.
struct Bullet_Look {
    int type;
    const char* picture;
    const char* shell;
    double half_width;
};
// The first entry is also the look that build starts with, so it is the one an unknown type keeps
// on a fresh bullet.
constexpr Bullet_Look LOOKS[] = {
    {1, "Picture/UI/Weapon_UI/UI_Bullet.png", "Picture/UI/Weapon_UI/UI_Bullet_Shell.png", 6},
    {2, "Picture/UI/Weapon_UI/UI_Bullet02.png", "Picture/UI/Weapon_UI/UI_Bullet02_Shell.png", 12},
    {3, "Picture/UI/Weapon_UI/UI_Bullet03.png", "Picture/UI/Weapon_UI/UI_Bullet03_Shell.png", 6},
    {4, "Picture/UI/Weapon_UI/UI_Bullet04.png", "Picture/UI/Weapon_UI/UI_Bullet04_Shell.png", 84},
};
struct Warhead_Tint {
    const char* type;
    Color tint;
};
constexpr Warhead_Tint TINTS[] = {
    {"AP_Warhead", Color::from_rgba8(255, 215, 80)},  {"Fire_Warhead", Color::from_rgba8(255, 69, 69)},
    {"Ice_Warhead", Color::from_rgba8(69, 211, 255)}, {"EMP_Warhead", Color::from_rgba8(44, 85, 225)},
    {"Silencer", Color::from_rgba8(96, 102, 167)},
};
constexpr double BAR_HEIGHT = 24;
constexpr double WARHEAD_OFFSET = 4;
// One pale tip for every type, so the tint is the warhead's own colour.
constexpr const char* WARHEAD_PICTURE = "Picture/UI/Weapon_UI/UI_Bullet_Warhead.png";
constexpr Vector2 WARHEAD_SIZE{4, 10};
constexpr double DEAD_SECONDS = 0.25;

TextureRect* add_picture(Control* bullet, const char* name, const char* picture) {
    auto* rect = bullet->add_new<TextureRect>(name);
    rect->set_texture(load_texture(picture));
    rect->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return rect;
}

// Places the three pictures for one look; the shell and overlay sit at its middle.
void lay_out(Control* bullet, TextureRect* bar, TextureRect* shell, TextureRect* warhead, const Bullet_Look& look) {
    // For type 2, half_width 12 makes the widget and the bar 24 wide, puts the shell at x 12 and
    // the warhead at 12 + 4 = 16.
    const double width = 2 * look.half_width;
    bullet->set_custom_minimum_size({width, BAR_HEIGHT});
    if (bar) {
        bar->set_texture(load_texture(look.picture));
        bar->set_rect(Rect2(0, 0, width, BAR_HEIGHT));
    }
    if (shell) {
        shell->set_texture(load_texture(look.shell));
        shell->set_position({look.half_width, 0});
    }
    if (warhead) warhead->set_position({look.half_width + WARHEAD_OFFSET, 0});
}
}  // namespace

void UI_Bullet::bind(ClassInfo& c) {
    c.method("set_bullet_ui", &UI_Bullet::set_bullet_ui, CALL_SCRIPT);
    c.method("set_warhead", &UI_Bullet::set_warhead, CALL_SCRIPT);
    c.method("dead", &UI_Bullet::dead, CALL_SCRIPT);
}

Node* UI_Bullet::build() {
    auto* bullet = new UI_Bullet();
    bullet->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* bar = add_picture(bullet, "Bullet", LOOKS[0].picture);
    auto* shell = add_picture(bullet, "Shell", LOOKS[0].shell);
    shell->hide();
    auto* warhead = add_picture(bullet, "Warhead", WARHEAD_PICTURE);
    warhead->set_expand(true);
    warhead->set_size(WARHEAD_SIZE);
    warhead->set_shader_param("active", true);
    warhead->hide();
    lay_out(bullet, bar, shell, warhead, LOOKS[0]);
    bullet->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("dead", fade_animation(".", DEAD_SECONDS, 1, 0));
    bullet->hide();
    return bullet;
}

UI_Bullet::UI_Bullet() { set_name("UI_Bullet"); }

void UI_Bullet::_ready() {
    Control::_ready();
    bar_ = dynamic_cast<TextureRect*>(get_node_or_null("Bullet"));
    shell_ = dynamic_cast<TextureRect*>(get_node_or_null("Shell"));
    warhead_ = dynamic_cast<TextureRect*>(get_node_or_null("Warhead"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

// An unknown type keeps the default look rather than draw nothing.
void UI_Bullet::set_bullet_ui(int type) {
    // Types are unique in the table, so at most one entry is laid out and the loop needs no break.
    for (const Bullet_Look& look : LOOKS)
        if (look.type == type) lay_out(this, bar_, shell_, warhead_, look);
    show();
}

// "Original" hides the overlay but leaves its tint in place. After "Fire_Warhead" and then
// "Original", an unknown type would bring the overlay back in the fire colour.
void UI_Bullet::set_warhead(const String& type) {
    if (!warhead_) return;
    if (type == "Original") {
        warhead_->hide();
        return;
    }
    for (const Warhead_Tint& t : TINTS)
        if (type == t.type) warhead_->set_self_modulate(t.tint);
    warhead_->show();
}

// The overlay's visibility is the only record of a warhead; its type is not stored.
bool UI_Bullet::has_warhead() const { return warhead_ && warhead_->is_visible(); }

void UI_Bullet::dead() {
    // Only the texture goes; the bar node stays, so bar_ remains valid while the widget fades.
    if (bar_) bar_->set_texture(nullptr);
    if (shell_) shell_->show();
    if (animation_) animation_->play("dead");
    // This comes after play because it waits on the running animation; with nothing playing, the
    // bullet would go before its fade was seen.
    free_when_finished(*this, animation_);
}

}  // namespace ff::game
