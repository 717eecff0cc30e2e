/*
 * Draws one container for each kind in KINDS, with an icon and the amount carried, and refreshes
 * them from the player on request. The kind's string ties it all together: it names the container,
 * picks the icon file and selects the player's fields in pack_of(). update_state() changes only
 * how solid a container looks and update_resource() only its number, so a change to both needs
 * both calls. Nothing is cached here; the player is reached through Backpack on each refresh.
 */
#include "game/UI/DeviceUI/Resource_Pack.h"

#include "engine/render/Texture.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Resource_Pack)

namespace {
// Under the backpack grid, beside the full-backpack hint.
constexpr Vector2 PANEL_AT{104, 328};
constexpr Vector2 CONTAINER_SIZE{64, 40};
constexpr double CONTAINER_GAP = 8;
constexpr Color CONTAINER_BACK = Color::from_rgba8(40, 48, 72, 200);
constexpr Rect2 ICON_RECT{4, 4, 32, 32};
constexpr Rect2 AMOUNT_RECT{36, 4, 26, 32};

// Used both to create a container and to find it again, so the two cannot drift apart: "Herb"
// gives "Herb_Container".
String container_name(const char* kind) { return cat(kind, "_Container"); }

struct Pack_State {
    bool owned;
    int carried;
};

Pack_State pack_of(const Character_Player_Basic& p, const char* kind) {
    const String k = kind;
    if (k == "Alloy") return {p.Alloy_Resource_Pack_Aviliable, p.Alloy_Stored_Num};
    if (k == "Herb") return {p.Herb_Resource_Pack_Aviliable, p.Herb_Stored_Num};
    // Whatever is neither "Alloy" nor "Herb" is read as chip, so a kind added to KINDS needs its
    // own branch above this line.
    return {p.Chip_Resource_Pack_Aviliable, p.Chip_Stored_Num};
}
}  // namespace

void Resource_Pack::bind(ClassInfo& c) {
    c.property("Backpack", &Resource_Pack::Backpack);
    c.method("update_state", &Resource_Pack::update_state, CALL_SCRIPT);
    c.method("update_resource", &Resource_Pack::update_resource, CALL_SCRIPT);
}

Resource_Pack* Resource_Pack::build() {
    auto* panel = new Resource_Pack();
    panel->set_mouse_filter(MOUSE_FILTER_IGNORE);
    panel->set_position(PANEL_AT);
    for (size_t i = 0; i < KINDS.size(); ++i) {
        const char* kind = KINDS[i];
        auto* box = panel->add_new<ColorRect>(container_name(kind), container_name(kind), CONTAINER_BACK);
        box->set_mouse_filter(MOUSE_FILTER_IGNORE);
        // Each container starts 64 + 8 = 72 after the last, at x 0, 72 and 144.
        box->set_rect(Rect2({double(i) * (CONTAINER_SIZE.x + CONTAINER_GAP), 0}, CONTAINER_SIZE));
        auto* icon = box->add_new<TextureRect>("Icon");
        icon->set_mouse_filter(MOUSE_FILTER_IGNORE);
        icon->set_rect(ICON_RECT);
        icon->set_expand(true);
        icon->set_texture(load_texture(cat("Picture/Prop/Icon/", kind, ".png")));
        auto* amount = box->add_new<Label>("Amount");
        amount->set_mouse_filter(MOUSE_FILTER_IGNORE);
        amount->set_rect(AMOUNT_RECT);
        amount->set_align(Label::ALIGN_CENTER);
        amount->set_valign(Label::VALIGN_CENTER);
        // A placeholder until the first update_resource().
        amount->set_text("0");
    }
    return panel;
}

Resource_Pack::Resource_Pack() { set_name("Resource_Pack"); }

Character_Player_Basic* Resource_Pack::player() const {
    // A Backpack that does not resolve to a BackpackUI gives null, which the refreshes treat as a
    // player with no packs and nothing carried.
    const auto* pack = object_cast<BackpackUI>(Backpack);
    return pack ? dynamic_cast<Character_Player_Basic*>(pack->player()) : nullptr;
}

Control* Resource_Pack::container(const char* kind) const {
    return dynamic_cast<Control*>(get_node_or_null(container_name(kind)));
}

Label* Resource_Pack::amount_label(const char* kind) const {
    Control* box = container(kind);
    return box ? dynamic_cast<Label*>(box->get_node_or_null("Amount")) : nullptr;
}

void Resource_Pack::update_state() {
    const Character_Player_Basic* p = player();
    for (const char* kind : KINDS)
        if (Control* box = container(kind)) {
            const bool owned = p && pack_of(*p, kind).owned;
            // Only the alpha changes, and it tints the whole container, so icon and amount fade
            // along with the back.
            box->set_modulate(Color(1, 1, 1, owned ? 1 : NOT_OWNED_ALPHA));
        }
}

void Resource_Pack::update_resource() {
    const Character_Player_Basic* p = player();
    // The amount is written whether or not the pack is owned; without a player it falls back to 0.
    for (const char* kind : KINDS)
        if (Label* amount = amount_label(kind)) amount->set_text(cat(p ? pack_of(*p, kind).carried : 0));
}

}  // namespace ff::game
