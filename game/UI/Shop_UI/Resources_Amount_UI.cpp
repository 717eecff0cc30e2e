/*
 * Builds the panel once, hidden, and refills its numbers from GameData on request. The ROWS table
 * drives the build, the update and the node paths, so labels are addressed by name and not kept as
 * pointers. Nothing here refreshes the texts by itself: a changed balance shows only after
 * update_resources_amount is called.
 */
#include "game/UI/Shop_UI/Resources_Amount_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Resources_Amount_UI)

namespace {
constexpr Vector2 ICON_SIZE{26, 26};
constexpr Rect2 PANEL{{1100, 120}, {160, 170}};
constexpr Color BACK = Color::from_rgba8(20, 24, 30, 200);
// Gives "Rows/Money_Label_Row/Money_Label" for "Money_Label", matching the names that build
// assigns.
String row_path(const char* label) { return cat("Rows/", label, "_Row/", label); }
}  // namespace

void Resources_Amount_UI::bind(ClassInfo& c) {
    c.method("update_resources_amount", &Resources_Amount_UI::update_resources_amount, CALL_SCRIPT);
}

Control* Resources_Amount_UI::build() {
    auto* holder = new Control("Resources_UI");
    holder->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    holder->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* panel = holder->add_new<Resources_Amount_UI>("Resources_Amount_UI");
    panel->set_position(PANEL.position);
    panel->set_size(PANEL.size);
    panel->set_mouse_filter(MOUSE_FILTER_IGNORE);
    panel->add_new<ColorRect>("Back", "Back", BACK)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* column = panel->add_new<VBoxContainer>("Rows");
    column->set_position({12, 8});
    column->add_constant_override("separation", 6);
    // By their minimum sizes five rows take 5 * 26 + 4 * 6 = 154 and end at y 162, inside the
    // panel's 170; a sixth would not fit.
    for (const Row& row : ROWS) {
        auto* line = column->add_new<HBoxContainer>(cat(row.label, "_Row"));
        line->add_constant_override("separation", 10);
        auto* icon = line->add_new<TextureRect>("Icon");
        icon->set_texture(load_texture(row.icon));
        icon->set_expand(true);
        icon->set_custom_minimum_size(ICON_SIZE);
        auto* label = line->add_new<Label>(row.label);
        label->add_font_size_override("font_size", 18);
        label->set_custom_minimum_size({100, ICON_SIZE.y});
        label->set_valign(Label::VALIGN_CENTER);
    }
    panel->hide();
    return holder;
}

Resources_Amount_UI::Resources_Amount_UI() : Control("Resources_Amount_UI") {}

void Resources_Amount_UI::update_resources_amount() {
    const GameData* data = GameData::get();
    if (!data) return;
    // Listed in the order of ROWS, since the loop pairs them by index. A new row needs its amount
    // here at the same place, or the loop reads past the end.
    const int amounts[] = {data->Money, data->Alloy, data->Chip, data->Herb, data->Diamond};
    for (size_t i = 0; i < ROWS.size(); ++i)
        if (auto* label = get_node_as<Label>(row_path(ROWS[i].label))) label->set_text(cat(amounts[i]));
}

// A name without a row gives an empty text.
String Resources_Amount_UI::shown(const char* label) const {
    const auto* l = get_node_as<Label>(row_path(label));
    return l ? l->get_text() : String();
}

}  // namespace ff::game
