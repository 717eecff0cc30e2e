#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

Dictionary parcel(Variant index, Variant hp, Variant number) {
    return Dictionary{{"Prop_Index", std::move(index)}, {"Prop_HP", std::move(hp)}, {"Delivery_Num", std::move(number)}};
}

Array numbers(const Array& parcels) {
    Array out;
    for (const Variant& p : parcels) out.push_back(p.as_dictionary().get("Delivery_Num"));
    return out;
}

// Records the base cannot unpack, each with why.
std::vector<std::pair<const char*, Dictionary>> bad_parcels() {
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
    EXPECT_EQ(data().add_delivery_prop("S3", 1), parcel("S3", 1, 1));
    EXPECT_EQ(data().call("add_delivery_prop", Array{"W7", 4}), Variant(parcel("W7", 4, 2)));
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 2}));

    data().Delivery_Prop_List = Array{parcel("R0", 1, 1), parcel("R0", 1, 3)};
    EXPECT_EQ(data().add_delivery_prop("S1", 0), parcel("S1", 0, 4));
    EXPECT_EQ(data().add_delivery_prop("L4", 100), parcel("L4", 100, 5));
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 3, 4, 5}));

    for (const auto& [index, hp] : {std::pair{"W99", 1}, {"S3", 1000000}, {"D1", 1}, {"S3", -1}}) {
        SCOPED_TRACE(index);
        log().clear();
        EXPECT_TRUE(data().add_delivery_prop(index, hp).empty());
        EXPECT_TRUE(log().contains("无法寄送的快递"));
    }
    EXPECT_EQ(numbers(data().Delivery_Prop_List), (Array{1, 3, 4, 5}));
}

TEST_F(ParcelTest, OnlyARecordTheBaseCanUnpackJoinsAClientsList) {
    data().master_set_delivery_prop(parcel("S3", 1, 1), 2);
    data().master_set_delivery_prop(parcel("W7", 0, 2), 4);  // a spent grenade ships too
    data().master_set_delivery_prop(parcel("W0", 3, 3), 4);  // no HP of its own: up to 3
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(2), Variant(Array{parcel("S3", 1, 1)}));
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(4), Variant(Array{parcel("W7", 0, 2), parcel("W0", 3, 3)}));

    struct Refused {
        const char* what;
        Dictionary record;
        int player;
    };
    std::vector<Refused> refused{{"player 1", parcel("S3", 1, 1), 1}, {"player 5", parcel("S3", 1, 1), 5}};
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
    EXPECT_TRUE(data().Delivery_Prop_List.empty());
}

class ParcelOnlineTest : public NetGameFixture {
protected:
    GameData& data() { return game_data(); }
};

TEST_F(ParcelOnlineTest, AClientsParcelLandsInItsOwnListWhateverItSays) {
    start_as_host();
    ASSERT_FALSE(HasFatalFailure());
    NetPeer& player3 = peers[1];
    ASSERT_TRUE(player3.send(MessageKind::MASTER, "master_set_delivery_prop", Array{parcel("S3", 1, 1), 2}));
    run_frames(4);
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(3), Variant(Array{parcel("S3", 1, 1)}));
    EXPECT_TRUE(data().Delivery_Prop_List_Net.get(2).as_array().empty());
    EXPECT_TRUE(log().contains("与发送者不符"));

    for (const auto& [what, record] : {bad_parcels()[0], bad_parcels()[3]}) {
        SCOPED_TRACE(what);
        log().clear();
        ASSERT_TRUE(player3.send(MessageKind::MASTER, "master_set_delivery_prop", Array{record, 3}));
        run_frames(4);
        EXPECT_TRUE(log().contains("客户端发送的快递信息存储失败"));
    }
    EXPECT_EQ(data().Delivery_Prop_List_Net.get(3).as_array().size(), 1);
    EXPECT_TRUE(data().Delivery_Prop_List.empty());
}

}  // namespace
}  // namespace ff::game::test
