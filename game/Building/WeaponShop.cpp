/*
 * Builds the shop with its keeper and two hidden lamps, and blinks the lamps by a timer. The timer
 * calls change_light whether or not the shop is unlocked, so the check there is what keeps a
 * locked shop still. Opening shows the picture and the lamps, and closing hides the lamps again
 * after the base class has closed.
 */
#include "game/Building/WeaponShop.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/NPC/NPC_PigSally.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WeaponShop)

namespace {
constexpr Vector2 LIGHT_SIZE{28, 28};
constexpr Color LIGHT_COLOUR = Color::from_rgba8(255, 220, 120);
}  // namespace

void WeaponShop::bind(ClassInfo& c) {
    c.property("Light_State", &WeaponShop::Light_State);
    c.method("change_light", &WeaponShop::change_light, CALL_SCRIPT);
}

Node* WeaponShop::build() {
    auto* shop = new WeaponShop();
    dress(shop, Color::from_rgba8(168, 96, 72), dynamic_cast<NPC_basic*>(NPC_PigSally::build()));
    const double top = -SIZE.y + LIGHT_SIZE.y;
    Fixture_Parts::add_box(shop, "Light1", LIGHT_SIZE, LIGHT_COLOUR, {-SIZE.x / 3, top})->hide();
    Fixture_Parts::add_box(shop, "Light2", LIGHT_SIZE, LIGHT_COLOUR, {SIZE.x / 3, top})->hide();
    auto* timer = shop->add_new<Timer>("Light_Timer", BLINK_SECONDS, false, true);
    timer->signal_timeout.connect(shop, &WeaponShop::change_light);
    return shop;
}

WeaponShop::WeaponShop() {
    set_name("WeaponShop");
    NPC_Name = PigSally;
}

void WeaponShop::_ready() {
    show_price();
    NPC_Building_Basic::_ready();
}

void WeaponShop::show_lights(bool shown) {
    for (const char* name : {"Light1", "Light2"})
        if (CanvasItem* l = part(name)) l->set_visible(shown);
}

void WeaponShop::open_for_business() {
    if (CanvasItem* picture = part("Building_Picture")) picture->show();
    show_lights(true);
    show_light();
}

// The lights blink only while they are shown: a closed shop keeps them dark.
void WeaponShop::change_light() {
    // Returning before the flip also keeps Light_State, so the blinking resumes with the same
    // lamp.
    if (!is_Unlocked) return;
    if (CanvasItem* one = part("Light1")) one->set_modulate(Color(1, 1, 1, Light_State == 1 ? 1 : 0.2));
    if (CanvasItem* two = part("Light2")) two->set_modulate(Color(1, 1, 1, Light_State == 1 ? 0.2 : 1));
    // Flipping the sign swaps the lamps: at 1 Light1 has alpha 1 and Light2 0.2, at -1 the
    // reverse. With a timeout each 0.5 seconds a full cycle takes one second.
    Light_State = -Light_State;
}

void WeaponShop::close() {
    NPC_Building_Basic::close();
    show_lights(false);
}

}  // namespace ff::game
