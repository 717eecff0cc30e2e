/*
 * Shows a sheet of paper over a dimmed screen, with one page per language and two buttons below.
 * Both pages are built at once, and show_letter() makes just one of them visible. _ready() hides
 * the letter, reads the store address from a content file and wires the buttons. A missing or
 * unreadable file leaves the address empty, and the store button then only writes to the log.
 */
#include "game/UI/Letter.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Url.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Letter)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(10, 12, 20, 170);
constexpr Color PAPER_COLOR = Color::from_rgba8(246, 238, 220);
constexpr Color INK_COLOR = Color::from_rgba8(60, 48, 36);
constexpr Rect2 PAPER_RECT{300, 70, 680, 580};
constexpr double PAD = 40;
constexpr int PAGE_FONT = 22;
// Counted from the top of the paper: the buttons end 24 above its lower edge.
constexpr double BUTTONS_Y = PAPER_RECT.size.y - Button_Normal::SIZE.y - 24;

// Each page holds its own language whatever the game's: its key reads the same in both tables.
void add_page(Control& paper, const char* language, const char* key) {
    // The language doubles as the node's name, which show_letter looks up as "Paper/zh" and
    // "Paper/en".
    auto* page = paper.add_new<Label>(language);
    page->set_text(key);
    page->set_autowrap(true);
    page->set_position({PAD, PAD});
    // The page is 680 - 80 = 600 wide and ends PAD above the buttons.
    page->set_size({PAPER_RECT.size.x - 2 * PAD, BUTTONS_Y - 2 * PAD});
    page->add_font_size_override("font_size", PAGE_FONT);
    page->add_color_override("font_color", INK_COLOR);
}

void add_button(Control& paper, const char* name, const char* key, double x) {
    if (auto* button = Button_Normal::make(name, key)) {
        button->set_position({x, BUTTONS_Y});
        paper.add_child(button);
    }
}

// Cuts white space at both ends and keeps any inside. For " abc\n" first is 1 and the last kept
// character is at 3, so 3 - 1 + 1 = 3 characters remain. Text of nothing but white space gives an
// empty string.
String trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return String();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void Letter::bind(ClassInfo& c) {
    c.property("Store_Url", &Letter::Store_Url);
    c.method("show_letter", &Letter::show_letter, CALL_SCRIPT);
    c.method("quit", &Letter::quit, CALL_SCRIPT);
    c.method("open_store_page", &Letter::open_store_page, CALL_SCRIPT);
}

Node* Letter::build() {
    auto* letter = new Letter();
    letter->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    letter->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* paper = letter->add_new<ColorRect>("Paper", "Paper", PAPER_COLOR);
    paper->set_rect(PAPER_RECT);
    add_page(*paper, "zh", "K_Letter_Page_zh");
    add_page(*paper, "en", "K_Letter_Page_en");
    // Two buttons and three equal gaps fill the paper's width: gap, button, gap, button, gap.
    const double gap = (PAPER_RECT.size.x - 2 * Button_Normal::SIZE.x) / 3;
    add_button(*paper, "Wish_Button", "K_Letter_Wish", gap);
    add_button(*paper, "Close_Button", "K_Close", 2 * gap + Button_Normal::SIZE.x);
    return letter;
}

Letter::Letter() { set_name("Letter"); }

void Letter::_ready() {
    Control::_ready();
    hide();
    read_store_url();
    if (auto* close = dynamic_cast<Button_Normal*>(get_node_or_null("Paper/Close_Button")))
        close->signal_pressed.connect(this, &Letter::quit);
    if (auto* wish = dynamic_cast<Button_Normal*>(get_node_or_null("Paper/Wish_Button")))
        wish->signal_pressed.connect(this, &Letter::open_store_page);
}

void Letter::read_store_url() {
    const Result<fs::path> path = content_path(STORE_URL_FILE);
    // Having no file is an ordinary case and is not logged; only a file that exists but cannot be
    // read gives a warning.
    if (!path.ok() || !file_exists(path.value)) return;
    const Result<std::string> text = read_file(path.value, MAX_STORE_URL_BYTES);
    if (!text.ok()) {
        log_warning(cat("无法读取商店地址：", text.error));
        return;
    }
    // Trimmed because a text file often ends in a line break, which would otherwise become part of
    // the address.
    Store_Url = trimmed(text.value);
}

void Letter::show_letter() {
    Global* global = Global::get();
    // Any language other than "en", and a missing Global, shows the Chinese page.
    const bool english = global && global->Current_Language == "en";
    if (auto* zh = dynamic_cast<CanvasItem*>(get_node_or_null("Paper/zh"))) zh->set_visible(!english);
    if (auto* en = dynamic_cast<CanvasItem*>(get_node_or_null("Paper/en"))) en->set_visible(english);
    show();
}

void Letter::quit() {
    hide();
    // show_letter does not touch in_UI; of the two, only closing does.
    if (Global* global = Global::get()) global->in_UI = false;
}

void Letter::open_store_page() {
    if (Store_Url.empty()) {
        log_info("未设置商店地址");
        return;
    }
    open_url(Store_Url);
}

}  // namespace ff::game
