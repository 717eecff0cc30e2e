// BackpackUI: the player's backpack page on the device screen, node
// "BackpackUI". Its fields "Field" to "Field9" hold the player's props; the
// worn ones are listed in Helmet_Prop_List, which the player's hits read for
// armour. A worn prop entering a field is put on the player (head, back or
// body) and taken off when the field empties. At death and reset it throws
// every prop out. While the device screen is open the player drags props
// between fields, onto the held-prop box ("Secondary_Weapon") to take them
// in hand, or out of both panels to throw them toward the pointer.
// Online the host owns every player's copy: it sends the whole backpack
// after each change, and a client's throw goes through it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Backpack_Field;
class Character_basics;
class Character_Player_Basic;
class Equipment_Basic;
class Prop_Description_UI;
class Prop_Use_System;
class Resource_Pack;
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
    // Player when the device screen gave it, else the character above.
    Character_basics* player() const;
    // The resource-pack panel under the grid; null in a page built without one.
    Resource_Pack* resource_pack() const;

    // The owning character and the device screen's held-prop panel, given
    // by the device screen as it starts.
    ObjectId Player;
    ObjectId Equipped_Prop_UI;
    // The field whose active prop is in the hand; none when null.
    ObjectId Prop_Using;
    // The host's time (ms) of the last sync applied: older ones are stale.
    int64_t Last_Sync_Time = 0;

    // The worn head items (Equipment_Basic), the first worn first.
    Array Helmet_Prop_List;
    // The worn back items, the newest first.
    Array Back_Prop_List;
    // Head items step up and tilt, back items step behind, from their anchors.
    void update_equipment_position();
    // Each head item turns this much more than the one below.
    static constexpr double HELMET_TURN_DEGREES = 5;

    // The fields in order; missing ones are left out.
    std::vector<Backpack_Field*> fields() const;
    // Field `n`, 1 to 9; null for another number or a missing field.
    Backpack_Field* field(int n) const;
    // The first full field holding a prop of that name; null when none does.
    Backpack_Field* field_holding(const String& prop_name) const;
    // Each full field as its row's pick-up over the player, then empty.
    void throw_all_prop();
    // Field `n` (1 to 9) as its pick-up over the player, flung along `dir`
    // (a shock's knock); an empty or unknown field is logged and left. A
    // client only empties its copy and asks the host, which throws.
    void throw_away(int n, Vector2 dir);
    // The throw itself; from a peer only the host takes it, for the
    // sender's own backpack.
    void throw_away_real(int n, Vector2 dir);
    // Pick-ups fly at this share of the owner's Throw_Power.
    static constexpr double THROW_SHARE = 0.4;
    // A saved field back as it was: the first empty field takes the index and
    // the HP clamped by the stack rule (resources 3, else the row's Prop_HP),
    // so saved stacks and resource rows are not merged or cut to one. The
    // host's copy of a client's backpack (the locker's props) tells the client.
    bool restore_saved_prop(const String& index, int HP);
    // The most one field holds of `row`: 3 for a resource, else the row's Prop_HP.
    static int stack_rule(const Dictionary& row);
    // A picked-up prop: a resource tops up a field of its kind below the
    // stack, anything else takes the first empty field. False, with the
    // full-backpack notice, when nothing took it; a client character's copy
    // takes nothing, the host's pick-up reaches it.
    bool Pickup_Prop(const String& prop_index, int prop_HP);
    // Field `n` (1 to 9) takes the prop when it is empty; the host's message too.
    void pickup_prop_in_field_num(const String& prop_index, int prop_HP, int n);
    // Field `n` spends one charge; at none left a row of remove mode 1 empties
    // the field. The hand puts its prop away itself when the use ends.
    void Reduce_Prop(int n);
    // Back at the base: every field of remove mode 0 (grenades, the jetpack
    // and the like) empties; worn pieces of such rows still listed go a
    // frame later, once their fields have let them go.
    void remove_scrapped_prop();
    // Deferred halves of throw_all_prop and remove_scrapped_prop.
    void drop_resource_counters();
    void free_scrapped_worn();
    // The first field holding a prop of that name empties; none is logged.
    void remove_prop_by_name(const String& prop_name);
    // The device screen's word that field `n`'s prop went into / left the hand.
    void mark_equip_weapon(int n);
    void remove_equip_mark();
    void release_prop_use();
    // The hint to throw something out, shown by the full-backpack bark.
    void show_throw_prop_tip();
    void hide_throw_prop_tip();

    // ---- online ----
    // The host's whole-backpack message to the clients; nothing elsewhere.
    void update_backpack_net();
    // The host's sync on a client: applied only when newer than the last;
    // a malformed one is dropped whole.
    void puppet_update_backpack(int64_t sync_time, const Array& backpack_list, const Array& resource_list);
    // One record of the sync for field `field`.
    Dictionary sync_record(const Backpack_Field* field) const;

    // A picked-up prop found no room.
    Signal<> signal_backpack_is_full;
    // Emitted as the operations of those names start, for the network relay.
    Signal<String, int, int> signal_pickup_prop_in_field_num;
    Signal<int> signal_equip_prop;
    Signal<int> signal_remove_prop;
    // A sync was applied.
    Signal<> signal_puppet_update_backpack;
    // A client's throw, asked of the host.
    Signal<int, Vector2> signal_try_throw_away;

    // Field `n` (1 to 9) used by hand: an active prop goes into the hand or,
    // when already there, out of it; a warhead the current gun takes leaves
    // the field; a worn or unusable prop only gets its notice.
    void equip_prop(int n);
    // Field `n` (1 to 9) emptied, as the base does with the resources it
    // stores; an unknown field is logged and left.
    void remove_prop(int n);
    // Field `n` (1 to 9) of `owner`'s backpack emptied: here offline or on
    // the host; a client asks the host, whose copy its own mirrors (emptying
    // the client's copy would come back with the next sync).
    static void remove_prop_of(Character_Player_Basic& owner, int n);

    // ---- worn props ----
    // The row's worn scene put on the player for `field`; false, logged, when
    // the row or its scene is missing.
    bool equip_equipment(const String& prop_data_index, Backpack_Field* field);
    // The item learns its field, and a recharging row's charges reach it.
    void connect_equipmemt(Backpack_Field* field, Equipment_Basic* item);
    // The field's worn item off the player; the flags follow what is left.
    void remove_equipment(Backpack_Field* field);

protected:
    void _ready() override;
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
    // The slot emptied after a throw: worn item off, drag and hint gone, the throw's sound.
    void empty_field(Backpack_Field* field);
    // remove_prop's emptying, with or without putting the hand's prop away.
    void take_out(Backpack_Field* field, bool release_hand);
    // Whether this copy only mirrors the host's.
    bool on_client() const;
    // A peer's request for field `n` of this backpack: only the host takes
    // it, from this backpack's own player, for a field 1 to 9.
    // `from_host_too`: a client also takes the host's relay of it.
    bool peer_request_fits(int n, const char* what, bool from_host_too) const;
    Vector2 throw_from() const;
    // A sync's checks; the reason when it is malformed, "" when it fits.
    static String sync_fault(const Array& backpack_list, const Array& resource_list);
    // The record's equipment path when it names a worn item of this player.
    Equipment_Basic* own_equipment_at(const Variant& path) const;
    void apply_sync_record(Backpack_Field* field, const Dictionary& record);
    // The time of the host's last sync sent; each next one is later.
    int64_t last_sent_time_ = 0;
    // One pick-up of `index` with `hp` charges, told to the other players;
    // `counted` for a unit of a resource counter.
    void throw_pick_up(const String& index, int hp, Vector2 at, Vector2 impulse, bool counted = false);
    // A resource the player counts in an owned resource pack, not in a field.
    bool count_in_resource_pack(const Dictionary& row);
    // set_prop, then a worn row is put on.
    void fill_field(Backpack_Field* field, const String& index, const String& name, int hp);
    // A notice on the owner's notification line.
    void notify(const String& key, const String& extra, const String& colour) const;
    Node* anchor_for(const String& location, Array*& list) const;
};

}  // namespace ff::game
