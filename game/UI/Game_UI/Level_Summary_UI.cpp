/*
 * Shows a results board and, online, credits the player's earnings. _ready() finds the picture
 * list, starts the fade and the music, registers with Global and writes the figures through
 * fill_statistics(). The resources come afterwards from a caller, by set_summary_information() or
 * set_summary_inf_manual(); both add pictures and end in compute_balance(), which writes the
 * balance and pays into Money at most once. Both must run after the board has entered the tree,
 * because the picture list is unknown before that. quit() tells Global that the mission is
 * accomplished and frees the board.
 */
#include "game/UI/Game_UI/Level_Summary_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ff::game {

FF_IMPLEMENT_CLASS(Level_Summary_UI)

namespace {
// A manila folder on a dimmed field: the tab, then the sheet.
constexpr Color BACKDROP_COLOR = Color::from_rgba8(10, 12, 20, 150);
constexpr Color FOLDER_COLOR = Color::from_rgba8(214, 184, 128);
constexpr Color SHEET_COLOR = Color::from_rgba8(244, 236, 214);
constexpr Color INK_COLOR = Color::from_rgba8(52, 44, 36);
constexpr Rect2 BOARD_RECT{240, 80, 800, 560};
constexpr Rect2 TAB_RECT{0, -34, 220, 40};
constexpr Rect2 SHEET_RECT{16, 16, 768, 528};
constexpr double ROW_X = 64, VALUE_X = 440, ROW_Y = 96, ROW_STEP = 44;
constexpr int ROW_FONT = 26;
constexpr Vector2 PICTURE_SIZE{28, 28};
// 22 pictures of 28 take 616 pixels before any gaps, within the 704 that the sheet has to the
// right of ROW_X.
constexpr int PICTURE_COLUMNS = 22;

struct Row {
    const char* name;
    const char* title;
};
// The figures, top to bottom; each is "<name>_Title" and "<name>_Label" on the sheet.
constexpr Row ROWS[] = {
    {"Time", "K_Summary_Time"},          {"Kill", "K_Summary_Kills"},  {"Card", "K_Summary_Cards"},
    {"Coin", "K_Coins_Amount"},          {"Spent", "K_Summary_Spent"}, {"Balance", "K_Summary_Balance"},
};
// The line below the last row: 96 + 44 * 6 = 360. A row added to ROWS moves the resources down by
// itself; the picture list starts 40 lower, at 400 of the sheet's 528.
constexpr double RESOURCES_Y = ROW_Y + ROW_STEP * std::size(ROWS);

struct ManualEntry {
    const char* key;
    const char* picture;
};
// The defense map's goods, in the order the board shows them.
constexpr ManualEntry MANUAL_ENTRIES[] = {
    {"Alloy", Level_Summary_UI::ALLOY_PICTURE},
    {"Chip", Level_Summary_UI::CHIP_PICTURE},
    {"Herb", Level_Summary_UI::HERB_PICTURE},
    {"Gem", Level_Summary_UI::GEM_PICTURE},
};

Label* add_text(Control& parent, const String& name, const String& text, Vector2 at, int size) {
    auto* label = parent.add_new<Label>(name);
    label->set_text(text);
    label->set_position(at);
    label->add_font_size_override("font_size", size);
    label->add_color_override("font_color", INK_COLOR);
    return label;
}

ColorRect* add_sheet(Control& parent, const char* name, Color color, Rect2 rect) {
    auto* sheet = parent.add_new<ColorRect>(name, name, color);
    sheet->set_rect(rect);
    return sheet;
}

// A count from the defense map's dictionary: anything but an int of 0 or more is none.
int64_t count_of(const Variant& v) { return v.type() == Variant::INT ? std::max<int64_t>(v.get<int64_t>(), 0) : 0; }
}  // namespace

void Level_Summary_UI::bind(ClassInfo& c) {
    c.property("Has_Quit", &Level_Summary_UI::Has_Quit);
    c.property("Map_Time", &Level_Summary_UI::Map_Time);
    c.method("set_summary_information", &Level_Summary_UI::set_summary_information, CALL_SCRIPT);
    c.method("set_summary_inf_manual", &Level_Summary_UI::set_summary_inf_manual, CALL_SCRIPT);
    c.method("quit", &Level_Summary_UI::quit, CALL_SCRIPT);
}

Node* Level_Summary_UI::build() {
    auto* ui = new Level_Summary_UI();
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    ui->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* board = add_sheet(*ui, "Board", FOLDER_COLOR, BOARD_RECT);
    add_sheet(*board, "Tab", FOLDER_COLOR, TAB_RECT);
    auto* sheet = add_sheet(*board, "Sheet", SHEET_COLOR, SHEET_RECT);
    add_text(*sheet, "Title", "K_Level_Summary", {ROW_X - 16, 24}, 34);
    for (size_t i = 0; i < std::size(ROWS); ++i) {
        const double y = ROW_Y + ROW_STEP * double(i);
        add_text(*sheet, cat(ROWS[i].name, "_Title"), ROWS[i].title, {ROW_X, y}, ROW_FONT);
        add_text(*sheet, cat(ROWS[i].name, "_Label"), "", {VALUE_X, y}, ROW_FONT);
    }
    add_text(*sheet, "Resource_Title", "K_Summary_Resources", {ROW_X, RESOURCES_Y}, ROW_FONT);
    auto* pictures = sheet->add_new<GridContainer>("Resource_List");
    pictures->set_columns(PICTURE_COLUMNS);
    pictures->set_position({ROW_X, RESOURCES_Y + 40});
    if (auto* quit = Button_Normal::make("Quit_Button", "K_BACK_TO_BASE")) {
        quit->set_position({(SHEET_RECT.size.x - Button_Normal::SIZE.x) / 2, SHEET_RECT.size.y - Button_Normal::SIZE.y - 20});
        sheet->add_child(quit);
    }
    ui->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    return ui;
}

Level_Summary_UI::Level_Summary_UI() { set_name("Level_Summary_UI"); }

void Level_Summary_UI::_ready() {
    Control::_ready();
    // Looked up once. Until then add_pictures() returns without adding anything, and
    // fill_statistics() below needs the list to clear it.
    resources_ = dynamic_cast<GridContainer*>(get_node_or_null("Board/Sheet/Resource_List"));
    if (auto* close = dynamic_cast<Button_Normal*>(get_node_or_null("Board/Sheet/Quit_Button")))
        close->signal_pressed.connect(this, &Level_Summary_UI::quit);
    if (auto* show = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")); show && show->has_animation("Show"))
        show->play("Show");
    if (Global* global = Global::get()) global->open_UI(this);
    if (SoundUi* sound = SoundUi::get()) sound->play_BGM(SUMMARY_MUSIC);
    fill_statistics();
    // The interact press that opened the board must not close it in the same frame.
    spawn(connect_interact_next_frame());
}

// The connection waits for the next frame. If the board was closed in between by its button,
// Has_Quit turns a later interact into nothing.
Task Level_Summary_UI::connect_interact_next_frame() {
    co_await next_frame();
    if (Global* global = Global::get()) global->signal_action_interact.connect(this, &Level_Summary_UI::quit);
}

Label* Level_Summary_UI::label(const char* name) const {
    return dynamic_cast<Label*>(get_node_or_null(cat("Board/Sheet/", name)));
}

// Turns milliseconds into minutes, rounded to two decimals: a start of 0 and a clock of 90500 give
// 1.5083, times 100 rounds to 151, and the result is 1.51.
double Level_Summary_UI::minutes_between(double start_msec, double now_msec) {
    // A clock read before the start (a start never set) shows no time rather than a negative one.
    const double minutes = std::max(now_msec - start_msec, 0.0) / 1000.0 / 60.0;
    return std::round(minutes * 100.0) / 100.0;
}

// Strips the zeros after the point, then the point itself: "1.50" becomes "1.5" and "10.00"
// becomes "10". The point stops the loop, so the zeros of the whole number stay.
String Level_Summary_UI::minutes_text(double minutes) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", minutes);
    String text = buf;
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// Old pictures are only queued for deletion and remain children for a while; get_picture_count()
// leaves them out. With a player present the balance is not written here but in compute_balance().
void Level_Summary_UI::fill_statistics() {
    if (resources_)
        for (Node* picture : resources_->get_children()) picture->queue_free();
    Global* global = Global::get();
    if (!global) return;
    // Start_Time has to be a ticks_msec() reading in milliseconds, as the two are subtracted.
    Map_Time = minutes_between(global->Start_Time, double(ticks_msec()));
    auto set = [this](const char* name, const String& text) {
        if (Label* l = label(name)) l->set_text(text);
    };
    set("Time_Label", minutes_text(Map_Time));
    set("Kill_Label", std::to_string(global->Enemy_Kill_Number));
    set("Card_Label", std::to_string(global->Beast_Card_Num));
    Character_Player_Control* player = global->get_player();
    if (!player) {
        for (const char* name : {"Coin_Label", "Spent_Label", "Balance_Label"}) set(name, "0");
        log_warning("没有玩家，关卡总结的金币记为0");
        return;
    }
    // The player count is held at 1 or more, so an empty list cannot lead to a division by zero.
    // The share is a whole number and the rest is dropped: 100 coins among 3 players show as 33.
    const NetWorkManager* net = NetWorkManager::get_online();
    // Online the coins went to the common pot: the board shows this player's share of it.
    const int64_t players = net ? std::max<int64_t>(int64_t(net->Network_Player_List.size()), 1) : 1;
    set("Coin_Title", net ? "k团队分成" : "K_Coins_Amount");
    set("Coin_Label", std::to_string(player->Coin_Obtained / players));
    set("Spent_Label", std::to_string(player->Coin_Spent));
}

// Adds pictures without clearing earlier ones, so a second call would list the resources twice.
// Without a player nothing is listed and the balance is left as it is.
void Level_Summary_UI::set_summary_information() {
    Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) {
        log_warning("没有玩家，关卡总结不列资源");
        return;
    }
    log_info("显示关卡总结");
    const GameData* data = GameData::get();
    // A missing backpack or missing GameData skips just this loop; the player's own counters below
    // are still listed.
    if (auto* pack = object_cast<BackpackUI>(player->Backpack); pack && data)
        for (Backpack_Field* field : pack->fields()) {
            if (!field->Status) continue;
            const Dictionary row = data->get_prop_row(field->Prop_Data_Index);
            if (row.get("Prop_Type") != Variant("Resources")) continue;
            // Prop_HP serves as the number of pieces in the field, one picture for each.
            add_pictures(row.get("Icon", "").as_string(), field->Prop_HP);
        }
    add_pictures(GEM_PICTURE, player->Diamond_Obtained);
    add_pictures(ALLOY_PICTURE, player->Alloy_Stored_Num);
    add_pictures(HERB_PICTURE, player->Herb_Stored_Num);
    add_pictures(CHIP_PICTURE, player->Chip_Stored_Num);
    compute_balance();
}

// Takes the goods from the dictionary and not from the player. Pictures follow the order of
// MANUAL_ENTRIES, whatever the order of the dictionary, and keys outside that table are ignored.
void Level_Summary_UI::set_summary_inf_manual(const Dictionary& dic) {
    for (const ManualEntry& e : MANUAL_ENTRIES)
        if (dic.has(e.key)) add_pictures(e.picture, count_of(dic.get(e.key)));
    compute_balance();
}

// Pictures waiting to be freed are still children; counting them would use up places under
// MAX_PICTURES right after the list was cleared.
int Level_Summary_UI::get_picture_count() const {
    if (!resources_) return 0;
    return int(std::count_if(resources_->get_children().begin(), resources_->get_children().end(),
                             [](Node* n) { return !n->is_queued_for_deletion(); }));
}

// The limit holds for the whole board and not for each kind, so resources added first take the
// places. With 3 places left and a count of 5, three pictures are added and the fourth pass logs
// the warning and stops. A count of zero or less returns before the texture is loaded.
void Level_Summary_UI::add_pictures(const String& picture, int64_t count) {
    if (!resources_ || count <= 0) return;
    const TextureRef texture = load_texture(picture);
    for (int64_t i = 0; i < count; ++i) {
        if (get_picture_count() >= MAX_PICTURES) {
            log_warning(cat("关卡总结的资源图片过多，只显示", MAX_PICTURES, "个"));
            return;
        }
        auto* rect = resources_->add_new<TextureRect>("Resource");
        rect->set_texture(texture);
        rect->set_expand(true);
        rect->set_custom_minimum_size(PICTURE_SIZE);
        rect->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
}

void Level_Summary_UI::compute_balance() {
    Global* global = Global::get();
    Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) return;
    // Spending is added and not subtracted, so Coin_Spent has to be zero or negative for this to
    // be a balance: 300 earned and -120 spent give 180, while -400 spent gives -100 and the
    // negative colour.
    const int balance = player->Coin_Obtained + player->Coin_Spent;
    if (Label* l = label("Balance_Label")) {
        l->set_text(std::to_string(balance));
        l->add_color_override("font_color", balance < 0 ? NEGATIVE_COLOR : BALANCE_COLOR);
    }
    // Online the purchases already left Money (reduce_money) while the
    // earnings went to the pot: only the earnings come home, once a board.
    GameData* data = GameData::get();
    // Both ways of filling the board end here, so the flag keeps a second call from paying again.
    // It is set after the other tests, so a call made offline or without data does not use it up.
    if (!NetWorkManager::get_online() || !data || balance_counted_) return;
    balance_counted_ = true;
    data->Money += player->Coin_Obtained;
    if (player->UI) player->UI->update_money();
}

// The button and the interact action both lead here, so the flag lets the mission be reported
// once. It is set before mission_accomplished(), so a call that comes back here during that step
// returns at once.
void Level_Summary_UI::quit() {
    if (Has_Quit) return;
    Has_Quit = true;
    log_info("关卡总结已关闭");
    if (Global* global = Global::get()) {
        global->mission_accomplished();
        global->in_UI = false;
    }
    queue_free();
}

}  // namespace ff::game
