// The prop tooltip over real catalogue rows: which sections show, the gun
// bars and the power pips.
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Prop_Description_UI.h"
#include "tests/game/GameFixture.h"

#include <array>
#include <functional>
#include <set>
#include <string>

namespace ff::game::test {
namespace {

class TooltipTest : public GameFixture {
protected:
    // The tooltip is made from its own scene and hung under the root, so no menu has to run beside
    // it.
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        tip_ = SceneRegistry::get().instance_as<Prop_Description_UI>("UI/Prop_Description_UI");
        ASSERT_NE(tip_, nullptr);
        root()->add_child(tip_);
        run_frames(1);
    }
    // Collects the names of the visible sections among the five optional ones. Comparing whole
    // sets makes a test fail on a section too many as well as on one missing. Title and
    // description are not part of it.
    std::set<std::string> shown_sections() const {
        std::set<std::string> shown;
        for (const char* name : {"Power", "Gun_Stats", "Durability", "Chick_Use", "How_To_Use"})
            if (tip_->section(name)->is_visible()) shown.insert(name);
        return shown;
    }
    String text(const char* path) const { return tip_->get_node_as<Label>(cat("Content/", path))->get_text(); }
    // The values follow the order of GUN_BARS, which must match the order used in the expected
    // rows of the gun cases.
    std::array<int, 5> bars() const {
        std::array<int, 5> out{};
        for (size_t i = 0; i < out.size(); ++i) out[i] = tip_->bar_value(Prop_Description_UI::GUN_BARS[i]);
        return out;
    }
    Prop_Description_UI* tip_ = nullptr;
};

// Changes a duplicate, so the catalogue row stays as it was for later cases. Calls can be nested
// to change several keys, as the medical kit test does.
Dictionary with(const Dictionary& row, const char* key, const Variant& value) {
    Dictionary copy = row.duplicate();
    copy.set(key, value);
    return copy;
}

struct Gun_Case {
    const char* name;
    std::function<Dictionary(const GameData&)> row;
    std::array<int, 5> bars;  // range, fire rate, ammunition, load time, accuracy
    int pips;
};

TEST_F(TooltipTest, AGunRowShowsItsFiveBarsAndItsPowerPips) {
    // The two altered pistols isolate one input each. A range of 420 moves only the first bar,
    // from 80 to 60; a deviation of 0.25 moves only the last, from 85 to 0. The other bars must
    // stay at the pistol's values.
    const Gun_Case cases[] = {
        {"pistol", [](const GameData& d) { return d.Pistol; }, {80, 85, 50, 17, 85}, 0},
        {"shotgun", [](const GameData& d) { return d.Shotgun; }, {51, 70, 25, 40, 0}, 0},
        {"range 420", [](const GameData& d) { return with(d.Pistol, "Bullet_Range", 420); }, {60, 85, 50, 17, 85}, 0},
        {"deviation 0.25", [](const GameData& d) { return with(d.Pistol, "Bullet_Deviation", 0.25); },
         {80, 85, 50, 17, 0}, 0},
    };
    for (const Gun_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dictionary row = c.row(game_data());
        tip_->show_description(row);
        EXPECT_EQ(bars(), c.bars);
        // The same numbers are asked of the static calculation and of the bars on the display, so
        // a bar wired to the wrong value is told apart from a wrong formula.
        EXPECT_EQ(Prop_Description_UI::gun_bar_values(row), c.bars);
        const int power = int(row.get("Power").as_int());
        // A shotgun draws five pips for each point of power, so a power of 2 would give 10; the
        // other guns draw one a point.
        EXPECT_EQ(tip_->pip_count(), row.get("Name").as_string() == "Shotgun" ? 5 * power : power);
        // Guns show no durability, so that section is absent from the set.
        EXPECT_EQ(shown_sections(), (std::set<std::string>{"Power", "Gun_Stats", "Chick_Use", "How_To_Use"}));
        EXPECT_EQ(text("Title"), row.get("Name_UI").as_string());
        EXPECT_TRUE(tip_->is_Showed);
    }
}

// The old pips go before the new: a shotgun after a pistol shows only its own.
TEST_F(TooltipTest, PipsAreReplacedAndEachIsAnEightPixelYellowRectangle) {
    // The shotgun comes first because it has five pips a point; any left over would push the count
    // past the pistol's.
    tip_->show_description(game_data().Shotgun);
    tip_->show_description(game_data().Pistol);
    run_frames(1);
    const int power = int(game_data().Pistol.get("Power").as_int());
    // The first pip is fetched below, so there has to be at least one. A power of zero would also
    // make the count check prove nothing.
    ASSERT_GT(power, 0);
    ASSERT_EQ(tip_->pip_count(), power);
    const auto* pip = dynamic_cast<Control*>(tip_->get_node("Content/Power/Pips")->get_child(0));
    ASSERT_NE(pip, nullptr);
    EXPECT_EQ(pip->get_size().x, Prop_Description_UI::PIP_WIDTH);
    EXPECT_EQ(dynamic_cast<const ColorRect*>(pip)->get_frame_color(), Prop_Description_UI::PIP_COLOR);
}

TEST_F(TooltipTest, AnAssistRowShowsOnlyItsTitleAndDescription) {
    const Dictionary assist = game_data().All_Assist.values().get(0).as_dictionary();
    // The pistol opens the power and gun sections first, so the assist row has to close them; on a
    // fresh tooltip they might simply never have been opened.
    tip_->show_description(game_data().Pistol);
    tip_->show_description(assist);
    EXPECT_TRUE(shown_sections().empty());
    EXPECT_EQ(text("Title"), assist.get("Name_UI").as_string());
    EXPECT_EQ(text("Description"), assist.get("Assist_Description").as_string());
}

TEST_F(TooltipTest, APropShowsDurabilityAndPipsOnlyWhenItsRowAsks) {
    const Dictionary medkit = game_data().Medicalkit;
    // The catalogue's medical kit shows its durability and no power.
    const Dictionary& hp_only = medkit;
    // Pins the two catalogue flags this test rests on. If the row changes, the test stops here
    // instead of failing later on a section that looks wrong.
    ASSERT_FALSE(hp_only.get("Show_Power_Des").as_bool());
    ASSERT_TRUE(hp_only.get("Show_HP_Des").as_bool());
    tip_->show_description(hp_only);
    EXPECT_EQ(shown_sections(), (std::set<std::string>{"Durability", "Chick_Use", "How_To_Use"}));
    EXPECT_EQ(text("Durability/Value"), hp_only.get("Prop_HP", 0).as_string());
    // The label holds the translation key, not the translated word, so keys are compared here and
    // in the other texts.
    EXPECT_EQ(text("Chick_Use/Value"), hp_only.get("Can_Chick_Use").as_bool() ? "K_True" : "K_False");
    EXPECT_EQ(text("How_To_Use/Value"), hp_only.get("How_To_Use").as_string());
    EXPECT_EQ(text("Description"), hp_only.get("Prop_Description").as_string());

    // Both flags are swapped on copies of the same kit, so the power section replaces the
    // durability section and nothing else differs. The power of 3 then gives three pips.
    const Dictionary power_only = with(with(medkit, "Show_Power_Des", true), "Show_HP_Des", false);
    tip_->show_description(with(power_only, "Power", 3));
    EXPECT_EQ(shown_sections(), (std::set<std::string>{"Power", "Chick_Use", "How_To_Use"}));
    EXPECT_EQ(tip_->pip_count(), 3);
}

TEST_F(TooltipTest, APlainTooltipShowsTwoTextsAndHidingFadesItOutOnce) {
    tip_->show_description(game_data().Pistol);
    // Follows a gun on purpose: the plain form must also close whatever sections the row before it
    // opened.
    tip_->show_description_2("K_Power", "K_Durability");
    EXPECT_TRUE(shown_sections().empty());
    EXPECT_EQ(text("Title"), "K_Power");
    EXPECT_EQ(text("Description"), "K_Durability");
    EXPECT_TRUE(tip_->is_visible());
    tip_->hide_description();
    // The flag drops at the call itself, while the tooltip becomes invisible only once the fade is
    // over. Code that needs to know whether it is still on the display has to ask for visibility.
    EXPECT_FALSE(tip_->is_Showed);
    run_frames(int(Prop_Description_UI::SHOW_SECONDS * 60) + 2);
    EXPECT_FALSE(tip_->is_visible());
    // A second hide has nothing to fade.
    tip_->hide_description();
    EXPECT_FALSE(tip_->is_visible());
}

}  // namespace
}  // namespace ff::game::test
