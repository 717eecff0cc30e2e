#include "game/UI/PlayerUI.h"

#include "engine/core/Log.h"
#include "engine/io/TranslationServer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Mission_Target_UI.h"
#include "game/Maps/Global.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/Notification_UI/NPC_Communication_UI.h"
#include "game/UI/Player_UI/Armor_UI.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"
#include "game/UI/TipsUI.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ff::game {

FF_IMPLEMENT_CLASS(PlayerUI)

namespace {
// The counters sit in the top-left corner, clear of the notices below them.
constexpr Vector2 COUNTERS_AT{24, 24};
constexpr Vector2 COUNTERS_SIZE{260, 76};
constexpr double ROW_HEIGHT = 30, ROW_GAP = 6, TITLE_WIDTH = 100, PAD = 12;
constexpr Color COUNTERS_BACK = Color::from_rgba8(16, 20, 32, 160);
constexpr Color COIN_COLOR = Color::from_rgba8(255, 214, 92);
constexpr Color CARD_COLOR = Color::from_rgba8(236, 236, 244);
constexpr double PULSE_SECONDS = 0.3;
constexpr double PULSE_SCALE = 1.25;
// Hearts and the strength bar top right; the bottom bar along the bottom
// edge, the tips and the fire warning above it, the map progress top middle.
constexpr Vector2 HEARTS_AT{900, 24};
constexpr Vector2 HEART_SIZE{22, 22};
constexpr Color HEART_COLOR = Color::from_rgba8(232, 64, 72);
constexpr Rect2 STRENGTH_RECT{900, 56, 340, 14};
// Under the strength bar.
constexpr Vector2 BUFFS_AT{900, 80};
constexpr double BOTTOM_HEIGHT = 80;
constexpr Color BOTTOM_BACK = Color::from_rgba8(16, 20, 32, 120);
constexpr Vector2 TIPS_AT{560, 560};
constexpr Rect2 URGENT_RECT{440, 500, 400, 40};
constexpr Color URGENT_COLOR = Color::from_rgba8(255, 120, 60);
constexpr Rect2 PROGRESS_RECT{440, 24, 400, 12};
constexpr Rect2 BOSS_RECT{340, 90, 600, 18};
constexpr double FADE_SECONDS = 0.5;
constexpr const char* FIRE_TIP = "K_On_Fire";
// Mission targets on the right, under the hearts, the strength bar and the boss bar.
constexpr Vector2 TARGETS_AT{900, 120};
// The purse under the counters; the title across the upper middle.
constexpr Rect2 COIN_M_RECT{24, 104, 260, 30};
constexpr Rect2 TITLE_RECT{340, 200, 600, 40};

// The value jumps a little and settles, lit in its own colour at the start.
AnimationRef pulse(const char* target, Color flash) {
    auto anim = std::make_shared<Animation>();
    anim->length = PULSE_SECONDS;
    const int scale = anim->add_value_track(target, "scale");
    anim->insert_value_key(scale, 0, Variant(Vector2(PULSE_SCALE, PULSE_SCALE)));
    anim->insert_value_key(scale, PULSE_SECONDS, Variant(Vector2(1, 1)));
    const int tint = anim->add_value_track(target, "modulate");
    anim->insert_value_key(tint, 0, Variant(flash));
    anim->insert_value_key(tint, PULSE_SECONDS, Variant(Color(1, 1, 1, 1)));
    return anim;
}

void add_row(Control* counters, int row, const char* title_key, const char* value_name, Color color) {
    const double y = PAD / 2 + row * (ROW_HEIGHT + ROW_GAP);
    auto* title = counters->add_new<Label>(cat(value_name, "_Title"));
    title->set_text(title_key);
    title->set_rect(Rect2(PAD, y, TITLE_WIDTH, ROW_HEIGHT));
    title->set_valign(Label::VALIGN_CENTER);
    auto* value = counters->add_new<Label>(value_name);
    // A number is never a key.
    value->set_translate(false);
    value->set_rect(Rect2(PAD + TITLE_WIDTH, y, COUNTERS_SIZE.x - TITLE_WIDTH - 2 * PAD, ROW_HEIGHT));
    value->set_valign(Label::VALIGN_CENTER);
    value->set_pivot_offset({0, ROW_HEIGHT / 2});
    value->add_color_override("font_color", color);
}

void build_counters(Control& ui) {
    auto* counters = ui.add_new<Control>("Coin_UI");
    counters->set_rect(Rect2(COUNTERS_AT, COUNTERS_SIZE));
    counters->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* back = counters->add_new<ColorRect>("Back", "Back", COUNTERS_BACK);
    back->set_size(COUNTERS_SIZE);
    back->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_row(counters, 0, "K_Money", "Money_Label", COIN_COLOR);
    add_row(counters, 1, "K_Beast_Card", "Beast_Card_Label", CARD_COLOR);
    counters->add_new<AnimationPlayer>("Money_Animation")->add_animation("Obtain_Coin", pulse("Money_Label", COIN_COLOR));
    counters->add_new<AnimationPlayer>("Beast_Card_Animation")
        ->add_animation("Update_Kill_Num", pulse("Beast_Card_Label", CARD_COLOR));
}
void add_bar(Control& ui, const char* name, Rect2 rect) {
    auto* bar = ui.add_new<ProgressBar>(name);
    bar->set_rect(rect);
    bar->set_percent_visible(false);
    bar->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

void build_status(Control& ui) {
    auto* hearts = ui.add_new<HBoxContainer>("Health_UI");
    hearts->set_position(HEARTS_AT);
    hearts->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_bar(ui, "Strength_Bar", STRENGTH_RECT);
    add_bar(ui, "Map_Progress_UI", PROGRESS_RECT);
    add_bar(ui, "Boss_HP_Bar", BOSS_RECT);
    auto* buffs = ui.add_new<HBoxContainer>("Buff_UI");
    buffs->set_position(BUFFS_AT);
    buffs->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

void build_bottom_and_tips(Control& ui) {
    auto* bottom = ui.add_new<ColorRect>("Bottom_UI", "Bottom_UI", BOTTOM_BACK);
    bottom->set_size({0, BOTTOM_HEIGHT});
    bottom->set_anchors_and_margins_preset(Control::PRESET_BOTTOM_WIDE);
    bottom->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    ui.add_new<TipsUI>("TipsUI")->set_position(TIPS_AT);
    auto* urgent = ui.add_new<Label>("Urgent_Tips");
    urgent->set_rect(URGENT_RECT);
    urgent->set_align(Label::ALIGN_CENTER);
    urgent->add_color_override("font_color", URGENT_COLOR);
    auto* blur = ui.add_new<ColorRect>("Blurry_Effects_Tex", "Blurry_Effects_Tex", Color(1, 1, 1, 0));
    blur->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    blur->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // Drawn only while drunk; the camera's drunk effect tweens its "blur_amount".
    blur->set_material(std::make_shared<ShaderMaterial>("blur"));
    blur->set_shader_param("blur_amount", 0.0);
    blur->hide();
    auto* fades = ui.add_new<AnimationPlayer>("Fade_AnimationPlayer");
    fades->add_animation("Fade_in", fade_animation(".", FADE_SECONDS, 0, 1));
    fades->add_animation("Fade_out", fade_animation(".", FADE_SECONDS, 1, 0));
}

// Writes the count and makes it jump again, even while the last jump plays.
void show_count(Label* label, AnimationPlayer* player, const char* animation, const int* count) {
    if (!label || !count) {
        log_warning(cat("计数显示无法刷新（", animation, "）：缺少游戏数据或标签"));
        return;
    }
    label->set_text(std::to_string(*count));
    if (!player) return;
    player->stop();
    player->play(animation);
}
}  // namespace

void PlayerUI::bind(ClassInfo& c) {
    c.method("update_money", &PlayerUI::update_money, CALL_SCRIPT);
    c.method("update_beast_card_num", &PlayerUI::update_beast_card_num, CALL_SCRIPT);
    c.property("Map_Progress_Active", &PlayerUI::Map_Progress_Active);
    c.method("set_initial_health", &PlayerUI::set_initial_health, CALL_SCRIPT);
    c.method("set_max_strength", &PlayerUI::set_max_strength, CALL_SCRIPT);
    c.method("update_strength", &PlayerUI::update_strength, CALL_SCRIPT);
    c.method("show_UI", &PlayerUI::show_UI, CALL_SCRIPT);
    c.method("hide_UI", &PlayerUI::hide_UI, CALL_SCRIPT);
    c.method("enter_conversation", &PlayerUI::enter_conversation, CALL_SCRIPT);
    c.method("quit_conversation", &PlayerUI::quit_conversation, CALL_SCRIPT);
    c.method("Fade_in", &PlayerUI::Fade_in, CALL_SCRIPT);
    c.method("Fade_out", &PlayerUI::Fade_out, CALL_SCRIPT);
    c.method("activate_map_progress_ui", &PlayerUI::activate_map_progress_ui, CALL_SCRIPT);
    c.method("shut_down_map_progress_ui", &PlayerUI::shut_down_map_progress_ui, CALL_SCRIPT);
    c.method("hide_boss_HP", &PlayerUI::hide_boss_HP, CALL_SCRIPT);
    c.method("show_fire_tips", &PlayerUI::show_fire_tips, CALL_SCRIPT);
    c.method("hide_urgent_tips", &PlayerUI::hide_urgent_tips, CALL_SCRIPT);
    c.method("show_coin_m", &PlayerUI::show_coin_m, CALL_SCRIPT);
    c.method("hide_coin_m", &PlayerUI::hide_coin_m, CALL_SCRIPT);
    c.method("show_mission_title", &PlayerUI::show_mission_title, CALL_SCRIPT);
    c.method("new_save", &PlayerUI::new_save, CALL_SCRIPT);
}

namespace {
void build_mission_parts(Control& ui) {
    auto* coin_m = ui.add_new<Label>("Coin_M_Label");
    coin_m->set_translate(false);
    coin_m->set_rect(COIN_M_RECT);
    coin_m->add_color_override("font_color", COIN_COLOR);
    auto* title = ui.add_new<Label>("Mission_Title");
    title->set_translate(false);
    title->set_rect(TITLE_RECT);
    title->set_align(Label::ALIGN_CENTER);
}
}  // namespace

Node* PlayerUI::build() {
    auto* layer = new CanvasLayer();
    layer->set_name("UI");
    auto* ui = layer->add_new<PlayerUI>("PlayerUI");
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The display covers the screen but leaves the pointer to the game.
    ui->set_mouse_filter(MOUSE_FILTER_IGNORE);
    build_counters(*ui);
    build_status(*ui);
    build_bottom_and_tips(*ui);
    ui->add_new<class Mission_Target_UI>("Mission_Target_UI")->set_position(TARGETS_AT);
    build_mission_parts(*ui);
    // Left of the middle, clear of the counters above and the bottom bar below.
    auto* notices = layer->add_new<class Notification_S_UI>("Notification_S_UI");
    notices->set_position({24, 220});
    notices->set_size({360, 200});
    layer->add_new<class Notification_UI>("Notification_UI");
    layer->add_new<class NPC_Communication_UI>("NPC_Communication_UI");
    return layer;
}

PlayerUI::PlayerUI() = default;

void PlayerUI::_ready() {
    Control::_ready();
    Notification_S_UI = dynamic_cast<class Notification_S_UI*>(get_node_or_null("../Notification_S_UI"));
    money_label_ = dynamic_cast<Label*>(get_node_or_null("Coin_UI/Money_Label"));
    beast_card_label_ = dynamic_cast<Label*>(get_node_or_null("Coin_UI/Beast_Card_Label"));
    money_animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Coin_UI/Money_Animation"));
    beast_card_animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Coin_UI/Beast_Card_Animation"));
    hearts_ = dynamic_cast<Control*>(get_node_or_null("Health_UI"));
    strength_bar_ = dynamic_cast<ProgressBar*>(get_node_or_null("Strength_Bar"));
    coin_ui_ = dynamic_cast<Control*>(get_node_or_null("Coin_UI"));
    map_progress_ = dynamic_cast<Control*>(get_node_or_null("Map_Progress_UI"));
    boss_bar_ = dynamic_cast<Control*>(get_node_or_null("Boss_HP_Bar"));
    urgent_tips_ = dynamic_cast<Label*>(get_node_or_null("Urgent_Tips"));
    fade_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Fade_AnimationPlayer"));
    Bottom_UI = dynamic_cast<Control*>(get_node_or_null("Bottom_UI"));
    TipsUI = dynamic_cast<class TipsUI*>(get_node_or_null("TipsUI"));
    Blurry_Effects_Tex = dynamic_cast<CanvasItem*>(get_node_or_null("Blurry_Effects_Tex"));
    Mission_Target_UI = dynamic_cast<class Mission_Target_UI*>(get_node_or_null("Mission_Target_UI"));
    Notification_UI = dynamic_cast<class Notification_UI*>(get_node_or_null("../Notification_UI"));
    NPC_Communication_UI = dynamic_cast<class NPC_Communication_UI*>(get_node_or_null("../NPC_Communication_UI"));
    coin_m_label_ = dynamic_cast<Label*>(get_node_or_null("Coin_M_Label"));
    mission_title_ = dynamic_cast<Label*>(get_node_or_null("Mission_Title"));
    buff_row_ = dynamic_cast<Control*>(get_node_or_null("Buff_UI"));
    for (CanvasItem* part : {static_cast<CanvasItem*>(map_progress_), static_cast<CanvasItem*>(boss_bar_),
                             static_cast<CanvasItem*>(urgent_tips_), Blurry_Effects_Tex,
                             static_cast<CanvasItem*>(coin_m_label_), static_cast<CanvasItem*>(mission_title_)})
        if (part) part->hide();
    update_money();
    update_beast_card_num();
}

// ---- status ----

void PlayerUI::set_initial_health(int health) {
    if (!hearts_) return;
    const std::vector<Node*> old = hearts_->get_children();
    for (Node* heart : old) heart->free();
    for (int i = 0; i < std::max(health, 0); ++i) {
        auto* heart = hearts_->add_new<ColorRect>(cat("Heart", i), cat("Heart", i), HEART_COLOR);
        heart->set_custom_minimum_size(HEART_SIZE);
        heart->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
}

int PlayerUI::heart_count() const { return hearts_ ? int(hearts_->get_children().size()) : 0; }

void PlayerUI::set_max_strength(int value) {
    if (strength_bar_) strength_bar_->set_max(value);
}

void PlayerUI::update_strength(int value) {
    if (strength_bar_) strength_bar_->set_value(value);
}

void PlayerUI::show_UI() {
    for (CanvasItem* part : {static_cast<CanvasItem*>(map_progress_), static_cast<CanvasItem*>(Bottom_UI),
                             static_cast<CanvasItem*>(coin_ui_)})
        if (part) part->show();
}

void PlayerUI::hide_UI() {
    for (CanvasItem* part : {static_cast<CanvasItem*>(map_progress_), static_cast<CanvasItem*>(Bottom_UI),
                             static_cast<CanvasItem*>(coin_ui_), static_cast<CanvasItem*>(boss_bar_)})
        if (part) part->hide();
}

void PlayerUI::enter_conversation() {
    if (Bottom_UI) Bottom_UI->hide();
}

void PlayerUI::quit_conversation() {
    if (Bottom_UI) Bottom_UI->show();
}

void PlayerUI::Fade_in() {
    if (fade_player_) fade_player_->play("Fade_in");
}

void PlayerUI::Fade_out() {
    if (fade_player_) fade_player_->play("Fade_out");
}

void PlayerUI::activate_map_progress_ui() {
    Map_Progress_Active = true;
    if (map_progress_) map_progress_->show();
}

void PlayerUI::shut_down_map_progress_ui() {
    Map_Progress_Active = false;
    if (map_progress_) map_progress_->hide();
}

void PlayerUI::hide_boss_HP() {
    if (boss_bar_) boss_bar_->hide();
}

void PlayerUI::show_fire_tips() {
    if (!urgent_tips_) return;
    urgent_tips_->set_text(FIRE_TIP);
    urgent_tips_->show();
}

void PlayerUI::hide_urgent_tips() {
    if (urgent_tips_) urgent_tips_->hide();
}

void PlayerUI::update_money() {
    GameData* data = GameData::get();
    show_count(money_label_, money_animation_, "Obtain_Coin", data ? &data->Money : nullptr);
}

void PlayerUI::update_beast_card_num() {
    GameData* data = GameData::get();
    show_count(beast_card_label_, beast_card_animation_, "Update_Kill_Num", data ? &data->Beast_Card_Num : nullptr);
}

// ---- mission life ----

void PlayerUI::show_coin_m() {
    if (!coin_m_label_) return;
    const Global* global = Global::get();
    coin_m_label_->set_text(cat(TranslationServer::get().tr("K_Money"), " ", global ? global->Coin_M : 0));
    coin_m_label_->show();
}

void PlayerUI::hide_coin_m() {
    if (coin_m_label_) coin_m_label_->hide();
}

void PlayerUI::show_mission_title(const String& threat_level, const String& title, const String& map_area) {
    if (!mission_title_) return;
    mission_title_->set_text(cat(TranslationServer::get().tr(map_area), "  ", TranslationServer::get().tr(title), "  ", threat_level));
    mission_title_->show();
}

void PlayerUI::new_save() {
    ++New_Save_Asked;
    log_info("请求打开新存档对话框");
}

// ---- armour ----

namespace {
// Under the strength bar, one row a helmet.
constexpr Vector2 ARMOR_ROWS_AT{900, 76};
constexpr double ARMOR_ROW_STEP = 14;
}  // namespace

Armor_UI* PlayerUI::add_armor_UI(int max_Armor, int current_Armor) {
    int rows = 0;
    for (int i = 0; i < get_child_count(); ++i)
        if (auto* row = dynamic_cast<Armor_UI*>(get_child(i)); row && !row->is_queued_for_deletion()) ++rows;
    Armor_UI* row = Armor_UI::build(max_Armor, current_Armor);
    add_child(row);
    row->set_position(ARMOR_ROWS_AT + Vector2(0, ARMOR_ROW_STEP * rows));
    return row;
}

}  // namespace ff::game

namespace ff::game {

Buff_Icon_UI* PlayerUI::add_buff_icon(const String& off_picture, const String& on_picture, double max) {
    auto* icon = SceneRegistry::get().instance_as<Buff_Icon_UI>("UI/Player_UI/Buff_Icon_UI");
    if (!icon) return nullptr;
    (buff_row_ ? buff_row_ : static_cast<Node*>(this))->add_child(icon);
    icon->setup(off_picture, on_picture, max);
    return icon;
}

}  // namespace ff::game
