/*
 * Reloads the owner's gun from a stock of charges when its ammunition runs out. activate() hooks
 * the bag to the weapon system's signal, and consume_ammo() spends a charge for each reload. For a
 * player the backpack field keeps the count and the bag copies it; any other owner's bag counts
 * for itself and wins charges back through recharge(). The bar and the picture's colour follow
 * Prop_HP.
 */
#include "game/Prop/Equipment/Ammo_Bag/Ammo_Bag.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/Backpack_Field.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ammo_Bag)

namespace {
constexpr Color SPENT_COLOR = Color(0.4, 0.4, 0.4, 1);
constexpr Vector2 BAR_OFFSET{0, 10};
}  // namespace

void Ammo_Bag::bind(ClassInfo& c) {
    c.property("Recharge_Time", &Ammo_Bag::Recharge_Time);
    c.method("consume_ammo", &Ammo_Bag::consume_ammo, CALL_SCRIPT);
    c.method("recharge", &Ammo_Bag::recharge, CALL_SCRIPT);
}

Node* Ammo_Bag::build() {
    auto* bag = new Ammo_Bag();
    bag->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Ammo_Bag.png");
    Equipment_HP_Bar::add_to(bag, BAR_OFFSET);
    bag->add_new<Timer>("Recharge_Timer", bag->Recharge_Time)->signal_timeout.connect(bag, &Ammo_Bag::recharge);
    return bag;
}

Ammo_Bag::Ammo_Bag() {
    set_name("Ammo_Bag");
    Prop_Name = "Ammo_Bag";
    // The key of the data row from which activate() reads the recharge time.
    Prop_Data_Index = "L5";
    Prop_HP = 4;
}

void Ammo_Bag::activate() {
    Character_basics* o = owner();
    if (auto* weapons = o ? object_cast<WeaponSystem>(o->Gun) : nullptr)
        weapons->signal_ammo_out.connect(this, &Ammo_Bag::consume_ammo);
    if (Equipment_HP_Bar* bar = hp_bar()) bar->set_HP(Max_Prop_HP, Prop_HP);
    const GameData* data = GameData::get();
    const double row_time = data ? data->get_prop_row(Prop_Data_Index).get("Recharge_Time", 0.0).as_float() : 0.0;
    // Without game data, or with a row that gives no positive time, the default stays.
    if (row_time > 0) Recharge_Time = row_time;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Recharge_Timer"))) timer->wait_time = Recharge_Time;
    paint();
}

// A player's bag answers only while its own field still holds charges.
bool Ammo_Bag::field_has_charges() const {
    const auto* field = dynamic_cast<const Backpack_Field*>(backpack_field());
    return field && field->Status && field->Prop_HP > 0;
}

void Ammo_Bag::consume_ammo() {
    if (Prop_HP <= 0 || (is_Player && !field_has_charges())) return;
    Character_basics* o = owner();
    auto* weapons = o ? object_cast<WeaponSystem>(o->Gun) : nullptr;
    // The gun is checked again here: if it still has rounds, no charge is spent.
    if (!weapons || !weapons->Gun || weapons->Gun->Current_Ammo > 0) return;
    weapons->reload_ammo();
    if (is_Player) {
        reduce_field();
        // The field was just reduced, so its count is taken over instead of being lowered a second
        // time here.
        if (const auto* field = dynamic_cast<const Backpack_Field*>(backpack_field())) Prop_HP = field->Prop_HP;
    } else {
        Prop_HP -= 1;
        auto* timer = dynamic_cast<Timer*>(get_node_or_null("Recharge_Timer"));
        // A timer already running is left alone, so spending another charge does not put off the
        // one on its way.
        if (timer && timer->is_stopped()) timer->start(Recharge_Time);
    }
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
    paint();
}

void Ammo_Bag::recharge() {
    if (Prop_HP < Max_Prop_HP) ++Prop_HP;
    // With a maximum of 4, a bag at 2 needs two ticks, and the second one stops the timer. The
    // next spent charge starts it again.
    if (Prop_HP >= Max_Prop_HP)
        if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Recharge_Timer"))) timer->stop();
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
    paint();
}

void Ammo_Bag::update_HP() {
    Equipment_Basic::update_HP();
    // Repainted after the base's update, so the colour is chosen from the count it leaves.
    paint();
}

// Grey while it has nothing to give.
void Ammo_Bag::paint() {
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite")))
        sprite->set_modulate(Prop_HP > 0 ? Color(1, 1, 1, 1) : SPENT_COLOR);
}

}  // namespace ff::game
