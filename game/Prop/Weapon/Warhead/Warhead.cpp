/*
 * Shows what is fitted to a gun's muzzle and runs the flashlight. set_warhead records the type,
 * then sets the picture, the muzzle point and the light to suit it. After that, changes of
 * visibility switch a fitted flashlight on and off. The lights change at once, but the detection
 * cone follows through the message queue. The child nodes are found by name on each use, and a
 * missing one is skipped.
 */
#include "game/Prop/Weapon/Warhead/Warhead.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Warhead)

namespace {
// Bullet warheads are drawn at half size, the silencer and the flashlight at full size.
constexpr double BULLET_WARHEAD_SCALE = 0.5;
constexpr Color FLASHLIGHT_COLOR{1, 0.97, 0.85, 1};
// The beam reaches ahead of the muzzle.
constexpr Vector2 CONE_OFFSET{120, 0};
// A triangle with its tip at the area's origin, 220 long and 120 wide at the far end.
const std::vector<Vector2> CONE_POINTS{{0, 0}, {220, -60}, {220, 60}};

const char* picture_of(const String& type) {
    if (type == "AP_Warhead") return "Picture/Weapon/Warhead/穿甲弹头.png";
    if (type == "Fire_Warhead") return "Picture/Weapon/Warhead/燃烧弹头.png";
    if (type == "Ice_Warhead") return "Picture/Weapon/Warhead/冰冻弹头.png";
    if (type == "EMP_Warhead") return "Picture/Weapon/Warhead/电磁弹头.png";
    if (type == "Silencer") return "Picture/Props/Props/Silencer.png";
    if (type == "Flashlight") return "Picture/Props/Props/Flashlight.png";
    // No picture also means an unknown type: set_warhead relies on this to refuse it.
    return nullptr;
}
}  // namespace

void Warhead::bind(ClassInfo& c) {
    c.property("Gun", &Warhead::Gun);
    c.property("Is_Pick_Weapon", &Warhead::Is_Pick_Weapon);
    c.property("Current_Warhead", &Warhead::Current_Warhead);
    c.method("set_warhead", &Warhead::set_warhead, CALL_SCRIPT);
    c.method("light_on", &Warhead::light_on, CALL_SCRIPT);
    c.method("light_off", &Warhead::light_off, CALL_SCRIPT);
    c.method("_on_Warhead_visibility_changed", &Warhead::_on_Warhead_visibility_changed, CALL_SCRIPT);
}

// The names given here are the ones the other methods look up, so a renamed child would quietly
// stop responding. The lights and the cone start switched off.
Warhead::Warhead() {
    set_name("Warhead");
    add_new<Sprite>("Warhead_Sprite")->set_centered(true);
    add_new<Node2D>("Fire_Position")->set_position({MUZZLE_X, 0});
    auto* beam = add_new<Sprite>("Light_Sprite");
    beam->set_texture_path("Picture/Props/Props/Flashlight_Beam.png");
    beam->set_position(CONE_OFFSET);
    beam->hide();
    for (const char* name : {"Light2D", "Smoke_Mask_Light"}) {
        auto* light = add_new<Light2D>(name);
        light->set_color(FLASHLIGHT_COLOR);
        light->set_offset(CONE_OFFSET);
        light->set_enabled(false);
        light->hide();
    }
    auto* cone = add_new<Area>("Invisible_Detect_Area");
    cone->add_to_group("Invisible_Detect_Area");
    cone->add_new<CollisionShape>("CollisionShape2D", Shape2D::convex_polygon(CONE_POINTS))->set_disabled(true);
}

void Warhead::_ready() {
    Node2D::_ready();
    // Changes of visibility reach the flashlight only from here on, once the node is ready.
    signal_visibility_changed.connect(this, [this] { _on_Warhead_visibility_changed(); });
}

void Warhead::set_warhead(const String& type) {
    const bool plain = type == "Original" || type.empty();
    const char* picture = picture_of(type);
    if (!plain && !picture) {
        log_warning(cat("未知弹头类型 ", type));
        // An unknown type leaves the fitted warhead, its picture and its muzzle as they were.
        return;
    }
    // Set before hide and show below, since the visibility handler reads it to decide whether
    // there is a flashlight to switch.
    Current_Warhead = type;
    if (plain) {
        hide();
        set_muzzle_x(MUZZLE_X);
        // Needed as well as hide: the type is no longer "Flashlight" by now, so the visibility
        // handler would leave the lights alone.
        light_off();
        return;
    }
    const bool attachment = type == "Silencer" || type == "Flashlight";
    show_picture(picture, attachment ? 1 : BULLET_WARHEAD_SCALE);
    if (type == "Silencer") set_muzzle_x(SILENCER_MUZZLE_X);
    if (type != "Flashlight") return;
    // Fitted to a gun that is not in hand, it waits for the gun to show.
    if (!Is_Pick_Weapon && is_visible_in_tree()) light_on();
    else light_off();
}

// ---- the flashlight ----------------------------------------------------------------------

void Warhead::light_on() {
    // Gun holds an object id, not a pointer. If it leads to no gun, the HP counts as 0.
    const Object* gun = object_from_id(Gun);
    const int hp = gun ? int(gun->get("Warhead_HP").as_int(0)) : 0;
    // The brightness is chosen at the moment of lighting; a later fall in HP shows only when
    // light_on runs again.
    set_lights(true, hp <= DIM_WARHEAD_HP ? DIM_ENERGY : FULL_ENERGY);
    set_cone_deferred(true);
    log_info("手电筒开启");
}

void Warhead::light_off() {
    set_lights(false, 0);
    set_cone_deferred(false);
    log_info("手电筒关闭");
}

void Warhead::set_lights(bool on, double energy) {
    if (auto* beam = dynamic_cast<CanvasItem*>(get_node_or_null("Light_Sprite"))) beam->set_visible(on);
    for (const char* name : {"Light2D", "Smoke_Mask_Light"}) {
        auto* light = dynamic_cast<Light2D*>(get_node_or_null(name));
        if (!light) continue;
        light->set_visible(on);
        light->set_enabled(on);
    }
    // Only Light2D takes the energy; Smoke_Mask_Light is just switched. Turning off leaves the
    // last energy in place, so the 0 from light_off is not used.
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D")); light && on) light->set_energy(energy);
}

// Areas change only between physics steps.
void Warhead::set_cone_deferred(bool on) {
    // The shape is looked up when the message runs, not when it is queued. Its flag is the reverse
    // of the light's: on means not disabled.
    MessageQueue::get().push(get_instance_id(), [this, on] {
        if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("Invisible_Detect_Area/CollisionShape2D")))
            shape->set_disabled(!on);
    });
}

// In hand means visible in the tree; a pick-up gun never lights.
void Warhead::_on_Warhead_visibility_changed() {
    // Other warheads have no light to switch as the gun is drawn or put away.
    if (Current_Warhead != "Flashlight") return;
    if (is_visible_in_tree() && !Is_Pick_Weapon) light_on();
    else light_off();
}

// The picture and scale are set before the node is shown, so the old ones do not appear.
void Warhead::show_picture(const String& picture, double scale) {
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Warhead_Sprite"))) {
        sprite->set_texture_path(picture);
        sprite->set_scale({scale, scale});
    }
    show();
}

void Warhead::set_muzzle_x(double x) {
    // Only x moves, as the barrel gets longer or shorter; the muzzle keeps its height.
    if (auto* muzzle = dynamic_cast<Node2D*>(get_node_or_null("Fire_Position")))
        muzzle->set_position({x, muzzle->get_position().y});
}

}  // namespace ff::game
