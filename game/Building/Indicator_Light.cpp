/*
 * Builds a lamp from plain boxes and shows or hides the red one, "Light", which covers the grey
 * "Lamp". A gunshot's area entering the lamp's own area leads to Light_up, which also starts the
 * timer, and its timeout leads to Light_out. _ready makes both connections, so the lamp reacts
 * only once it is in the scene.
 */
#include "game/Building/Indicator_Light.h"

#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Indicator_Light)

namespace F = Fixture_Parts;
namespace L = Collision_Layers;

namespace {
constexpr Vector2 LAMP_SIZE{20, 20};
// The centre of the lamp: 20 high around -80, it spans -90 to -70 and rests on the 70 high pole.
constexpr Vector2 LAMP_AT{0, -80};
constexpr Vector2 POLE_SIZE{6, 70};
}  // namespace

void Indicator_Light::bind(ClassInfo& c) {
    c.method("Light_up", &Indicator_Light::Light_up, CALL_SCRIPT);
    c.method("Light_out", &Indicator_Light::Light_out, CALL_SCRIPT);
}

Node* Indicator_Light::build() {
    auto* lamp = new Indicator_Light();
    F::add_box(lamp, "Pole", POLE_SIZE, Color::from_rgba8(70, 70, 80), {0, -POLE_SIZE.y / 2});
    F::add_box(lamp, "Lamp", LAMP_SIZE, Color::from_rgba8(60, 60, 60), LAMP_AT);
    F::add_box(lamp, "Light", LAMP_SIZE, Color(1, 0.3, 0.2, 1), LAMP_AT)->hide();
    lamp->add_new<Timer>("Timer", LIT_SECONDS, true);
    // The mask limits the area to the gunshot layer, and on_area_entered then checks the group as
    // well.
    F::add_area(lamp, "Area2D", LAMP_SIZE, LAMP_AT, L::bit(L::GUNSHOT_ALERT));
    return lamp;
}

Indicator_Light::Indicator_Light() { set_name("Indicator_Light"); }

void Indicator_Light::_ready() {
    Node2D::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer")))
        timer->signal_timeout.connect(this, &Indicator_Light::Light_out);
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        area->signal_area_entered.connect(this, &Indicator_Light::on_area_entered);
}

void Indicator_Light::on_area_entered(Node* area) {
    if (area->is_in_group("Gunshots_Alert_Area")) Light_up();
}

void Indicator_Light::Light_up() {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("Light"))) light->show();
    // Started again even when already lit, so shots at 0 and 0.6 seconds keep the lamp on until
    // 1.6.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->start();
}

void Indicator_Light::Light_out() {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("Light"))) light->hide();
}

}  // namespace ff::game
