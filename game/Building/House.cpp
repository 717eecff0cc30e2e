/*
 * Handles two separate uses of the house. The doorway area stores what a player carries and fades
 * the stock panel in or out, while interact reserves the house and opens its screen. is_Available
 * and Player hold the reservation from take_building until free_building, which real_quit calls on
 * each machine. panel_leaving_ links the doorway handlers to on_show_finished, because one
 * animation serves both directions of the fade.
 */
#include "game/Building/House.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Base.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Shop_UI/House_UI/House_UI.h"
#include "game/UI/Shop_UI/Resources_Amount_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(House)

namespace {
using H = House;
namespace L = Collision_Layers;
constexpr Color BODY_COLOR = Color::from_rgba8(168, 120, 84);
constexpr const char* AREA_NODE = "House_Area";
constexpr const char* PANEL = "Resources_UI/Resources_Amount_UI";
constexpr const char* SHOW = "Show_Amount";
// Measured from the house's origin at the ground: the y is -220 - 190 = -410, well above the roof.
constexpr Vector2 PANEL_AT{-80, -House::SIZE.y - 190};

}  // namespace

void House::bind(ClassInfo& c) {
    c.property("Interactive_Project", &H::Interactive_Project);
    c.property("Network_Player_Available", &H::Network_Player_Available);
    c.property("is_Available", &H::is_Available);
    c.property("Player", &H::Player);
    c.method("interact", &H::interact, CALL_SCRIPT);
    c.method("update_amount", &H::update_amount, CALL_SCRIPT);
    c.method("quit", &H::quit, CALL_SCRIPT);
    // Any machine's user frees it on every machine; real_quit checks who sent it.
    c.method("real_quit", &H::real_quit, CALL_SCRIPT | CALL_REMOTE);
    c.method("_on_House_Area_body_entered", &H::_on_House_Area_body_entered, CALL_SCRIPT);
    c.method("_on_House_Area_body_exited", &H::_on_House_Area_body_exited, CALL_SCRIPT);
}

Node* House::build() {
    auto* house = new House();
    house->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(house, "Body", SIZE, BODY_COLOR, middle);
    Fixture_Parts::add_interaction_area(house, SIZE, middle);
    // The mask takes in network players as well, so the host's copy of a client's character sets
    // off the doorway too.
    Fixture_Parts::add_area(house, AREA_NODE, AREA_SIZE, {0, -AREA_SIZE.y / 2},
                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    Control* holder = Resources_Amount_UI::build();
    holder->set_anchors_and_margins_preset(Control::PRESET_TOP_LEFT);
    holder->set_position(PANEL_AT);
    // The inner panel is moved to the holder's corner, so PANEL_AT alone decides where the stock
    // appears.
    if (auto* panel = holder->get_node_as<Control>("Resources_Amount_UI")) panel->set_position({0, 0});
    house->add_child(holder);
    // The track addresses the panel by the same path that panel() uses, so renaming either node
    // breaks both the fade and the lookup.
    house->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation(SHOW, fade_animation(PANEL, SHOW_SECONDS, 0, 1));
    return house;
}

House::House() { set_name("House"); }

void House::_ready() {
    Node2D::_ready();
    if (auto* area = get_node_as<Area>(AREA_NODE)) {
        area->signal_body_entered.connect(this, &H::_on_House_Area_body_entered);
        area->signal_body_exited.connect(this, &H::_on_House_Area_body_exited);
    }
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer"))
        anim->signal_animation_finished.connect(this, &H::on_show_finished);
}

Control* House::panel() const { return get_node_as<Control>(PANEL); }

// ---- the doorway ----

// A client's own character hands over on the host, whose copy of it walks in too.
void House::_on_House_Area_body_entered(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    if (!player || !body->is_in_group("Player")) return;
    // Storing comes before update_amount, so the panel already counts what was just handed over.
    // With no Global, or a scene that is not a Map_Base, nothing is stored but the panel still
    // appears.
    if (!player->is_Client_Character)
        if (auto* base =
                dynamic_cast<Map_Base*>(Global::get() ? Global::get()->get_current_scene() : nullptr))
            base->store_resources(player);
    update_amount();
    // Cleared before the fade-in starts. A player who returns during the fade-out would otherwise
    // have the panel hidden as soon as it had faded in.
    panel_leaving_ = false;
    if (Control* shown = panel()) shown->show();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play(SHOW);
}

void House::_on_House_Area_body_exited(Node* body) {
    if (!body || !body->is_in_group("Player")) return;
    // Only marks the panel as leaving. It must stay visible while the animation runs backwards,
    // and on_show_finished hides it at the end.
    panel_leaving_ = true;
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards(SHOW);
}

void House::on_show_finished(const String& anim) {
    // The finished signal carries the same name for both directions, so the flag is what tells a
    // fade-out from a fade-in.
    if (anim != SHOW || !panel_leaving_) return;
    panel_leaving_ = false;
    if (Control* shown = panel()) shown->hide();
}

void House::update_amount() {
    if (auto* amounts = dynamic_cast<Resources_Amount_UI*>(panel())) amounts->update_resources_amount();
}

// ---- the screen ----

void House::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // From here on the house is reserved, so each path below must either leave it with a user or
    // free it again.
    if (!Fixture_Parts::take_building(*player, is_Available, Player)) return;
    // This is the copy of a player on another machine, so no screen opens here. The reservation
    // stays until that machine's real_quit arrives.
    if (player->is_Network_Player) {
        Fixture_Parts::show_busy_sign(*player);
        return;
    }
    // Another live screen of the display would be shown instead: no screen of ours, so no user.
    auto* screen = dynamic_cast<House_UI*>(Fixture_Parts::open_user_screen(*player, SCREEN_SCENE));
    // Without a screen there would be nothing to call quit later, and the house would stay taken.
    if (!screen) {
        log_warning("房屋界面无法打开");
        real_quit();
        return;
    }
    screen->House = get_instance_id();
}

void House::quit() {
    // Offline get_online gives null and only the local half runs.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "real_quit", Array());
    real_quit();
}

// From a peer only the machine of the player using the house may free it.
void House::real_quit() {
    // The log line appears only when free_building reports success, so a refused call leaves no
    // trace here.
    if (Fixture_Parts::free_building("房屋", is_Available, Player)) log_info("退出房屋");
}

}  // namespace ff::game
