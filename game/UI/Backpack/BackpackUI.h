// BackpackUI: the player's backpack page on the device screen, node
// "BackpackUI". Its fields "Field" to "Field9" hold the player's props; the
// worn ones are listed in Helmet_Prop_List, which the player's hits read for
// armour. A worn prop entering a field is put on the player (head, back or
// body) and taken off when the field empties. At death and reset it throws
// every prop out. While the device screen is open the player drags props
// between fields, onto the held-prop box ("Secondary_Weapon") to take them
// in hand, or out of both panels to throw them toward the pointer.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Backpack_Field;
class Character_basics;
class Equipment_Basic;
class Prop_Description_UI;
class Prop_Use_System;
class Selected_Prop;

class BackpackUI : public Control {
    FF_CLASS(BackpackUI, Control)
public:
    static void bind(ClassInfo& c);
    static constexpr int FIELD_COUNT = 9;
    // The pick-ups appear this far above the player's feet.
    static constexpr double THROW_LIFT = 50;

    // The page with its fields.
    static BackpackUI* build();

    BackpackUI();

    // ---- handling on the device screen ----
    // The field under the pointer, the tap or the D-pad; none when null.
    ObjectId Selected_Field;
    // The field whose prop is being dragged.
    ObjectId Hold_Prop;
    bool is_Drag = false;
    // The pointer is outside the page and the held-prop box: "shoot" throws.
    bool is_Outside = false;
    // The tooltip shows this far from the selected field's top-left corner.
    static constexpr Vector2 DESCRIPTION_OFFSET{64, 64};

    void field_hover(Backpack_Field* field);
    void drag_prop();
    void cancel_drag();
    void set_prop_pos(Backpack_Field* hold_prop, Backpack_Field* target_field);
    // The drop on the held-prop box: only an active prop goes into the hand.
    void equip_weapon();
    void show_prop_description(const Dictionary& row);
    void hide_prop_description();
    Backpack_Field* selected_field() const;
    Backpack_Field* held_field() const;
    Selected_Prop* drag_image() const;
    Prop_Description_UI* description() const;
    // The owner's hand; null outside a character.
    Prop_Use_System* hand() const;
    Character_basics* player() const;

    // The worn head items (Equipment_Basic), the first worn first.
    Array Helmet_Prop_List;
    // The worn back items, oldest first.
    Array Back_Prop_List;

    // The fields in order; missing ones are left out.
    std::vector<Backpack_Field*> fields() const;
    // Field `n`, 1 to 9; null for another number or a missing field.
    Backpack_Field* field(int n) const;
    // Each full field as its row's pick-up over the player, then empty.
    void throw_all_prop();
    // Field `n` (1 to 9) as its pick-up over the player, flung along `dir`
    // (a shock's knock); an empty or unknown field is logged and left.
    void throw_away(int n, Vector2 dir);
    // How hard throw_away flings the pick-up along its direction.
    static constexpr double THROW_AWAY_IMPULSE = 300;
    // A saved field back as it was: the first empty field takes the index and
    // the HP clamped by the stack rule (resources 3, else the row's Prop_HP),
    // so saved stacks and resource rows are not merged or cut to one.
    bool restore_saved_prop(const String& index, int HP);
    // The most one field holds of `row`: 3 for a resource, else the row's Prop_HP.
    static int stack_rule(const Dictionary& row);
    // A picked-up prop: a resource tops up a field of its kind below the
    // stack, anything else takes the first empty field. False, with the
    // full-backpack notice, when nothing took it; a client character's copy
    // takes nothing, the host's pick-up reaches it.
    bool Pickup_Prop(const String& prop_index, int prop_HP);
    // Field `n` spends one charge; at none left a row of remove mode 1 empties
    // the field. The hand puts its prop away itself when the use ends.
    void Reduce_Prop(int n);
    // Field `n` (1 to 9) emptied, as the base does with the resources it
    // stores; an unknown field is logged and left.
    void remove_prop(int n);
    // Every prop of a row with remove mode 0: such props serve one mission
    // and the base takes them back.
    void remove_scrapped_prop();

    // ---- worn props ----
    // The row's worn scene put on the player for `field`; false, logged, when
    // the row or its scene is missing.
    bool equip_equipment(const String& prop_data_index, Backpack_Field* field);
    // The item learns its field, and a recharging row's charges reach it.
    void connect_equipmemt(Backpack_Field* field, Equipment_Basic* item);
    // The field's worn item off the player; the flags follow what is left.
    void remove_equipment(Backpack_Field* field);

protected:
    void _input(const InputEvent& event) override;
    void _process(double delta) override;

private:
    // The pointer over the page or over the held-prop box.
    bool pointer_inside(Vector2 at) const;
    Control* drop_box() const;
    void end_drag();
    void swap_into(Backpack_Field* hold, Backpack_Field* target);
    void throw_toward_pointer();
    Backpack_Field* resource_field_for(const String& index) const;
    void throw_field(Backpack_Field* field, Vector2 at, Vector2 impulse = Vector2());
    // set_prop, then a worn row is put on.
    void fill_field(Backpack_Field* field, const String& index, const String& name, int hp);
    Node* anchor_for(const String& location, Array*& list) const;
};

}  // namespace ff::game
