/*
 * Builds the backpack page and moves props in and out of its numbered fields, which count from 1.
 * Pickup_Prop counts a resource in the player's pack, adds it to a started stack or puts the prop
 * in the first empty field. Throwing ends in throw_field, which spawns the pick-ups on the host
 * and empties the field; in throw_away a client empties its own copy and asks the host to throw.
 * Removed and spent props leave through take_out. A prop in use is released from the hand before
 * its field is emptied, except in Reduce_Prop.
 */
#include "game/UI/Backpack/BackpackUI.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/Resource_Pack.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Selected_Prop.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(BackpackUI)

void BackpackUI::bind(ClassInfo& c) {
    c.property("Helmet_Prop_List", &BackpackUI::Helmet_Prop_List);
    c.method("throw_all_prop", &BackpackUI::throw_all_prop, CALL_SCRIPT);
    c.method("throw_away", &BackpackUI::throw_away, CALL_SCRIPT);
    c.method("restore_saved_prop", &BackpackUI::restore_saved_prop, CALL_SCRIPT);
    c.method("Pickup_Prop", &BackpackUI::Pickup_Prop, CALL_SCRIPT);
    c.method("Reduce_Prop", &BackpackUI::Reduce_Prop, CALL_SCRIPT);
    c.method("equip_prop", &BackpackUI::equip_prop, CALL_SCRIPT | CALL_REMOTE);
    c.method("remove_scrapped_prop", &BackpackUI::remove_scrapped_prop, CALL_SCRIPT);
    c.method("drop_resource_counters", &BackpackUI::drop_resource_counters, CALL_SCRIPT);
    c.method("free_scrapped_worn", &BackpackUI::free_scrapped_worn, CALL_SCRIPT);
    c.signal("backpack_is_full", &BackpackUI::signal_backpack_is_full);
    c.method("remove_prop", &BackpackUI::remove_prop, CALL_FROM_HOST);
    c.method("pickup_prop_in_field_num", &BackpackUI::pickup_prop_in_field_num, CALL_FROM_HOST);
    c.method("puppet_update_backpack", &BackpackUI::puppet_update_backpack, CALL_FROM_HOST);
    // A client's throw_away calls this by name on the host, which is why it carries CALL_REMOTE.
    c.method("throw_away_real", &BackpackUI::throw_away_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("update_backpack_net", &BackpackUI::update_backpack_net, CALL_SCRIPT);
    c.method("remove_prop_by_name", &BackpackUI::remove_prop_by_name, CALL_SCRIPT);
    c.method("mark_equip_weapon", &BackpackUI::mark_equip_weapon, CALL_SCRIPT);
    c.method("remove_equip_mark", &BackpackUI::remove_equip_mark, CALL_SCRIPT);
    c.method("release_prop_use", &BackpackUI::release_prop_use, CALL_SCRIPT);
    c.method("show_throw_prop_tip", &BackpackUI::show_throw_prop_tip, CALL_SCRIPT);
    c.method("hide_throw_prop_tip", &BackpackUI::hide_throw_prop_tip, CALL_SCRIPT);
    c.method("update_equipment_position", &BackpackUI::update_equipment_position, CALL_SCRIPT);
    c.signal("pickup_prop_in_field_num", &BackpackUI::signal_pickup_prop_in_field_num);
    c.signal("equip_prop", &BackpackUI::signal_equip_prop);
    c.signal("remove_prop", &BackpackUI::signal_remove_prop);
    c.signal("puppet_update_backpack", &BackpackUI::signal_puppet_update_backpack);
    c.signal("try_throw_away", &BackpackUI::signal_try_throw_away);
    c.property("Player", &BackpackUI::Player);
    c.property("Equipped_Prop_UI", &BackpackUI::Equipped_Prop_UI);
    c.property("Prop_Using", &BackpackUI::Prop_Using);
    c.property("Last_Sync_Time", &BackpackUI::Last_Sync_Time);
    c.property("Back_Prop_List", &BackpackUI::Back_Prop_List);
    c.property("Selected_Field", &BackpackUI::Selected_Field);
    c.property("Hold_Prop", &BackpackUI::Hold_Prop);
    c.property("is_Drag", &BackpackUI::is_Drag);
    c.property("is_Outside", &BackpackUI::is_Outside);
    c.method("field_hover", &BackpackUI::field_hover, CALL_SCRIPT);
    c.method("drag_prop", &BackpackUI::drag_prop, CALL_SCRIPT);
    c.method("cancel_drag", &BackpackUI::cancel_drag, CALL_SCRIPT);
    c.method("set_prop_pos", &BackpackUI::set_prop_pos, CALL_SCRIPT);
    c.method("equip_weapon", &BackpackUI::equip_weapon, CALL_SCRIPT);
    c.method("show_prop_description", &BackpackUI::show_prop_description, CALL_SCRIPT);
    c.method("hide_prop_description", &BackpackUI::hide_prop_description, CALL_SCRIPT);
}

namespace {
String field_name(int n) { return n == 1 ? String("Field") : String(cat("Field", n)); }
// Resources stack to this many in one field.
constexpr int RESOURCE_STACK = 3;
// Dropped resource counters fly up at this share of the throw power.
constexpr double RESOURCE_FLING = 0.4;
// The fields in rows of three at the page's top left.
constexpr Vector2 FIELDS_AT{40, 60};
constexpr double FIELD_GAP = 8;
constexpr Vector2 THROW_CUE_SIZE{24, 24};
// The full-backpack hint, the drag's throw cue drawn large under the fields.
constexpr Rect2 THROW_PROP_TIP_RECT{40, 324, 48, 48};
constexpr double TIP_BLINK_SECONDS = 1;

AnimationRef tip_blink() {
    auto anim = std::make_shared<Animation>();
    anim->length = TIP_BLINK_SECONDS;
    anim->loop = true;
    const int fade = anim->add_value_track(".", "modulate");
    // The first and last keys are equal, so the loop restarts without a jump; between them the
    // alpha sinks to 0.3 at half a second.
    anim->insert_value_key(fade, 0, Variant(Color(1, 1, 1, 1)));
    anim->insert_value_key(fade, TIP_BLINK_SECONDS / 2, Variant(Color(1, 1, 1, 0.3)));
    anim->insert_value_key(fade, TIP_BLINK_SECONDS, Variant(Color(1, 1, 1, 1)));
    return anim;
}

Vector2 field_at(int n) {
    const int i = n - 1;
    // Remainder and integer division turn the number into column and row: field 5 has i = 4, so
    // column 1 and row 1, at x = 40 + SIZE.x + 8 and y = 60 + SIZE.y + 8.
    return FIELDS_AT + Vector2((i % 3) * (Backpack_Field::SIZE.x + FIELD_GAP), (i / 3) * (Backpack_Field::SIZE.y + FIELD_GAP));
}
}  // namespace

BackpackUI* BackpackUI::build() {
    auto* page = new BackpackUI();
    page->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    for (int n = 1; n <= FIELD_COUNT; ++n) page->add_child(Backpack_Field::build(field_name(n), field_at(n)));
    page->add_child(Resource_Pack::build());
    page->add_child(Prop_Description_UI::build());
    Node* image = Selected_Prop::build();
    auto* cue = image->add_new<TextureRect>("Throw_Tip");
    // Subtracting half the cue's size centres it on the lower right corner of the dragged picture.
    cue->set_rect(Rect2(Selected_Prop::SIZE - THROW_CUE_SIZE / 2, THROW_CUE_SIZE));
    cue->set_texture(load_texture("Picture/UI/Backpack/Throw_Tip.png"));
    cue->set_mouse_filter(MOUSE_FILTER_IGNORE);
    cue->hide();
    dynamic_cast<CanvasItem*>(image)->hide();
    page->add_child(image);
    auto* tip = page->add_new<TextureRect>("Throw_Prop_Tip");
    tip->set_rect(THROW_PROP_TIP_RECT);
    tip->set_expand(true);
    tip->set_texture(load_texture("Picture/UI/Backpack/Throw_Tip.png"));
    tip->set_mouse_filter(MOUSE_FILTER_IGNORE);
    tip->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show_Throw_Prop_Tip", tip_blink());
    tip->hide();
    // Per-frame handling runs only during a drag.
    page->set_process(false);
    return page;
}

BackpackUI::BackpackUI() { set_name("BackpackUI"); }

void BackpackUI::_ready() {
    Control::_ready();
    if (Resource_Pack* panel = resource_pack()) panel->Backpack = get_instance_id();
}

Resource_Pack* BackpackUI::resource_pack() const { return dynamic_cast<Resource_Pack*>(get_node_or_null("Resource_Pack")); }

std::vector<Backpack_Field*> BackpackUI::fields() const {
    std::vector<Backpack_Field*> out;
    for (int n = 1; n <= FIELD_COUNT; ++n)
        if (auto* f = dynamic_cast<Backpack_Field*>(get_node_or_null(field_name(n)))) out.push_back(f);
    return out;
}

Backpack_Field* BackpackUI::field(int n) const {
    const std::vector<Backpack_Field*> all = fields();
    // Number n sits at index n - 1 only while none of the named fields is missing, since fields()
    // closes the gaps. A number out of range gives null, which callers have to test.
    return n >= 1 && n <= int(all.size()) ? all[size_t(n - 1)] : nullptr;
}

Character_basics* BackpackUI::player() const {
    // An assigned Player wins; otherwise the nearest character among the ancestors owns the page.
    // Without either this is null, and throw_pick_up then spawns nothing.
    if (auto* given = object_cast<Character_basics>(Player)) return given;
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (auto* c = dynamic_cast<Character_basics*>(n)) return c;
    return nullptr;
}

Vector2 BackpackUI::throw_from() const {
    const Character_basics* owner = player();
    return owner ? owner->get_global_position() - Vector2(0, THROW_LIFT) : Vector2();
}

// Each prop flies along a random upward slant; a client's copy only empties.
void BackpackUI::throw_all_prop() {
    const Character_basics* owner = player();
    const double power = owner ? THROW_SHARE * owner->Throw_Power : 0;
    for (Backpack_Field* field : fields()) {
        if (!field->Status) continue;
        // y is fixed at -1 before normalising, so the direction always points upwards: an x of 2
        // gives about (0.89, -0.45). Normalising gives all slants the same strength.
        const Vector2 dir = Vector2(Rng::global().randf_range(-2, 2), -1).normalized();
        if (field->is_Using) release_prop_use();
        throw_field(field, throw_from(), dir * power);
    }
    Helmet_Prop_List.clear();
    Back_Prop_List.clear();
    call_deferred("drop_resource_counters");
}

void BackpackUI::throw_away(int n, Vector2 dir) {
    Backpack_Field* field = this->field(n);
    if (!field || !field->Status || !std::isfinite(dir.x) || !std::isfinite(dir.y)) {
        log_warning(cat("背包格 ", n, " 没有可丢出的道具"));
        return;
    }
    if (!on_client()) {
        throw_away_real(n, dir);
        return;
    }
    // The client's field empties at once instead of waiting for the host, which throws the real
    // prop when the call below arrives.
    if (field->is_Using) release_prop_use();
    empty_field(field);
    signal_try_throw_away.emit(n, dir);
    if (NetWorkManager* net = NetWorkManager::get_online()) net->master_rpc(this, "throw_away_real", Array{n, dir});
}

void BackpackUI::throw_away_real(int n, Vector2 dir) {
    // Only a call that came from a peer has to pass this test; the host's own throw_away comes
    // straight through.
    if (NetWorkManager::in_peer_call() && !peer_request_fits(n, "throw_away_real", false)) return;
    Backpack_Field* field = this->field(n);
    // Checked again here, as this also runs for calls sent by a peer. The finite test has to come
    // before the length limit: a NaN length compares false with 1 and would pass it.
    if (!field || !field->Status || !std::isfinite(dir.x) || !std::isfinite(dir.y)) {
        log_warning(cat("背包格 ", n, " 没有可丢出的道具"));
        return;
    }
    // Caps the strength at full power but keeps weaker throws: (3, 4) becomes (0.6, 0.8), while
    // (0, -0.5) stays and throws at half power.
    if (dir.length() > 1) dir = dir.normalized();
    log_info(cat("道具丢失，栏位：", n));
    if (field->is_Using) release_prop_use();
    const Character_basics* owner = player();
    throw_field(field, throw_from(), dir * (owner ? THROW_SHARE * owner->Throw_Power : 0));
}

// Puts a saved prop into the first empty field. Unlike Pickup_Prop it neither counts a resource in
// the player's pack nor adds to a started stack, so two saved stacks take two fields. An unknown
// index or a full backpack gives false and a log line, without the on-screen message or the
// signal.
bool BackpackUI::restore_saved_prop(const String& index, int HP) {
    const GameData* data = GameData::get();
    const Variant* found = data ? data->All_Props.find(index) : nullptr;
    const Dictionary* row = found ? found->get_if<Dictionary>() : nullptr;
    if (!row) {
        log_warning(cat("存档背包道具未知，已跳过：", index));
        return false;
    }
    const int cap = stack_rule(*row);
    for (Backpack_Field* field : fields()) {
        if (field->Status) continue;
        // The charges are held between 0 and the row's limit: 9 units of a resource come back as
        // 3. max(cap, 0) matters for a negative Prop_HP in the row, since std::clamp is undefined
        // when its upper bound is below the lower.
        fill_field(field, index, row->get("Name").as_string(), std::clamp(HP, 0, std::max(cap, 0)));
        update_backpack_net();
        return true;
    }
    log_warning(cat("背包已满，存档道具未放入：", index));
    return false;
}

// The upper limit of Prop_HP in one field. For resources Prop_HP is the number of units, and the
// limit ignores the row's own value; for other props it is the row's charges, or 0 when the row
// names none.
int BackpackUI::stack_rule(const Dictionary& row) {
    if (row.get("Prop_Type") == Variant("Resources")) return RESOURCE_STACK;
    return int(row.get("Prop_HP", 0).as_int());
}

bool BackpackUI::Pickup_Prop(const String& prop_index, int prop_HP) {
    if (on_client()) return false;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (row.empty()) {
        log_warning(cat("拾取的道具未知，未放入背包：", prop_index));
        return false;
    }
    // A resource comes in one unit at a time, whatever its pick-up carries.
    if (row.get("Prop_Type") == Variant("Resources")) {
        // The order is pack, started stack, empty field. A stack of 2 takes the unit and becomes
        // 3; the next unit finds no room there and goes on to the empty fields.
        const bool taken = count_in_resource_pack(row);
        Backpack_Field* stack = taken ? nullptr : resource_field_for(prop_index);
        if (stack) {
            stack->Prop_HP += 1;
            stack->update_HP();
        }
        if (taken || stack) {
            update_backpack_net();
            return true;
        }
    }
    for (Backpack_Field* field : fields()) {
        if (field->Status) continue;
        pickup_prop_in_field_num(prop_index, prop_HP, field->number());
        return true;
    }
    notify("K_Backpack_is_Full", "", "Red");
    signal_backpack_is_full.emit();
    return false;
}

bool BackpackUI::count_in_resource_pack(const Dictionary& row) {
    auto* p = dynamic_cast<Character_Player_Basic*>(player());
    if (!p) return false;
    // The name and the player's matching pack flag must both fit, or counter stays null and the
    // caller turns to the fields. The pointer aims at the player's own number, so the increment
    // changes it directly; no upper limit applies here.
    const String name = row.get("Name").as_string();
    int* counter = name == "Alloy" && p->Alloy_Resource_Pack_Aviliable ? &p->Alloy_Stored_Num
                   : name == "Herb" && p->Herb_Resource_Pack_Aviliable ? &p->Herb_Stored_Num
                   : name == "Chip" && p->Chip_Resource_Pack_Aviliable ? &p->Chip_Stored_Num
                                                                        : nullptr;
    if (!counter) return false;
    ++*counter;
    if (Resource_Pack* panel = resource_pack()) panel->update_resource();
    return true;
}

void BackpackUI::Reduce_Prop(int n) {
    Backpack_Field* field = this->field(n);
    if (!field || !field->Status) {
        log_warning(cat("背包格 ", n, " 没有可消耗的道具"));
        return;
    }
    field->reduce_HP(1);
    // Only remove mode 1 takes a spent prop away; in other modes the field keeps it with no
    // charges left.
    if (field->Prop_HP > 0 || field->Remove_Mode != 1) return;
    // The hand is mid-use: it puts the spent prop away itself as the use ends.
    signal_remove_prop.emit(n);
    // Called directly because remove_prop would release the hand; for the same reason the signal
    // is sent here and not left to remove_prop.
    take_out(field, false);
}

void BackpackUI::pickup_prop_in_field_num(const String& prop_index, int prop_HP, int n) {
    signal_pickup_prop_in_field_num.emit(prop_index, prop_HP, n);
    Backpack_Field* field = this->field(n);
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (!field || row.empty()) {
        log_warning(cat("背包格 ", n, " 无法放入道具 ", prop_index));
        return;
    }
    if (field->Status) return;
    notify("K_Picked_up", row.get("Name_UI", "").as_string(), "White");
    const String name = row.get("Name").as_string();
    fill_field(field, prop_index, name, std::clamp(prop_HP, 0, std::max(stack_rule(row), 0)));
    update_backpack_net();
    const Character_basics* owner = player();
    log_info(cat("玩家：Player", owner ? owner->get("Player_Num").as_int() : 0, "拾取道具", name));
}

void BackpackUI::remove_prop_of(Character_Player_Basic& owner, int n) {
    if (!owner.is_Client_Character) {
        if (auto* pack = object_cast<BackpackUI>(owner.Backpack)) pack->remove_prop(n);
        return;
    }
    // The field goes out counted from 0, field 1 as 0, together with the player's number so that
    // the host can tell whose backpack is meant.
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->master_rpc(net, "master_remove_prop", Array{owner.Player_Num, n - 1});
}

void BackpackUI::remove_prop(int n) {
    signal_remove_prop.emit(n);
    Backpack_Field* field = this->field(n);
    if (!field) {
        log_warning(cat("背包没有第 ", n, " 格，无法移除道具"));
        return;
    }
    take_out(field, true);
}

void BackpackUI::take_out(Backpack_Field* field, bool release_hand) {
    if (!field->Status) return;
    // Callers pass false when the hand is still finishing the use, as Reduce_Prop does. The prop's
    // name is logged below before the field is cleared.
    if (release_hand && field->is_Using) release_prop_use();
    const Character_basics* owner = player();
    log_info(cat(owner ? owner->get_name() : String("玩家"), " 道具已移除", field->Prop_Name));
    field->clear_field();
    update_backpack_net();
}

Backpack_Field* BackpackUI::field_holding(const String& prop_name) const {
    for (Backpack_Field* field : fields())
        if (field->Status && field->Prop_Name == prop_name) return field;
    return nullptr;
}

void BackpackUI::remove_prop_by_name(const String& prop_name) {
    if (Backpack_Field* field = field_holding(prop_name))
        remove_prop(field->number());
    else
        log_warning("没找到要移除的道具");
}

Backpack_Field* BackpackUI::resource_field_for(const String& index) const {
    for (Backpack_Field* field : fields())
        if (field->Status && field->Prop_Data_Index == index && field->Prop_HP < RESOURCE_STACK) return field;
    return nullptr;
}

// A client's copy only empties: the host's pick-up reaches it. A resource
// field flies out as one pick-up per unit.
void BackpackUI::throw_field(Backpack_Field* field, Vector2 at, Vector2 impulse) {
    if (!on_client()) {
        const GameData* data = GameData::get();
        const bool resource = data && data->get_prop_row(field->Prop_Data_Index).get("Prop_Type") == Variant("Resources");
        // A resource field with 3 units throws three pick-ups of 1 each, all with the same
        // impulse; another prop makes one pick-up that carries its Prop_HP.
        const int pieces = resource ? field->Prop_HP : 1;
        for (int i = 0; i < pieces; ++i) throw_pick_up(field->Prop_Data_Index, resource ? 1 : field->Prop_HP, at, impulse);
    }
    empty_field(field);
}

void BackpackUI::empty_field(Backpack_Field* field) {
    field->clear_field();
    // A drag may still hold the prop that has just gone, so it ends here; the full-backpack hint
    // goes too, since a field is free again.
    cancel_drag();
    hide_throw_prop_tip();
    const Character_basics* owner = player();
    if (owner && owner->Audio_System) owner->Audio_System->play_effect_sound(Grenade_Launcher::THROW_SOUND);
}

void BackpackUI::throw_pick_up(const String& index, int hp, Vector2 at, Vector2 impulse, bool counted) {
    const Character_basics* owner = player();
    auto* weapons = owner ? object_cast<WeaponSystem>(owner->Gun) : nullptr;
    const GameData* data = GameData::get();
    if (!weapons || !data) return;
    const String scene = data->get_prop_row(index).get("Pick_Path", "").as_string();
    // A counter's unit appears at once as a plain resource; a field's prop
    // joins the scene with the frame and carries its charges.
    if (Node* pick = weapons->spawn_pick_up(scene, at, impulse, !counted)) {
        // Set before the pick-up is named for the network and, for a field's prop, before it joins
        // the scene.
        pick->set("Prop_HP", Variant(int64_t(hp)));
        // The two kinds go out under different names and arguments: a counted unit needs only its
        // index and place, a field's prop its charges as well.
        if (counted) weapons->name_for_network(pick, "instance_node", Array{index, at});
        else weapons->name_for_network(pick, "instance_prop", Array{index, hp, at});
    } else {
        log_warning(cat("背包道具 ", index, " 没有可用的拾取场景 ", scene, "，已丢弃"));
    }
}

void BackpackUI::drop_resource_counters() {
    auto* p = dynamic_cast<Character_Player_Basic*>(player());
    if (!p || on_client()) return;
    const Vector2 at = p->get_global_position() - Vector2(0, THROW_LIFT);
    // Up is negative y: a Throw_Power of 500 gives an impulse of (0, -200).
    const Vector2 up(0, -RESOURCE_FLING * p->Throw_Power);
    // Ties a prop index to the counter it pays out. The counters are held by pointer, so the reset
    // to 0 after a counter's units are out changes the player's own number, and a second call
    // drops nothing.
    const std::pair<const char*, int*> counters[] = {
        {"R0", &p->Alloy_Stored_Num}, {"R1", &p->Chip_Stored_Num}, {"R2", &p->Herb_Stored_Num}};
    for (const auto& [index, counter] : counters) {
        for (int i = 0; i < *counter; ++i) throw_pick_up(index, 1, at, up, true);
        *counter = 0;
    }
}

namespace {
// Remove mode 0 rows are spent on a mission and scrapped at the base.
bool scrapped_row(const Dictionary& row) { return row.get("Remove_Mode", -1).as_int() == 0; }

bool scrapped_worn(const Equipment_Basic* item) {
    const GameData* data = GameData::get();
    if (!item || !data) return false;
    // The item is matched by its name, not by a table index, and the first row with that Name
    // decides. Without a match the item is kept.
    for (const Variant& v : data->All_Props.values())
        if (const auto* row = v.get_if<Dictionary>(); row && row->get("Name") == Variant(item->Prop_Name))
            return scrapped_row(*row);
    return false;
}
}  // namespace

void BackpackUI::remove_scrapped_prop() {
    const GameData* data = GameData::get();
    // scrapped_row reads a missing Remove_Mode as -1, so a row without the value stays in the
    // backpack. fields() returns its own list, and remove_prop empties a field without deleting
    // it, so removing during the loop is possible.
    for (Backpack_Field* field : fields())
        if (field->Status && data && scrapped_row(data->get_prop_row(field->Prop_Data_Index))) remove_prop(field->number());
    call_deferred("free_scrapped_worn");
}

// Builds a new list for each slot instead of erasing while iterating. A scrapped piece leaves its
// list at once, though queue_free deletes it later, so the list keeps no pointer to a deleted
// node. Entries that are null or of another type are dropped too.
void BackpackUI::free_scrapped_worn() {
    for (Array* list : {&Helmet_Prop_List, &Back_Prop_List}) {
        Array kept;
        for (const Variant& v : *list) {
            auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
            if (scrapped_worn(item)) item->queue_free();
            else if (item) kept.push_back(v);
        }
        *list = kept;
    }
    // Runs once both lists are final, so that it works with the pieces that remain.
    update_equipment_position();
}

void BackpackUI::show_throw_prop_tip() {
    auto* tip = dynamic_cast<CanvasItem*>(get_node_or_null("Throw_Prop_Tip"));
    if (!tip) return;
    tip->show();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(tip->get_node_or_null("AnimationPlayer"))) anim->play("Show_Throw_Prop_Tip");
}

void BackpackUI::hide_throw_prop_tip() {
    auto* tip = dynamic_cast<CanvasItem*>(get_node_or_null("Throw_Prop_Tip"));
    if (!tip) return;
    tip->hide();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(tip->get_node_or_null("AnimationPlayer"))) anim->stop();
}

}  // namespace ff::game
