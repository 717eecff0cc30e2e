#include "game/UI/TipsUI.h"

#include "engine/ui/Label.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(TipsUI)

namespace {
constexpr double KEY_WIDTH = 60, MESSAGE_WIDTH = 260, HEIGHT = 32;
}

void TipsUI::bind(ClassInfo& c) {
    c.method("show_tips", &TipsUI::show_tips, CALL_SCRIPT);
    c.method("hide_tips", &TipsUI::hide_tips, CALL_SCRIPT);
}

TipsUI::TipsUI() {
    set_name("TipsUI");
    set_mouse_filter(MOUSE_FILTER_IGNORE);
    key_label_ = add_new<Label>("Key_Label");
    // The control's own name, never a key.
    key_label_->set_translate(false);
    key_label_->set_rect(Rect2(0, 0, KEY_WIDTH, HEIGHT));
    message_label_ = add_new<Label>("Message_Label");
    message_label_->set_rect(Rect2(KEY_WIDTH, 0, MESSAGE_WIDTH, HEIGHT));
}

void TipsUI::_ready() {
    Control::_ready();
    hide();
}

void TipsUI::show_tips(const String& Key, const String& Message) {
    key_label_->set_text(Key);
    message_label_->set_text(Message);
    show();
}

void TipsUI::hide_tips() { hide(); }

String TipsUI::shown_key() const { return key_label_->get_text(); }

String TipsUI::shown_message() const { return message_label_->get_text(); }

}  // namespace ff::game
