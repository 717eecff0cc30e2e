/*
 * Makes one tile of the console's spawn grid: a picture and a name on a dark back, with a
 * full-size button on top that takes the clicks. The console gives the tile its own id and fills
 * it through set_button(); a press then hands the texture and the scene path back to that console.
 * The children are found by node name, so the names in build() and in the lookups must agree.
 */
#include "game/UI/Game_UI/Console/Console_Prop_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Game_UI/Console/Console_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Console_Prop_Button)

namespace {
using B = Console_Prop_Button;
constexpr Color BACK = Color::from_rgba8(46, 52, 60, 235);
constexpr Vector2 PICTURE_AT{16, 6};
constexpr Vector2 PICTURE_SIZE{64, 64};
}  // namespace

void Console_Prop_Button::bind(ClassInfo& c) {
    c.property("Console_UI", &B::Console_UI);
    c.property("Prop_Path", &B::Prop_Path);
    c.method("set_button", &B::set_button, CALL_SCRIPT);
    c.method("pressed", &B::pressed, CALL_SCRIPT);
}

Node* Console_Prop_Button::build() {
    auto* button = new Console_Prop_Button();
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    auto* back = button->add_new<ColorRect>("Back", "Back", BACK);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The back, the picture and the name all ignore the mouse, which leaves the clicks to the
    // inner button.
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* picture = button->add_new<TextureRect>("Picture");
    picture->set_rect(Rect2(PICTURE_AT, PICTURE_SIZE));
    picture->set_expand(true);
    picture->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    picture->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* name = button->add_new<Label>("Name");
    // The name fills the strip below the picture: it starts at y = 6 + 64 = 70, is 112 - 6 - 64 =
    // 42 high and 96 - 4 = 92 wide.
    name->set_rect(Rect2(2, PICTURE_AT.y + PICTURE_SIZE.y, SIZE.x - 4, SIZE.y - PICTURE_AT.y - PICTURE_SIZE.y));
    name->set_align(Label::ALIGN_CENTER);
    name->set_valign(Label::VALIGN_CENTER);
    name->set_autowrap(true);
    name->add_font_size_override("font_size", 13);
    name->set_mouse_filter(MOUSE_FILTER_IGNORE);
    button->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return button;
}

Console_Prop_Button::Console_Prop_Button() : Control("Console_Prop_Button") {}

void Console_Prop_Button::_ready() {
    Control::_ready();
    if (auto* inner = dynamic_cast<BaseButton*>(get_node_or_null("Button")))
        inner->signal_pressed.connect(this, &B::pressed);
}

void Console_Prop_Button::set_button(const String& tex_path, const String& prop_name, const String& path) {
    // Kept as well as shown, because pressed() gives the same texture to the console as its drag
    // picture.
    Prop_Tex = load_texture(tex_path);
    Prop_Path = path;
    if (auto* picture = dynamic_cast<TextureRect*>(get_node_or_null("Picture"))) picture->set_texture(Prop_Tex);
    if (auto* name = dynamic_cast<Label*>(get_node_or_null("Name"))) name->set_text(prop_name);
}

void Console_Prop_Button::pressed() {
    // The console is held by id, so a press does nothing when the id leads to no console.
    auto* console = object_cast<::ff::game::Console_UI>(Console_UI);
    if (!console) return;
    // The texture has to be set first: generate_prop_mode() puts Drag_Texture on the sprite that
    // follows the cursor.
    console->Drag_Texture = Prop_Tex;
    console->generate_prop_mode(Prop_Path);
}

String Console_Prop_Button::prop_name() const {
    const auto* name = dynamic_cast<const Label*>(get_node_or_null("Name"));
    return name ? name->get_text() : String();
}

}  // namespace ff::game
