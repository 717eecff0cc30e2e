#include "game/Dialogue/DizarorUzez_Dialogue_System.h"

#include "engine/core/Log.h"
#include "game/Dialogue/Dialog_Box.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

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
    c.method("display_dialogue_3", &DizarorUzez_Dialogue_System::display_dialogue_3, CALL_SCRIPT);
    c.property("Dialogue_Enemy_Dead", &DizarorUzez_Dialogue_System::Dialogue_Enemy_Dead);
    c.property("in_Bark_Cooldown", &DizarorUzez_Dialogue_System::in_Bark_Cooldown);
}

Node* DizarorUzez_Dialogue_System::build() {
    auto* speech = new DizarorUzez_Dialogue_System();
    speech->set_name("DizarorUzez_Dialogue_System");
    speech->set_position(SPEECH_AT);
    add_speech_parts(speech);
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

namespace ff::game {

Array DizarorUzez_Dialogue_System::default_enemy_dead() {
    return Array{"K_CB_Enemy_Dead_00", "K_CB_Enemy_Dead_01", "K_CB_Enemy_Dead_02", "K_CB_Enemy_Dead_03",
                 "K_CB_Enemy_Dead_04"};
}

void DizarorUzez_Dialogue_System::display_dialogue_3(const Array& list) {
    if (in_Bark_Cooldown || in_Dialogue_Paragraph) return;
    const Variant key = Rng::global().pick(list);
    if (!key.is<String>()) {
        log_warning("台词列表为空或格式错误，不显示");
        return;
    }
    in_Bark_Cooldown = true;
    display_dialogue(key.get<String>());
    spawn(end_bark(key.get<String>()));
}

// A conversation line shown meanwhile is left standing.
Task DizarorUzez_Dialogue_System::end_bark(String key) {
    co_await wait(BARK_SECONDS);
    const auto* label = Dialog_Box ? dynamic_cast<Label*>(Dialog_Box->get_node_or_null("Label")) : nullptr;
    if (!in_Dialogue_Paragraph && label && label->get_text() == key) hide_box();
    co_await wait(BARK_COOLDOWN_SECONDS - BARK_SECONDS);
    in_Bark_Cooldown = false;
}

}  // namespace ff::game
