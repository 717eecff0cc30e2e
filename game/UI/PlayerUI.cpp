#include "game/UI/PlayerUI.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasLayer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"

#include <memory>
#include <string>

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
}

Node* PlayerUI::build() {
    auto* layer = new CanvasLayer();
    layer->set_name("UI");
    auto* ui = layer->add_new<PlayerUI>("PlayerUI");
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The display covers the screen but leaves the pointer to the game.
    ui->set_mouse_filter(MOUSE_FILTER_IGNORE);
    build_counters(*ui);
    // Left of the middle, clear of the counters above and the bottom bar below.
    auto* notices = layer->add_new<class Notification_S_UI>("Notification_S_UI");
    notices->set_position({24, 220});
    notices->set_size({360, 200});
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
    update_money();
    update_beast_card_num();
}

void PlayerUI::update_money() {
    GameData* data = GameData::get();
    show_count(money_label_, money_animation_, "Obtain_Coin", data ? &data->Money : nullptr);
}

void PlayerUI::update_beast_card_num() {
    GameData* data = GameData::get();
    show_count(beast_card_label_, beast_card_animation_, "Update_Kill_Num", data ? &data->Beast_Card_Num : nullptr);
}

}  // namespace ff::game
