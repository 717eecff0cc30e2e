// Two beacons on loopback, each aimed at the other's port: a record crosses
// as it was sent with the sender's address, and bytes that are no beacon
// record are skipped with a log line.
#include "engine/net/Beacon.h"

#include "engine/core/Log.h"
#include "tests/support/Headless.h"
#include "tests/support/NetMachine.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace ff;
using namespace ff::net;

namespace {

class BeaconTest : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // A port the system picked for each, then the beacons aimed across.
        const uint16_t pa = test::free_udp_port(), pb = test::free_udp_port();
        a = Beacon::open(pa, "127.0.0.1", pb);
        b = Beacon::open(pb, "127.0.0.1", pa);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    // Loopback delivers at once, but the kernel may take a moment.
    bool wait_for(Beacon& at, Variant& got, String& from) {
        for (int i = 0; i < 200; ++i) {
            if (at.receive(got, from)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::unique_ptr<Beacon> a, b;
};

TEST_F(BeaconTest, ARecordCrossesLoopbackWithTheSendersAddress) {
    const Dictionary room{{"name", "房间"}, {"players", 2}};
    ASSERT_TRUE(a->send(room));
    Variant got;
    String from;
    ASSERT_TRUE(wait_for(*b, got, from));
    EXPECT_EQ(got, Variant(room));
    EXPECT_EQ(from, "127.0.0.1");
    EXPECT_FALSE(b->receive(got, from));
}

TEST_F(BeaconTest, BytesThatAreNoRecordAreSkippedAndTheNextOneCounts) {
    ENetSocket raw = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ASSERT_NE(raw, ENET_SOCKET_NULL);
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = b->port();
    uint8_t junk[] = {0xff, 0x01, 0x02, 0x03};
    ENetBuffer buf{junk, sizeof junk};
    ASSERT_GT(enet_socket_send(raw, &to, &buf, 1), 0);
    enet_socket_destroy(raw);
    ASSERT_TRUE(a->send(Array{"ok"}));
    Variant got;
    String from;
    ASSERT_TRUE(wait_for(*b, got, from));
    EXPECT_EQ(got, Variant(Array{"ok"}));
    EXPECT_TRUE(log().contains("丢弃无效的局域网广播包"));
}

TEST_F(BeaconTest, ARecordPastTheBeaconsLimitsIsNotSent) {
    EXPECT_FALSE(a->send(String(2000, 'x')));
    EXPECT_TRUE(log().contains("局域网广播包无法编码"));
}

}  // namespace
