/*
 * Builds the quick ring, fills it from the backpack and turns a release into an equip or an
 * emptied hand. Show_menu copies the backpack in once per opening, then lights the remembered
 * field. While the ring is open, either up and down step through the selectable fields or the
 * physics step follows the player's aim; both end in select_field. Hide_menu acts on the selected
 * field, and equip_prop either emits a signal for a client's character or goes straight to
 * equip_prop_real.
 */
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu_Field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff::game {

FF_IMPLEMENT_CLASS(Quick_Item_Menu)

namespace {
// 90 + 40 = 130. A field's centre lies 90 from the ring's centre and its corners at most about 28
// further, so the pointer passes right through a field it is aimed at.
constexpr double POINTER_LENGTH = Quick_Item_Menu::RING_RADIUS + Quick_Item_Menu_Field::SIZE.x;
// The ring opens out of the player, fading in as it grows.
constexpr double SHOW_SECONDS = 0.15;
constexpr double SHOW_FROM_SCALE = 0.6;

AnimationRef ring_show() {
    AnimationRef anim = fade_animation(".", SHOW_SECONDS, 0, 1);
    const int grow = anim->add_value_track(".", "scale");
    anim->insert_value_key(grow, 0, Variant(Vector2(SHOW_FROM_SCALE, SHOW_FROM_SCALE)));
    anim->insert_value_key(grow, SHOW_SECONDS, Variant(Vector2(1, 1)));
    return anim;
}

// Whether the segment a-b crosses the rectangle (clipping the segment's
// parameter against each pair of sides).
bool segment_touches(Vector2 a, Vector2 b, const Rect2& r) {
    // lo to hi is the stretch of the segment, as a fraction of its length, that is inside the
    // sides checked so far. From (0, 0) to (130, 0) against x 70 to 110 and y -20 to 20, x leaves
    // 0.54 to 0.85 and y cuts nothing, so they touch.
    double lo = 0, hi = 1;
    const Vector2 d = b - a;
    const double from[2] = {a.x, a.y}, delta[2] = {d.x, d.y};
    const double min[2] = {r.position.x, r.position.y}, max[2] = {r.position.x + r.size.x, r.position.y + r.size.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this pair of sides would divide by zero below; it is between them
        // along its whole length or not at all.
        if (delta[axis] == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        double t0 = (min[axis] - from[axis]) / delta[axis], t1 = (max[axis] - from[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}
}  // namespace

void Quick_Item_Menu::bind(ClassInfo& c) {
    c.property("Selected_Field_Num", &Quick_Item_Menu::Selected_Field_Num);
    c.property("is_showed", &Quick_Item_Menu::is_showed);
    c.property("is_updated", &Quick_Item_Menu::is_updated);
    c.method("Show_menu", &Quick_Item_Menu::Show_menu, CALL_SCRIPT);
    c.method("Hide_menu", &Quick_Item_Menu::Hide_menu, CALL_SCRIPT);
    c.method("up", &Quick_Item_Menu::up, CALL_SCRIPT);
    c.method("down", &Quick_Item_Menu::down, CALL_SCRIPT);
    c.method("equip_prop", &Quick_Item_Menu::equip_prop, CALL_SCRIPT);
    c.method("equip_prop_real", &Quick_Item_Menu::equip_prop_real, CALL_SCRIPT);
    c.signal("try_equip_prop", &Quick_Item_Menu::signal_try_equip_prop);
}

Node* Quick_Item_Menu::build() {
    auto* menu = new Quick_Item_Menu();
    menu->set_mouse_filter(MOUSE_FILTER_IGNORE);
    for (int i = 0; i < FIELD_COUNT; ++i) {
        // Field 0 is at -90 degrees and the others follow in steps of 36. Its centre is (0, -40) +
        // (0, -90) = (0, -130), so its corner is placed at (-20, -150).
        const double angle = 2 * std::numbers::pi * i / FIELD_COUNT - std::numbers::pi / 2;
        const Vector2 at = RING_CENTRE + Vector2(std::cos(angle), std::sin(angle)) * RING_RADIUS -
                           Quick_Item_Menu_Field::SIZE / 2;
        menu->add_child(Quick_Item_Menu_Field::build(cat("Field", i), at, i == CANCEL_FIELD));
    }
    // "Show" scales the whole menu; with the pivot here the ring's centre stays put while the
    // fields move outward from it.
    menu->set_pivot_offset(RING_CENTRE);
    menu->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", ring_show());
    menu->hide();
    return menu;
}

Quick_Item_Menu::Quick_Item_Menu() { set_name("Quick_Item_Menu"); }

void Quick_Item_Menu::_ready() {
    Control::_ready();
    // The aim is followed just while a pointing-mode ring is open: rebuild switches this on and
    // Hide_menu off again.
    set_physics_process(false);
}

Quick_Item_Menu_Field* Quick_Item_Menu::field(int n) const {
    if (n < 0 || n >= FIELD_COUNT) return nullptr;
    return dynamic_cast<Quick_Item_Menu_Field*>(get_node_or_null(cat("Field", n)));
}

Character_Player_Control* Quick_Item_Menu::owner() const {
    return dynamic_cast<Character_Player_Control*>(get_parent());
}

BackpackUI* Quick_Item_Menu::backpack() const {
    const Character_Player_Control* player = owner();
    return player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
}

AnimationPlayer* Quick_Item_Menu::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void Quick_Item_Menu::Show_menu() {
    show();
    if (AnimationPlayer* player = animation()) {
        player->stop(true);
        player->play("Show");
    }
    is_showed = true;
    if (!is_updated) {
        rebuild();
        is_updated = true;
    }
    // After the rebuild, so the remembered field shows as what it holds now.
    if (Quick_Item_Menu_Field* chosen = Selected_Field()) chosen->select();
}

void Quick_Item_Menu::rebuild() {
    const GameData* data = GameData::get();
    const bool wheel = !data || data->Item_Selection_With_Mouse_Wheel;
    set_pointer(!wheel);
    log_info(wheel ? "滚轮选择方式" : "鼠标选择方式");
    const BackpackUI* pack = backpack();
    for (int n = 0; n < FIELD_COUNT; ++n) {
        Quick_Item_Menu_Field* f = field(n);
        if (!f) continue;
        // Cleared first because copy_from returns at once for an empty backpack field and would
        // leave the previous prop in place. set_prop comes last, as it reads the copied Status and
        // Prop_Type.
        f->clear();
        // Ring fields count from 0 and backpack fields from 1, so ring field 2 shows backpack
        // field 3. The cancel field gets no slot.
        if (const Backpack_Field* slot = pack && n < CANCEL_FIELD ? pack->field(n + 1) : nullptr) f->copy_from(*slot);
        f->set_prop();
    }
}

void Quick_Item_Menu::Hide_menu() {
    hide();
    is_showed = false;
    is_updated = false;
    Quick_Item_Menu_Field* chosen = Selected_Field();
    Character_Player_Control* player = owner();
    auto* hand = player ? dynamic_cast<Prop_Use_System*>(player->get_node_or_null("Prop_Use_System")) : nullptr;
    if (chosen && chosen->is_Cancel_Field) {
        if (hand) hand->remove_prop();
    } else if (chosen && chosen->Status == "Full") {
        // The hand keeps the backpack's number, one above the ring's. With ring field 2 selected
        // and backpack field 3 already held, the release just logs.
        if (hand && !hand->is_Hand_Empty && hand->Backpack_Field_number == Selected_Field_Num + 1)
            log_info("目前已装备该道具");
        else
            equip_prop(Selected_Field_Num);
    }
    set_pointer(false);
}

void Quick_Item_Menu::set_pointer(bool on) { set_physics_process(on); }

void Quick_Item_Menu::equip_prop(int field_num) {
    const Character_Player_Control* player = owner();
    if (player && player->is_Client_Character)
        signal_try_equip_prop.emit(field_num);
    else
        equip_prop_real(field_num);
}

void Quick_Item_Menu::equip_prop_real(int field_num) {
    Quick_Item_Menu_Field* chosen = field(field_num);
    if (!chosen) {
        log_warning(cat("快捷栏 ", field_num, " 不存在，无法装备"));
        return;
    }
    Selected_Field_Num = field_num;
    if (BackpackUI* pack = backpack()) pack->equip_prop(field_num + 1);
    chosen->cancel_select();
}

void Quick_Item_Menu::up() { step(-1); }

void Quick_Item_Menu::down() { step(1); }

// The cancel field is always selectable, so one lap always ends the search.
void Quick_Item_Menu::step(int by) {
    const GameData* data = GameData::get();
    if (data && !data->Item_Selection_With_Mouse_Wheel) return;
    int n = Selected_Field_Num;
    for (int tries = 0; tries < FIELD_COUNT; ++tries) {
        // The remainder keeps the sign of its left side: from 0 a step of -1 gives -1, then 9
        // after adding FIELD_COUNT. The second remainder brings 10 and above back into 0 to 9.
        n = ((n + by) % FIELD_COUNT + FIELD_COUNT) % FIELD_COUNT;
        const Quick_Item_Menu_Field* f = field(n);
        if (f && (f->is_Cancel_Field || f->is_Available)) break;
    }
    select_field(n);
}

void Quick_Item_Menu::select_field(int n) {
    // Selected_Field() looks up Selected_Field_Num, so the old field must be released before the
    // number changes.
    if (Quick_Item_Menu_Field* old = Selected_Field()) old->cancel_select();
    Selected_Field_Num = n;
    if (Quick_Item_Menu_Field* chosen = Selected_Field()) chosen->select();
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(SELECT_SOUND);
}

int Quick_Item_Menu::field_under_pointer(Vector2 aim) const {
    const Vector2 toward = aim - RING_CENTRE;
    const double length = toward.length();
    if (length <= 0) return -1;
    // Just the direction counts: an aim 10 away and one 500 away both give a tip 130 from the
    // centre.
    const Vector2 tip = RING_CENTRE + toward * (POINTER_LENGTH / length);
    for (int n = 0; n < FIELD_COUNT; ++n) {
        const Quick_Item_Menu_Field* f = field(n);
        if (f && f->Catch_Area_On && segment_touches(RING_CENTRE, tip, f->get_rect())) return n;
    }
    return -1;
}

// Only entering another field changes the selection; resting on one is quiet.
void Quick_Item_Menu::_physics_process(double) {
    const Character_Player_Control* player = owner();
    if (!player || !is_showed) return;
    const int n = field_under_pointer(get_global_transform().affine_inverse().xform(player->Aim));
    if (n >= 0 && n != Selected_Field_Num) select_field(n);
}

}  // namespace ff::game
