/*
 * Builds the in-game display and is the one place other code calls to change it. build() creates a
 * canvas layer with the display and, beside it, the stack of short notices; _ready() then looks
 * the parts up by path and keeps pointers to them. The public methods mostly pass a call on to one
 * part, and they skip a part that was not found. Visibility is shared state: hide_UI(), show_UI()
 * and the conversation methods switch whole groups, with Map_Progress_Active remembering whether
 * the progress bar should return. Shops, the console and the save dialog are instanced on demand,
 * each with its own guard against a second copy.
 */
#include "game/UI/PlayerUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasLayer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Boss_HP/Boss_HP.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/Shop_UI/Resources_Amount_UI.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Player_UI/Buff_Description_UI.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"
#include "game/UI/Player_UI/Map_Progress_UI.h"
#include "game/UI/Player_UI/Mission_Target_UI.h"
#include "game/UI/Player_UI/Defense_Map_Countdown.h"
#include "game/UI/Player_UI/Mission_Title_UI.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"
#include "game/UI/Game_UI/New_Save_UI.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/Player_UI/Strength_UI.h"
#include "game/UI/TipsUI.h"

#include <algorithm>
#include <memory>
#include <string>

namespace ff::game {

FF_IMPLEMENT_CLASS(PlayerUI)

namespace {
// The counters sit in the top-left corner, clear of the notices below them.
constexpr Vector2 COUNTERS_AT{24, 24};
constexpr Vector2 COUNTERS_SIZE{260, 76};
// Two rows fit the counter panel: 6 + 30 + 6 + 30 = 72 of its 76 units of height.
constexpr double ROW_HEIGHT = 30, ROW_GAP = 6, TITLE_WIDTH = 100, PAD = 12;
constexpr Color COUNTERS_BACK = Color::from_rgba8(16, 20, 32, 160);
constexpr Color COIN_COLOR = Color::from_rgba8(255, 214, 92);
constexpr Color CARD_COLOR = Color::from_rgba8(236, 236, 244);
constexpr double PULSE_SECONDS = 0.3;
constexpr double PULSE_SCALE = 1.25;
// The bottom bar along the bottom edge: hearts, excess and armour on the
// left, strength and buffs in the middle, the ammunition on the right.
constexpr double BOTTOM_HEIGHT = 96;
constexpr Color BOTTOM_BACK = Color::from_rgba8(16, 20, 32, 120);
constexpr Vector2 HEARTS_AT{24, 8}, EXCESS_AT{24, 34}, ARMOR_AT{24, 60};
constexpr Rect2 STRENGTH_RECT{360, 12, 240, 12};
constexpr Vector2 BUFFS_AT{360, 32};
constexpr Vector2 AMMO_AT{720, 10}, MAGAZINES_AT{720, 40};
constexpr Rect2 RELOAD_RECT{720, 62, 300, 24};
constexpr Color ALERT_COLOR = Color::from_rgba8(255, 120, 60);
constexpr Vector2 TIPS_AT{560, 540};
constexpr Vector2 PROGRESS_AT{340, 24};
constexpr Vector2 BOSS_AT{340, 90};
constexpr double FADE_SECONDS = 0.5, TEACH_FADE_SECONDS = 1.5, FLASH_SECONDS = 0.3, LOW_HP_SECONDS = 0.8;
constexpr double EDGE_HEIGHT = 80, EDGE_SECONDS = 0.3, SKILL_SECONDS = 0.2;
constexpr Color HIT_COLOR = Color::from_rgba8(200, 20, 20, 90);
constexpr Color SKILL_COLOR = Color::from_rgba8(40, 120, 220, 50);
constexpr Rect2 NEXT_TIP_RECT{1000, 660, 260, 40};
constexpr uint32_t MISSION_TITLE_SOUND = 2610836113u;
// Mission targets on the right, under the map progress and the boss bar.
constexpr Vector2 TARGETS_AT{900, 120};

// The value jumps a little and settles, lit in its own colour at the start.
AnimationRef pulse(const char* target, Color flash) {
    // Two tracks run side by side for 0.3 s: the scale falls from 1.25 to 1 and the tint goes from
    // the flash colour to white. Both end on neutral values, so a finished pulse leaves no trace
    // on the label.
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

// Changes the animation it is given and hands the same one back, so it should get a fresh one and
// not one in use elsewhere.
AnimationRef looping(AnimationRef anim) {
    anim->loop = true;
    return anim;
}

// Every part of the display leaves the pointer to the game.
template <class T, class... A>
T* add_part(Node& parent, const char* name, A&&... args) {
    // The arguments after the name go to the part's constructor. That is why the ColorRect calls
    // pass the name twice, once for the node and once for the constructor.
    auto* part = parent.add_new<T>(name, std::forward<A>(args)...);
    part->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return part;
}

ColorRect* add_cover(Node& parent, const char* name, Color color) {
    auto* cover = add_part<ColorRect>(parent, name, name, color);
    cover->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // Covers start hidden, since a visible one would tint or black out the screen from the first
    // frame.
    cover->hide();
    return cover;
}

void add_row(Control* counters, int row, const char* title_key, const char* value_name, Color color) {
    // Each row lies 36 below the one before: row 0 starts at 6 and row 1 at 42.
    const double y = PAD / 2 + row * (ROW_HEIGHT + ROW_GAP);
    // The title's node name comes from the value's, as in "Money_Label_Title", so the rows of one
    // parent do not clash.
    auto* title = counters->add_new<Label>(cat(value_name, "_Title"));
    title->set_text(title_key);
    title->set_rect(Rect2(PAD, y, TITLE_WIDTH, ROW_HEIGHT));
    title->set_valign(Label::VALIGN_CENTER);
    auto* value = counters->add_new<Label>(value_name);
    // A number is never a key.
    value->set_translate(false);
    // The value takes what the title and the padding leave: it starts at 12 + 100 = 112 and is 260
    // - 100 - 24 = 136 wide, ending 12 short of the right edge.
    value->set_rect(Rect2(PAD + TITLE_WIDTH, y, COUNTERS_SIZE.x - TITLE_WIDTH - 2 * PAD, ROW_HEIGHT));
    value->set_valign(Label::VALIGN_CENTER);
    // The pulse scales around the left edge at half height (0, 15), so the number grows to the
    // right and not over its title.
    value->set_pivot_offset({0, ROW_HEIGHT / 2});
    value->add_color_override("font_color", color);
}

void build_counters(Control& ui) {
    auto* counters = add_part<Control>(ui, "Coin_UI");
    counters->set_rect(Rect2(COUNTERS_AT, COUNTERS_SIZE));
    add_part<ColorRect>(*counters, "Back", "Back", COUNTERS_BACK)->set_size(COUNTERS_SIZE);
    add_row(counters, 0, "K_Money", "Money_Label", COIN_COLOR);
    add_row(counters, 1, "K_Beast_Card", "Beast_Card_Label", CARD_COLOR);
    // The player is a child of the counters and its track names the label beside it, so label and
    // player must keep the same parent.
    counters->add_new<AnimationPlayer>("Money_Animation")->add_animation("Obtain_Coin", pulse("Money_Label", COIN_COLOR));
    counters->add_new<AnimationPlayer>("Beast_Card_Animation")
        ->add_animation("Update_Kill_Num", pulse("Beast_Card_Label", CARD_COLOR));
    // Its own strip under the others, so an offline game shows no empty row.
    auto* coin_m = add_part<Control>(*counters, "Coin_M_UI");
    // Starts at 76, where the main panel ends, and is 36 high. As a child of the counters it also
    // hides and shows with them.
    coin_m->set_rect(Rect2(0, COUNTERS_SIZE.y, COUNTERS_SIZE.x, ROW_HEIGHT + ROW_GAP));
    add_part<ColorRect>(*coin_m, "Back", "Back", COUNTERS_BACK)->set_size(coin_m->get_size());
    add_row(coin_m, 0, "K_Coin_M", "Coin_M_Label", COIN_COLOR);
    coin_m->add_new<AnimationPlayer>("Coin_M_Animation")->add_animation("Obtain_Coin", pulse("Coin_M_Label", COIN_COLOR));
}

template <class Box>
void add_box(Control& parent, const char* name, Vector2 at) {
    add_part<Box>(parent, name)->set_position(at);
}

void build_bottom(Control& ui) {
    auto* bottom = add_part<ColorRect>(ui, "BottomUI", "BottomUI", BOTTOM_BACK);
    // Only the height is given; the wide preset anchors the bar to both sides of the screen.
    bottom->set_size({0, BOTTOM_HEIGHT});
    bottom->set_anchors_and_margins_preset(Control::PRESET_BOTTOM_WIDE);
    add_box<HBoxContainer>(*bottom, "Heart_bar", HEARTS_AT);
    add_box<HBoxContainer>(*bottom, "Ex_Heart_bar", EXCESS_AT);
    add_box<VBoxContainer>(*bottom, "Armor_bar", ARMOR_AT);
    auto* strength = static_cast<class Strength_UI*>(Strength_UI::build());
    bottom->add_child(strength);
    // Placed by hand after build(), because the bar itself decides where strength sits among its
    // neighbours.
    strength->set_rect(STRENGTH_RECT);
    add_box<HBoxContainer>(*bottom, "Buff_UI", BUFFS_AT);
    add_box<HBoxContainer>(*bottom, "Ammo_bar", AMMO_AT);
    add_box<HBoxContainer>(*bottom, "Magazine_bar", MAGAZINES_AT);
    auto* alert = add_part<Label>(*bottom, "Reload_Alert");
    alert->set_text("K_Reload");
    alert->set_rect(RELOAD_RECT);
    alert->add_color_override("font_color", ALERT_COLOR);
    // Hidden apart from its opacity: "Ammo_RunOut" only fades the label in, so whoever plays it
    // must also show the label.
    alert->hide();
    bottom->add_new<AnimationPlayer>("Ammo_Animation")
        ->add_animation("Ammo_RunOut", fade_animation("Reload_Alert", FADE_SECONDS, 0, 1));
}

// Children are drawn in the order they are added, so the two covers made here lie beneath the bars
// and windows added after them.
void build_status(Control& ui) {
    add_cover(ui, "Black_Screen", Color(0, 0, 0, 1));
    add_cover(ui, "Was_Hit_UI", HIT_COLOR);
    ui.add_child(Map_Progress_UI::build(PROGRESS_AT));
    ui.add_child(Boss_HP::build(BOSS_AT));
    ui.add_child(Buff_Description_UI::build());
    build_bottom(ui);
    auto* hits = ui.add_new<AnimationPlayer>("AnimationPlayer");
    hits->add_animation("was_hit", fade_animation("Was_Hit_UI", FLASH_SECONDS, 1, 0));
    // Shares both the red cover and the player with "was_hit", so the two cannot run at once. The
    // loop moves between full and 0.3 opacity and never reaches zero, which keeps the warning in
    // sight.
    hits->add_animation("Low_HP", looping(fade_animation("Was_Hit_UI", LOW_HP_SECONDS, 1, 0.3)));
}

void build_tips(Control& ui) {
    add_part<class TipsUI>(ui, "TipsUI")->set_position(TIPS_AT);
    auto* blur = add_cover(ui, "Blurry_Effects_Tex", Color(1, 1, 1, 0));
    // Drawn only while drunk; the camera's drunk effect tweens its "blur_amount".
    blur->set_material(std::make_shared<ShaderMaterial>("blur"));
    // Zero blur at the start, so showing the cover changes nothing until the amount is raised.
    blur->set_shader_param("blur_amount", 0.0);
}

// The large notice, the radio, the mission banner and the defense countdown:
// each places itself and starts hidden.
void build_messages(Control& ui) {
    add_part<class Notification_UI>(ui, "Notification_UI");
    add_part<class NPC_Communication_UI>(ui, "NPC_Communication_UI");
    add_part<class Mission_Title_UI>(ui, "Mission_Title_UI");
    add_part<Defense_Map_Countdown>(ui, "Defense_Map_Countdown");
}

// Black bars above and below while a conversation runs, the next-line hint in the corner.
void build_edges(Control& ui) {
    // The bars and the hint are children of one control, so a single fade on "." moves them
    // together.
    auto* edge = add_part<Control>(ui, "Black_Edge");
    edge->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    auto* top = add_part<ColorRect>(*edge, "Top", "Top", Color(0, 0, 0, 1));
    top->set_size({0, EDGE_HEIGHT});
    top->set_anchors_and_margins_preset(Control::PRESET_TOP_WIDE);
    auto* bottom = add_part<ColorRect>(*edge, "Bottom", "Bottom", Color(0, 0, 0, 1));
    bottom->set_size({0, EDGE_HEIGHT});
    bottom->set_anchors_and_margins_preset(Control::PRESET_BOTTOM_WIDE);
    auto* next = add_part<Label>(*edge, "Conversation_Next_Tip");
    next->set_text("K_Conversation_Next");
    next->set_rect(NEXT_TIP_RECT);
    next->hide();
    edge->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show_black_edge", fade_animation(".", EDGE_SECONDS, 0, 1));
    edge->hide();
}

void build_hosts(Control& ui) {
    // An empty full-screen host that show_shop_UI() fills.
    add_part<Control>(ui, "Shop_UI")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // The shop windows show the resource panel beside them.
    ui.add_child(Resources_Amount_UI::build());
    auto* skill = add_cover(ui, "Skill_Release_UI", SKILL_COLOR);
    // A tint only: the shot that places the skill goes through it to the map.
    skill->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // Here "." is the skill cover, the player's parent, and not the whole display.
    skill->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SKILL_SECONDS, 0, 1));
    // These players sit directly under the display, so "." fades everything in it. The short
    // notices live beside the display and are not dimmed by it.
    auto* fades = ui.add_new<AnimationPlayer>("Fade_AnimationPlayer");
    fades->add_animation("Fade_in", fade_animation(".", FADE_SECONDS, 0, 1));
    fades->add_animation("Fade_in_teach_level", fade_animation(".", TEACH_FADE_SECONDS, 0, 1));
    fades->add_animation("Fade_out", fade_animation(".", FADE_SECONDS, 1, 0));
    // Over the shop host: a talk's options close before any shop opens.
    ui.add_child(Dialogue_Options_UI::build());
}

// Writes the count and makes it jump again, even while the last jump plays.
void show_count(Label* label, AnimationPlayer* player, const char* animation, const int* count) {
    // The count comes as a pointer so that missing data can be told from a real 0. Null logs a
    // warning and leaves the old text standing, while 0 is written as "0".
    if (!label || !count) {
        log_warning(cat("计数显示无法刷新（", animation, "）：缺少游戏数据或标签"));
        return;
    }
    label->set_text(std::to_string(*count));
    if (!player) return;
    // Stopping first sends the pulse back to its start; two coins in quick succession give two
    // jumps.
    player->stop();
    player->play(animation);
}

template <class T>
T* find(Node& from, const char* path) {
    // A missing node and a node of another type both give null, so a wrong path shows up as a part
    // that does nothing and not as a crash. Code using these pointers has to check them.
    return dynamic_cast<T*>(from.get_node_or_null(path));
}

void set_shown(std::initializer_list<CanvasItem*> parts, bool shown) {
    // Null entries are skipped, which lets callers list parts without checking each one.
    for (CanvasItem* part : parts)
        if (part) part->set_visible(shown);
}
}  // namespace

// Scripts reach the display through these names, so renaming an entry breaks its callers even when
// the C++ still builds.
void PlayerUI::bind(ClassInfo& c) {
    c.method("update_money", &PlayerUI::update_money, CALL_SCRIPT);
    c.method("update_beast_card_num", &PlayerUI::update_beast_card_num, CALL_SCRIPT);
    c.property("Map_Progress_Active", &PlayerUI::Map_Progress_Active);
    c.property("Current_Shop", &PlayerUI::Current_Shop);
    c.property("Console_has_Showed", &PlayerUI::Console_has_Showed);
    c.property("Low_HP", &PlayerUI::Low_HP);
    c.property("Current_Amount", &PlayerUI::Current_Amount);
    c.property("Current_Magazine_num", &PlayerUI::Current_Magazine_num);
    c.method("set_initial_health", &PlayerUI::set_initial_health, CALL_SCRIPT);
    c.method("set_health", &PlayerUI::set_health, CALL_SCRIPT);
    c.method("update_health", &PlayerUI::update_health, CALL_SCRIPT);
    c.method("was_hit", &PlayerUI::was_hit, CALL_SCRIPT);
    c.method("set_max_strength", &PlayerUI::set_max_strength, CALL_SCRIPT);
    c.method("update_strength", &PlayerUI::update_strength, CALL_SCRIPT);
    c.method("update_ammo_bar", &PlayerUI::update_ammo_bar, CALL_SCRIPT);
    c.method("consume_ammo", &PlayerUI::consume_ammo, CALL_SCRIPT);
    c.method("show_UI", &PlayerUI::show_UI, CALL_SCRIPT);
    c.method("hide_UI", &PlayerUI::hide_UI, CALL_SCRIPT);
    c.method("enter_conversation", &PlayerUI::enter_conversation, CALL_SCRIPT);
    c.method("quit_conversation", &PlayerUI::quit_conversation, CALL_SCRIPT);
    c.method("Fade_in", &PlayerUI::Fade_in, CALL_SCRIPT);
    c.method("Fade_in_teach", &PlayerUI::Fade_in_teach, CALL_SCRIPT);
    c.method("Fade_out", &PlayerUI::Fade_out, CALL_SCRIPT);
    c.method("activate_map_progress_ui", &PlayerUI::activate_map_progress_ui, CALL_SCRIPT);
    c.method("shut_down_map_progress_ui", &PlayerUI::shut_down_map_progress_ui, CALL_SCRIPT);
    c.method("set_boss_HP", &PlayerUI::set_boss_HP, CALL_SCRIPT);
    c.method("show_boss_HP", &PlayerUI::show_boss_HP, CALL_SCRIPT);
    c.method("update_boss_HP", &PlayerUI::update_boss_HP, CALL_SCRIPT);
    c.method("hide_boss_HP", &PlayerUI::hide_boss_HP, CALL_SCRIPT);
    c.method("show_fire_tips", &PlayerUI::show_fire_tips, CALL_SCRIPT);
    c.method("hide_urgent_tips", &PlayerUI::hide_urgent_tips, CALL_SCRIPT);
    c.method("show_coin_m", &PlayerUI::show_coin_m, CALL_SCRIPT);
    c.method("hide_coin_m", &PlayerUI::hide_coin_m, CALL_SCRIPT);
    c.method("update_money_m", &PlayerUI::update_money_m, CALL_SCRIPT);
    c.method("show_mission_title", &PlayerUI::show_mission_title, CALL_SCRIPT);
    c.method("show_skill_release_UI", &PlayerUI::show_skill_release_UI, CALL_SCRIPT);
    c.method("hide_skill_release_UI", &PlayerUI::hide_skill_release_UI, CALL_SCRIPT);
    c.method("show_dialogue_options", &PlayerUI::show_dialogue_options, CALL_SCRIPT);
    c.method("show_buff_description", &PlayerUI::show_buff_description, CALL_SCRIPT);
    c.method("hide_buff_description", &PlayerUI::hide_buff_description, CALL_SCRIPT);
    c.method("show_shop_UI", &PlayerUI::show_shop_UI, CALL_SCRIPT);
    c.method("open_console_UI", &PlayerUI::open_console_UI, CALL_SCRIPT);
    c.method("new_save", &PlayerUI::new_save, CALL_SCRIPT);
}

// Returns the layer and not the display. _ready() counts on this depth: the display's parent is
// the layer, and the layer's parent is the player character.
Node* PlayerUI::build() {
    auto* layer = new CanvasLayer();
    layer->set_name("UI");
    auto* ui = layer->add_new<PlayerUI>("PlayerUI");
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The display covers the screen but leaves the pointer to the game.
    ui->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // The order of these calls sets the drawing order inside the display, later parts over earlier
    // ones. The notice stack comes after the display in the layer and so lies over all of it.
    build_status(*ui);
    build_counters(*ui);
    build_tips(*ui);
    add_part<class Mission_Target_UI>(*ui, "Mission_Target_UI")->set_position(TARGETS_AT);
    build_edges(*ui);
    build_hosts(*ui);
    ui->add_child(::ff::game::Mobile_Control_UI::build());
    // Left of the middle, clear of the counters above and the bottom bar below.
    auto* notices = layer->add_new<class Notification_S_UI>("Notification_S_UI");
    notices->set_position({24, 220});
    // Six notices of 30 take 180 of the 200 in height, and the width equals that of one notice.
    notices->set_size({360, 200});
    // Over the display's screens: the notices must not take their clicks.
    notices->set_mouse_filter(MOUSE_FILTER_IGNORE);
    build_messages(*ui);
    return layer;
}

PlayerUI::PlayerUI() = default;

void PlayerUI::_ready() {
    Control::_ready();
    Node* parent = get_parent();
    // Two levels up, through the layer. Player stays null when the display is hung elsewhere, and
    // the methods using it allow for that.
    Player = dynamic_cast<Character_Player_Basic*>(parent ? parent->get_parent() : nullptr);
    // Several members carry the same name as their class and hide it inside PlayerUI. The word
    // class in the template argument picks the type again.
    Notification_S_UI = find<class Notification_S_UI>(*this, "../Notification_S_UI");
    Notification_UI = find<class Notification_UI>(*this, "Notification_UI");
    NPC_Communication_UI = find<class NPC_Communication_UI>(*this, "NPC_Communication_UI");
    Defense_Map_Countdown_UI = find<Defense_Map_Countdown>(*this, "Defense_Map_Countdown");
    money_label_ = find<Label>(*this, "Coin_UI/Money_Label");
    beast_card_label_ = find<Label>(*this, "Coin_UI/Beast_Card_Label");
    money_animation_ = find<AnimationPlayer>(*this, "Coin_UI/Money_Animation");
    beast_card_animation_ = find<AnimationPlayer>(*this, "Coin_UI/Beast_Card_Animation");
    Coin_M_UI = find<Control>(*this, "Coin_UI/Coin_M_UI");
    coin_m_label_ = find<Label>(*this, "Coin_UI/Coin_M_UI/Coin_M_Label");
    coin_m_animation_ = find<AnimationPlayer>(*this, "Coin_UI/Coin_M_UI/Coin_M_Animation");
    coin_ui_ = find<Control>(*this, "Coin_UI");
    Bottom_UI = find<Control>(*this, "BottomUI");
    hearts_ = find<Control>(*this, "BottomUI/Heart_bar");
    excess_hearts_ = find<Control>(*this, "BottomUI/Ex_Heart_bar");
    armor_bar_ = find<Control>(*this, "BottomUI/Armor_bar");
    Strength_UI = find<class Strength_UI>(*this, "BottomUI/Strength_UI");
    Buff_UI = find<Control>(*this, "BottomUI/Buff_UI");
    ammo_row_ = find<Control>(*this, "BottomUI/Ammo_bar");
    magazine_row_ = find<Control>(*this, "BottomUI/Magazine_bar");
    reload_alert_ = find<CanvasItem>(*this, "BottomUI/Reload_Alert");
    ammo_animation_ = find<AnimationPlayer>(*this, "BottomUI/Ammo_Animation");
    Map_Progress = find<Map_Progress_UI>(*this, "Map_Progress_UI");
    map_progress_ = Map_Progress;
    // Assigned even when null; activate_map_progress_ui() hands the player over again.
    if (Map_Progress) Map_Progress->Player = Player;
    boss_bar_ = find<Boss_HP>(*this, "Boss_HP");
    animation_ = find<AnimationPlayer>(*this, "AnimationPlayer");
    fade_player_ = find<AnimationPlayer>(*this, "Fade_AnimationPlayer");
    TipsUI = find<class TipsUI>(*this, "TipsUI");
    Blurry_Effects_Tex = find<CanvasItem>(*this, "Blurry_Effects_Tex");
    Mission_Target_UI = find<class Mission_Target_UI>(*this, "Mission_Target_UI");
    Shop_UI = find<Control>(*this, "Shop_UI");
    Black_Screen = find<CanvasItem>(*this, "Black_Screen");
    Was_Hit_UI = find<CanvasItem>(*this, "Was_Hit_UI");
    Skill_Release_UI = find<CanvasItem>(*this, "Skill_Release_UI");
    skill_release_animation_ = find<AnimationPlayer>(*this, "Skill_Release_UI/AnimationPlayer");
    black_edge_ = find<CanvasItem>(*this, "Black_Edge");
    edge_animation_ = find<AnimationPlayer>(*this, "Black_Edge/AnimationPlayer");
    Conversation_Next_Tip = find<CanvasItem>(*this, "Black_Edge/Conversation_Next_Tip");
    Mission_Title_UI = find<class Mission_Title_UI>(*this, "Mission_Title_UI");
    Buff_Description_UI = find<class Buff_Description_UI>(*this, "Buff_Description_UI");
    Mobile_Control_UI = get_node_or_null("Mobile_Control_UI");
    Resources_Amount_UI = get_node_or_null("Resources_UI/Resources_Amount_UI");
    // The display starts with these parts hidden. show_UI() brings back the bottom bar, while the
    // boss bar, the red cover and the black edges wait for their own calls.
    set_shown({map_progress_, boss_bar_, Was_Hit_UI, black_edge_, Bottom_UI}, false);
    const NetWorkManager* net = NetWorkManager::get();
    // The online purse shows from the start only if the online game is already running; otherwise
    // show_coin_m() brings it in later.
    set_shown({Coin_M_UI}, net && net->In_Online_Game);
    // Writes the first values, since the labels are built without text. This also plays each pulse
    // once.
    update_money();
    update_beast_card_num();
}

// ---- visibility ----

void PlayerUI::show_UI() {
    // The boss bar is not in this list although hide_UI() hides it. After a conversation it stays
    // hidden until show_boss_HP() is called.
    set_shown({Bottom_UI, coin_ui_}, true);
    // The bar comes back only while it runs for the map.
    set_shown({map_progress_}, Map_Progress_Active);
    // Without a touch screen the touch layer stays hidden with the display.
    if (auto* touch = dynamic_cast<CanvasItem*>(Mobile_Control_UI); touch && Input::has_touch_screen()) touch->show();
}

void PlayerUI::hide_UI() {
    set_shown({map_progress_, Bottom_UI, coin_ui_, boss_bar_}, false);
    if (auto* touch = dynamic_cast<CanvasItem*>(Mobile_Control_UI)) touch->hide();
    // The warning is drawn on its own cover outside the bottom bar, so hiding the bar would not
    // end it.
    stop_low_HP_warning();
}

void PlayerUI::enter_conversation() {
    hide_UI();
    set_shown({black_edge_}, true);
    if (edge_animation_) edge_animation_->play("show_black_edge");
    // The hint appears only for a player already in the CONVERSATION state, so that state must be
    // set before this call.
    set_shown({Conversation_Next_Tip}, Player && Player->state == Character_Player_Basic::CONVERSATION);
}

void PlayerUI::quit_conversation() {
    show_UI();
    set_shown({black_edge_}, true);
    // Plays the same fade in reverse. The edges stay visible as a node and merely end at zero
    // opacity, which is why enter_conversation() can simply play it forward again.
    if (edge_animation_) edge_animation_->play_backwards("show_black_edge");
    set_shown({Conversation_Next_Tip}, false);
}

void PlayerUI::Fade_in() {
    if (fade_player_) fade_player_->play("Fade_in");
}

void PlayerUI::Fade_in_teach() {
    if (fade_player_) fade_player_->play("Fade_in_teach_level");
}

void PlayerUI::Fade_out() {
    if (fade_player_) fade_player_->play("Fade_out");
}

void PlayerUI::activate_map_progress_ui() {
    // Set before the null check and before the bar starts, because show_UI() reads the flag to
    // decide whether the bar returns.
    Map_Progress_Active = true;
    if (!Map_Progress) return;
    Map_Progress->Player = Player;
    Map_Progress->activite();
}

void PlayerUI::shut_down_map_progress_ui() {
    // Cleared first, so a later show_UI() does not bring back a bar that was shut down.
    Map_Progress_Active = false;
    if (Map_Progress) Map_Progress->shut_down();
}

void PlayerUI::show_fire_tips() {
    if (TipsUI) TipsUI->show_fire_tips();
}

void PlayerUI::hide_urgent_tips() {
    if (TipsUI) TipsUI->hide_urgent_tips();
}

void PlayerUI::show_skill_release_UI() {
    set_shown({Skill_Release_UI}, true);
    if (skill_release_animation_) skill_release_animation_->play("show");
    // Called by name, because Mobile_Control_UI is held as a plain Node; forward() checks that the
    // method exists.
    if (Mobile_Control_UI) forward(Mobile_Control_UI, "show_shoot_button", Array());
}

// Starts a task and returns at once, so the cover is still on screen when the caller goes on.
void PlayerUI::hide_skill_release_UI() { spawn(hide_skill_release_task()); }

Task PlayerUI::hide_skill_release_task() {
    if (skill_release_animation_) {
        skill_release_animation_->play_backwards("show");
        // The cover must stay visible while the 0.2 s fade runs backwards; hiding it earlier would
        // cut the fade short. Without a player the task hides it straight away.
        co_await animation_finished(*skill_release_animation_);
    }
    set_shown({Skill_Release_UI}, false);
}

// ---- counters ----

void PlayerUI::update_money() {
    GameData* data = GameData::get();
    // The address is used only during this call, so nothing holds on to the game data afterwards.
    show_count(money_label_, money_animation_, "Obtain_Coin", data ? &data->Money : nullptr);
}

void PlayerUI::update_beast_card_num() {
    GameData* data = GameData::get();
    show_count(beast_card_label_, beast_card_animation_, "Update_Kill_Num", data ? &data->Beast_Card_Num : nullptr);
}

// A purse in debt shows red.
void PlayerUI::update_money_m() {
    Global* global = Global::get();
    show_count(coin_m_label_, coin_m_animation_, "Obtain_Coin", global ? &global->Coin_M : nullptr);
    // Sets the font colour and not the tint, because the pulse animates the tint and would
    // overwrite it. A purse of -5 turns red and one of 0 is white. The first update thus replaces
    // the coin colour given in build_counters().
    if (coin_m_label_ && global)
        coin_m_label_->add_color_override("font_color", global->Coin_M < 0 ? Color::from_rgba8(239, 37, 37) : Color(1, 1, 1, 1));
}

void PlayerUI::show_coin_m() {
    // Refreshed before it is shown, so an old amount does not flash up.
    update_money_m();
    set_shown({Coin_M_UI}, true);
}

void PlayerUI::hide_coin_m() { set_shown({Coin_M_UI}, false); }

// ---- what other screens bring ----

void PlayerUI::forward(Node* child, const char* method, const Array& args) {
    // A missing child and a child without the method are treated alike: the call is dropped and
    // logged. The log is kept per method name, so repeated calls leave one line.
    if (child && child->has_method(method)) {
        child->call(method, args);
        return;
    }
    if (missing_logged_.insert(method).second) log_info(cat("抬头显示尚无此部件，跳过：", method));
}

void PlayerUI::show_mission_title(const String& threat_level, const String& title, const String& map_area) {
    // The sound does not depend on the banner and plays even when the banner was not found.
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(MISSION_TITLE_SOUND);
    if (Mission_Title_UI) Mission_Title_UI->show_mission_title(threat_level, title, map_area);
}

void PlayerUI::set_boss_HP(const String& boss_name, int HP) {
    if (boss_bar_) boss_bar_->set_HP(boss_name, HP);
}

void PlayerUI::show_boss_HP() {
    if (boss_bar_) boss_bar_->show_HP();
}

void PlayerUI::update_boss_HP(int HP) {
    if (boss_bar_) boss_bar_->update_HP(HP);
}

void PlayerUI::hide_boss_HP() { set_shown({boss_bar_}, false); }

void PlayerUI::show_dialogue_options(const Array& button_list) {
    // The list is wrapped in an outer array because call() takes an array of arguments. Passed
    // bare, each button would become an argument of its own.
    forward(get_node_or_null("Dialogue_Options_UI"), "show_dialogue_option", Array{Variant(button_list)});
}

// The tooltip opens where the pointer rests.
void PlayerUI::show_buff_description(const Variant& buff) {
    // The icon is looked up by id, so one that was freed in the meantime gives null and ends in
    // the warning below.
    auto* icon = object_cast<Buff_Icon_UI>(buff.as_object_id());
    if (!Buff_Description_UI) return;
    if (!icon) {
        log_warning("buff提示没有图标，不显示");
        return;
    }
    // Moved before it is shown, so it does not appear for a moment at its last place.
    Buff_Description_UI->set_global_position(Input::get_singleton().get_mouse_position());
    Buff_Description_UI->show_description(icon);
}

void PlayerUI::hide_buff_description() {
    if (Buff_Description_UI) Buff_Description_UI->hide_description();
}

// A live screen is shown again whatever scene is asked for: it may be only
// hidden while an assist is discussed.
void PlayerUI::show_shop_UI(const String& shop_UI) {
    // Current_Shop is an id, so a freed shop reads as null. One queued for deletion is passed over
    // too, since it would vanish right after being shown. Example: with shop A hidden but alive, a
    // request for B logs the reuse and shows A.
    if (auto* shop = object_cast<Node>(Current_Shop); shop && !shop->is_queued_for_deletion()) {
        if (shop->get_scene_file_path() != shop_UI)
            log_info(cat("商店界面复用：", shop->get_scene_file_path(), " 代替 ", shop_UI));
        shop->call("show_UI");
        return;
    }
    Node* shop = SceneRegistry::get().instance(shop_UI);
    if (!shop) return;
    // Set before add_child(), so the shop already knows its player when it enters the tree.
    // Without a player it gets an empty id.
    shop->set("Player", Variant(Player ? Player->get_instance_id() : ObjectId{}));
    holder(Shop_UI).add_child(shop);
    // Recorded only for a shop that was really created, so a failed load leaves the next call free
    // to try again.
    Current_Shop = shop->get_instance_id();
}

// One console at a time: the guard holds until the console's quit clears it.
void PlayerUI::open_console_UI() {
    if (Console_has_Showed) return;
    Node* console = SceneRegistry::get().instance("UI/Game_UI/Console/Console_UI");
    if (!console) return;
    // Set after the scene has loaded. Set any earlier, a failed load would block the console for
    // good, as no console would be there to clear the flag.
    Console_has_Showed = true;
    if (Player) Player->Lock_Camera = true;
    add_child(console);
    if (Global* global = Global::get()) global->open_UI(console);
    // Handed over after add_child(), so the console cannot count on Player in its _ready().
    console->set("Player", Variant(Player ? Player->get_instance_id() : ObjectId{}));
    // Takes control away from the character while the console is open; the camera was locked
    // above. Nothing in this method gives either back.
    if (Player) Player->state = Character_Player_Basic::DISABLE;
}

void PlayerUI::new_save() {
    // Counts requests, not dialogs: it rises even when a dialog is already open or the scene fails
    // to load.
    ++New_Save_Asked;
    log_info("请求打开新存档对话框");
    // Beside the display, not in it: the display's own fade-in stops with the
    // pause and would leave the dialog as faint as it froze.
    Node* layer = get_parent() ? get_parent() : this;
    // The search goes by node name, so this guard holds only while the dialog is called
    // "New_Save_UI".
    if (layer->get_node_or_null("New_Save_UI")) return;
    auto* dialog = SceneRegistry::get().instance_as<New_Save_UI>("UI/Game_UI/New_Save_UI");
    if (!dialog) return;
    // Set before the dialog enters the tree, so it is there from its _ready() on.
    dialog->Player_UI = this;
    layer->add_child(dialog);
}

}  // namespace ff::game
