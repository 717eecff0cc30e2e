/*
 * Runs a conversation between the owner and a partner, and serves as the bubble that other code
 * can make speak. enter_dialogue() copies the partner's map and flags, start_dialogue() picks a
 * paragraph of a theme, and each press reaches next(), which shows the following line or, after
 * the last, hands over to the options, the shop or the end. The partner is held by id and read by
 * property name, and its lines go to its own Dialogue_System. quit_conversation() undoes all of
 * this, so every way out should pass through it.
 */
#include "game/Dialogue/Dialogue_System.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/input/InputEvent.h"
#include "engine/io/Utf8.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Tables.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/PlayerUI.h"

#include <string>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialogue_System)

namespace {
// The speaker name of the player's own lines.
constexpr const char* PLAYER_SPEAKER = "DizarorUzez";
constexpr const char* VOICE_PLAYER = "AudioStreamPlayer2D";

// Lines are stored under their number as text: "0", "1" and so on.
Variant line_key(int number) { return Variant(std::to_string(number)); }

// A missing property or one that is not a bool counts as false.
bool body_flag(const Object* body, const char* name) {
    const Variant v = Dialogue_System::body_value(body, name);
    return v.is<bool>() && v.get<bool>();
}

PlayerUI* owner_ui(Node* owner) {
    auto* player = dynamic_cast<Character_Player_Basic*>(owner);
    return player ? player->UI : nullptr;
}
}  // namespace

// Walks theme, paragraph, line number and "Content". A paragraph out of range or a content that is
// not text gives an empty string.
String Dialogue_System::line_content(const Dictionary& table, const String& theme, int paragraph, int line) {
    const Array paragraphs = table.get(Variant(theme)).as_array();
    const Dictionary lines =
        paragraph >= 0 && paragraph < paragraphs.size() ? paragraphs[paragraph].as_dictionary() : Dictionary();
    const Variant content = lines.get(Variant(std::to_string(line))).as_dictionary().get(Variant("Content"));
    return content.is<String>() ? content.get<String>() : String();
}

Variant Dialogue_System::body_value(const Object* body, const char* name) {
    const PropertyInfo* p = body ? body->get_class_info().find_property(name) : nullptr;
    return p ? p->get(body) : Variant();
}

// Pads to two digits: a count of 12 gives stem00 to stem09, then stem10 and stem11.
Array Dialogue_System::numbered_keys(const char* stem, int count) {
    Array out;
    for (int i = 0; i < count; ++i) out.push_back(Variant(cat(stem, i < 10 ? "0" : "", i)));
    return out;
}

void Dialogue_System::bind(ClassInfo& c) {
    using D = Dialogue_System;
    c.property("Character", &D::Character);
    c.property("Dialogue_Map", &D::Dialogue_Map);
    c.property("Dialogue_Paragraph", &D::Dialogue_Paragraph);
    c.property("Dialogue_Line_Num", &D::Dialogue_Line_Num);
    c.property("in_Dialogue_Paragraph", &D::in_Dialogue_Paragraph);
    c.property("is_After_Drink", &D::is_After_Drink);
    c.property("Has_Option", &D::Has_Option);
    c.property("Has_Shop", &D::Has_Shop);
    c.property("Option_is_Showed", &D::Option_is_Showed);
    c.property("Sound_ID", &D::Sound_ID);
    c.method("enter_dialogue", &D::enter_dialogue, CALL_SCRIPT);
    c.method("start_dialogue", &D::start_dialogue, CALL_SCRIPT);
    c.method("next", &D::next, CALL_SCRIPT);
    c.method("quit_conversation", &D::quit_conversation, CALL_SCRIPT);
    c.method("show_dialogue_options", &D::show_dialogue_options, CALL_SCRIPT);
    c.method("show_shop_UI", &D::show_shop_UI, CALL_SCRIPT);
    c.method("display_dialogue", &D::display_dialogue, CALL_SCRIPT);
    // Sent by the host through puppet_rpc; remote_call_accepted() checks its arguments.
    c.method("display_dialogue_2", &D::display_dialogue_2, CALL_FROM_HOST);
    c.method("hide_box", &D::hide_box, CALL_SCRIPT);
    c.method("play_sound", &D::play_sound, CALL_SCRIPT);
    c.signal("end_conversation", &D::signal_end_conversation);
}

void Dialogue_System::add_speech_parts(Node* holder) {
    ::ff::game::Dialog_Box::add_to(holder);
    add_voice_player(holder, VOICE_PLAYER);
}

// Parts that are missing stay null and are skipped later. Input stays off until listen(true), so a
// bubble outside a conversation does not react to touches.
void Dialogue_System::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    Dialog_Box = get_node_as<::ff::game::Dialog_Box>("Dialog_Box");
    Timer = get_node_as<::ff::Timer>("Timer");
    Voice_Player = get_node_as<AudioStreamPlayer2D>(VOICE_PLAYER);
    if (Timer) Timer->signal_timeout.connect(this, &Dialogue_System::end_timed_line);
    set_process_input(false);
    hide_box();
}

// ---- the conversation ----

Node* Dialogue_System::partner() const { return object_cast<Node>(Character); }

// Null when the partner is gone or has no such property.
Object* Dialogue_System::partner_bubble() const {
    return body_value(partner(), "Dialogue_System").as_object();
}

void Dialogue_System::enter_dialogue(Node* character) {
    // A remote player's copy shows its talk by the emoji alone.
    if (body_flag(Owner, "is_Network_Player")) return;
    if (!is_instance_valid(character)) {
        log_warning("对话目标不可用");
        end_conversation();
        return;
    }
    Character = character->get_instance_id();
    // Read once here; a change on the partner during the talk is not noticed.
    Has_Option = body_flag(character, "Has_Option");
    Has_Shop = body_flag(character, "Has_Shop");
    Option_is_Showed = false;
    const Variant map = body_value(character, "Dialogue_Map");
    Dialogue_Map = map.as_dictionary();
    listen(true);
    // Checked before the map, so a partner without lines can still open its options or shop.
    if (body_flag(character, "Skip_Greeting")) {
        hand_over();
        return;
    }
    if (!map.is<Dictionary>()) {
        log_warning(cat("对话目标没有台词：", character->get_name()));
        end_conversation();
        return;
    }
    start_dialogue(body_value(character, "Current_Dialogue_Theme").as_string());
}

void Dialogue_System::start_dialogue(const String& theme) {
    // A new paragraph may hand over again at its end, even after an earlier one already did.
    Option_is_Showed = false;
    log_info(cat("开始对话", theme));
    const Array paragraphs = Dialogue_Map.get(Variant(theme)).as_array();
    const Variant chosen = paragraphs.size() == 1 ? paragraphs[0] : Rng::global().pick(paragraphs);
    const Dictionary paragraph = chosen.as_dictionary();
    if (!paragraph.has(line_key(0))) {
        log_warning(cat("对话主题没有台词：", theme));
        end_conversation();
        return;
    }
    Dialogue_Paragraph = paragraph;
    Dialogue_Line_Num = 0;
    // show_line() moves the counter on. With lines "0" to "2", this shows 0, two presses show 1
    // and 2, and the third finds no "3" and hands over.
    show_line();
    in_Dialogue_Paragraph = true;
}

void Dialogue_System::listen(bool on) {
    auto* player = dynamic_cast<Character_Player_Control*>(Owner);
    Global* global = Global::get();
    using D = Dialogue_System;
    if (on) {
        // Connecting twice would make one press skip a line. Shoot and roll are connected and
        // disconnected together, so checking one covers both.
        if (player && !player->signal_shoot_released.is_connected(this, &D::next)) {
            player->signal_shoot_released.connect(this, &D::next);
            player->signal_roll_pressed.connect(this, &D::next);
        }
        if (global && !global->signal_action_interact.is_connected(this, &D::next))
            global->signal_action_interact.connect(this, &D::next);
    } else {
        if (player) {
            player->signal_shoot_released.disconnect(this, &D::next);
            player->signal_roll_pressed.disconnect(this, &D::next);
        }
        if (global) global->signal_action_interact.disconnect(this, &D::next);
    }
    set_process_input(on);
}

// A touch anywhere moves the lines on, as a click does.
void Dialogue_System::_input(const InputEvent& event) {
    const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event);
    // Only the press counts; the release of the same touch would move on a second time.
    if (touch && touch->pressed) next();
}

void Dialogue_System::next() {
    // Presses may arrive while no paragraph runs, such as after a drink has been handed to the
    // partner.
    if (!in_Dialogue_Paragraph) return;
    hide_both_boxes();
    Node* body = partner();
    if (!body) {
        log_warning("对话目标不可用");
        end_conversation();
        return;
    }
    if (Dialogue_Paragraph.has(line_key(Dialogue_Line_Num))) {
        show_line();
        return;
    }
    // A paragraph after a drink returns control to the partner instead of handing over. The flag
    // is cleared first, so it holds for one paragraph only.
    if (is_After_Drink) {
        in_Dialogue_Paragraph = false;
        is_After_Drink = false;
        body->call("finish_drink");
        return;
    }
    hand_over();
}

// The bar and the shop ignore a repeat, and the paragraph stays "running"
// so that Esc reaches them rather than the pause menu.
void Dialogue_System::hand_over() {
    if (Has_Option)
        show_dialogue_options();
    else if (Has_Shop)
        show_shop_UI();
    else
        end_conversation();
}

void Dialogue_System::show_dialogue_options() {
    if (PlayerUI* ui = take_hand_over("对话选项"))
        ui->show_dialogue_options(body_value(partner(), "Dialogue_Option_Button_List").as_array());
}

void Dialogue_System::show_shop_UI() {
    if (PlayerUI* ui = take_hand_over("商店界面")) ui->show_shop_UI(body_value(partner(), "Shop_UI_Path").as_string());
}

// The display to hand this paragraph's end to; null once it has been handed.
PlayerUI* Dialogue_System::take_hand_over(const char* what) {
    if (Option_is_Showed) return nullptr;
    // Set before the display is looked up, so a missing one is logged once and not at every
    // further press.
    Option_is_Showed = true;
    PlayerUI* ui = owner_ui(Owner);
    if (!ui) log_warning(cat(what, "无法显示：没有玩家界面"));
    return ui;
}

void Dialogue_System::show_line() {
    // Counted up before the checks, so the next press moves past a malformed line.
    const int number = Dialogue_Line_Num++;
    const Dictionary line = Dialogue_Paragraph.get(line_key(number)).as_dictionary();
    const Variant speaker = line.get(Variant("Name"));
    const Variant text = line.get(Variant("Content"));
    if (!speaker.is<String>() || !text.is<String>()) {
        log_warning(cat("对话台词格式错误：第", number, "句"));
        return;
    }
    Object* bubble = partner_bubble();
    // A match implies that the partner exists: for a missing one body_value() gives an empty
    // value, which no text equals. A speaker who is neither the partner nor the player is not
    // shown.
    if (speaker == body_value(partner(), "NPC_Name")) {
        if (bubble)
            bubble->call("display_dialogue", Array{text});
        else
            log_warning(cat("对话目标没有对话框：", partner()->get_name()));
        hide_box();
    } else if (speaker.get<String>() == PLAYER_SPEAKER) {
        show_own_line(text.get<String>());
        if (bubble) bubble->call("hide_box");
    }
}

void Dialogue_System::show_own_line(const String& text) {
    show_dialog_box(Dialog_Box, Timer, text);
    // The file list is built once and shared by all instances. The pick includes both ends, hence
    // the size minus one.
    static const std::vector<std::string> voices = sound_row_files(Player_Dialogue_Voices);
    const auto pick = Rng::global().randi_range(0, int64_t(voices.size()) - 1);
    play_stream(Voice_Player, load_audio_stream(voices[size_t(pick)], false));
}

void Dialogue_System::hide_both_boxes() {
    hide_box();
    if (Object* bubble = partner_bubble()) bubble->call("hide_box");
}

void Dialogue_System::end_conversation() {
    if (Owner) Owner->call("quit_conversation");
    // An owner that has already left its conversation state ignores the call;
    // the lines end anyway, or Esc would never pause again.
    if (!Character.is_null() || in_Dialogue_Paragraph) quit_conversation();
}

// The partner is told before Character is cleared, because partner() and partner_bubble() find it
// through that id. The signal comes after the state is reset, so a listener can start a new
// conversation.
void Dialogue_System::quit_conversation() {
    listen(false);
    if (Object* bubble = partner_bubble()) bubble->call("hide_box");
    if (Node* body = partner()) body->call("after_conversation");
    in_Dialogue_Paragraph = false;
    is_After_Drink = false;
    hide_box();
    Character = ObjectId{};
    signal_end_conversation.emit();
    log_info("结束对话");
}

// ---- the bubble ----

void Dialogue_System::display_dialogue(const String& text) {
    show_dialog_box(Dialog_Box, Timer, text);
    play_sound();
}

void Dialogue_System::display_dialogue_2(const String& text, double seconds) {
    show_dialog_box(Dialog_Box, Timer, text, seconds);
    NetWorkManager* net = NetWorkManager::get_online();
    // Only the server passes the line on, and not while it is itself handling a peer's call, so a
    // line is not sent round again.
    if (net && net->is_Server && !NetWorkManager::in_peer_call())
        net->puppet_rpc(this, "display_dialogue_2", Array{Variant(text), Variant(seconds)});
}

void Dialogue_System::end_timed_line() {
    hide_box();
    // A timed line may have run for another length, so the default is put back for the next start.
    if (Timer) Timer->wait_time = ::ff::game::Dialog_Box::WAIT_SECONDS;
}

void Dialogue_System::hide_box() { hide_dialog_box(Dialog_Box, Timer); }

void Dialogue_System::play_sound() { play_character_voice(Voice_Player, Sound_ID); }

// Narrows the base class's check and does not replace it: a line that fits still has to pass
// there. Negative lengths are refused, zero seconds too, and NaN fails both comparisons, while the
// maximum values themselves are allowed.
bool Dialogue_System::remote_call_accepted(const String& method, const Array& args, int sender) const {
    if (method != "display_dialogue_2" || args.size() != 2) return Node2D::remote_call_accepted(method, args, sender);
    const long chars = utf8_length(args[0].as_string());
    const double seconds = args[1].as_float();
    const bool fits = chars >= 0 && chars <= NET_TEXT_MAX_CHARS && seconds > 0 && seconds <= NET_SECONDS_MAX;
    if (fits) return Node2D::remote_call_accepted(method, args, sender);
    log_warning(cat("来自玩家", sender, " 的 display_dialogue_2 被拒绝(", get_name(), "): 台词过长或时长无效"));
    return false;
}

}  // namespace ff::game
