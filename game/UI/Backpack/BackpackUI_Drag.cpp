// The backpack handled on the device screen: the selected field, the drag of
// a prop to another field (moved, or swapped with the one there), onto the
// held-prop box, or out of both panels to throw it toward the pointer.
#include "game/UI/Backpack/BackpackUI.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Selected_Prop.h"

namespace ff::game {

namespace {
constexpr double HELD_ICON_ALPHA = 0.5;

// Does nothing for a null field or one without an icon, so end_drag can pass held_field()
// unchecked.
void set_icon_alpha(Backpack_Field* field, double alpha) {
    if (TextureRect* icon = field ? field->icon() : nullptr) icon->set_modulate(Color(1, 1, 1, alpha));
}

// The box's drop hint; the device screen's box offers it by name.
// The drop area belongs to the held-prop box, which shows the hint.
void box_tips(Node* box, const char* method) {
    Node* panel = box ? box->get_parent() : nullptr;
    if (panel && panel->has_method(method)) panel->call(method);
}
}  // namespace

Backpack_Field* BackpackUI::selected_field() const { return object_cast<Backpack_Field>(Selected_Field); }
Backpack_Field* BackpackUI::held_field() const { return object_cast<Backpack_Field>(Hold_Prop); }
Selected_Prop* BackpackUI::drag_image() const { return dynamic_cast<Selected_Prop*>(get_node_or_null("Selected_Prop")); }
Prop_Description_UI* BackpackUI::description() const {
    return dynamic_cast<Prop_Description_UI*>(get_node_or_null("Prop_Description_UI"));
}

Prop_Use_System* BackpackUI::hand() const {
    const Character_basics* owner = player();
    return owner ? dynamic_cast<Prop_Use_System*>(owner->get_node_or_null("Prop_Use_System")) : nullptr;
}

// The box lives on this player's device screen, never another player's.
Control* BackpackUI::drop_box() const {
    // Climbs to the nearest DeviceUI above this page and searches only below it. The result is
    // null when there is no such ancestor, or when the box is missing or not a Control, so callers
    // check it.
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (dynamic_cast<DeviceUI*>(n)) return dynamic_cast<Control*>(n->find_node("Secondary_Weapon", true, false));
    return nullptr;
}

void BackpackUI::field_hover(Backpack_Field* field) {
    Backpack_Field* before = selected_field();
    // Hovering the same field again skips hover_off. A null field clears the selection.
    if (before && before != field) before->hover_off();
    Selected_Field = field ? field->get_instance_id() : ObjectId{};
}

void BackpackUI::show_prop_description(const Dictionary& row) {
    Prop_Description_UI* tip = description();
    const Backpack_Field* field = selected_field();
    if (!tip || !field || !field->Status) return;
    tip->set_global_position(field->get_global_position() + DESCRIPTION_OFFSET);
    tip->show_description(row);
}

void BackpackUI::hide_prop_description() {
    if (Prop_Description_UI* tip = description()) tip->hide_description();
}

// ---- drag and drop ----------------------------------------------------------------------

void BackpackUI::drag_prop() {
    // One method serves both presses: the first, with is_Drag false, picks up the selected field's
    // prop, and the next drops it on whichever field is selected by then.
    Backpack_Field* target = selected_field();
    if (!target) return;
    Backpack_Field* hold = held_field();
    if (!is_Drag) {
        if (!target->Status) return;
        // The hand remembers its prop by field number, so the prop is put away before it can move
        // and leave that number pointing at the wrong field.
        if (Prop_Use_System* h = hand(); h && !h->is_Hand_Empty && h->Backpack_Field_number == target->number()) h->remove_prop();
        if (Selected_Prop* image = drag_image()) {
            image->set_texture(target->icon() ? target->icon()->get_texture() : TextureRef());
            // Half the image's size is taken off so that its centre, not its top-left corner, sits
            // on the pointer.
            image->set_global_position(Input::get_singleton().get_mouse_position() - Selected_Prop::SIZE / 2);
            image->show();
        }
        set_icon_alpha(target, HELD_ICON_ALPHA);
        Hold_Prop = target->get_instance_id();
        is_Drag = true;
        // _process follows the pointer only while a drag lasts; end_drag switches it off again.
        set_process(true);
        box_tips(drop_box(), "show_tips");
        return;
    }
    // Dropping on the starting field, or losing the held one, just ends the drag and moves
    // nothing.
    if (!hold || target == hold) {
        end_drag();
        return;
    }
    if (!target->Status) {
        set_prop_pos(hold, target);
        end_drag();
        return;
    }
    swap_into(hold, target);
}

// The displaced prop keeps its worn item: only the item's field number changes.
void BackpackUI::swap_into(Backpack_Field* hold, Backpack_Field* target) {
    // drag_prop has already put away the dragged prop if it was in the hand; the displaced one
    // needs the same, as its field number changes too.
    if (Prop_Use_System* h = hand(); h && !h->is_Hand_Empty && h->Backpack_Field_number == target->number()) h->remove_prop();
    // The target's contents are copied now because set_prop_pos overwrites them below.
    const String index = target->Prop_Data_Index;
    const String name = target->Prop_Name;
    const int hp = target->Prop_HP;
    auto* item = object_cast<Equipment_Basic>(target->Equipment_node);
    // Unlinked first, so moving the held prop in does not take the item off.
    target->Equipment_node = ObjectId{};
    set_prop_pos(hold, target);
    end_drag();
    // The displaced prop goes to the first empty field in order, which need not be the one just
    // vacated: with field 4 empty, dragging 7 onto 2 puts 2's old prop in 4.
    for (Backpack_Field* free : fields()) {
        if (free->Status) continue;
        free->set_prop(index, name, hp);
        if (item) connect_equipmemt(free, item);
        return;
    }
    // The held field was emptied above, so this is only reached on a broken page.
    log_warning(cat("背包没有空格放回交换的道具：", index));
    // With no field left to own it, the worn item comes off the player.
    if (item) item->remove();
}

void BackpackUI::set_prop_pos(Backpack_Field* hold_prop, Backpack_Field* target_field) {
    if (!hold_prop || !target_field || hold_prop == target_field) return;
    auto* item = object_cast<Equipment_Basic>(hold_prop->Equipment_node);
    target_field->set_prop(hold_prop->Prop_Data_Index, hold_prop->Prop_Name, hold_prop->Prop_HP);
    // The link is cut before clear_field, since emptying a field that still has its worn item
    // would take the item off. Clearing comes last because set_prop reads the held field's values.
    hold_prop->Equipment_node = ObjectId{};
    if (item) connect_equipmemt(target_field, item);
    hold_prop->clear_field();
}

void BackpackUI::cancel_drag() {
    if (is_Drag) end_drag();
}

void BackpackUI::end_drag() {
    if (Selected_Prop* image = drag_image()) image->hide();
    // The icon is restored before Hold_Prop is reset, because held_field() looks the field up
    // through it.
    set_icon_alpha(held_field(), 1);
    Hold_Prop = ObjectId{};
    is_Drag = false;
    is_Outside = false;
    set_process(false);
    box_tips(drop_box(), "hide_tips");
}

void BackpackUI::equip_weapon() {
    Backpack_Field* hold = held_field();
    if (!is_Drag || !hold) return;
    const GameData* data = GameData::get();
    // An emptied field or missing game data gives an empty row, which fails the Prop_Type test
    // below, so nothing is equipped.
    const Dictionary row = data && hold->Status ? data->get_prop_row(hold->Prop_Data_Index) : Dictionary();
    const int num = hold->number();
    // The drag ends whatever the prop's type; one that is not active simply stays in its field.
    end_drag();
    if (row.get("Prop_Type") != Variant("Active_Props")) return;
    if (Prop_Use_System* h = hand()) h->equip_prop(num, row.get("Path", "").as_string());
}

// ---- the pointer during a drag ----------------------------------------------------------

bool BackpackUI::pointer_inside(Vector2 at) const {
    if (get_global_rect().has_point(at)) return true;
    const Control* box = drop_box();
    // A hidden box does not count, so a pointer over its area is outside unless the page covers
    // it.
    return box && box->is_visible_in_tree() && box->get_global_rect().has_point(at);
}

void BackpackUI::_process(double delta) {
    if (is_Drag) {
        const Vector2 at = Input::get_singleton().get_mouse_position();
        // Refreshed each frame for the throw cue; _input tests the pointer's position afresh
        // instead of relying on this flag.
        is_Outside = !pointer_inside(at);
        if (Selected_Prop* image = drag_image()) {
            image->set_global_position(at - Selected_Prop::SIZE / 2);
            if (auto* cue = dynamic_cast<CanvasItem*>(image->get_node_or_null("Throw_Tip"))) cue->set_visible(is_Outside);
        }
    }
    Control::_process(delta);
}

// Before the fields see it: over the box it drops, outside both panels it throws.
void BackpackUI::_input(const InputEvent& event) {
    if (is_Drag && is_visible_in_tree() && event.is_action_pressed("shoot")) {
        const Vector2 at = Input::get_singleton().get_mouse_position();
        const Control* box = drop_box();
        // The box is tested first because pointer_inside is also true over it. A press on the page
        // matches neither branch and stays unhandled, so the fields can still receive it.
        if (box && box->is_visible_in_tree() && box->get_global_rect().has_point(at)) {
            equip_weapon();
            get_tree()->set_input_as_handled();
        } else if (!pointer_inside(at)) {
            throw_toward_pointer();
            get_tree()->set_input_as_handled();
        }
    }
    Control::_input(event);
}

void BackpackUI::throw_toward_pointer() {
    Backpack_Field* hold = held_field();
    const Character_basics* owner = player();
    // Fields count from 1, so 0 means there is nothing to throw.
    const int num = hold ? hold->number() : 0;
    Vector2 dir;
    if (owner && get_tree()) {
        const Vector2 to = screen_to_world(*get_tree(), Input::get_singleton().get_mouse_position()) - owner->get_global_position();
        // Only the direction is kept, not the distance: an offset of (300, 400) has length 500 and
        // gives (0.6, 0.8). A pointer exactly on the owner gives a zero vector instead of a
        // division by zero.
        dir = to.length() > 0 ? to.normalized() : Vector2();
    }
    end_drag();
    if (num > 0) throw_away(num, dir);
}

}  // namespace ff::game
