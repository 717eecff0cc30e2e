// The lobby's rows and slots as the lobby screen builds them: friend rows,
// room rows with passwords, player slots with readiness, supply and kick,
// and the invitation pop-up.
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/TextureRect.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Network/PlatformSdk.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/MainMenu.h"
#include "game/UI/MainMenu_Item.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "game/UI/Multiplayer_UI/Friend_Invitation_UI.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"
#include "game/UI/Multiplayer_UI/Network_Player_In_Room_UI.h"
#include "game/UI/Multiplayer_UI/Received_Invitation_UI.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Network/NetGameFixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// Builds the scene registered under path as a T and hangs it below parent. When no such instance
// comes back, parent stays untouched and the result is null, so a caller checks it before use or
// relies on the scene being there.
template <class T>
T* make(Node* parent, const char* path) {
    T* node = SceneRegistry::get().instance_as<T>(path);
    if (node) parent->add_child(node);
    return node;
}

class LobbyWidgets : public GameFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests and the row helpers use
    // screen without checking it again. The one frame lets the lobby settle in the tree first.
    void SetUp() override {
        GameFixture::SetUp();
        screen = make<Multiplayer_Game_UI>(root(), "UI/Multiplayer_UI/Multiplayer_Game_UI");
        ASSERT_NE(screen, nullptr);
        run_frames(1);
    }
    // The row is made here and not by the lobby, so its id and its link to the screen are set by
    // hand. The avatar check compares against that id, and a pressed invitation reaches the screen
    // as the last invited friend. Name and status stay unset until a test calls set_data.
    Friend_Invitation_UI* friend_row(int64_t id) {
        auto* row = make<Friend_Invitation_UI>(screen, "UI/Multiplayer_UI/Friend_Invitation_UI");
        row->Platform_ID = id;
        row->Multiplayer_Game_UI = screen;
        return row;
    }
    // The password arrives as plain text and is digested together with the room id before the row
    // gets it, just as a listing would carry it. The hash is the build the room claims:
    // global().Hash_Code makes it a room of this build.
    Multiplayer_Room_Button* room_row(int64_t id, const String& password, const String& hash) {
        auto* row = make<Multiplayer_Room_Button>(screen, "UI/Multiplayer_UI/Multiplayer_Room_Button");
        row->Multiplayer_Game_UI = screen;
        row->set_info(id, "房间", 2, Multiplayer_Room_Button::password_digest(id, password), hash);
        return row;
    }
    // The text goes in before the change signal is emitted by hand, so a listener finds the new
    // text whether it reads the entry or the signal's argument.
    void type(Multiplayer_Room_Button* row, const String& text) {
        auto* entry = row->get_node_as<LineEdit>("Password_LineEdit");
        entry->set_text(text);
        entry->signal_text_changed.emit(text);
    }
    Multiplayer_Game_UI* screen = nullptr;
};

// One status value and what the row must show for it; disabled is expected of the row and of its
// invite button alike.
struct StatusCase {
    int status;
    const char* text;  // the status text after the row showed "K_Online"
    bool disabled;
};

TEST_F(LobbyWidgets, AFriendsStatusSetsItsTextAndAvailability) {
    // Statuses 0 to 2 have texts of their own. For 3 and -1 the row keeps the text it had and is
    // disabled, so an unknown status blocks inviting without showing a wrong word.
    const StatusCase cases[] = {
        {0, "K_Offline", true}, {1, "K_Online", false}, {2, "K_Busy", false}, {3, "K_Online", true}, {-1, "K_Online", true}};
    for (const StatusCase& c : cases) {
        // A new row for every case, so no text or disabled state carries over from the case
        // before.
        Friend_Invitation_UI* row = friend_row(5);
        // Starting from status 1 gives the row a known text and leaves it enabled. With status 3
        // the second call must then keep "K_Online" yet disable the row, which a row fresh from
        // its scene could not show.
        row->set_data(Dictionary{{"name", "阿黄"}, {"status", 1}});
        row->set_data(Dictionary{{"name", "阿黄"}, {"status", c.status}});
        SCOPED_TRACE(c.status);
        EXPECT_EQ(row->get_node_as<Label>("Status_Label")->get_text(), c.text);
        EXPECT_EQ(row->get_node_as<Label>("Name_Label")->get_text(), "阿黄");
        EXPECT_EQ(row->is_disabled(), c.disabled);
        EXPECT_EQ(row->get_node_as<Button_Normal>("Invite_Button")->is_Disabled, c.disabled);
    }
}

TEST_F(LobbyWidgets, AnAvatarIsTakenOnlyForTheRowsIdAndWithTheRightLength) {
    Friend_Invitation_UI* row = friend_row(5);
    auto* avatar = row->get_node_as<TextureRect>("Avatar");
    const TextureRef before = avatar->get_texture();
    // Four bytes a pixel, so a 16 by 16 picture needs exactly 1024 bytes.
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;  // opaque red

    // The pixels are valid and just the id differs from the row's 5, so it is the id check that
    // must drop them.
    row->loaded_avatar(6, 16, pixels);
    EXPECT_EQ(avatar->get_texture(), before);
    // Emptied so that the message found below can come from the short buffer alone.
    log().clear();
    // Ten bytes where 1024 are needed: the id fits, the length does not.
    row->loaded_avatar(5, 16, std::vector<uint8_t>(10, 0));
    EXPECT_EQ(avatar->get_texture(), before);
    EXPECT_TRUE(log().contains("玩家头像数据无效"));
    // Sizes 0 and 300 both come with a matching length, 0 and 360000 bytes, so here the size
    // itself has to be refused.
    row->loaded_avatar(5, 0, {});
    row->loaded_avatar(5, 300, std::vector<uint8_t>(300 * 300 * 4, 0));
    EXPECT_EQ(avatar->get_texture(), before);

    row->loaded_avatar(5, 16, pixels);
    ASSERT_NE(avatar->get_texture(), before);
    EXPECT_EQ(avatar->get_texture()->get_width(), 16);
    // Reading a pixel back also proves the channel order: with red and blue swapped this would be
    // blue.
    EXPECT_EQ(avatar->get_texture()->get_pixel(3, 3), Color(1, 0, 0, 1));
}

TEST_F(LobbyWidgets, InvitingRestsTheButtonUntilItsTimerEnds) {
    Friend_Invitation_UI* row = friend_row(77);
    row->set_data(Dictionary{{"name", "阿黄"}, {"status", 1}});
    auto* invite = row->get_node_as<Button_Normal>("Invite_Button");
    invite->joypad_pressed();
    // A controller press plays out before it acts, so the invitation is looked for some frames
    // later.
    run_frames(20);
    EXPECT_EQ(screen->last_invited(), 77);
    EXPECT_TRUE(invite->is_Disabled);
    // Overwrites the last invited id with 0 as a marker. Were the second press to get through
    // while the button rests, 77 would be back.
    screen->invite_friend(0);
    invite->joypad_pressed();
    run_frames(20);
    EXPECT_EQ(screen->last_invited(), 0);
    // The rest began during the first 20 frames after the press, and more than 20 frames have
    // passed since. A full rest time from here therefore ends well after the timer, even with the
    // fraction of a frame that int() cuts off.
    run_frames(int(Friend_Invitation_UI::INVITE_REST_SECONDS * 60));
    EXPECT_FALSE(invite->is_Disabled);
}

TEST_F(LobbyWidgets, APasswordRoomIsJoinableExactlyWhenItsPasswordIsTyped) {
    Multiplayer_Room_Button* row = room_row(9, "鸡毛", global().Hash_Code);
    EXPECT_NE(row->Password, "鸡毛");  // the listing holds a digest, never the text
    auto* entry = row->get_node_as<LineEdit>("Password_LineEdit");
    EXPECT_FALSE(entry->is_visible());
    // Pressing a room with a password selects it and opens the entry, but joining has to wait for
    // the right text.
    row->press();
    EXPECT_TRUE(row->is_Pressed);
    EXPECT_TRUE(entry->is_visible());
    EXPECT_FALSE(row->Joinable);
    // First a part of the password, then the whole, then one character too many: the row decides
    // anew at every change and takes Joinable back, so having matched once is not enough.
    type(row, "鸡");
    EXPECT_FALSE(row->Joinable);
    type(row, "鸡毛");
    EXPECT_TRUE(row->Joinable);
    type(row, "鸡毛1");
    EXPECT_FALSE(row->Joinable);
    // The typed text is kept as it is, even when it does not match.
    EXPECT_EQ(row->Current_Password, "鸡毛1");

    // Choosing another room releases this one.
    Multiplayer_Room_Button* open = room_row(10, "", global().Hash_Code);
    // A room with an empty password is joinable from the press alone. The earlier row is released
    // through the screen both rows share, which holds a single selected room.
    open->press();
    EXPECT_TRUE(open->Joinable);
    EXPECT_EQ(screen->selected_room(), open);
    EXPECT_FALSE(row->is_Pressed);
    EXPECT_FALSE(row->Joinable);
    EXPECT_FALSE(entry->is_visible());
}

TEST_F(LobbyWidgets, ARoomOfAnotherBuildCannotBeChosen) {
    // The password is empty, so nothing but the differing build hash can keep this room from being
    // chosen.
    Multiplayer_Room_Button* row = room_row(11, "", "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(row->is_foreign());
    row->press();
    EXPECT_FALSE(row->is_Pressed);
    EXPECT_FALSE(row->Joinable);
    EXPECT_EQ(screen->selected_room(), nullptr);
}

TEST_F(LobbyWidgets, EmptyingASlotResetsReadinessSupplyAndName) {
    Network_Player_In_Room_UI* slot = screen->slot(2);
    ASSERT_NE(slot, nullptr);
    // Name, id, readiness and supply are all moved off their empty values first; otherwise a
    // set_empty that did nothing would pass too.
    slot->set_info(Dictionary{{"Name", "阿黄"}, {"Platform_ID", 42}});
    slot->set_ready(true);
    slot->set_airdrop(2);
    EXPECT_FALSE(slot->is_Empty);
    EXPECT_EQ(slot->name_text(), "阿黄");
    slot->set_empty();
    EXPECT_TRUE(slot->is_Empty);
    EXPECT_FALSE(slot->is_Ready);
    // -1 stands for no supply chosen; 0 is the id of an empty slot.
    EXPECT_EQ(slot->Airdrop_Index, -1);
    EXPECT_EQ(slot->Platform_ID, 0);
    EXPECT_EQ(slot->name_text(), "");
    const TextureRef none = slot->get_node_as<TextureRect>("Details/Airdrop_Picture")->get_texture();
    // The name shows which picture was asked for, and the placeholder check shows that a real one
    // stands behind it.
    EXPECT_EQ(none->get_name(), "Picture/UI/Shop_UI/Airdrop_Type_Null.png");
    EXPECT_FALSE(none->is_placeholder());
}

// This fixture starts no online session, and the lobby then behaves as the host's.
// LobbyWidgetsOnClient covers the other side.
TEST_F(LobbyWidgets, TheHostsSlotShowsNoReadyBoxOrKickAndTheOthersShowBothOnTheHost) {
    // A slot counts as the player's own by its Platform_ID, so slot 1 gets the screen's own id and
    // slot 3 a different one.
    screen->slot(1)->set_info(Dictionary{{"Name", "房主"}, {"Platform_ID", screen->own_platform_id()}});
    screen->slot(3)->set_info(Dictionary{{"Name", "阿黄"}, {"Platform_ID", 43}});
    EXPECT_FALSE(screen->slot(1)->ready_box_shown());
    EXPECT_FALSE(screen->slot(1)->kick_shown());
    EXPECT_TRUE(screen->slot(3)->ready_box_shown());
    EXPECT_TRUE(screen->slot(3)->kick_shown());
    // The host's own supply button stays usable through its readiness.
    screen->slot(1)->set_ready(true);
    // On a client the same readiness disables the own supply button, so this holds for the host
    // alone. Slot 3 stays disabled because a player cannot choose another's supply.
    EXPECT_TRUE(screen->slot(1)->airdrop_button_enabled());
    EXPECT_FALSE(screen->slot(3)->airdrop_button_enabled());
}

TEST_F(LobbyWidgets, ASupplyOutOfRangeIsRefused) {
    Network_Player_In_Room_UI* slot = screen->slot(2);
    slot->set_info(Dictionary{{"Name", "阿黄"}, {"Platform_ID", 42}});
    // Sets the highest index taken here, so a refused call can be told from one that fell back to
    // some default.
    slot->set_airdrop(3);
    log().clear();
    // 4 lies just above the range and -2 just below the -1 of an empty slot. Both must leave the 3
    // in place and log one line each, hence the count of two.
    slot->set_airdrop(4);
    slot->set_airdrop(-2);
    EXPECT_EQ(slot->Airdrop_Index, 3);
    EXPECT_EQ(log().count("补给类型"), 2);
}

TEST_F(LobbyWidgets, TheInvitationPopUpClearsThePendingInvitationEitherWay) {
    // The second pass meets the lobby after an accepted invitation, so it also shows that the
    // pop-up can open again.
    for (bool accept : {true, false}) {
        // No frame runs between the invitation and the checks: the pop-up has to be filled and
        // visible by the time this call returns.
        PlatformSdk::get().receive_invitation("阿黄", 1234);
        Received_Invitation_UI* panel = screen->invitation();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->is_visible());
        EXPECT_EQ(panel->inviter_text(), "阿黄");
        EXPECT_EQ(panel->Lobby_ID, 1234);
        if (accept) panel->accept();
        else panel->reject();
        // Accepting and rejecting must both drop the pending state held by the platform layer,
        // where lobby id 0 means none.
        EXPECT_FALSE(PlatformSdk::get().Received_Online_Invitation);
        EXPECT_EQ(PlatformSdk::get().Invitation_Lobby_ID, 0);
        EXPECT_FALSE(panel->is_visible());
    }
}

TEST_F(LobbyWidgets, TheMenusItemOpensTheLobbyAndAnInvitationShowsOnTheRadioAndInThePopUp) {
    // Removes the fixture's own lobby so that the menu's is the only one to answer the invitation.
    // The screen pointer is dead from here on, and the rest of the test uses lobby.
    screen->free();
    auto* menu = dynamic_cast<MainMenu*>(root()->get_node_or_null("MainMenu"));
    ASSERT_NE(menu, nullptr);
    auto* item = menu->get_node_as<MainMenu_Item>("Menu_List/Multiplayer_Button");
    ASSERT_NE(item, nullptr);
    item->pressed();
    run_frames(2);
    auto* lobby = menu->get_node_as<Multiplayer_Game_UI>("Multiplayer_Game_UI");
    ASSERT_NE(lobby, nullptr);
    // A second press while the lobby is open must find the one already there; the pointer
    // comparison below would fail if it had been replaced.
    item->pressed();
    run_frames(2);
    EXPECT_EQ(lobby, menu->get_node_as<Multiplayer_Game_UI>("Multiplayer_Game_UI"));  // one lobby at a time

    PlatformSdk::get().receive_invitation("阿黄", 77);
    run_frames(2);
    auto* radio = menu->get_node_as<NPC_Communication_UI>("NPC_Communication_UI");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->Current_Text, "K_Multiplayer_0");
    EXPECT_TRUE(lobby->invitation()->is_visible());
    // Clears the invitation from the shared PlatformSdk, so it does not stay pending after this
    // test.
    lobby->invitation()->reject();
}

// On a client: the kick never shows, and the own slot's supply button comes
// back when its player takes readiness back.
class LobbyWidgetsOnClient : public NetGameFixture {};

TEST_F(LobbyWidgetsOnClient, TheOwnSlotsSupplyComesBackWithReadinessWithdrawn) {
    // The client role is in place before the lobby is built, so the screen comes up in that role.
    start_as_client();
    auto* screen = make<Multiplayer_Game_UI>(root(), "UI/Multiplayer_UI/Multiplayer_Game_UI");
    ASSERT_NE(screen, nullptr);
    run_frames(1);
    Network_Player_In_Room_UI* own = screen->slot(2);
    Network_Player_In_Room_UI* other = screen->slot(3);
    own->set_info(Dictionary{{"Name", "我"}, {"Platform_ID", screen->own_platform_id()}});
    other->set_info(Dictionary{{"Name", "阿黄"}, {"Platform_ID", 43}});
    EXPECT_FALSE(own->kick_shown());
    EXPECT_FALSE(other->kick_shown());
    EXPECT_TRUE(own->airdrop_button_enabled());
    EXPECT_FALSE(other->airdrop_button_enabled());
    // Readiness on the own slot reaches further than the slot: the screen's is_Ready and the text
    // of its ready button follow it, and follow it back below.
    own->set_ready(true);
    EXPECT_FALSE(own->airdrop_button_enabled());
    EXPECT_TRUE(screen->is_Ready);
    EXPECT_EQ(screen->Ready_Button->Text_1, "K_Ready_Cancel");
    own->set_ready(false);
    EXPECT_TRUE(own->airdrop_button_enabled());
    EXPECT_FALSE(screen->is_Ready);
    EXPECT_EQ(screen->Ready_Button->Text_1, "K_Ready");
}

TEST_F(LobbyWidgetsOnClient, AKickedClientEndsOfflineAtTheMenuWithARedNotice) {
    start_as_client();
    auto* menu = dynamic_cast<MainMenu*>(global().get_current_scene());
    ASSERT_NE(menu, nullptr);
    menu->show_Multiplayer_UI();
    run_frames(1);
    auto* screen = menu->get_node_as<Multiplayer_Game_UI>("Multiplayer_Game_UI");
    ASSERT_NE(screen, nullptr);
    // Another player's kick leaves this one in the game.
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::PUPPET, screen->get_path(), "kicked_out", Array{43}));
    run_frames(4);
    EXPECT_TRUE(network().In_Online_Game);
    // The message carries the id of the player to remove, and the receiver compares it with its
    // own. The one for 43 changed nothing; this one ends the online game.
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::PUPPET, screen->get_path(), "kicked_out",
                                        Array{screen->own_platform_id()}));
    run_frames(4);
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_EQ(screen->notice_text(), "K_Kicked_Out");
    // The notice is read from the same lobby and the scene is still the same menu: being kicked
    // does not load the menu anew.
    EXPECT_EQ(global().get_current_scene(), menu);
}

// The game as a client of a bare host: the host's room, supply and start
// messages, and its refusal of a join.
class LobbyOnClient : public LobbyWidgetsOnClient {
protected:
    // The lobby is opened through the menu here, not made under the root, so that leaving it and
    // starting the game act on the real scene. The client role must come first, because the lobby
    // is shown into a running session.
    void SetUp() override {
        LobbyWidgetsOnClient::SetUp();
        start_as_client();
        menu = dynamic_cast<MainMenu*>(global().get_current_scene());
        ASSERT_NE(menu, nullptr);
        menu->show_Multiplayer_UI();
        run_frames(1);
        screen = menu->get_node_as<Multiplayer_Game_UI>("Multiplayer_Game_UI");
        ASSERT_NE(screen, nullptr);
    }
    // Plays the host by calling a method at a path on this machine, then runs a few frames for
    // delivery. A failed send returns from this helper only; the test is marked failed but goes
    // on.
    void from_host(const String& path, const char* method, const Array& args) {
        ASSERT_TRUE(peers[0].session().send(net::MessageKind::PUPPET, path, method, args));
        run_frames(4);
    }
    MainMenu* menu = nullptr;
    Multiplayer_Game_UI* screen = nullptr;
};

TEST_F(LobbyOnClient, TheHostsRoomAndSupplyFillTheSlotsAndTheStartTakesTheOwnSupply) {
    // The entries fill the slots in order, index 0 to slot 1, so the own entry at index 1 lands in
    // slot 2. An empty Dictionary leaves its slot empty.
    const Array room{Dictionary{{"Name", "房主"}, {"Platform_ID", 5}},
                     Dictionary{{"Name", "我"}, {"Platform_ID", screen->own_platform_id()}}, Dictionary(), Dictionary()};
    from_host(screen->get_path(), "set_room", Array{room});
    Network_Player_In_Room_UI* own = screen->slot(2);
    ASSERT_FALSE(own->is_Empty);
    EXPECT_EQ(own->name_text(), "我");
    EXPECT_TRUE(screen->slot(3)->is_Empty);
    // Supply and readiness are addressed to the slot's path, while the room and the start go to
    // the screen.
    from_host(own->get_path(), "set_airdrop", Array{1});
    EXPECT_EQ(own->Airdrop_Index, 1);
    from_host(own->get_path(), "set_ready", Array{true});
    EXPECT_TRUE(screen->is_Ready);
    from_host(screen->get_path(), "start_online_game", Array());
    // The current scene can be null while one gives way to the next, hence the first test. The old
    // menu is merely compared by address, since it may be gone by then.
    ASSERT_TRUE(run_until([&] { return global().get_current_scene() && global().get_current_scene() != menu; }, 60));
    EXPECT_EQ(network().Current_Airdrop_Index, 1);
    EXPECT_TRUE(network().In_Online_Game);
}

TEST_F(LobbyOnClient, AWrongPasswordShowsTheHostsReasonOnTheRoomRow) {
    auto* row = make<Multiplayer_Room_Button>(screen->get_node_or_null("Room_List"),
                                              "UI/Multiplayer_UI/Multiplayer_Room_Button");
    row->set_info(5, "鸡窝", 2, Multiplayer_Room_Button::password_digest(5, "a"), global().Hash_Code);
    // Names the room being joined; it matches the row's id 5, which is how the reason finds its
    // row.
    network().LOBBY_ID = 5;
    from_host(screen->get_path(), "join_refused", Array{6, "K_Wrong_Password"});
    EXPECT_TRUE(network().In_Online_Game);  // another player's refusal
    from_host(screen->get_path(), "join_refused", Array{screen->own_platform_id(), "K_Wrong_Password"});
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_EQ(row->get_node_as<Label>("Reason_Label")->get_text(), "K_Wrong_Password");
}

TEST_F(LobbyOnClient, GoingBackFromTheLobbyLeavesTheRoom) {
    screen->get_node_as<Button_Normal>("Back_Button")->joypad_pressed();
    // The press plays out before the lobby closes, so this waits for its node to leave the menu.
    ASSERT_TRUE(run_until([&] { return !menu->get_node_or_null("Multiplayer_Game_UI"); }, 60));
    EXPECT_FALSE(network().In_Online_Game);
}

}  // namespace
}  // namespace ff::game::test
