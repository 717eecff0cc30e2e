/*
 * Builds one square of the quick ring and keeps it as a copy of a backpack field's state. An
 * opening runs clear, copy_from and set_prop in that order: the first wipes the last copy, the
 * second fills in the prop, the third works out whether the field may be picked. select and
 * cancel_select then change just the looks, the highlight and the icon's size, and do nothing
 * while Status is still "Lock".
 */
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu_Field.h"

#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Quick_Item_Menu_Field)

namespace {
constexpr Color FIELD_BACK = Color::from_rgba8(40, 48, 72, 200);
constexpr Color FIELD_LIGHT = Color::from_rgba8(255, 214, 92, 230);
constexpr Color CANCEL_BACK = Color::from_rgba8(222, 25, 25, 150);
constexpr Color CANCEL_LIGHT = Color::from_rgba8(222, 25, 25, 250);
constexpr Color ICON_FULL{1, 1, 1, 1};
constexpr Color ICON_DIM{0.7, 0.7, 0.7, 0.6};
constexpr Vector2 ICON_SIZE{16, 16};
constexpr Rect2 READOUT_RECT{0, 40, 40, 14};
constexpr Rect2 USING_RECT{26, 0, 14, 14};

// Makes a control ignore the mouse and hands the same pointer back, so it can wrap the creating
// call.
template <class T>
T* quiet(T* control) {
    control->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return control;
}
}  // namespace

void Quick_Item_Menu_Field::bind(ClassInfo& c) {
    c.property("is_Cancel_Field", &Quick_Item_Menu_Field::is_Cancel_Field);
    c.property("Status", &Quick_Item_Menu_Field::Status);
    c.property("is_Available", &Quick_Item_Menu_Field::is_Available);
    c.property("Prop_Name", &Quick_Item_Menu_Field::Prop_Name);
    c.property("Prop_Data_Index", &Quick_Item_Menu_Field::Prop_Data_Index);
    c.property("Prop_Type", &Quick_Item_Menu_Field::Prop_Type);
    c.property("Prop_Icon", &Quick_Item_Menu_Field::Prop_Icon);
    c.property("Prop_Path", &Quick_Item_Menu_Field::Prop_Path);
    c.property("Prop_HP", &Quick_Item_Menu_Field::Prop_HP);
    c.property("Prop_Max_HP", &Quick_Item_Menu_Field::Prop_Max_HP);
    c.property("is_Using", &Quick_Item_Menu_Field::is_Using);
    c.method("set_prop", &Quick_Item_Menu_Field::set_prop, CALL_SCRIPT);
    c.method("select", &Quick_Item_Menu_Field::select, CALL_SCRIPT);
    c.method("cancel_select", &Quick_Item_Menu_Field::cancel_select, CALL_SCRIPT);
}

Quick_Item_Menu_Field* Quick_Item_Menu_Field::build(const String& name, Vector2 at, bool cancel) {
    auto* field = quiet(new Quick_Item_Menu_Field());
    field->set_name(name);
    field->set_rect(Rect2(at, SIZE));
    field->is_Cancel_Field = cancel;
    // A prop field stays closed to the pointer until set_prop finds something usable in it;
    // set_prop skips the cancel field, whose area has to be open from the start.
    field->Catch_Area_On = cancel;
    if (cancel) {
        auto* back = quiet(field->add_new<TextureRect>("Back"));
        back->set_rect(Rect2(Vector2(), SIZE));
        back->set_expand(true);
        back->set_texture(load_texture("Picture/UI/Prop_Shading_Back.png"));
        back->set_modulate(CANCEL_BACK);
    } else {
        quiet(field->add_new<ColorRect>("Back", "Back", FIELD_BACK))->set_rect(Rect2(Vector2(), SIZE));
    }
    auto* light = quiet(field->add_new<ColorRect>("HighLight", "HighLight", cancel ? CANCEL_LIGHT : FIELD_LIGHT));
    light->set_rect(Rect2(Vector2(), SIZE));
    light->hide();
    auto* picture = quiet(field->add_new<TextureRect>("Icon"));
    // (40 - 16) / 2 = 12 on each side. Scaled by 2 about its centre, the 16-wide icon covers 4 to
    // 36 of the field; at ICON_GROWN it fills all 40.
    picture->set_rect(Rect2((SIZE - ICON_SIZE) / 2, ICON_SIZE));
    picture->set_pivot_offset(ICON_SIZE / 2);
    picture->set_expand(true);
    picture->set_scale(Vector2(ICON_SCALE, ICON_SCALE));
    if (!cancel) {
        auto* readout = quiet(field->add_new<Label>("Readout"));
        readout->set_rect(READOUT_RECT);
        readout->hide();
    }
    auto* mark = quiet(field->add_new<TextureRect>("Using_Icon"));
    mark->set_rect(USING_RECT);
    mark->set_expand(true);
    mark->set_texture(load_texture("Picture/UI/Backpack/Using_Icon.png"));
    mark->hide();
    field->add_new<Tween>("Tween");
    field->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation("HighLight", SHOW_SECONDS, 0, 1));
    return field;
}

Quick_Item_Menu_Field::Quick_Item_Menu_Field() = default;

TextureRect* Quick_Item_Menu_Field::icon() const { return dynamic_cast<TextureRect*>(get_node_or_null("Icon")); }
AnimationPlayer* Quick_Item_Menu_Field::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void Quick_Item_Menu_Field::clear() {
    // This also ends "Lock", for the cancel field too, so from here on select and cancel_select
    // take effect.
    Status = "Empty";
    Prop_Name = Prop_Data_Index = Prop_Type = Prop_Icon = Prop_Path = "";
    Prop_HP = 0;
    Prop_Max_HP = 1;
    is_Using = false;
    if (TextureRect* picture = icon()) picture->set_texture(TextureRef());
    // Hidden here because copy_from leaves the mark alone when the backpack field is empty.
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Using_Icon"))) mark->hide();
}

void Quick_Item_Menu_Field::copy_from(const Backpack_Field& field) {
    if (!field.Status) return;
    const GameData* data = GameData::get();
    // Name and HP come from the backpack field; icon, type and path come from the catalogue row.
    // Without game data the row is empty: the field still counts as "Full" and shows its readout,
    // but with no type set_prop dims it.
    const Dictionary row = data ? data->get_prop_row(field.Prop_Data_Index) : Dictionary();
    Status = "Full";
    Prop_Data_Index = field.Prop_Data_Index;
    Prop_Name = field.Prop_Name;
    Prop_Icon = row.get("Icon", "").as_string();
    Prop_Type = row.get("Prop_Type", "").as_string();
    Prop_Path = row.get("Path", "").as_string();
    Prop_HP = field.Prop_HP;
    Prop_Max_HP = field.Prop_Max_HP;
    is_Using = field.is_Using;
    if (TextureRect* picture = icon(); picture && !Prop_Icon.empty()) picture->set_texture(load_texture(Prop_Icon));
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Using_Icon"))) mark->set_visible(is_Using);
}

// Only what the hand can hold or the gun can load is offered.
void Quick_Item_Menu_Field::set_prop() {
    // The cancel field keeps what build gave it: available, and open to the pointer.
    if (is_Cancel_Field) return;
    const bool full = Status == "Full";
    // Holding a prop is not enough: a "Full" field of another type shows its readout, say 3/5, yet
    // stays dim and is passed over by wheel and pointer alike.
    set_available(full && (Prop_Type == "Active_Props" || Prop_Type == "Warhead"));
    if (auto* readout = dynamic_cast<Label*>(get_node_or_null("Readout"))) {
        readout->set_text(cat(Prop_HP, "/", Prop_Max_HP));
        readout->set_visible(full);
    }
}

void Quick_Item_Menu_Field::set_available(bool on) {
    // The wheel reads is_Available and the pointer Catch_Area_On; changing them together keeps
    // both ways of selecting on the same fields.
    is_Available = on;
    Catch_Area_On = on;
    if (TextureRect* picture = icon()) picture->set_modulate(on ? ICON_FULL : ICON_DIM);
}

void Quick_Item_Menu_Field::select() {
    if (Status == "Lock") return;
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("HighLight"))) light->show();
    if (AnimationPlayer* player = animation()) {
        player->stop(true);
        player->play("show");
    }
    // An empty field and the cancel field light up, but have no prop icon to grow.
    if (Status == "Full") scale_icon(ICON_GROWN);
}

void Quick_Item_Menu_Field::cancel_select() {
    if (Status == "Lock") return;
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("HighLight"))) light->hide();
    if (AnimationPlayer* player = animation()) player->stop(true);
    // Done whether or not the field is "Full": it may have grown while it was and been cleared to
    // "Empty" since.
    scale_icon(ICON_SCALE);
}

void Quick_Item_Menu_Field::scale_icon(double to) {
    tween_icon_scale(dynamic_cast<Tween*>(get_node_or_null("Tween")), icon(), to, ICON_TWEEN_SECONDS);
}

}  // namespace ff::game
