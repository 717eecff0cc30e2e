/*
 * Detects players stepping into a team's zone and records their choice. build lays out the zone
 * with its side, _ready colours it and starts listening, and a body entering on the host or
 * offline leads to choose_team, which marks the player, tells the clients and then emits the
 * signal. Showing and hiding follow the host through mirror_from_host.
 */
#include "game/Maps/Side_Missions/Team_Selection_Area.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Team_Selection_Area)

namespace L = Collision_Layers;
namespace F = Fixture_Parts;

namespace {
// The panel lies on the floor; label and flag stand over it.
constexpr Vector2 PANEL_SIZE{Team_Selection_Area::SIZE.x, 12};
constexpr Rect2 LABEL_RECT{-120, -150, 240, 32};
constexpr Vector2 FLAG_AT{0, -100};
constexpr double SHOW_SECONDS = 0.5;
constexpr double CHOOSE_SECONDS = 0.3;
}  // namespace

void Team_Selection_Area::bind(ClassInfo& c) {
    using T = Team_Selection_Area;
    c.property("Team", &T::Team);
    c.method("activate", &T::activate, CALL_FROM_HOST);
    c.method("deactivate", &T::deactivate, CALL_FROM_HOST);
    c.method("choose_team", &T::choose_team, CALL_SCRIPT);
    c.signal("Character_Choose_Team", &T::signal_Character_Choose_Team);
}

Node* Team_Selection_Area::build(const String& name, int team) {
    auto* area = new Team_Selection_Area();
    area->set_name(name);
    // A number other than Red gives Blue, so Team holds a valid side.
    area->Team = team == Red ? Red : Blue;
    // On no layer itself, the area only looks for others; the mask covers dodging, hidden and
    // network players, so those states do not keep someone from choosing.
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::DODGING_PLAYER) |
                             L::bit(L::HIDDEN_PLAYER));
    // The origin is on the floor: centred at y = -80 with height 160, the shape reaches from -160
    // to 0.
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE))->set_position({0, -SIZE.y / 2});
    F::add_box(area, "Panel", PANEL_SIZE, Color(1, 1, 1, 1), {0, -PANEL_SIZE.y / 2});
    F::add_box(area, "Flag", {36, 24}, Color(1, 1, 1, 1), FLAG_AT);
    auto* label = area->add_new<Label>("Label");
    label->set_rect(LABEL_RECT);
    label->set_align(Label::ALIGN_CENTER);
    auto* anim = area->add_new<AnimationPlayer>("AnimationPlayer");
    // Fades the area itself, while the team colours sit on its children, so the two do not
    // overwrite each other.
    anim->add_animation("Show", fade_animation(".", SHOW_SECONDS, 0, 1));
    anim->add_animation("Choose", F::pulse_animation("Flag", CHOOSE_SECONDS));
    return area;
}

Team_Selection_Area::Team_Selection_Area() { set_name("Team_Selection_Area"); }

void Team_Selection_Area::_ready() {
    Area::_ready();
    // Colour and text are read from Team once, here, so Team must be set before the node enters
    // the tree, as build does.
    const Color colour = Team == Red ? RED : BLUE;
    for (const char* part : {"Panel", "Flag", "Label"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) item->set_modulate(colour);
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Label")))
        label->set_text(Team == Red ? "K_Choose_Red_Team" : "K_Choose_Blue_Team");
    signal_body_entered.connect(this, &Team_Selection_Area::on_body_entered);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Show");
}

// A client's players are marked by the host's messages.
void Team_Selection_Area::on_body_entered(Node* body) {
    if (body && body->is_in_group("Player") && !NetWorkManager::is_client()) choose_team(body);
}

// Marks the player before emitting, so listeners already find the new team on the character.
void Team_Selection_Area::choose_team(Node* character) {
    auto* player = dynamic_cast<Character_Player_Basic*>(character);
    if (!player) return;
    player->choose_team(Team);
    // The message calls choose_team on the player, not on this area, so it causes no signal or
    // pulse from a client's area.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(player, "choose_team", Array{int64_t(Team)});
    signal_Character_Choose_Team.emit(player->Player_Num, Team);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Choose");
}

void Team_Selection_Area::activate() {
    if (!NetWorkManager::mirror_from_host(this, "activate", Array())) return;
    set_shown(true);
}

void Team_Selection_Area::deactivate() {
    if (!NetWorkManager::mirror_from_host(this, "deactivate", Array())) return;
    set_shown(false);
}

void Team_Selection_Area::set_shown(bool on) {
    // Detection is switched deferred, so a running physics step is left alone; visibility changes
    // at once.
    F::set_area_enabled_deferred(this, on);
    set_visible(on);
}

}  // namespace ff::game
