/*
 * Shows a player's name, a team mark and, for players other than the local one, two health bars.
 * build() leaves the plate hidden, and _ready() finds its parts and the carrying character.
 * show_network_UI() then takes the name from NetWorkManager, reveals the plate and connects
 * update_HP() to the character's health signal. After that update_HP() copies the character's
 * values on each signal, while show_team() and hide_team() switch the team mark and the name's
 * colour.
 */
#include "game/UI/Network_Player_UI.h"

#include "engine/io/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Player_UI)

namespace {
constexpr Color RED = Color::from_rgba8(211, 45, 60);
constexpr Color BLUE = Color::from_rgba8(22, 98, 121);
constexpr Color YELLOW = Color::from_rgba8(243, 181, 15);
constexpr Color GREEN = Color::from_rgba8(18, 150, 107);
// The name spans x -60 to 60 and the bars -24 to 24, all centred on the node. The health bar ends
// at y 5 and the excess bar starts at 6; the team mark ends at -60, where the name begins.
constexpr Rect2 NAME_RECT{-60, -20, 120, 18};
constexpr Rect2 HP_RECT{-24, 0, 48, 5};
constexpr Rect2 EX_RECT{-24, 6, 48, 3};
constexpr Rect2 TEAM_RECT{-64, -18, 4, 14};

ProgressBar* add_bar(Node& plate, const char* name, Rect2 rect) {
    auto* bar = plate.add_new<ProgressBar>(name);
    bar->set_rect(rect);
    bar->set_percent_visible(false);
    bar->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    bar->hide();
    return bar;
}

// Reads one number from a player's entry. A missing or non-numeric value gives the fallback;
// others are limited, so 250 becomes 99 and -5 becomes 0.
int health_number(const Dictionary& entry, const char* key, int fallback) {
    const Variant v = entry.get(key, Variant());
    return v.is_num() ? std::clamp(int(v.as_int()), 0, Network_Player_UI::MOST_HEALTH) : fallback;
}
}  // namespace

Color Network_Player_UI::player_color(int index) {
    switch (index) {
        case 2: return BLUE;
        case 3: return YELLOW;
        case 4: return GREEN;
        // Index 1 is red, and so is any index outside 2 to 4.
        default: return RED;
    }
}

void Network_Player_UI::bind(ClassInfo& c) {
    c.property("Player_Index", &Network_Player_UI::Player_Index);
    c.method("show_network_UI", &Network_Player_UI::show_network_UI, CALL_SCRIPT);
    c.method("update_HP", &Network_Player_UI::update_HP, CALL_SCRIPT);
    c.method("show_team", &Network_Player_UI::show_team, CALL_SCRIPT);
    c.method("hide_team", &Network_Player_UI::hide_team, CALL_SCRIPT);
}

Network_Player_UI* Network_Player_UI::build(Vector2 at) {
    auto* plate = new Network_Player_UI();
    plate->set_position(at);
    auto* name = plate->add_new<Label>("Name_Label");
    name->set_rect(NAME_RECT);
    name->set_align(Label::ALIGN_CENTER);
    // A player's own name, never a key.
    name->set_translate(false);
    name->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_bar(*plate, "HP_Bar", HP_RECT);
    add_bar(*plate, "ExHP_Bar", EX_RECT);
    auto* team = plate->add_new<ColorRect>("Team_Rect", "Team_Rect", RED);
    team->set_rect(TEAM_RECT);
    team->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    team->hide();
    plate->hide();
    return plate;
}

Network_Player_UI::Network_Player_UI() { set_name("Network_Player_UI"); }

void Network_Player_UI::_ready() {
    Node2D::_ready();
    // Stays null under a parent of another type; the plate then shows a name but no bars.
    Player = dynamic_cast<Character_Player_Basic*>(get_parent());
    Name_Label = dynamic_cast<Label*>(get_node_or_null("Name_Label"));
    HP_Bar = dynamic_cast<ProgressBar*>(get_node_or_null("HP_Bar"));
    ExHP_Bar = dynamic_cast<ProgressBar*>(get_node_or_null("ExHP_Bar"));
    Team_Rect = dynamic_cast<ColorRect*>(get_node_or_null("Team_Rect"));
}

bool Network_Player_UI::is_local() const {
    const Global* global = Global::get();
    // Compared as Node pointers, since the two sides may be declared with different classes.
    // Without a Global or a Player the answer is false.
    return global && Player && static_cast<const Node*>(global->get_player()) == Player;
}

void Network_Player_UI::show_network_UI(int index) {
    show();
    Player_Index = index;
    const NetWorkManager* net = NetWorkManager::get();
    const Variant info = net ? net->Player_Info.get(index, Variant()) : Variant();
    // An absent or malformed entry becomes an empty dictionary, so the lookups below take their
    // fallbacks.
    const Dictionary entry = info.type() == Variant::DICTIONARY ? info.as_dictionary() : Dictionary();
    const Variant name = entry.get("Name", Variant());
    // A missing, non-text or empty name becomes "P" and the index, such as "P3".
    String text = name.type() == Variant::STRING && !name.as_string().empty() ? name.as_string() : cat("P", index);
    text = String(utf8_prefix(text, long(MOST_NAME_LENGTH)));
    if (Name_Label) Name_Label->set_text(text);
    set_name_color(player_color(index));
    if (!HP_Bar || !ExHP_Bar) return;
    // Returning here also skips the signal connection, so the local player's plate does not follow
    // health changes.
    if (is_local() || !Player) {
        HP_Bar->hide();
        ExHP_Bar->hide();
        return;
    }
    HP_Bar->show();
    ExHP_Bar->hide();
    // This method can run again for the same plate; the check keeps one connection, so each change
    // updates the bars once.
    if (!Player->signal_update_health.is_connected(this, &Network_Player_UI::update_HP))
        Player->signal_update_health.connect(this, &Network_Player_UI::update_HP);
    // The order decides which values stay: update_HP() runs last and replaces the seeded ones with
    // the character's own.
    seed_bars(entry);
    update_HP();
}

// Relies on the caller having checked both bars. Missing health keeps what the bar already holds,
// but missing excess counts as 0 and hides its bar.
void Network_Player_UI::seed_bars(const Dictionary& entry) {
    HP_Bar->set_max(health_number(entry, "Max_HP", int(HP_Bar->get_max())));
    HP_Bar->set_value(health_number(entry, "HP", int(HP_Bar->get_value())));
    const int excess = health_number(entry, "Ex_HP", 0);
    ExHP_Bar->set_value(excess);
    ExHP_Bar->set_visible(excess > 0);
}

void Network_Player_UI::update_HP() {
    if (!Player || !HP_Bar || !ExHP_Bar || is_local()) return;
    // Health is the maximum here and Current_Health the amount left. Both maxima are kept at 1 or
    // more, so a bar never gets an empty range.
    HP_Bar->set_max(std::max(1, Player->Health));
    HP_Bar->set_value(Player->Current_Health);
    ExHP_Bar->set_max(std::max(1, Player->Max_Excess_Health));
    ExHP_Bar->set_value(Player->Excess_Health);
    ExHP_Bar->set_visible(Player->Excess_Health > 0);
}

void Network_Player_UI::show_team(int team) {
    // Any team value other than Red is painted blue.
    const Color color = team == Character_Player_Basic::Red ? RED : BLUE;
    if (Team_Rect) {
        Team_Rect->set_frame_color(color);
        Team_Rect->show();
    }
    set_name_color(color);
}

void Network_Player_UI::hide_team() {
    if (Team_Rect) Team_Rect->hide();
    // Goes back to the colour of the index stored by show_network_UI(); before that call the index
    // is 0, which gives red.
    set_name_color(player_color(Player_Index));
}

void Network_Player_UI::set_name_color(Color color) {
    if (Name_Label) Name_Label->add_color_override("font_color", color);
}

}  // namespace ff::game
