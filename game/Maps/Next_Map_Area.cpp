/*
 * Decides when the players leave the map by counting their bodies in the exit area. Offline,
 * interact() goes straight to go_next_room(). Online, the host's interaction opens a wait through
 * show_get_ready_anim(), and check_ready() then compares the count with the number of networked
 * players on each arrival. Player_List is the state they share: the enter and exit handlers change
 * it, and both the panel's number and the ready test are taken from it.
 */
#include "game/Maps/Next_Map_Area.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Next_Map_Area)

namespace {
namespace L = Collision_Layers;
constexpr double READY_PULSE_SECONDS = 1.0;
constexpr Vector2 PANEL_AT{-80, -360};

NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server ? net : nullptr;
}

// Offline counts as one player, so a single body in the area is enough for the ready test.
int64_t all_players() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net ? net->Network_Player_List.size() : 1;
}

void set_label(Node* owner, const char* path, int64_t n) {
    if (auto* label = dynamic_cast<Label*>(owner->get_node_or_null(path))) label->set_text(cat(n));
}

bool listed(const Array& list, Node* body) {
    for (const Variant& v : list)
        if (v.as_object_id() == body->get_instance_id()) return true;
    return false;
}
}  // namespace

void Next_Map_Area::bind(ClassInfo& c) {
    using N = Next_Map_Area;
    c.property("Interactive_Project", &N::Interactive_Project);
    c.property("Network_Player_Available", &N::Network_Player_Available);
    c.property("Player_List", &N::Player_List);
    c.property("in_Hotel", &N::in_Hotel);
    c.property("is_Wait_for_Ready", &N::is_Wait_for_Ready);
    c.property("is_Ready", &N::is_Ready);
    c.property("is_Going_Next_Room", &N::is_Going_Next_Room);
    c.property("Player_Ready_Num", &N::Player_Ready_Num);
    c.method("interact", &N::interact, CALL_SCRIPT);
    // The two panel methods are also named as strings in their mirror_from_host() calls, so a name
    // changed here must be changed there as well.
    c.method("show_get_ready_anim", &N::show_get_ready_anim, CALL_FROM_HOST);
    c.method("hide_ready_anim", &N::hide_ready_anim, CALL_FROM_HOST);
    c.method("go_next_room", &N::go_next_room, CALL_SCRIPT);
    c.method("set_disabled", &N::set_disabled, CALL_SCRIPT);
    c.method("_on_Next_Map_Area_body_entered", &N::_on_Next_Map_Area_body_entered, CALL_SCRIPT);
    c.method("_on_Next_Map_Area_body_exited", &N::_on_Next_Map_Area_body_exited, CALL_SCRIPT);
}

Next_Map_Area::Next_Map_Area() { set_name("Next_Map_Area"); }

Node* Next_Map_Area::build() {
    auto* exit = new Next_Map_Area();
    exit->add_to_group("Interactive_Building");
    // The area is raised by half its height: 256 high and centred at y = -128, it reaches from
    // -256 up to 0 and so stands on the node's origin.
    Area* area = Fixture_Parts::add_area(exit, "Next_Map_Area", AREA_SIZE, {0, -AREA_SIZE.y / 2},
                                         L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    area->set_collision_layer(L::bit(L::PROP));
    Fixture_Parts::add_box(exit, "Sign", {48, 96}, Color::from_rgba8(80, 200, 120), {0, -48});
    auto* panel = exit->add_new<Node2D>("Control");
    panel->set_position(PANEL_AT);
    panel->add_new<Label>("Player_Ready_Num")->set_text("0");
    panel->add_new<Label>("All_Player_Num")->set_position({96, 0});
    panel->hide();
    exit->add_new<AnimationPlayer>("Ready_AnimationPlayer")
        ->add_animation("get_ready", Fixture_Parts::pulse_animation("Control", READY_PULSE_SECONDS));
    return exit;
}

void Next_Map_Area::_ready() {
    Node2D::_ready();
    // With in_Hotel off, or under a parent that is no hotel, the Hotel pointer stays null and
    // interact() passes over the ordered-room test.
    if (in_Hotel) {
        Hotel = dynamic_cast<::ff::game::Hotel*>(get_parent());
        if (!Hotel) log_warning("出口不在旅馆里，按无旅馆处理");
    }
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Next_Map_Area"))) {
        area->signal_body_entered.connect(this, &Next_Map_Area::_on_Next_Map_Area_body_entered);
        area->signal_body_exited.connect(this, &Next_Map_Area::_on_Next_Map_Area_body_exited);
    }
}

void Next_Map_Area::interact(Node*) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        go_next_room();
        return;
    }
    // Clients stop here, as the host decides for the squad. Its first interaction opens the wait;
    // a repeat while players are still missing returns at once inside show_get_ready_anim().
    if (!net->is_Server) return;
    if (Hotel && Hotel->has_Ordered_Room) return;
    if (is_Ready)
        go_next_room();
    else
        show_get_ready_anim();
}

void Next_Map_Area::show_get_ready_anim() {
    // The flag is tested first, so a second call neither restarts the panel nor is mirrored again.
    // When mirror_from_host() returns false, the call ends before any state has changed.
    if (is_Wait_for_Ready || !NetWorkManager::mirror_from_host(this, "show_get_ready_anim", Array())) return;
    is_Wait_for_Ready = true;
    set_label(this, "Control/All_Player_Num", all_players());
    show_count();
    if (auto* panel = dynamic_cast<CanvasItem*>(get_node_or_null("Control"))) panel->show();
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("Ready_AnimationPlayer"))) anim->play("get_ready");
    // Everyone may already stand in the exit when the host asks.
    check_ready();
}

void Next_Map_Area::hide_ready_anim() {
    if (!is_Wait_for_Ready || !NetWorkManager::mirror_from_host(this, "hide_ready_anim", Array())) return;
    is_Wait_for_Ready = false;
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("Ready_AnimationPlayer"))) anim->stop();
    if (auto* panel = dynamic_cast<CanvasItem*>(get_node_or_null("Control"))) panel->hide();
}

void Next_Map_Area::go_next_room() {
    // Both interact() and check_ready() lead here, and scripts can call it too. The flag lets only
    // the first call through, so one exit never moves the game on by two rooms.
    if (is_Going_Next_Room) return;
    is_Going_Next_Room = true;
    if (Global* global = Global::get()) global->go_next_room();
}

void Next_Map_Area::set_disabled() {
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Next_Map_Area"), false);
}

void Next_Map_Area::_on_Next_Map_Area_body_entered(Node* body) {
    // A body already listed is ignored, so a player whose entry is reported twice still counts
    // once.
    if (!body || !body->is_in_group("Player") || listed(Player_List, body)) return;
    Player_List.push_back(Variant(body));
    show_count();
    check_ready();
}

void Next_Map_Area::_on_Next_Map_Area_body_exited(Node* body) {
    if (!body || !listed(Player_List, body)) return;
    // The walk goes backwards because removing an entry shifts the later ones down, and a forward
    // walk would then skip one.
    for (int64_t i = Player_List.size() - 1; i >= 0; --i)
        if (Player_List[i].as_object_id() == body->get_instance_id()) Player_List.remove(i);
    is_Ready = false;
    show_count();
    // One player stepping out does not end the wait: from 3 to 2 the panel stays and only the
    // number changes. The host closes it when the list is empty.
    if (is_Wait_for_Ready && online_host() && Player_List.empty()) hide_ready_anim();
}

void Next_Map_Area::show_count() {
    Player_Ready_Num = int(Player_List.size());
    set_label(this, "Control/Player_Ready_Num", Player_Ready_Num);
}

void Next_Map_Area::check_ready() {
    // With three networked players a list of 2 returns here; the third arrival makes 3 < 3 false
    // and sets is_Ready. That flag is set on clients too, but only the host goes on to the next
    // room.
    if (!is_Wait_for_Ready || Player_List.size() < all_players()) return;
    is_Ready = true;
    if (online_host()) go_next_room();
}

}  // namespace ff::game
