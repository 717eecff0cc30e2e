/*
 * Tests the parcels that wait for delivery: how a new one is checked and numbered, and which
 * records the host takes in for the other players. add_delivery_prop adds to the player's own
 * Delivery_Prop_List, while master_set_delivery_prop files a record under a player number in
 * Delivery_Prop_List_Net. Both log a line and store nothing when they refuse. bad_parcels supplies
 * the records that must be refused, first by direct calls on the host and then by messages from a
 * peer.
 */
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Network/NetGameFixture.h"

#include <tuple>

namespace ff::game::test {
namespace {

using net::MessageKind;

// Takes Variants, not ints, so that a test can pass a value of the wrong type, such as the text
// "1" or the real 1.0.
Dictionary parcel(Variant index, Variant hp, Variant number) {
    return Dictionary{{"Prop_Index", std::move(index)}, {"Prop_HP", std::move(hp)}, {"Delivery_Num", std::move(number)}};
}

// Keeps the order of the list, so a comparison also shows that new parcels go to the end.
Array numbers(const Array& parcels) {
    Array out;
    for (const Variant& p : parcels) out.push_back(p.as_dictionary().get("Delivery_Num"));
    return out;
}

// Records the base cannot unpack, each with why.
std::vector<std::pair<const char*, Dictionary>> bad_parcels() {
    // Each record departs in one point from one that would be accepted. Keep the order of the list
    // below: a later test picks entries 0 and 3 by position.
    Dictionary extra = parcel("S3", 1, 1);
    extra.set("Player", 1);
    Dictionary missing = parcel("S3", 1, 1);
    missing.erase("Delivery_Num");
    return {
        {"an unknown index", parcel("W99", 1, 1)},
        {"an index without a pick-up", parcel("D0", 1, 1)},
        {"none", parcel("0", 1, 1)},
        {"an HP of a million", parcel("S3", 1000000, 1)},
        {"an HP past the row's", parcel("L4", 101, 1)},
        {"a negative HP", parcel("S3", -1, 1)},
        {"a spent prop", parcel("W7", 0, 1)},
        {"more than a slot of a resource holds", parcel("R1", 4, 1)},
        {"a gun, which no backpack slot holds", parcel("W0", 1, 1)},
        {"a real HP", parcel("S3", 1.0, 1)},
        {"a text number", parcel("S3", 1, "1")},
        {"an extra key", extra},
        {"a missing key", missing},
    };
}

class ParcelTest : public GameFixture {
protected:
    GameData& data() { return game_data(); }
};

// Numbers follow the largest pending one, so a hole left by a broken carton
// is never filled by a pending parcel's number.
TEST_F(ParcelTest, ANewParcelIsNumberedPastEveryPendingOne) {
    // An empty list starts at 1. The second call goes by name and must behave the same, giving 2.
    EXPECT_EQ(data().add_delivery_prop("S3", 1), parcel("S3", 1, 1));
    EXPECT_EQ(data().call("add_delivery_prop", Array{"W7", 4}), Variant(parcel("W7", 4, 2)));
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 2}));

    // With 1 and 3 pending the next number is 3 + 1 = 4, neither the free 2 nor the count plus
    // one, which would repeat 3.
    data().Delivery_Prop_List = Array{parcel("R0", 1, 1), parcel("R0", 1, 3)};
    EXPECT_EQ(data().add_delivery_prop("S1", 1), parcel("S1", 1, 4));
    EXPECT_EQ(data().add_delivery_prop("L4", 100), parcel("L4", 100, 5));
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 3, 4, 5}));

    // An unknown index, too much HP, a prop without a pick-up and a negative HP: each gives back
    // an empty record and uses up no number.
    for (const auto& [index, hp] : {std::pair{"W99", 1}, {"S3", 1000000}, {"D1", 1}, {"S3", -1}}) {
        SCOPED_TRACE(index);
        log().clear();
        EXPECT_TRUE(data().add_delivery_prop(index, hp).empty());
        EXPECT_TRUE(log().contains("无法寄送的快递"));
    }
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 3, 4, 5}));
}

class ParcelOnlineTest : public NetGameFixture {
protected:
    GameData& data() { return game_data(); }
};

TEST_F(ParcelOnlineTest, OnlyARecordTheBaseCanUnpackJoinsAClientsList) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    // These three are on the accepted side of the limits: W7 may hold 4 and a slot of R1 3, where
    // bad_parcels has 4 for R1.
    data().master_set_delivery_prop(parcel("S3", 1, 1), 2);
    data().master_set_delivery_prop(parcel("W7", 4, 2), 4);  // a full grenade box
    data().master_set_delivery_prop(parcel("R1", 3, 3), 4);  // a slot's whole stack of chips
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(2), Variant(Array{parcel("S3", 1, 1)}));
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(4), Variant(Array{parcel("W7", 4, 2), parcel("R1", 3, 3)}));

    struct Refused {
        const char* what;
        Dictionary record;
        int player;
    };
    // The record is sound here, so the player number alone is at fault: 1 and 5 lie just outside
    // the clients' 2 to 4.
    std::vector<Refused> refused{{"player 1", parcel("S3", 1, 1), 1}, {"player 5", parcel("S3", 1, 1), 5}};
    // The bad records go to player 3, who got nothing before, so an empty list at the end shows
    // that none slipped in.
    for (const auto& [what, record] : bad_parcels()) refused.push_back({what, record, 3});
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        log().clear();
        data().master_set_delivery_prop(r.record, r.player);
        EXPECT_TRUE(log().contains("客户端发送的快递信息存储失败"));
    }
    EXPECT_TRUE(data().Delivery_Prop_List_Net.get(3).as_array().empty());
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(2).as_array().size(), 1);
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(4).as_array().size(), 2);
    // What clients send in must not mix with the host's own parcels.
    EXPECT_TRUE(data().Delivery_Prop_List.empty());
}

TEST_F(ParcelOnlineTest, AClientsParcelForAnotherPlayerOrUnpackableIsDropped) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    // This peer is player 3, and the host takes its parcels under that number alone.
    NetPeer& player3 = peers[1];
    ASSERT_TRUE(player3.send(MessageKind::MASTER, "master_set_delivery_prop", Array{parcel("S3", 1, 1), 3}));
    run_frames(4);
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(3), Variant(Array{parcel("S3", 1, 1)}));

    // The first record is sound and player 2 exists, so it can be refused only because the sender
    // is someone else.
    for (const auto& [what, record, player] : {std::tuple{"another player's list", parcel("S3", 1, 2), 2},
                                               {"an unknown index", bad_parcels()[0].second, 3},
                                               {"an HP of a million", bad_parcels()[3].second, 3}}) {
        SCOPED_TRACE(what);
        log().clear();
        ASSERT_TRUE(player3.send(MessageKind::MASTER, "master_set_delivery_prop", Array{record, player}));
        run_frames(4);
        EXPECT_TRUE(log().contains("客户端发送的快递信息存储失败"));
    }
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(3).as_array().size(), 1);
    EXPECT_TRUE(data().Delivery_Prop_List_Net.get(2).as_array().empty());
    EXPECT_TRUE(data().Delivery_Prop_List.empty());
}

// Parcels are kept by the host alone: offline and on a client nothing is stored.
TEST_F(ParcelTest, OffTheHostAParcelMessageStoresNothing) {
    // The host accepts this same record for player 2, so the refusal comes from the role and not
    // from the contents.
    data().master_set_delivery_prop(parcel("S3", 1, 1), 2);
    EXPECT_TRUE(log().contains("客户端发送的快递信息存储失败"));
    EXPECT_TRUE(data().Delivery_Prop_List_Net.get(2).as_array().empty());
}

TEST_F(ParcelOnlineTest, AClientStoresNoParcelMessage) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    // Called directly on the client, so the method itself has to check the role, whatever the
    // message layer does.
    data().master_set_delivery_prop(parcel("S3", 1, 1), 2);
    EXPECT_TRUE(log().contains("客户端发送的快递信息存储失败"));
    EXPECT_TRUE(data().Delivery_Prop_List_Net.get(2).as_array().empty());
}

}  // namespace
}  // namespace ff::game::test
