#include "game/UI/Game_UI/File_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Load_Game_UI.h"

#include <memory>
#include <utility>

namespace ff::game {

FF_IMPLEMENT_CLASS(File_UI)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(24, 30, 48);
constexpr Color HIGHLIGHT_COLOR = Color::from_rgba8(232, 163, 61, 90);
constexpr Color NAME_COLOR = Color::from_rgba8(255, 243, 214);
constexpr Color DATE_COLOR = Color::from_rgba8(170, 182, 206);
// The newest save glows warmer than the others.
constexpr Color LAST_GLOW = Color(1, 0.85, 0.55, 1);

// A date part the card can show: a whole number, never below 1 (a year of
// 0 or a month of -3 is a damaged record, not a date).
bool date_part(const Dictionary& date, const char* key, int64_t& out) {
    // The output is written only on success, and the type must be a whole number: a month stored
    // as 3.0 or as text is refused just like a missing one.
    const Variant* v = date.find(key);
    if (!v || !v->is<int64_t>() || v->get<int64_t>() < 1) return false;
    out = v->get<int64_t>();
    return true;
}

// Builds a fade of the highlight in which only the opacity moves: both keys share one colour, with
// alpha 0 at the start and the lit alpha at the end. LAST_GLOW thus runs from (1, 0.85, 0.55, 0)
// to (1, 0.85, 0.55, 1).
AnimationRef glow(Color lit) {
    auto anim = std::make_shared<Animation>();
    anim->length = File_UI::HOVER_SECONDS;
    const int track = anim->add_value_track("Highlight", "modulate");
    anim->insert_value_key(track, 0, Variant(Color(lit.r, lit.g, lit.b, 0)));
    anim->insert_value_key(track, anim->length, Variant(lit));
    return anim;
}

Label* add_text(File_UI& card, const char* name, double top, int size, Color color) {
    auto* label = card.add_new<Label>(name);
    label->set_anchors_preset(Control::PRESET_TOP_WIDE);
    label->set_margin(SIDE_LEFT, 20);
    label->set_margin(SIDE_RIGHT, -20);
    label->set_margin(SIDE_TOP, top);
    // The 16 extra units leave room around the glyphs: the name spans 60 to 60 + 32 + 16 = 108,
    // which ends above the date's top at 130.
    label->set_margin(SIDE_BOTTOM, top + size + 16);
    label->add_font_size_override("font_size", size);
    label->add_color_override("font_color", color);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // A save's name and date are the player's text, never keys.
    label->set_translate(false);
    return label;
}
}  // namespace

void File_UI::bind(ClassInfo& c) {
    c.property("In_MainMenu", &File_UI::In_MainMenu);
    c.property("Is_Last_File", &File_UI::Is_Last_File);
    c.method("set_file", &File_UI::set_file, CALL_SCRIPT);
    c.method("hover", &File_UI::hover, CALL_SCRIPT);
    c.method("hover_off", &File_UI::hover_off, CALL_SCRIPT);
    c.method("load_game", &File_UI::load_game, CALL_SCRIPT);
    // The method carries a trailing underscore because delete is a C++ keyword; scripts still call
    // it "delete".
    c.method("delete", &File_UI::delete_, CALL_SCRIPT);
}

Node* File_UI::build() {
    auto* card = new File_UI();
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    for (auto [name, color] : {std::pair{"Back", BACK_COLOR}, std::pair{"Highlight", HIGHLIGHT_COLOR}}) {
        auto* fill = card->add_new<ColorRect>(name, name, color);
        fill->set_anchors_and_margins_preset(PRESET_FULL_RECT);
        fill->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
    // Alpha 0 matches the first key of both glows, so a card is dark until its first hover.
    card->get_node_as<CanvasItem>("Highlight")->set_modulate(Color(1, 1, 1, 0));
    add_text(*card, "Name", 60, 32, NAME_COLOR);
    add_text(*card, "Date", 130, 22, DATE_COLOR);
    auto* face = card->add_new<BaseButton>("File_Button");
    face->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    face->set_focus_mode(FOCUS_NONE);
    auto* player = card->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("hover", glow(Color(1, 1, 1, 1)));
    player->add_animation("hover_2", glow(LAST_GLOW));
    return card;
}

File_UI::File_UI() : Control("File_UI") {}

void File_UI::_ready() {
    Control::_ready();
    Hover_Animation = get_node_as<AnimationPlayer>("AnimationPlayer");
    File_Button = get_node_as<BaseButton>("File_Button");
    if (!File_Button) return;
    File_Button->signal_mouse_entered.connect(this, &File_UI::hover);
    File_Button->signal_mouse_exited.connect(this, &File_UI::hover_off);
    File_Button->signal_pressed.connect(this, &File_UI::on_face_pressed);
}

Load_Game_UI* File_UI::load_UI() const { return object_cast<Load_Game_UI>(Load_UI); }

// Year 2024, month 3, day 7 gives "2024_3_7", without zero padding. One bad part, such as a month
// of 0, turns the whole text into "?" rather than showing half a date.
String File_UI::date_text(const Variant& date) {
    const Dictionary* d = date.get_if<Dictionary>();
    int64_t year = 0, month = 0, day = 0;
    if (!d || !date_part(*d, "year", year) || !date_part(*d, "month", month) || !date_part(*d, "day", day))
        return "?";
    return cat(year, "_", month, "_", day);
}

void File_UI::set_file(const Dictionary& data) {
    Save_Data = data;
    // From here on hover and click act on this card instead of being forwarded to the screen.
    In_MainMenu = false;
    const Variant name = data.get("Name", String());
    File_Name = name.is<String>() ? name.get<String>() : String();
    if (auto* label = get_node_as<Label>("Name")) label->set_text(File_Name);
    if (auto* label = get_node_as<Label>("Date")) label->set_text(date_text(data.get("Date", Variant())));
    // Faces wake once the list has finished opening.
    set_face_enabled(false);
}

// The flag decides which animation hover_animation() names, so a lit card is put out under the old
// name and lit again under the new one. Changing the flag between the two would play "hover_2"
// backwards on a card that "hover" had lit.
void File_UI::set_last_file(double min_width) {
    const bool lit = hovering_;
    if (lit) hover_off();
    Is_Last_File = true;
    set_custom_minimum_size({min_width, SIZE.y});
    if (lit) hover();
}

void File_UI::set_face_enabled(bool on) {
    // set_file() comes through here and can run before _ready() has filled the pointer, hence the
    // lookup by name.
    if (!File_Button) File_Button = get_node_as<BaseButton>("File_Button");
    if (File_Button) File_Button->set_disabled(!on);
}

void File_UI::hover() {
    Load_Game_UI* screen = load_UI();
    if (In_MainMenu) {
        if (screen) screen->hover();
        return;
    }
    // The selection is recorded before the hovering_ test, so a repeated hover makes the card
    // current again without restarting its glow.
    if (screen) {
        screen->Current_File = get_instance_id();
        screen->has_Selected_File = true;
    }
    if (hovering_) return;
    hovering_ = true;
    if (Hover_Animation) Hover_Animation->play(hover_animation());
}

void File_UI::hover_off() {
    Load_Game_UI* screen = load_UI();
    if (In_MainMenu) {
        if (screen) screen->hover_off();
        return;
    }
    if (screen) screen->has_Selected_File = false;
    // Backward from the end would flash a card that was never lit.
    if (!hovering_) return;
    hovering_ = false;
    if (Hover_Animation) Hover_Animation->play_backwards(hover_animation());
}

void File_UI::on_face_pressed() {
    if (In_MainMenu) {
        if (Load_Game_UI* screen = load_UI()) screen->enter_load_UI();
        return;
    }
    load_game();
}

void File_UI::load_game() {
    // A second click in the frame of the first would load the game twice.
    if (loading_ || In_MainMenu) return;
    GameData* data = GameData::get();
    if (!data) return;
    // Set only once GameData is found, so a click that could not start a load leaves the card
    // usable. Nothing here resets it: a card starts one load in its life.
    loading_ = true;
    log_info(cat("载入存档：", File_Name));
    data->load_game(Save_Data);
}

void File_UI::delete_() {
    // The screen hears of the removal first, while the card it receives by reference still exists.
    if (Load_Game_UI* screen = load_UI()) screen->forget_file(*this);
    queue_free();
}

}  // namespace ff::game
