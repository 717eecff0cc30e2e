// Games finding each other on the LAN: two lobby services on loopback, each
// beacon aimed at the other's port. Rooms, friends' statuses, invitations,
// and the packets a stranger could send.
#include "game/Network/Lobby_Service.h"

#include "engine/net/Beacon.h"
#include "game/Maps/Global.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ff::game::test {
namespace {

class LobbyServiceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const uint16_t pa = ff::test::free_udp_port(), pb = ff::test::free_udp_port();
        // The ports are crossed: host listens on pa and sends to pb, guest the other way round.
        // The stranger takes any free port (0) and sends only to the guest.
        ASSERT_TRUE(host.open(pa, "127.0.0.1", pb));
        ASSERT_TRUE(guest.open(pb, "127.0.0.1", pa));
        stranger = net::Beacon::open(0, "127.0.0.1", pb);
        ASSERT_NE(stranger, nullptr);
    }
    // Both poll until `done`, the clock `now` standing still.
    template <class P>
    bool exchange(P done) {
        // Packets go through real sockets and need real time, so each round sleeps 5 ms; 200
        // rounds give up after about a second. The services see only `now`, so nobody times out
        // during the wait.
        for (int i = 0; i < 200; ++i) {
            host.poll(now);
            guest.poll(now);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    Lobby_Service host{111, "房主"};
    Lobby_Service guest{222, "阿黄"};
    std::unique_ptr<net::Beacon> stranger;
    double now = 0;
};

TEST_F(LobbyServiceTest, AHostedRoomIsListedWithADigestInPlaceOfItsPassword) {
    host.host_room("鸡窝", "秘密口令", 7777, 2);
    ASSERT_TRUE(exchange([&] { return guest.rooms().count(111) == 1; }));
    // Rooms are kept under the id of their host, here 111.
    const Lobby_Room& room = guest.rooms().at(111);
    EXPECT_EQ(room.Name, "鸡窝");
    EXPECT_EQ(room.Player_Num, 2);
    EXPECT_EQ(room.Port, 7777);
    EXPECT_EQ(room.Address, "127.0.0.1");
    EXPECT_EQ(room.Hash_Code, global().Hash_Code);
    // The digest is made from the host's id and the password, by the same function as the room
    // button, so both sides can compare without the password being sent.
    EXPECT_EQ(room.Password, Multiplayer_Room_Button::password_digest(111, "秘密口令"));
    EXPECT_EQ(room.Password.find("秘密"), String::npos);
}

TEST_F(LobbyServiceTest, AFriendIsOnlineThenBusyInARoomThenOfflineWhenUnheard) {
    auto status_of_host = [&] {
        // Anything but exactly one friend gives -1, so the waits below also hold in the rounds
        // before the host has been heard.
        const Array list = guest.friends(now);
        return list.size() == 1 ? list.get(0).as_dictionary().get("status", -1).as_int() : -1;
    };
    ASSERT_TRUE(exchange([&] { return status_of_host() == Lobby_Service::ONLINE; }));
    EXPECT_EQ(guest.friends(now).get(0).as_dictionary().get("name", "").as_string(), "房主");
    host.host_room("鸡窝", "", 7777);
    ASSERT_TRUE(exchange([&] { return status_of_host() == Lobby_Service::BUSY; }));
    // One second past the limit. Polling the host as well could send a fresh greeting and make it
    // count as heard again.
    now += Lobby_Service::OFFLINE_SECONDS + 1;
    guest.poll(now);  // only the guest: nothing new from the host
    EXPECT_EQ(status_of_host(), Lobby_Service::OFFLINE);
    // The room goes together with the silence, while the friend stays listed as OFFLINE.
    EXPECT_TRUE(guest.rooms().empty());
}

TEST_F(LobbyServiceTest, AnInvitationReachesOnlyTheGameItNames) {
    String inviter;
    int64_t lobby = 0;
    guest.signal_invited.connect([&](const String& name, int64_t id) {
        inviter = name;
        lobby = id;
    });
    EXPECT_FALSE(host.invite(222));  // no room to invite to
    host.host_room("鸡窝", "", 7777);
    // Nobody here has the id 333, yet the call succeeds: inviting needs a hosted room, not a known
    // player.
    ASSERT_TRUE(host.invite(333));
    ASSERT_TRUE(host.invite(222));
    ASSERT_TRUE(exchange([&] { return lobby != 0; }));
    EXPECT_EQ(inviter, "房主");
    // The lobby id in the invitation is the inviter's own id, which is also the key of its room.
    EXPECT_EQ(lobby, 111);
}

// `what` names the case in a failure message, and `line` is the log text of the rule that must
// stop the packet.
struct BadPacket {
    const char* what;
    Variant packet;
    const char* line;
};

TEST_F(LobbyServiceTest, PacketsThatBreakTheRulesAreIgnoredWithALog) {
    const Dictionary room{{"name", "房"}, {"players", 2}, {"password", ""}, {"hash", ""}, {"port", 7777}};
    // Starts from a complete room and replaces one field, so a refusal can only come from that
    // field. For example, "port as text" carries the usual 7777 but as a string. The copy keeps
    // the shared room unchanged for the next case.
    auto with = [&](const char* key, const Variant& v) {
        Dictionary r = room.duplicate(false);
        r.set(key, v);
        return Variant(Dictionary{{"kind", "hello"}, {"id", 9}, {"name", "客"}, {"room", r}});
    };
    const BadPacket cases[] = {
        {"not a record", Array{1, 2}, "无效数据包"},
        {"unknown kind", Dictionary{{"kind", "boom"}}, "未知数据包"},
        {"no id", Dictionary{{"kind", "hello"}, {"name", "客"}}, "无效的玩家信息"},
        {"long name", Dictionary{{"kind", "hello"}, {"id", 9}, {"name", String(33, 'a')}}, "无效的玩家信息"},
        {"control char", Dictionary{{"kind", "hello"}, {"id", 9}, {"name", "a\nb"}}, "无效的玩家信息"},
        {"five players", with("players", 5), "无效的房间信息"},
        {"no players", with("players", 0), "无效的房间信息"},
        {"short hash", with("hash", "abc"), "无效的房间信息"},
        {"hash not hex", with("hash", String(32, 'z')), "无效的房间信息"},
        {"port as text", with("port", "7777"), "无效的房间信息"},
        {"invite to no one", Dictionary{{"kind", "invite"}, {"id", 9}, {"name", "客"}}, "无效的邀请"},
    };
    for (const BadPacket& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same text, so a line left over from the one before would end
        // the wait at once.
        log().clear();
        ASSERT_TRUE(stranger->send(c.packet));
        ASSERT_TRUE(exchange([&] { return log().contains(c.line); }));
        // The host has no room in this test, so an entry here could only have come from the bad
        // packet.
        EXPECT_TRUE(guest.rooms().empty());
    }
}

}  // namespace
}  // namespace ff::game::test
