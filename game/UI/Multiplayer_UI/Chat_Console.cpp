/*
 * Shows chat lines from three sources: the typing field, echo for this game's own messages, and
 * show_msg for other players. All of them end in create_chat, which adds a label and trims the
 * column. show_chat and hide_chat bracket the typing state, during which LineEdit_is_Showed is
 * true and the player is locked. Hide_Timer runs after the last line or after the field closes,
 * and its timeout hides the box unless someone is typing.
 */
#include "game/UI/Multiplayer_UI/Chat_Console.h"

#include "engine/io/Utf8.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Chat_Console)

namespace {
// Position, field height and gap lay out the box: 420 for the lines, 8 of gap and 36 for the field
// make it 464 tall.
constexpr Vector2 BOX_POSITION{16, 160};
constexpr double FIELD_HEIGHT = 36;
constexpr double GAP = 8;
constexpr Color BACKDROP_COLOR = Color::from_rgba8(0, 0, 0, 140);
}  // namespace

void Chat_Console::bind(ClassInfo& c) {
    c.property("LineEdit_is_Showed", &Chat_Console::LineEdit_is_Showed);
    c.method("show_chat", &Chat_Console::show_chat, CALL_SCRIPT);
    c.method("hide_chat", &Chat_Console::hide_chat, CALL_SCRIPT);
    c.method("quit", &Chat_Console::quit, CALL_SCRIPT);
    // Bound by name because show_chat reaches it through call_deferred.
    c.method("focus_field", &Chat_Console::focus_field, CALL_SCRIPT);
    // Another player's chat line: the receiver names the sender and keeps it white.
    c.method("show_msg", &Chat_Console::show_msg, CALL_SCRIPT | CALL_REMOTE);
    // Carries no CALL_REMOTE, unlike show_msg, because it takes whatever colour it is given.
    c.method("create_chat", &Chat_Console::create_chat, CALL_SCRIPT);
}

Node* build_chat_label() {
    auto* label = new Label("Chat_Label");
    // Lines are what players typed, never keys to translate.
    label->set_translate(false);
    // Wrapping at a fixed width makes a long line taller instead of wider, which is why
    // create_chat limits the column by height and not by line count.
    label->set_autowrap(true);
    label->set_custom_minimum_size({Chat_Console::WIDTH, 0});
    label->set_size({Chat_Console::WIDTH, 0});
    return label;
}

Node* Chat_Console::build() {
    auto* console = new Chat_Console();
    console->set_position(BOX_POSITION);
    console->set_size({WIDTH, HEIGHT_LIMIT + GAP + FIELD_HEIGHT});
    console->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* backdrop = console->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR);
    backdrop->set_size(console->get_size());
    backdrop->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Lines stack up from the field, the newest at the bottom.
    auto* column = console->add_new<VBoxContainer>("Chat_List");
    column->set_size({WIDTH, HEIGHT_LIMIT});
    column->set_alignment(BoxContainer::ALIGN_END);
    column->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* field = console->add_new<LineEdit>("Chat_LineEdit");
    field->set_position({0, HEIGHT_LIMIT + GAP});
    field->set_size({WIDTH, FIELD_HEIGHT});
    field->set_max_length(MAX_TEXT);
    console->add_new<Timer>("Hide_Timer", HIDE_SECONDS, true);
    return console;
}

Chat_Console::Chat_Console() { set_name("Chat_Console"); }

void Chat_Console::_ready() {
    Control::_ready();
    column_ = dynamic_cast<VBoxContainer*>(get_node_or_null("Chat_List"));
    backdrop_ = dynamic_cast<ColorRect*>(get_node_or_null("Backdrop"));
    Chat_LineEdit = dynamic_cast<LineEdit*>(get_node_or_null("Chat_LineEdit"));
    Hide_Timer = dynamic_cast<Timer*>(get_node_or_null("Hide_Timer"));
    if (Hide_Timer) Hide_Timer->signal_timeout.connect(this, &Chat_Console::on_hide_timeout);
    if (Chat_LineEdit) Chat_LineEdit->signal_text_entered.connect(this, &Chat_Console::on_text_entered);
    // Hidden until the first line: the box, the field and the backdrop.
    hide();
    if (Chat_LineEdit) Chat_LineEdit->hide();
    if (backdrop_) backdrop_->hide();
}

// Enters the typing state. Whatever is taken here, hide_chat has to give back: the player's lock,
// Global's in_UI and the stopped timer.
void Chat_Console::show_chat() {
    if (Global* global = Global::get()) global->open_UI(this);
    lock_player(true);
    show();
    if (backdrop_) backdrop_->show();
    if (Chat_LineEdit) {
        Chat_LineEdit->clear();
        Chat_LineEdit->show();
    }
    // A timer left over from an earlier line has no business running while the field is open;
    // hide_chat starts it afresh.
    if (Hide_Timer) Hide_Timer->stop();
    LineEdit_is_Showed = true;
    // The Enter that opened the field must not reach it.
    call_deferred("focus_field");
}

void Chat_Console::focus_field() {
    // The call is deferred, so the field may have closed again in the meantime and must not take
    // the focus then.
    if (LineEdit_is_Showed && Chat_LineEdit) Chat_LineEdit->grab_focus();
}

// Closes the field and the backdrop but leaves the lines on screen for another 5 seconds, until
// Hide_Timer runs out.
void Chat_Console::hide_chat() {
    LineEdit_is_Showed = false;
    lock_player(false);
    if (Chat_LineEdit) Chat_LineEdit->hide();
    if (backdrop_) backdrop_->hide();
    if (Hide_Timer) Hide_Timer->start();
    Global* global = Global::get();
    // Without Global there is no in_UI flag to clear, and the crosshair is left alone too.
    if (!global) return;
    global->in_UI = false;
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_crosshair();
}

void Chat_Console::quit() { hide_chat(); }

// An empty line just closes the field.
void Chat_Console::on_text_entered(const String& text) {
    if (!text.empty()) {
        create_chat(text, "White");
        // Owner to all: the host passes a client's line on, nobody sends it back.
        if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "show_msg", Array{text, "White"});
    }
    hide_chat();
}

// Does nothing when there is no Global or no local player.
void Chat_Console::lock_player(bool on) {
    Global* global = Global::get();
    if (Character_Player_Control* player = global ? global->get_player() : nullptr) player->Lock_Move = on;
}

// The same method serves local calls and the network. A peer's call loses its colour argument
// here, while a local one keeps it.
void Chat_Console::show_msg(const String& text, const String& color) {
    if (NetWorkManager::in_peer_call()) show_peer_line(text);
    else echo(text, color);
}

// Each line restarts the full 5 seconds. This can also start the timer while the player is typing,
// which on_hide_timeout allows for.
void Chat_Console::echo(const String& text, const String& color) {
    create_chat(text, color);
    show();
    if (Hide_Timer) Hide_Timer->start();
}

// A peer picks no colour: a forged red line would pass for the game's own warning.
void Chat_Console::show_peer_line(const String& text) {
    const NetWorkManager* net = NetWorkManager::get();
    const int sender = net->rpc_sender();
    // The name comes from the record kept under the sender's number, not from the message. A
    // sender without a record has its line logged and dropped.
    const Variant info = net->Player_Info.get(sender, Variant());
    if (info.type() != Variant::DICTIONARY) {
        log_warning(cat("聊天消息来自不在本局的玩家", sender, "，丢弃"));
        return;
    }
    const String name = NetWorkManager::player_name(info.as_dictionary().get("Name", "").as_string(), sender);
    echo(cat(name, ": ", text), "White");
}

// Adds one line at the bottom and removes at most one from the top. The text is cut to 200
// characters here as well, since echoed and peer lines never pass through the field and its limit.
void Chat_Console::create_chat(const String& text, const String& color) {
    if (!column_) return;
    auto* label = SceneRegistry::get().instance_as<Label>("UI/Multiplayer_UI/Chat_Label");
    if (!label) return;
    label->set_text(String(utf8_prefix(text, MAX_TEXT)));
    // Red and yellow tint the label's white; any other word leaves it white.
    Color tint;
    if (notification_color(color, tint)) label->set_self_modulate(tint);
    // The label has to be in the column before the height is measured below, or its own height
    // would not count.
    column_->add_child(label);
    Label_List.push_back(label->get_instance_id());
    // With fewer than two lines nothing is removed, so a single line taller than 420 still stays
    // visible.
    if (column_->get_combined_minimum_size().y <= HEIGHT_LIMIT || Label_List.size() < 2) return;
    // Gone at once, so the next line measures the column without it.
    if (auto* oldest = object_cast<Label>(Label_List.front())) oldest->free();
    // The id goes even if its label was already freed elsewhere; otherwise a dead entry would stay
    // at the front.
    Label_List.erase(Label_List.begin());
}

void Chat_Console::on_hide_timeout() {
    // A line echoed during typing may have started the timer. Its timeout is ignored then, and
    // hide_chat starts a new one.
    if (!LineEdit_is_Showed) hide();
}

// Ids whose labels are gone are skipped, so the result can be shorter than Label_List.
std::vector<Label*> Chat_Console::lines() const {
    std::vector<Label*> out;
    for (ObjectId id : Label_List)
        if (auto* label = object_cast<Label>(id)) out.push_back(label);
    return out;
}

}  // namespace ff::game
