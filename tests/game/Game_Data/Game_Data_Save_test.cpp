/*
 * Tests how a running game becomes a named save file and is read back. The tests start a game at
 * the base, change live values, save through GameData and compare three places: the file on disk,
 * the record in Save_Data and the last base record in Last_Base_SaveData. A named save at the base
 * moves all three, a hotel save just Save_Data, and a failed write leaves the file as it was. Log
 * messages and the count of notices show which path was taken.
 */
#include "engine/io/Files.h"
#include "engine/platform/Clock.h"
#include "game/Maps/Map_Base.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <cerrno>

namespace ff::game::test {
namespace {

// The keys of a record and of each dictionary in it, in order.
void expect_same_layout(const Dictionary& record, const Dictionary& layout, const std::string& where) {
    // ASSERT_EQ returns from this helper alone, so a key mismatch ends the descent here while the
    // calling test goes on.
    ASSERT_EQ(record.keys(), layout.keys()) << where;
    for (const auto& [key, value] : layout.items()) {
        const Dictionary* inner = value.get_if<Dictionary>();
        // An empty dictionary in the template names no keys to compare, so its content is left
        // open. Date is left to the test, which compares it whole with the fixed clock.
        if (inner && !inner->empty() && key != Variant("Date"))
            expect_same_layout(record.get(key).as_dictionary(), *inner, where + "/" + key.as_string());
    }
}

TEST_F(SaveTest, ANewSaveWritesEveryTemplateKeyInOrderWithTheLiveValues) {
    start_at_base();
    ManualClock clock;
    clock.now = LocalDateTime{2026, 12, 31, 4, 17, 5, 9, false};
    ScopedClock installed(clock);
    data().Money = 1234;
    data().Alloy_Price_Fix = 1.5;
    const size_t notices = notice_count();

    ASSERT_TRUE(data().new_save("Anna"));
    EXPECT_EQ(data().Current_Save_Name, "Anna");
    EXPECT_TRUE(log().contains("新建存档Anna"));
    EXPECT_EQ(notice_count(), notices + 1);
    const Dictionary record = data().read_save_file("Anna");
    expect_same_layout(record, data().Empty_Save_Data, "record");
    EXPECT_EQ(record.get("Stone_Giant_Relic_Obtained"), Variant(false));
    EXPECT_EQ(record.get("Date"), Variant(to_dictionary(clock.now)));
    EXPECT_EQ(record.get("Money"), Variant(1234));
    const Variant today = record.get("NEWS").as_dictionary().get("Today_Price_Fix_Dic");
    EXPECT_EQ(today.as_dictionary().get("Alloy_Price_Fix").type(), Variant::FLOAT);
    EXPECT_EQ(today.as_dictionary().get("Chip_Price_Fix").type(), Variant::FLOAT);  // 1.0 stays a real
    // Equal content in a separate object: later changes to Save_Data must not reach the last base
    // record, which the hotel save below relies on.
    EXPECT_EQ(data().Last_Base_SaveData, record);
    EXPECT_FALSE(data().Last_Base_SaveData.same_ref(data().Save_Data));
}

TEST_F(SaveTest, OnlyFullFieldsAndHeldGunsAreWrittenInOrder) {
    start_at_base();
    // The last argument, 2, has no key in the record: a weapon is written with its index and three
    // warhead values.
    weapons()->add_initial_weapon_in_slot("W1", true, "Fire_Warhead", 60, 2);
    field(0)->set_prop("S1", "Energy_Drink", 1);
    field(1)->Status = true;  // full, but naming nothing
    // Field 1 is skipped and field 2 is not filled, so the props of fields 0 and 3 end up next to
    // each other in the list.
    field(3)->set_prop("R3", "Gem", 3);
    data().save_game_hotel();
    const Dictionary p = data().Save_Data.get("Player").as_dictionary();
    EXPECT_EQ(p.get("Weapons"), Variant(Array{Dictionary{
                                    {"Index", "W1"}, {"Has_Warhead", true}, {"Warhead_Type", "Fire_Warhead"}, {"Warhead_HP", 60}}}));
    EXPECT_EQ(p.get("Props"), Variant(Array{Dictionary{{"Index", "S1"}, {"Prop_HP", 1}},
                                            Dictionary{{"Index", "R3"}, {"Prop_HP", 3}}}));
}

TEST_F(SaveTest, NothingIsWrittenUnnamedInDebugOrAtAHotel) {
    start_at_base();
    data().save_game();  // the teaching level: no name yet
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "saves"));
    EXPECT_TRUE(data().Last_Base_SaveData.empty());

    ASSERT_TRUE(data().new_save("Anna"));
    const std::string bytes = file_bytes("Anna");
    data().Money = 999;
    // The hotel save moves 999 into Save_Data but leaves both the file and the last base record at
    // the earlier amount.
    data().save_game_hotel();
    EXPECT_EQ(file_bytes("Anna"), bytes);
    EXPECT_EQ(data().Save_Data.get("Money"), Variant(999));
    EXPECT_NE(data().Last_Base_SaveData.get("Money"), Variant(999));

    // A named game brings back a folder that went missing.
    std::filesystem::remove_all(user_dir() / "saves");
    data().save_game();
    EXPECT_EQ(data().read_save_file("Anna").get("Money"), Variant(999));

    const std::string resaved = file_bytes("Anna");
    global().in_Debug = true;
    data().Money = 1;
    data().save_game();
    EXPECT_TRUE(log().contains("调试模式，不保存游戏"));
    EXPECT_EQ(file_bytes("Anna"), resaved);
}

TEST_F(SaveTest, AFailedRenameKeepsTheOldFileShowsNothingAndRefusesANewSave) {
    start_at_base();
    ASSERT_TRUE(data().new_save("Anna"));
    const std::string bytes = file_bytes("Anna");
    const size_t notices = notice_count();
    data().Money = 4321;
    {
        // The fault answers with an error number for the rename and with 0, no error, for the
        // other steps, so the write fails at the point where it would replace the old file.
        ScopedWriteFault fault([](WriteStep step) { return step == WriteStep::Rename ? EIO : 0; });
        data().save_game();
        EXPECT_FALSE(data().new_save("Bob"));
    }
    EXPECT_EQ(file_bytes("Anna"), bytes);
    EXPECT_EQ(notice_count(), notices);
    EXPECT_TRUE(log().contains("存档写入失败：Anna"));
    // The record in memory moves on to 4321 although the disk still holds the earlier one.
    EXPECT_EQ(data().Last_Base_SaveData.get("Money"), Variant(4321));
    EXPECT_EQ(data().Current_Save_Name, "Anna");
    EXPECT_FALSE(std::filesystem::exists(save_file("Bob")));
}

TEST_F(SaveTest, NewSaveRefusesUnsafeEmptyLongAndTakenNames) {
    start_at_base();
    ASSERT_TRUE(data().new_save("Anna"));
    // Anna is well formed and fails because the name is taken; the 65 letters fail by one, since
    // 64 pass below.
    for (const std::string& name : {std::string("a/b"), std::string(".."), std::string(""), std::string("Anna"),
                                    std::string("a\\b"), std::string("tab\there"), std::string(65, 'x')}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(data().new_save(name));
        EXPECT_EQ(data().Current_Save_Name, "Anna");
    }
    EXPECT_TRUE(log().contains("已有该名称存档"));
    EXPECT_TRUE(data().new_save(std::string(64, 'x')));
}

TEST_F(SaveTest, ReadSaveFileListsOnlyBoundedRecordsWithATextName) {
    struct Case {
        const char* what;
        std::string bytes;
        bool listed;
    };
    // The outer dictionary and the 32 nested lists make 33 levels.
    std::string deep = R"({"Name": "f", "x": )";
    for (int i = 0; i < 32; ++i) deep += "[";
    deep += std::string(32, ']') + "}";
    // The text value alone has SAVE_MAX_BYTES letters, so the keys and quotes around it take the
    // file over the cap.
    std::string huge = R"({"Name": "f", "x": ")" + std::string(GameData::SAVE_MAX_BYTES, 'a') + "\"}";
    const Case cases[] = {
        {"a record", R"({"Name": "f"})", true},
        {"33 levels deep", deep, false},
        {"over 1 MiB", huge, false},
        {"a number for a name", R"({"Name": 3})", false},
        {"a list", "[1]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("f", c.bytes);
        log().clear();
        EXPECT_EQ(!data().read_save_file("f").empty(), c.listed);
        EXPECT_EQ(log().contains("不是可用的存档文件：f"), !c.listed);
    }
    // When the Name in a record differs from its file, the file name wins and the difference is
    // logged.
    write_file("Anna", R"({"Name": "Bob"})");
    EXPECT_EQ(data().read_save_file("Anna").get("Name"), Variant("Anna"));
    EXPECT_TRUE(log().contains("与文件名不符"));
}

TEST_F(SaveTest, TheReturnToTheMainMenuSavesOnlyANamedLivePlayerAtTheBase) {
    start_at_base();
    ASSERT_TRUE(data().new_save("Anna"));
    data().Money = 777;
    global().back_to_mainmenu();
    EXPECT_EQ(data().read_save_file("Anna").get("Money"), Variant(777));
    run_frames(3);

    start_at_base();
    // The name is set directly because new_save would refuse the taken name Anna.
    data().Current_Save_Name = "Anna";
    data().Money = 888;
    // With the dead flag set, 888 stays out of the file, which keeps the 777 of the first return.
    player()->is_Dead = true;
    global().back_to_mainmenu();
    EXPECT_EQ(data().read_save_file("Anna").get("Money"), Variant(777));
}

}  // namespace
}  // namespace ff::game::test
