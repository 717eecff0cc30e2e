/*
 * Runs a hotel between two rooms of the mission: it sets up floors and doors, rents the rooms and
 * takes the checkpoint when the squad has gone in. order_room draws the rooms; online its list
 * passes through order_room_network, where the host settles on one, and apply_room_list writes it
 * to the doors. enter_room and on_player_left both end in test_all_in_rooms, which saves once
 * enough players are ready. The host also draws whether a black marketer appears and has the
 * clients repeat it.
 */
#include "game/Building/Hotel.h"

#include <algorithm>
#include <set>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Elevator01.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/Maps/Global.h"
#include "game/Maps/Next_Map_Area.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel)

void Hotel::bind(ClassInfo& c) {
    c.property("Room_Service_Disabled", &Hotel::Room_Service_Disabled);
    c.property("Generate_Black_Marketer", &Hotel::Generate_Black_Marketer);
    c.property("Next_Room_Available", &Hotel::Next_Room_Available);
    c.property("WhiteStork_Available", &Hotel::WhiteStork_Available);
    c.property("has_Ordered_Room", &Hotel::has_Ordered_Room);
    c.property("Player_Room_Num", &Hotel::Player_Room_Num);
    c.method("order_room", &Hotel::order_room, CALL_SCRIPT);
    // Checked in the receiver: a client's list is a request, the host's is the word.
    c.method("order_room_network", &Hotel::order_room_network, CALL_SCRIPT | CALL_REMOTE);
    c.method("generate_black_marketer", &Hotel::generate_black_marketer, CALL_FROM_HOST);
    c.method("_on_Black_Marketer_Timer_timeout", &Hotel::_on_Black_Marketer_Timer_timeout, CALL_SCRIPT);
    c.method("_on_Doorbell_Area_body_entered", &Hotel::_on_Doorbell_Area_body_entered, CALL_SCRIPT);
}

Hotel::Hotel() { set_name("Hotel"); }

void Hotel::_ready() {
    Node2D::_ready();
    set_elevator_floor();
    set_room_number();
    Reception = get_node_as<Hotel_Reception>("Building/Hotel_Reception");
    Bar = get_node_as<::ff::game::Hotel_Bar>("Floor2_Bar/Hotel_Bar");
    if (Reception) Reception->Hotel = this;
    if (!Next_Room_Available) {
        if (auto* exit = get_node_as<Next_Map_Area>("Next_Map_Area"))
            exit->set_disabled();
        else
            log_warning("旅馆没有出口，无法关闭");
    }
    if (auto* stork = get_node_as<NPC_WhiteStork>("NPC_WhiteStork"); stork && !WhiteStork_Available)
        stork->Express_has_Sent = true;
    if (auto* timer = get_node_as<Timer>("Black_Marketer_Timer"))
        timer->signal_timeout.connect(this, &Hotel::_on_Black_Marketer_Timer_timeout);
    if (auto* bell = get_node_as<Area>("Doorbell_Area"))
        bell->signal_body_entered.connect(this, &Hotel::_on_Doorbell_Area_body_entered);
    if (NetWorkManager* net = NetWorkManager::get())
        net->signal_player_left.connect(this, &Hotel::on_player_left);
}

void Hotel::set_elevator_floor() {
    Elevator_Array.clear();
    if (Node* list = get_node_or_null("Elevators"))
        for (Node* child : list->get_children())
            if (auto* elevator = dynamic_cast<Elevator01*>(child)) Elevator_Array.push_back(elevator);
    // Floors follow the child order, starting at 1. The array is complete before this loop begins,
    // so each elevator is given the whole set and not a part of it.
    for (size_t i = 0; i < Elevator_Array.size(); ++i) {
        Elevator_Array[i]->Current_Floor = int(i) + 1;
        Elevator_Array[i]->Elevator_Array = Elevator_Array;
    }
}

void Hotel::set_room_number() {
    Room_Array.clear();
    // A safe house's bare hotel has no rooms to number.
    Node* list = get_node_or_null("Building/Room");
    if (!list) return;
    for (Node* child : list->get_children())
        if (auto* door = dynamic_cast<Hotel_Room_Door01*>(child)) Room_Array.push_back(door);
    // Numbers start at 1 in child order. draw_room_list draws from 1 to ROOM_COUNT, so the two
    // ranges must stay in step.
    for (size_t i = 0; i < Room_Array.size(); ++i) {
        Room_Array[i]->set_number(int(i) + 1);
        Room_Array[i]->Hotel = this;
    }
    // A drawn room without a door could never be entered.
    if (int(Room_Array.size()) < ROOM_COUNT)
        log_warning(cat("旅馆房门不足", ROOM_COUNT, "个：", int64_t(Room_Array.size())));
}

// ---- renting ----

int Hotel::room_price() const {
    // Three players online pay 50 * 3 = 150. The lower bound of 1 keeps the price at 50 when the
    // online list is empty; offline it is 50 as well.
    const NetWorkManager* net = NetWorkManager::get_online();
    return ROOM_PRICE * (net ? std::max<int>(1, int(net->Network_Player_List.size())) : 1);
}

void Hotel::order_room() {
    if (has_Ordered_Room) {
        log_info("订房失败，因为之前已经订过");
        return;
    }
    // Set before anything is drawn or sent, so a repeated order on this machine ends at the check
    // above.
    has_Ordered_Room = true;
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        Player_Room_Num = int(Rng::global().randi_range(1, ROOM_COUNT));
        if (Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr)
            player->signal_UI_display_notification.emit("K_Your_Room_Number", cat(Player_Room_Num), "White");
        return;
    }
    // A client applies its own draw at once and then asks the host. The answer comes back through
    // order_room_network and replaces the draw if another list has won.
    const Array list = draw_room_list(int(net->Network_Player_List.size()));
    log_info(cat("房间已订", Variant(list).as_string()));
    apply_room_list(list);
    if (net->is_Server)
        net->puppet_rpc(this, "order_room_network", Array{list});
    else
        net->master_rpc(this, "order_room_network", Array{list});
}

// The n-th room of a list is the n-th player's by number: one who left
// leaves a gap in the numbers, not in the list.
std::vector<int> Hotel::player_numbers(const NetWorkManager& net) {
    std::vector<int> numbers;
    for (const Variant& key : net.Network_Player_List.keys())
        if (key.is<int64_t>()) numbers.push_back(int(key.get<int64_t>()));
    // Sorted so that machines with the same players pair the list the same way. Players 1, 2 and 4
    // give {1, 2, 4}, so player 4 takes the third room of the list.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Array Hotel::draw_room_list(int players) const {
    std::vector<int64_t> rooms;
    for (int r = 1; r <= ROOM_COUNT; ++r) rooms.push_back(r);
    Array list;
    // A drawn room leaves the pool, so no number comes twice: index 1 of {1, 2, 3, 4, 5} gives
    // room 2, and index 1 again then gives room 3. With more than five players the pool runs dry
    // and the list ends at five.
    for (int n = 0; n < players && !rooms.empty(); ++n) {
        const auto pick = size_t(Rng::global().randi_range(0, int64_t(rooms.size()) - 1));
        list.push_back(rooms[pick]);
        rooms.erase(rooms.begin() + std::ptrdiff_t(pick));
    }
    return list;
}

// For two players {3, 5} fits; {3} is too short, {0, 5} is out of range and {3, 3} names a room
// twice. The type is tested before the value is read, since the list may come from another
// machine.
bool Hotel::room_list_fits(const Array& list, int players) {
    if (list.size() != players) return false;
    std::set<int64_t> seen;
    for (int64_t i = 0; i < list.size(); ++i) {
        const Variant& room = list[i];
        if (!room.is<int64_t>() || room.get<int64_t>() < 1 || room.get<int64_t>() > ROOM_COUNT) return false;
        if (!seen.insert(room.get<int64_t>()).second) return false;
    }
    return true;
}

// Two machines may rent at once: the host's first list is everyone's.
void Hotel::order_room_network(const Array& list) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    const int sender = net->rpc_sender();
    const bool fits = room_list_fits(list, int(net->Network_Player_List.size()));
    if (!net->is_Server) {
        // A client takes a list from player 1, the host, and from nobody else. has_Ordered_Room is
        // set as well, since the order may have been placed on another machine.
        if (sender != 1 || !fits) {
            log_warning(cat("来自玩家", sender, " 的房间列表无效，丢弃"));
            return;
        }
        has_Ordered_Room = true;
        apply_room_list(list);
        return;
    }
    if (sender == 0) return;
    // A list has already won, so a later request isn't applied. The standing list is sent out
    // again, which also replaces the draw the asking client had given itself.
    if (!Room_List.empty()) {
        net->puppet_rpc(this, "order_room_network", Array{Room_List});
        return;
    }
    if (!fits) {
        log_warning(cat("来自玩家", sender, " 的房间列表无效，丢弃"));
        return;
    }
    has_Ordered_Room = true;
    log_info(cat("房间已订", Variant(list).as_string()));
    apply_room_list(list);
    net->puppet_rpc(this, "order_room_network", Array{list});
}

void Hotel::apply_room_list(const Array& list) {
    Room_List = list.duplicate();
    // A second list can replace the first, so the old renters are wiped; otherwise a door from the
    // earlier draw would keep its player. With renters {1, 3} and list {4, 2}, door 4 goes to
    // player 1 and door 2 to player 3.
    for (Hotel_Room_Door01* door : Room_Array) door->Player_Num = 0;
    const NetWorkManager* net = NetWorkManager::get_online();
    const int own = net ? net->My_Player_Num : 1;
    const std::vector<int> renters = net ? player_numbers(*net) : std::vector<int>{1};
    for (int64_t n = 0; n < list.size() && n < int64_t(renters.size()); ++n) {
        const int64_t room = list[n].as_int();
        const int renter = renters[size_t(n)];
        for (Hotel_Room_Door01* door : Room_Array)
            if (door->Room_Number == room) door->Player_Num = renter;
        // A client may apply its own draw and then the host's list. The same room isn't announced
        // twice in a row, but a changed one is.
        if (renter != own || room == announced_room_) continue;
        announced_room_ = int(room);
        if (Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr)
            player->signal_UI_display_notification.emit("K_Your_Room_Number", cat(room), "White");
    }
}

// ---- the checkpoint ----

void Hotel::enter_room(Character_Player_Basic* player) {
    NetWorkManager* net = NetWorkManager::get_online();
    Global* global = Global::get();
    if (!net) {
        if (global) global->save_hotel();
        return;
    }
    if (!net->is_Server || !player) return;
    const ObjectId id = player->get_instance_id();
    // A player who enters more than once must still count once.
    if (std::find(Network_Ready_Player_List.begin(), Network_Ready_Player_List.end(), id) ==
        Network_Ready_Player_List.end())
        Network_Ready_Player_List.push_back(id);
    log_info(cat("已进入房间的玩家数：", int64_t(Network_Ready_Player_List.size())));
    test_all_in_rooms();
}

void Hotel::test_all_in_rooms() {
    NetWorkManager* net = NetWorkManager::get_online();
    // With nobody ready nothing is saved; on_player_left also comes here, even before the first
    // player has entered a room.
    if (!net || !net->is_Server || Network_Ready_Player_List.empty()) return;
    if (int64_t(Network_Ready_Player_List.size()) < net->Network_Player_List.size()) return;
    Network_Ready_Player_List.clear();
    if (Global* global = Global::get()) global->save_hotel();
}

// One who leaves while the others wait in their rooms no longer holds them.
void Hotel::on_player_left(int player_num) {
    // Takes out the leaver and also ids whose player is freed or about to be, which would inflate
    // the count. Then the test runs again: with two of three ready, the checkpoint is taken if the
    // player list is down to two by then.
    std::erase_if(Network_Ready_Player_List, [player_num](ObjectId id) {
        auto* p = object_cast<Character_Player_Basic>(id);
        return !p || p->is_queued_for_deletion() || p->Player_Num == player_num;
    });
    test_all_in_rooms();
}

// ---- the black marketer and the bell ----

void Hotel::_on_Black_Marketer_Timer_timeout() {
    if (!Generate_Black_Marketer || NetWorkManager::is_client()) return;
    // Both ends count: 0 to 5 are six of ten possible draws, a chance of 60 percent.
    if (Rng::global().randi_range(0, 9) <= BLACK_MARKETER_CHANCE)
        generate_black_marketer();
    else
        log_info("不生成黑市商人");
}

void Hotel::generate_black_marketer() {
    if (Black_Marketer_Generated) {
        log_warning("本旅馆已有黑市商人，不再生成");
        return;
    }
    Node* place = get_node_or_null(BLACK_MARKETER_PLACE);
    if (!place) {
        log_warning("旅馆没有黑市商人的位置");
        return;
    }
    Black_Marketer_Generated = true;
    log_info("生成黑市商人");
    // Each machine places its own marketer when the host's call reaches it, and the flag set above
    // makes a repeated call end early.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "generate_black_marketer", Array());
    auto* npc = SceneRegistry::get().instance_as<NPC_basic>(BLACK_MARKETER_SCENE);
    if (!npc) return;
    npc->is_face_to_right = false;
    place->add_child(npc);
}

void Hotel::_on_Doorbell_Area_body_entered(Node* body) {
    if (!body || !body->is_in_group("Player")) return;
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DOORBELL_SOUND);
}

}  // namespace ff::game
