/*
 * Drives a plant's heat, burning tint and burning out. Heat goes to the child temperature node,
 * whose is_Burning is then read back to decide on the tint. Damage lowers Health, and at 0 it sets
 * Burnt, which shuts out further heat and damage.
 */
#include "game/Environment/Plant.h"

#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Effects/Temperature_System.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Plant)

namespace L = Collision_Layers;

void Plant::bind(ClassInfo& c) {
    c.property("Burnt", &Plant::Burnt);
    c.property("Plant_Sprite", &Plant::Plant_Sprite);
    c.property("Health", &Plant::Health);
    c.method("increase_temperature", &Plant::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Plant::reduce_temperature, CALL_SCRIPT);
    c.method("start_burning", &Plant::start_burning, CALL_SCRIPT);
    c.method("damage", &Plant::damage, CALL_SCRIPT);
}

Plant::Plant() { add_to_group("Combustible"); }

// Its area is what a fire's or a bonfire's area meets of it.
Plant* Plant::build_into(Plant* plant, const String& name, const String& sprite, const String& picture,
                         Vector2 size) {
    plant->set_name(name);
    plant->Plant_Sprite = sprite;
    // The sprite and the area below share one offset, {0, -64} for a height of 128; change both
    // together or fires will meet the plant away from its picture.
    Furniture_Parts::add_sprite(plant, sprite, picture, {0, -size.y / 2});
    Furniture_Parts::add_temperature(plant, true);
    Area* area = Furniture_Parts::add_area(plant, "Area2D", size, 0, {0, -size.y / 2});
    area->set_collision_layer(L::bit(L::PROP));
    area->monitoring = false;
    return plant;
}

void Plant::_ready() {
    Node2D::_ready();
    if (CanvasItem* s = sprite()) Bricks_Basic::tint_at_night(s);
    // Being virtual, set_sprite has to wait until construction is over: called from Plant's
    // constructor it would not reach the subclass.
    set_sprite();
}

CanvasItem* Plant::sprite() const { return dynamic_cast<CanvasItem*>(get_node_or_null(Plant_Sprite)); }

// The parameter takes arrays of exactly two, which keeps the roll of 0 or 1 in bounds. A third
// picture means changing both.
void Plant::pick_picture(const char* const (&pictures)[2]) {
    if (auto* s = dynamic_cast<Sprite*>(sprite())) s->set_texture_path(pictures[Rng::global().randi_range(0, 1)]);
}

void Plant::increase_temperature(int value) {
    if (Burnt) return;
    Temperature_System::pass_to_node(this, "increase_temperature", value);
    // Read after the heat is passed on, so a plant that has just caught fire can be tinted in the
    // same call.
    auto* heat = dynamic_cast<Temperature_System*>(get_node_or_null("Temperature_System"));
    if (heat && heat->is_Burning) start_burning();
}

void Plant::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

void Plant::start_burning() {
    // Replaces the night tint from _ready. Cooling does not put the old colour back.
    if (CanvasItem* s = sprite()) s->set_modulate(Color(BURNT_R / 255.0, BURNT_G / 255.0, BURNT_B / 255.0, 1));
}

void Plant::damage(int power) {
    if (Burnt) return;
    Health -= power;
    if (Health > 0) return;
    Burnt = true;
    if (auto* heat = dynamic_cast<Temperature_System*>(get_node_or_null("Temperature_System"))) {
        heat->stop_burning();
        heat->reduce_temperature(BURNT_COOLING);
    }
}

}  // namespace ff::game
