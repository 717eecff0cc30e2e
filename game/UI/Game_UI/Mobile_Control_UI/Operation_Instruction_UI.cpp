/*
 * Builds a full-screen panel with one picture, one text and three buttons, and refills the picture
 * and text from a list of pages. last and next only step Current_Num and leave the wrapping to
 * show_ins, which also runs once from _ready to fill the first page. The child names "Text" and
 * "Pic" tie build to show_ins.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI.h"

#include "engine/render/Texture.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Button_Normal.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Operation_Instruction_UI)

void Operation_Instruction_UI::bind(ClassInfo& c) {
    c.property("Operation_Ins_List", &Operation_Instruction_UI::Operation_Ins_List);
    c.property("Current_Num", &Operation_Instruction_UI::Current_Num);
    c.method("last", &Operation_Instruction_UI::last, CALL_SCRIPT);
    c.method("next", &Operation_Instruction_UI::next, CALL_SCRIPT);
    c.method("quit", &Operation_Instruction_UI::quit, CALL_SCRIPT);
    c.method("show_ins", &Operation_Instruction_UI::show_ins, CALL_SCRIPT);
}

namespace {
constexpr Color BACK = Color::from_rgba8(16, 20, 32, 235);
constexpr Rect2 PICTURE_RECT{{240, 60}, {800, 450}};
constexpr Rect2 TEXT_RECT{{240, 520}, {800, 80}};
constexpr int TEXT_SIZE = 22;

Dictionary page(const char* text, const char* picture) {
    Dictionary d;
    d.set("Text", text);
    d.set("Pic", picture);
    return d;
}

// The action is a member of the panel, connected straight to the button's pressed signal; the
// panel then takes the button as its child.
void add_button(Operation_Instruction_UI* panel, const char* name, const char* key, Vector2 at,
                void (Operation_Instruction_UI::*action)()) {
    Button_Normal* button = Button_Normal::make(name, key);
    button->set_position(at);
    button->signal_pressed.connect(panel, action);
    panel->add_child(button);
}
}  // namespace

Node* Operation_Instruction_UI::build() {
    auto* panel = new Operation_Instruction_UI();
    panel->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    panel->add_new<ColorRect>("Back", "Back", BACK)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* picture = panel->add_new<TextureRect>("Pic");
    picture->set_rect(PICTURE_RECT);
    picture->set_expand(true);
    picture->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    auto* text = panel->add_new<Label>("Text");
    text->set_rect(TEXT_RECT);
    text->add_font_size_override("font_size", TEXT_SIZE);
    text->set_autowrap(true);
    // The three buttons share this height and stand 340 apart.
    const double y = 620;
    add_button(panel, "Last_Button", "K_Last_Page", {150, y}, &Operation_Instruction_UI::last);
    add_button(panel, "Close_Button", "K_Close", {490, y}, &Operation_Instruction_UI::quit);
    add_button(panel, "Next_Button", "K_Next_Page", {830, y}, &Operation_Instruction_UI::next);
    return panel;
}

Operation_Instruction_UI::Operation_Instruction_UI() : Control("Operation_Instruction_UI") {
    // The texts are translation keys and the pictures are paths without an extension, which
    // show_ins adds.
    Operation_Ins_List = Array{page("K_Operation_Instruction_M_01", "Picture/UI/Mobile_Operating_Instructions"),
                               page("K_Operation_Instruction_M_02", "Picture/UI/Mobile_Operating_Instructions_2"),
                               page("K_Operation_Instruction_M_03", "Picture/UI/Mobile_Operating_Instructions_4")};
}

void Operation_Instruction_UI::_ready() {
    Control::_ready();
    show_ins();
}

void Operation_Instruction_UI::show_ins() {
    const int64_t count = Operation_Ins_List.size();
    // An empty list would make the modulo below divide by zero; the panel then keeps what it
    // shows.
    if (count == 0) return;
    // C++ keeps the sign in %, so count is added before the second modulo. With three pages, -1
    // gives -1, then 2, the last page; 3 gives 0, the first. The wrapped number is stored back, so
    // last and next can step on from it.
    Current_Num = int(((Current_Num % count) + count) % count);
    const Dictionary row = Operation_Ins_List[Current_Num].as_dictionary();
    // A row without one of its keys falls back to an empty string, and a missing child node is
    // skipped.
    if (auto* text = dynamic_cast<Label*>(get_node_or_null("Text"))) text->set_text(row.get("Text", "").as_string());
    if (auto* picture = dynamic_cast<TextureRect*>(get_node_or_null("Pic")))
        picture->set_texture(load_texture(cat(row.get("Pic", "").as_string(), ".png")));
}

void Operation_Instruction_UI::last() {
    --Current_Num;
    show_ins();
}

void Operation_Instruction_UI::next() {
    ++Current_Num;
    show_ins();
}

// Queued rather than deleted on the spot, since the call comes from the signal of a button that is
// this panel's own child.
void Operation_Instruction_UI::quit() { queue_free(); }

}  // namespace ff::game
