#include "game/Dialogue/DizarorUzez_Dialogue_System.h"

#include "engine/render/Sprite.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(DizarorUzez_Dialogue_System)

namespace {
// Over the commander's head, clear of its picture.
constexpr Vector2 SPEECH_AT{0, -84};
constexpr const char* EMOJI_PICTURE = "Placeholder/Icon.png";
constexpr Vector2 EMOJI_AT{0, -12};
constexpr double EMOJI_SCALE = 0.35;
}  // namespace

void DizarorUzez_Dialogue_System::bind(ClassInfo& c) {
    c.method("show_interacting_emoji", &DizarorUzez_Dialogue_System::show_interacting_emoji, CALL_SCRIPT);
    c.method("hide_interacting_emoji", &DizarorUzez_Dialogue_System::hide_interacting_emoji, CALL_SCRIPT);
}

Node* DizarorUzez_Dialogue_System::build() {
    auto* speech = new DizarorUzez_Dialogue_System();
    speech->set_name("DizarorUzez_Dialogue_System");
    speech->set_position(SPEECH_AT);
    add_dialog_box(speech);
    auto* emoji = speech->add_new<Sprite>("Interacting_Emoji");
    emoji->set_texture_path(EMOJI_PICTURE);
    emoji->set_centered(true);
    emoji->set_scale({EMOJI_SCALE, EMOJI_SCALE});
    emoji->set_position(EMOJI_AT);
    emoji->hide();
    return speech;
}

void DizarorUzez_Dialogue_System::_ready() {
    Dialogue_System::_ready();
    emoji_ = dynamic_cast<CanvasItem*>(get_node_or_null("Interacting_Emoji"));
}

void DizarorUzez_Dialogue_System::show_interacting_emoji() {
    if (emoji_) emoji_->show();
}

void DizarorUzez_Dialogue_System::hide_interacting_emoji() {
    if (emoji_) emoji_->hide();
}

}  // namespace ff::game
