// The enemy's equipment by points, over seeded draws: the preferred rows,
// the random pass with its open kinds, lost points, the night flashlight and
// the kinds a rat may not take.
#include "tests/game/Character/Enemy_Fixture.h"

#include <algorithm>
#include <set>

namespace ff::game::test {
namespace {

using EquipmentTest = EnemyRoomTest;

// One row of the points table. `setup` may be empty and runs after the points and lists are in
// place, so it can override what they imply. `kinds` names slot kinds, not props, because the seed
// decides which prop of a kind is drawn.
struct Equipment_Case {
    const char* what;
    int points;
    std::vector<const char*> preferred;
    std::vector<const char*> available;
    std::function<void(Character_Enemy*)> setup;
    // The slot kinds of the result on every draw; a drawn weapon stands first.
    std::vector<const char*> kinds;
};

// Keeps order and duplicates, so two props of one kind would show up as a repeated entry.
std::vector<String> kinds_of(const Array& result) {
    std::vector<String> out;
    for (const Variant& v : result) out.push_back(Character_Enemy::slot_kind_of(GameData::get()->get_prop_row(v.as_string())));
    return out;
}

TEST_F(EquipmentTest, TheRowsUsedHereFitTheirSlotKinds) {
    // Checks the catalogue rows the other tests lean on. If the data moves a prop to another slot,
    // this fails and explains the rest. R7 gives an empty kind, meaning it fits no slot.
    for (auto [index, kind] : {std::pair{"W1", "Weapon"}, {"W2", "Weapon"}, {"W10", "HeadProp"}, {"W7", "ActiveProp"},
                               {"L4", "BackProp"}, {"L1", "Warhead"}, {"W20", "Warhead"}, {"R7", ""}})
        EXPECT_EQ(Character_Enemy::slot_kind_of(game_data().get_prop_row(index)), kind) << index;
}

TEST_F(EquipmentTest, PointsBuyOnePropPerOpenKindAWeaponFirst) {
    // An active prop needs both flags. The table's "no prop user" row raises only the second and
    // gets nothing for its 3 points.
    auto prop_user = [](Character_Enemy* e) {
        e->Has_Prop_System = true;
        e->ActiveProp_Upgrade_Available = true;
    };
    // Points are capped by the kinds that still have candidates. With 6 points and W1, W10, W2,
    // one gun and one helmet are bought: the second gun shares a closed kind, and the other 4
    // points are lost.
    const std::vector<Equipment_Case> cases = {
        {"0 points by day: nothing beyond the pistol", 0, {"W10"}, {"W1", "W10"}, {}, {}},
        {"a preferred helmet, guns available", 2, {"W10"}, {"W1", "W2"}, {}, {"Weapon", "HeadProp"}},
        {"6 points, two open kinds: the rest is lost", 6, {}, {"W1", "W10", "W2"}, {}, {"Weapon", "HeadProp"}},
        {"an empty candidate list closes its kind", 3, {}, {"W1", "W2"}, {}, {"Weapon"}},
        {"a disallowed kind is never drawn", 3, {"W1"}, {"W1", "W10"},
         [](Character_Enemy* e) { e->Weapon_Upgrade_Available = false; }, {"HeadProp"}},
        {"a preferred kind is not drawn twice", 3, {"W10"}, {"W10"}, {}, {"HeadProp"}},
        {"no prop user: no active prop", 3, {"W7"}, {"W7"},
         [](Character_Enemy* e) { e->ActiveProp_Upgrade_Available = true; }, {}},
        {"a prop user takes one", 3, {}, {"W7", "L4"}, prop_user, {"ActiveProp", "BackProp"}},
    };
    for (const Equipment_Case& c : cases)
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            // Reseeding before every rat makes a failure repeatable from the printed seed. Eight
            // seeds over eight rows show that the kinds don't depend on the draw.
            Rng::global().seed(seed);
            Character_Enemy* e = rat_by_hand(0, [&](Character_Enemy* r) {
                r->Equipment_Point = c.points;
                r->Enemy_Preferred_Props_List = prop_rows(c.preferred);
                r->Enemy_Available_Props_List = prop_rows(c.available);
                // Calling an empty std::function throws, so rows without a setup must be skipped
                // here.
                if (c.setup) c.setup(r);
            });
            const std::vector<String> got = kinds_of(e->upgrade_equipment());
            // Multisets ignore order but still count duplicates; the weapon's place at the front
            // is checked separately below.
            EXPECT_EQ(std::multiset<String>(got.begin(), got.end()), std::multiset<String>(c.kinds.begin(), c.kinds.end()))
                << c.what << ", seed " << seed;
            if (std::find(got.begin(), got.end(), "Weapon") != got.end()) {
                EXPECT_EQ(got[0], "Weapon") << c.what;
            }
            e->queue_free();
            run_frames(1);
        }
}

TEST_F(EquipmentTest, WithoutPointsTheFlashlightComesAt2In10OnlyByNight) {
    Character_Enemy* e = rat_by_hand(0, [](Character_Enemy*) {});
    Rng::global().seed(2024);
    auto draws = [&] {
        int lights = 0;
        for (int i = 0; i < 200; ++i) {
            // The same rat serves all 200 draws, so the warhead kind has to be reopened each time
            // or an earlier flashlight could block later ones.
            e->Warhead_Has_Upgrade = false;
            const Array got = e->upgrade_equipment();
            // Adds 1 only when the result is exactly the flashlight and nothing else.
            lights += got == Array{String("W20")};
            EXPECT_LE(got.size(), 1);
        }
        return lights;
    };
    EXPECT_EQ(draws(), 0) << "never by day";
    global().is_Night = true;
    // 40 expected; three standard deviations (about 5.7 each) either side.
    EXPECT_NEAR(draws(), 40, 17);
}

TEST_F(EquipmentTest, TheRecipeReturnsWhatItEquippedAndRowsLackingKeysAreSkipped) {
    Rng::global().seed(5);
    Array available = prop_rows({"W1"});
    // Two broken rows: this one lacks its index, the next its location. Each must leave a log line
    // and stay out of the result, which holds just the gun and the helmet.
    available.push_back(Dictionary{{"Prop_Type", "Gun"}, {"Name", "no index"}});
    available.push_back(Dictionary{{"Prop_Type", "Passive_Props"}, {"Prop_Index", "W11"}});
    const Spawned_Enemy made = spawn_enemy(RAT, 2, available, prop_rows({"W10"}), {300, FLOOR_Y});
    ASSERT_NE(made.enemy, nullptr);
    // The gun comes first even though the helmet was the preferred row.
    EXPECT_EQ(made.equipment, (Array{String("W1"), String("W10")}));
    EXPECT_TRUE(made.enemy->Weapon_Has_Upgrade);
    EXPECT_GE(log().count("缺少 Prop_Index"), 1);
    EXPECT_GE(log().count("缺少 Generate_Location"), 1);
    // An unknown index on the receiving side is skipped with a line.
    made.enemy->upgrade_equipment_real(Array{String("NOPE")});
    EXPECT_EQ(log().count("无法装备道具 NOPE"), 1);
}

}  // namespace
}  // namespace ff::game::test
