/*
 * Decides whether the character using the door may enter, then takes it out of play and passes it
 * to the hotel. interact makes the checks and save_hotel carries out the entry. Hotel, Room_Number
 * and Player_Num have to be filled in from outside before the door admits its guest.
 */
#include "game/Building/Hotel_Room_Door01.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Room_Door01)

namespace {
constexpr Color DOOR_COLOR = Color::from_rgba8(128, 86, 52);
constexpr Vector2 NUMBER_SIZE{48, 28};
}  // namespace

void Hotel_Room_Door01::bind(ClassInfo& c) {
    using D = Hotel_Room_Door01;
    c.property("Room_Number", &D::Room_Number);
    c.property("Player_Num", &D::Player_Num);
    c.property("Interactive_Project", &D::Interactive_Project);
    c.property("Network_Player_Available", &D::Network_Player_Available);
    c.method("set_number", &D::set_number, CALL_SCRIPT);
    c.method("interact", &D::interact, CALL_SCRIPT);
}

Node* Hotel_Room_Door01::build() {
    auto* door = new Hotel_Room_Door01();
    door->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(door, "Door", SIZE, DOOR_COLOR, middle);
    Fixture_Parts::add_interaction_area(door, SIZE, middle);
    auto* number = door->add_new<Label>("Number_Label");
    // Centres the label over the door: x is -24 for a width of 48, and y is -112 - 28 = -140, so
    // its lower edge meets the top of the door.
    number->set_position({-NUMBER_SIZE.x / 2, -SIZE.y - NUMBER_SIZE.y});
    number->set_size(NUMBER_SIZE);
    number->set_align(Label::ALIGN_CENTER);
    return door;
}

Hotel_Room_Door01::Hotel_Room_Door01() { set_name("Hotel_Room_Door01"); }

void Hotel_Room_Door01::set_number(int num) {
    Room_Number = num;
    if (auto* label = get_node_as<Label>("Number_Label")) label->set_text(cat(num));
}

void Hotel_Room_Door01::interact(Node* who) {
    auto* player = dynamic_cast<Character_Player_Basic*>(who);
    if (!player) return;
    // A door with no hotel counts as one with no room ordered, which also keeps the Hotel access
    // below from meeting null.
    if (!Hotel || !Hotel->has_Ordered_Room) {
        player->signal_UI_display_notification.emit("K_No_Key", "", "White");
        return;
    }
    // Online the door's renter decides, and the test for 0 keeps an unrented door from matching a
    // player whose number is 0. Offline the hotel's room number decides: with Player_Room_Num 3,
    // door 3 lets the player in and door 4 refuses.
    const bool mine = NetWorkManager::get_online() ? Player_Num != 0 && Player_Num == player->Player_Num
                                                   : Room_Number == Hotel->Player_Room_Num;
    if (mine)
        save_hotel(player);
    else
        player->signal_UI_display_notification.emit("K_Not_Your_Room", "", "White");
}

void Hotel_Room_Door01::save_hotel(Character_Player_Basic* player) {
    log_info(cat(player->get_name(), " 进入旅馆房间 ", Room_Number));
    player->stay();
    player->stay_Vertical();
    player->change_state(Character_Player_Basic::DISABLE);
    player->play_boarding_anim();
    player->restore_health(ROOM_HEAL);
    // Comes last, so the hotel receives a character that is already disabled and has had its
    // healing.
    if (Hotel) Hotel->enter_room(player);
}

}  // namespace ff::game
