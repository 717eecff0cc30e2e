/*
 * Shows one buff as a picture with its remaining time and opens the display's tooltip when the
 * pointer rests on it. `_ready` finds the child nodes and connects the mouse and timer signals, so
 * `setup` belongs after it, followed by `update_bar` as time passes. When the hover timer runs
 * out, the icon hands its id to the display. The tooltip then reads the name, description, time
 * and drinks back from the icon, so those fields have to be filled by then.
 */
#include "game/UI/Player_UI/Buff_Icon_UI.h"

#include "engine/io/TranslationServer.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureProgress.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Buff_Description_UI.h"

namespace ff::game {
namespace {

constexpr Vector2 ICON_SIZE{40, 40};
constexpr Rect2 TIME_RECT{0, 40, 40, 16};
constexpr double SHOW_SECONDS = 0.3;

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Icon_UI)

void Buff_Icon_UI::bind(ClassInfo& c) {
    c.property("Buff_Name", &Buff_Icon_UI::Buff_Name);
    c.property("Buff_Description", &Buff_Icon_UI::Buff_Description);
    c.property("Buff_Node", &Buff_Icon_UI::Buff_Node);
    c.property("max_value", &Buff_Icon_UI::max_value);
    c.method("update_bar", &Buff_Icon_UI::update_bar, CALL_SCRIPT);
    c.property("Player", &Buff_Icon_UI::Player);
    c.method("dead", &Buff_Icon_UI::dead, CALL_SCRIPT);
}

Node* Buff_Icon_UI::build() {
    auto* icon = new Buff_Icon_UI();
    // The height is 40 for the picture plus 16 for the time below it, 56 in all.
    icon->set_custom_minimum_size(ICON_SIZE + Vector2(0, TIME_RECT.size.y));
    auto* bar = icon->add_new<TextureProgress>("Bar");
    bar->set_size(ICON_SIZE);
    // Empties from the top as the time runs out.
    bar->set_fill_mode(TextureProgress::FILL_BOTTOM_TO_TOP);
    auto* time = icon->add_new<Label>("Time");
    time->set_rect(TIME_RECT);
    time->set_align(Label::ALIGN_CENTER);
    time->set_translate(false);
    time->set_mouse_filter(MOUSE_FILTER_IGNORE);
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    icon->add_new<Timer>("Hover_Timer", HOVER_SECONDS, true);
    icon->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    return icon;
}

Buff_Icon_UI::Buff_Icon_UI() { set_name("Buff_Icon_UI"); }

void Buff_Icon_UI::_ready() {
    Control::_ready();
    bar_ = dynamic_cast<TextureProgress*>(get_node_or_null("Bar"));
    time_ = dynamic_cast<Label*>(get_node_or_null("Time"));
    hover_timer_ = dynamic_cast<Timer*>(get_node_or_null("Hover_Timer"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    signal_mouse_entered.connect(this, &Buff_Icon_UI::hover_started);
    signal_mouse_exited.connect(this, &Buff_Icon_UI::hover_ended);
    if (hover_timer_) hover_timer_->signal_timeout.connect(this, &Buff_Icon_UI::hover_done);
    if (animation_) animation_->play("Show");
}

// The player is looked up by id on each call and no pointer is kept. The result is null if the id
// finds no player or the player has no display, so the hover handlers and `dead` test it before
// use.
PlayerUI* Buff_Icon_UI::display() const {
    const auto* player = object_cast<Character_Player_Basic>(Player);
    return player ? player->UI : nullptr;
}

void Buff_Icon_UI::hover_started() {
    if (hover_timer_) hover_timer_->start();
}

void Buff_Icon_UI::hover_ended() {
    // Leaving within the 0.4 seconds stops the timer, so a pointer that only passes over opens no
    // tooltip.
    if (hover_timer_) hover_timer_->stop();
    if (PlayerUI* ui = display()) ui->hide_buff_description();
}

void Buff_Icon_UI::hover_done() {
    if (PlayerUI* ui = display()) ui->show_buff_description(Variant(get_instance_id()));
}

void Buff_Icon_UI::setup(const String& off_picture, const String& on_picture, double max) {
    max_value = max;
    // Before `_ready` there is no bar, so the pictures would be skipped and only `max_value` kept.
    // An empty path leaves that texture as it is.
    if (bar_) {
        if (!off_picture.empty()) bar_->set_under_texture(load_texture(off_picture));
        if (!on_picture.empty()) bar_->set_progress_texture(load_texture(on_picture));
    }
    update_bar(max);
}

void Buff_Icon_UI::update_bar(double value) {
    if (bar_) {
        // The maximum is passed on with each value, so a raised `max_value` rescales the bar at
        // the next update: 30 of 60 is half full, 30 of 120 a quarter.
        bar_->set_max(max_value);
        bar_->set_value(value);
    }
    // The fraction is cut off, not rounded: 12.9 shows as 12. The tooltip cuts its time the same
    // way, so the two numbers agree.
    if (time_) time_->set_text(cat(int64_t(value)));
}

double Buff_Icon_UI::shown_value() const { return bar_ ? bar_->get_value() : 0; }

// The tooltip goes first, while it can still read this icon.
void Buff_Icon_UI::dead() {
    PlayerUI* ui = display();
    // The id is compared so that a tooltip describing another icon stays open.
    if (ui && ui->Buff_Description_UI && ui->Buff_Description_UI->Buff_Icon == get_instance_id())
        ui->hide_buff_description();
    queue_free();
}

String Buff_Icon_UI::tooltip_text() const {
    if (Buff_Name == "Drunk") return drink_lines();
    TranslationServer& t = TranslationServer::get();
    return cat(t.tr(cat("K_Buff_", Buff_Name)), "\n", t.tr(Buff_Description));
}

// Each drink held: its name, its count in square brackets, its description.
String Buff_Icon_UI::drink_lines() const {
    String out;
    for (const Drink& drink : drinks()) {
        if (!out.empty()) out += "\n";
        out += cat(drink.name, " [", drink.layers, "] ", drink.des);
    }
    return out;
}

std::vector<Buff_Icon_UI::Drink> Buff_Icon_UI::drinks() const {
    std::vector<Drink> out;
    const Object* node = object_from_id(Buff_Node);
    const Variant counts = node ? node->get("Buff_Dic") : Variant();
    const GameData* data = GameData::get();
    // A missing buff node, a `Buff_Dic` that is not a dictionary or absent game data all give an
    // empty list, and the tooltip then gets no drink blocks.
    if (counts.type() != Variant::DICTIONARY || !data) return out;
    TranslationServer& t = TranslationServer::get();
    const Dictionary dic = counts.as_dictionary();
    const Array names = dic.keys();
    for (int64_t i = 0; i < names.size(); ++i) {
        const Variant row = data->All_Alcohol_Dic.get(names[i], Variant());
        // A drink without a row in `All_Alcohol_Dic` is left out, so the list can be shorter than
        // the dictionary.
        if (row.type() != Variant::DICTIONARY) continue;
        const Dictionary r = row.as_dictionary();
        out.push_back({t.tr(r.get("Name_UI", "").as_string()), int(dic.get(names[i], 0).as_int()),
                       t.tr(r.get("Des", "").as_string())});
    }
    return out;
}

}  // namespace ff::game
