/*
 * Builds and runs one picture card that can be hovered, pressed, flashed, dimmed and locked. The
 * node tree made in build() is the shared state: the other methods find its nodes by path and skip
 * a missing one, so names and paths must stay in step. An area button loads its own record when it
 * becomes ready, while other cards are filled from outside through set_button or set_button_new. A
 * click first tells the owner in Showcase, which may release the whole group, and then puts this
 * button into its chosen look.
 */
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Sound/Sound_UI.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Selection_Button)

namespace {
using B = Mission_Selection_Button;
constexpr Color FRAME_COLOR = Color::from_rgba8(46, 52, 60, 235);
constexpr Color REST{1, 1, 1, 1};
// Channels above 1 brighten what they multiply: over the frame's 46, 52, 60 this gives 69, 78, 90.
constexpr Color LIT{1.5, 1.5, 1.5, 1};
// Over the dark frame: a gold that keeps the title readable.
constexpr Color CHOSEN{2.6, 2.1, 0.9, 1};
constexpr Color TITLE_REST{1, 1, 1, 1};
constexpr Color TITLE_CHOSEN = Color::from_rgba8(255, 236, 150);
constexpr Vector2 PICTURE_AT{18, 10};
constexpr Vector2 PICTURE_SIZE{96, 112};
constexpr int TITLE_SIZE = 14;
constexpr int LOCK_SIZE = 13;
constexpr Vector2 LOCK_SIZE_BOX{132, 48};
constexpr Color LOCK_COLOR = Color::from_rgba8(120, 30, 30, 230);

// Ties an area type to its name and to the GameData flag that opens it. The flag is a pointer to
// member, so it is read from the GameData at hand at the time of the check.
struct Area_Button {
    B::Intelligence_Types type;
    // Serves both as the key for get_template and as part of the picture's file name ("Jungle"
    // loads Intelligence_Jungle.png), so a new row needs a template and an image under the same
    // name.
    const char* area;
    bool GameData::*unlocked;
};
constexpr Area_Button AREAS[] = {
    {B::Jungle, "Jungle", &GameData::Intelligence_Gather_Jungle_Unlocked},
    {B::Factory, "Factory", &GameData::Intelligence_Gather_Factory_Unlocked},
    {B::City, "City", &GameData::Intelligence_Gather_City_Unlocked},
    {B::Mountain, "Mountain", &GameData::Intelligence_Gather_Mountain_Unlocked},
};

// Null means the type is not an area. set_Intelligence_Type relies on that to leave record-driven
// cards alone.
const Area_Button* area_button(B::Intelligence_Types type) {
    for (const Area_Button& a : AREAS)
        if (a.type == type) return &a;
    return nullptr;
}

// One value track over `path`'s `property`, its keys spread evenly.
AnimationRef tint(const char* path, const char* property, double length, std::initializer_list<Color> keys,
                  bool loop = false) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    anim->loop = loop;
    const int track = anim->add_value_track(path, property);
    // The first key sits at 0 and the last at `length`: three keys over 1.0 second land at 0, 0.5
    // and 1.0. A lone key gets a step of 0, which avoids a division by zero.
    const double step = keys.size() > 1 ? length / double(keys.size() - 1) : 0;
    double at = 0;
    for (Color c : keys) {
        anim->insert_value_key(track, at, Variant(c));
        at += step;
    }
    return anim;
}

Label* add_label(Control& parent, const char* name, int size) {
    auto* label = parent.add_new<Label>(name);
    label->set_align(Label::ALIGN_CENTER);
    label->set_valign(Label::VALIGN_CENTER);
    label->set_autowrap(true);
    label->add_font_size_override("font_size", size);
    // The text must not take the mouse from the Button node that covers the card.
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// The strip starts at y 168 - 48 = 120 and runs to the bottom edge, so it covers the title, which
// starts at 122. It is built hidden: hover shows it on a locked button and hover_off hides it.
void add_lock_notice(Control& button) {
    auto* notice = button.add_new<Control>("Lock_Notice");
    notice->set_position({0, B::SIZE.y - LOCK_SIZE_BOX.y});
    notice->set_size(LOCK_SIZE_BOX);
    notice->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* back = notice->add_new<ColorRect>("Back", "Back", LOCK_COLOR);
    back->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    back->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_label(*notice, "Lock_Text", LOCK_SIZE)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT, 4);
    notice->hide();
}

// A record's "Intelligence_Type" text as the button's type; Normal, logged, for another.
B::Intelligence_Types type_of(const Variant& text) {
    static constexpr std::pair<const char*, B::Intelligence_Types> TYPES[] = {
        {"Normal", B::Normal}, {"Main", B::Main}, {"Key", B::Key}, {"Sundries", B::Sundries}};
    // The text must match exactly. A record without a type gives nil, matches no row and becomes
    // Normal. No area type can come out of here, so a record cannot turn a card into an area
    // button.
    for (const auto& [name, type] : TYPES)
        if (text == Variant(name)) return type;
    log_warning(cat("情报类型未知，按普通情报处理：", text.as_string()));
    return B::Normal;
}
}  // namespace

void Mission_Selection_Button::bind(ClassInfo& c) {
    c.property("Intelligence_Type", &B::Intelligence_Type);
    c.property("Intelligence_Information", &B::Intelligence_Information);
    c.property("Intelligence_Num", &B::Intelligence_Num);
    c.property("Showcase", &B::Showcase);
    c.property("is_Empty", &B::is_Empty);
    c.property("is_Pressed", &B::is_Pressed);
    c.property("is_Locked", &B::is_Locked);
    c.property("is_disabled", &B::is_disabled);
    c.property("is_Flashing", &B::is_Flashing);
    c.method("set_Intelligence_Type", &B::set_Intelligence_Type, CALL_SCRIPT);
    c.method("set_button", &B::set_button, CALL_SCRIPT);
    c.method("set_button_new", &B::set_button_new, CALL_SCRIPT);
    c.method("set_available", &B::set_available, CALL_SCRIPT);
    c.method("set_disable", &B::set_disable, CALL_SCRIPT);
    c.method("set_flashing", &B::set_flashing, CALL_SCRIPT);
    c.method("set_locked", &B::set_locked, CALL_SCRIPT);
    c.method("pressed", &B::pressed, CALL_SCRIPT);
    c.method("release", &B::release, CALL_SCRIPT);
    // Bound to click rather than pressed, so that a pad press goes through the same disabled and
    // pressed checks and reaches the owner.
    c.method("joypad_pressed", &B::click, CALL_SCRIPT);
}

Node* Mission_Selection_Button::build() {
    auto* button = new Mission_Selection_Button();
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    auto* back = button->add_new<ColorRect>("Background", "Background", FRAME_COLOR);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Picture and title share this parent so that set_disable can dim them together. The
    // background and the lock notice stay outside it and keep their brightness.
    auto* content = button->add_new<Control>("Content");
    content->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    content->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* picture = content->add_new<TextureRect>("Picture");
    picture->set_position(PICTURE_AT);
    picture->set_size(PICTURE_SIZE);
    picture->set_expand(true);
    picture->set_mouse_filter(MOUSE_FILTER_IGNORE);
    Label* title = add_label(*content, "Title", TITLE_SIZE);
    // The title takes what the picture leaves: it starts at y 10 + 112 = 122 and is 168 - 122 = 46
    // high, with a margin of 4 at each side.
    title->set_position({4, PICTURE_AT.y + PICTURE_SIZE.y});
    title->set_size({SIZE.x - 8, SIZE.y - PICTURE_AT.y - PICTURE_SIZE.y});
    add_lock_notice(*button);
    // Stretched over the whole card, so the frame and the title react to the mouse as well as the
    // picture. _ready connects its signals by this node name.
    button->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* player = button->add_new<AnimationPlayer>("AnimationPlayer");
    // All three animations drive the same property of the background. Press starts at LIT, where
    // Hover ends, so a hovered card turns gold without a jump.
    player->add_animation("Hover", tint("Background", "self_modulate", HOVER_SECONDS, {REST, LIT}));
    player->add_animation("Press", tint("Background", "self_modulate", PRESS_SECONDS, {LIT, CHOSEN}));
    player->add_animation("Flashing", tint("Background", "self_modulate", FLASH_SECONDS, {REST, CHOSEN, REST}, true));
    return button;
}

Mission_Selection_Button::Mission_Selection_Button() : Control("Mission_Selection_Button") {}

void Mission_Selection_Button::_ready() {
    Control::_ready();
    if (auto* inner = dynamic_cast<BaseButton*>(get_node_or_null("Button"))) {
        inner->signal_pressed.connect(this, &B::click);
        inner->signal_mouse_entered.connect(this, &B::hover);
        inner->signal_mouse_exited.connect(this, &B::hover_off);
    }
    // For a card type this returns at once, so a record given before the button entered the tree
    // survives.
    set_Intelligence_Type();
}

AnimationPlayer* Mission_Selection_Button::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

Label* Mission_Selection_Button::title_label() const { return dynamic_cast<Label*>(get_node_or_null("Content/Title")); }

const char* Mission_Selection_Button::area_of(Intelligence_Types type) {
    const Area_Button* a = area_button(type);
    return a ? a->area : "";
}

String Mission_Selection_Button::title() const {
    const Label* t = title_label();
    return t ? t->get_text() : String();
}

void Mission_Selection_Button::show_picture(const TextureRef& picture, const String& title) {
    if (auto* p = dynamic_cast<TextureRect*>(get_node_or_null("Content/Picture"))) p->set_texture(picture);
    if (Label* t = title_label()) t->set_text(title);
}

void Mission_Selection_Button::set_Intelligence_Type() {
    const Area_Button* a = area_button(Intelligence_Type);
    if (!a) return;
    const GameData* data = GameData::get();
    // Without GameData, a catalogue or a template the record becomes empty and the title falls
    // back to an empty text.
    const Variant record = data && data->Mission_Data ? data->Mission_Data->get_template(a->area) : Variant();
    Intelligence_Information = record.is<Dictionary>() ? record.get<Dictionary>() : Dictionary();
    show_picture(load_texture(cat("Picture/UI/Intelligence_UI/Intelligence_", a->area, ".png")),
                 Intelligence_Information.get("Title", "").as_string());
    // Missing GameData counts as locked. Lock type 1 has no wording, so hovering shows the bare
    // strip.
    if (!data || !(data->*(a->unlocked))) {
        set_disable();
        set_locked(1);
    }
}

void Mission_Selection_Button::set_button(bool is_empty, const Dictionary& intelligence) {
    is_Empty = is_empty;
    // An empty slot gets a new picture and title and is disabled, but keeps its earlier record and
    // type. is_Empty is what tells it apart from a filled one.
    if (is_empty) {
        const GameData* data = GameData::get();
        show_picture(data ? data->Intelligence_Empty_Texture : TextureRef(), "空");
        set_disable();
        return;
    }
    // Filling a slot does not lift an earlier disable; that takes set_available.
    Intelligence_Information = intelligence;
    const String icon = intelligence.get("Intelligence_Icon", "").as_string();
    show_picture(icon.empty() ? TextureRef() : load_texture(icon), intelligence.get("Title", "").as_string());
    Intelligence_Type = type_of(intelligence.get("Intelligence_Type"));
}

// Changes the type, picture and title and leaves the record alone. Main and Key share one picture
// and differ in type and title. An unknown name is logged and changes nothing.
void Mission_Selection_Button::set_button_new(const String& type) {
    const GameData* data = GameData::get();
    static constexpr struct {
        const char* type;
        TextureRef GameData::*picture;
        Intelligence_Types kind;
        const char* title;
    } NEW_ITEMS[] = {{"Main", &GameData::Intelligence_Main_Texture, Main, "K_New_Main_Mission"},
                     {"Key", &GameData::Intelligence_Main_Texture, Key, "K_New_Key_Information"},
                     {"Normal", &GameData::Intelligence_New_Texture, Normal, "K_New_Intelligence"}};
    for (const auto& item : NEW_ITEMS) {
        if (type != item.type) continue;
        Intelligence_Type = item.kind;
        show_picture(data ? data->*(item.picture) : TextureRef(), item.title);
        return;
    }
    log_warning(cat("未知的新情报类型：", type));
}

void Mission_Selection_Button::set_available() {
    // is_Locked is left as it is: hover looks at it just while the button is disabled, so an
    // available button shows no notice.
    is_disabled = false;
    if (auto* content = dynamic_cast<CanvasItem*>(get_node_or_null("Content"))) content->set_modulate(REST);
}

void Mission_Selection_Button::set_disable() {
    is_disabled = true;
    if (auto* content = dynamic_cast<CanvasItem*>(get_node_or_null("Content"))) content->set_modulate(DISABLED_TINT);
}

void Mission_Selection_Button::set_flashing() {
    is_Flashing = true;
    if (AnimationPlayer* player = animation()) player->play("Flashing");
}

// Sets the lock and its wording but does not disable the button. Callers pair it with set_disable,
// without which clicks still count and hover skips the notice.
void Mission_Selection_Button::set_locked(int type) {
    // Indexed directly by `type`. Slot 0 is a filler that the range check keeps out of reach; slot
    // 1 is the lock without wording, whose label gets hidden.
    static constexpr const char* NOTICES[] = {"", "", "K_Not_Min_Threat_Level", "K_Insufficient_Progress"};
    if (type < 1 || type > 3) {
        log_warning(cat("未知的锁定类型：", type));
        return;
    }
    is_Locked = true;
    auto* text = dynamic_cast<Label*>(get_node_or_null("Lock_Notice/Lock_Text"));
    if (!text) return;
    text->set_text(NOTICES[type]);
    text->set_visible(type != 1);
}

bool Mission_Selection_Button::lock_notice_shown() const {
    const auto* notice = dynamic_cast<const CanvasItem*>(get_node_or_null("Lock_Notice"));
    return notice && notice->is_visible();
}

String Mission_Selection_Button::lock_text() const {
    const auto* text = dynamic_cast<const Label*>(get_node_or_null("Lock_Notice/Lock_Text"));
    return text && text->is_visible() ? text->get_text() : String();
}

void Mission_Selection_Button::click() {
    // A chosen button ignores further clicks until release(), so the owner hears of a choice once.
    if (is_disabled || is_Pressed) return;
    // The owner comes first because Mission_Selection_UI::pressed releases every button in its
    // list, this one included. With pressed() called before it, that release would wipe is_Pressed
    // and the chosen look. If the owner is gone, the button still lights up.
    if (Object* owner = object_from_id(Showcase)) owner->call("pressed", Array{Variant(static_cast<Node*>(this))});
    pressed();
}

void Mission_Selection_Button::pressed() {
    if (AnimationPlayer* player = animation()) player->play("Press");
    is_Pressed = true;
    if (Label* t = title_label()) t->add_color_override("font_color", TITLE_CHOSEN);
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(PRESS_SOUND);
}

// Resets by hand what Hover, Press or Flashing left on the background, plus the title color, which
// no animation touches.
void Mission_Selection_Button::rest_look() {
    if (auto* back = dynamic_cast<CanvasItem*>(get_node_or_null("Background"))) back->set_self_modulate(REST);
    if (Label* t = title_label()) t->add_color_override("font_color", TITLE_REST);
}

void Mission_Selection_Button::release() {
    is_Pressed = false;
    rest_look();
    AnimationPlayer* player = animation();
    if (!player) return;
    // A flashing button goes back to calling to be chosen.
    if (is_Flashing)
        player->play("Flashing");
    else
        player->stop();
}

void Mission_Selection_Button::hover() {
    // A disabled button gets no glow, and hovering_ stays unset, so hover_off has just the notice
    // to hide.
    if (is_disabled) {
        if (auto* notice = dynamic_cast<CanvasItem*>(get_node_or_null("Lock_Notice")); notice && is_Locked)
            notice->show();
        return;
    }
    hovering_ = true;
    AnimationPlayer* player = animation();
    // The flash can be cut off anywhere between REST and CHOSEN, so the background is put back to
    // REST, the color Hover starts from.
    if (is_Flashing && !is_Pressed) rest_look();
    if (player && !is_Pressed) player->play("Hover");
}

void Mission_Selection_Button::hover_off() {
    if (auto* notice = dynamic_cast<CanvasItem*>(get_node_or_null("Lock_Notice"))) notice->hide();
    // hovering_ keeps a glow that was not started from being faded out, as when a button became
    // available while the mouse was already over it.
    if (is_disabled || !hovering_) return;
    hovering_ = false;
    // Fades from LIT back to REST. A chosen card skips this and keeps its gold when the mouse
    // leaves.
    if (AnimationPlayer* player = animation(); player && !is_Pressed) player->play_backwards("Hover");
}

}  // namespace ff::game
