#include "game/UI/Player_UI/Buff_Icon_UI.h"

#include "engine/io/TranslationServer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureProgress.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {
namespace {

constexpr Vector2 ICON_SIZE{40, 40};
constexpr Rect2 TIME_RECT{0, 40, 40, 16};

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Icon_UI)

void Buff_Icon_UI::bind(ClassInfo& c) {
    c.property("Buff_Name", &Buff_Icon_UI::Buff_Name);
    c.property("Buff_Description", &Buff_Icon_UI::Buff_Description);
    c.property("Buff_Node", &Buff_Icon_UI::Buff_Node);
    c.property("max_value", &Buff_Icon_UI::max_value);
    c.method("update_bar", &Buff_Icon_UI::update_bar, CALL_SCRIPT);
    c.method("dead", &Buff_Icon_UI::dead, CALL_SCRIPT);
}

Node* Buff_Icon_UI::build() {
    auto* icon = new Buff_Icon_UI();
    icon->set_custom_minimum_size(ICON_SIZE + Vector2(0, TIME_RECT.size.y));
    auto* bar = icon->add_new<TextureProgress>("Bar");
    bar->set_size(ICON_SIZE);
    // Empties from the top as the time runs out.
    bar->set_fill_mode(TextureProgress::FILL_BOTTOM_TO_TOP);
    auto* time = icon->add_new<Label>("Time");
    time->set_rect(TIME_RECT);
    time->set_align(Label::ALIGN_CENTER);
    return icon;
}

Buff_Icon_UI::Buff_Icon_UI() { set_name("Buff_Icon_UI"); }

void Buff_Icon_UI::_ready() {
    Control::_ready();
    bar_ = dynamic_cast<TextureProgress*>(get_node_or_null("Bar"));
    time_ = dynamic_cast<Label*>(get_node_or_null("Time"));
}

void Buff_Icon_UI::setup(const String& off_picture, const String& on_picture, double max) {
    max_value = max;
    if (bar_) {
        if (!off_picture.empty()) bar_->set_under_texture(load_texture(off_picture));
        if (!on_picture.empty()) bar_->set_progress_texture(load_texture(on_picture));
    }
    update_bar(max);
}

void Buff_Icon_UI::update_bar(double value) {
    if (bar_) {
        bar_->set_max(max_value);
        bar_->set_value(value);
    }
    if (time_) time_->set_text(cat(int64_t(value)));
}

double Buff_Icon_UI::shown_value() const { return bar_ ? bar_->get_value() : 0; }

void Buff_Icon_UI::dead() { queue_free(); }

String Buff_Icon_UI::tooltip_text() const {
    if (Buff_Name == "Drunk") return drink_lines();
    TranslationServer& t = TranslationServer::get();
    return cat(t.tr(cat("K_Buff_", Buff_Name)), "\n", t.tr(Buff_Description));
}

// Each drink held: its name, its count in square brackets, its description.
String Buff_Icon_UI::drink_lines() const {
    const Object* node = object_from_id(Buff_Node);
    const Variant counts = node ? node->get("Buff_Dic") : Variant();
    const GameData* data = GameData::get();
    if (counts.type() != Variant::DICTIONARY || !data) return String();
    TranslationServer& t = TranslationServer::get();
    String out;
    const Dictionary dic = counts.as_dictionary();
    const Array names = dic.keys();
    for (int64_t i = 0; i < names.size(); ++i) {
        const Variant row = data->All_Alcohol_Dic.get(names[i], Variant());
        if (row.type() != Variant::DICTIONARY) continue;
        const Dictionary r = row.as_dictionary();
        if (!out.empty()) out += "\n";
        out += cat(t.tr(r.get("Name_UI", "").as_string()), " [", dic.get(names[i], 0).as_int(), "] ",
                   t.tr(r.get("Des", "").as_string()));
    }
    return out;
}

}  // namespace ff::game
