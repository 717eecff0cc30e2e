// The resource-pack panel on the real player's device screen: opening shows
// which packs are owned and what they carry, and a pick-up into an owned
// pack counts up at once.
#include "engine/ui/Label.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/DeviceUI/Resource_Pack.h"
#include "tests/game/Character/Player_Health_Fixture.h"

namespace ff::game::test {
namespace {

class ResourcePackTest : public PlayerHealthTest {
protected:
    Resource_Pack* panel() { return pack()->resource_pack(); }
    // Sets all three flags at once, so each test states the whole ownership and leaves nothing to
    // defaults.
    void own(bool alloy, bool herb, bool chip) {
        player_->Alloy_Resource_Pack_Aviliable = alloy;
        player_->Herb_Resource_Pack_Aviliable = herb;
        player_->Chip_Resource_Pack_Aviliable = chip;
    }
    // Ownership shows as opacity: an unowned pack is dimmed to NOT_OWNED_ALPHA but stays visible.
    double alpha(const char* kind) { return panel()->container(kind)->get_modulate().a; }
    String amount(const char* kind) { return panel()->amount_label(kind)->get_text(); }
};

TEST_F(ResourcePackTest, OpeningShowsTheOwnedPacksSolidWithWhatTheyCarry) {
    ASSERT_NE(panel(), nullptr);
    own(false, true, false);
    player_->Herb_Stored_Num = 4;
    // The chip pack is not owned but carries 2, which shows that dimming follows ownership while
    // the number follows the store.
    player_->Chip_Stored_Num = 2;
    player_->DeviceUI->show_all();
    EXPECT_DOUBLE_EQ(alpha("Herb"), 1);
    EXPECT_DOUBLE_EQ(alpha("Alloy"), Resource_Pack::NOT_OWNED_ALPHA);
    EXPECT_DOUBLE_EQ(alpha("Chip"), Resource_Pack::NOT_OWNED_ALPHA);
    EXPECT_TRUE(panel()->container("Chip")->is_visible());
    EXPECT_EQ(amount("Herb"), "4");
    EXPECT_EQ(amount("Chip"), "2");
    EXPECT_EQ(amount("Alloy"), "0");
}

TEST_F(ResourcePackTest, APickUpIntoAnOwnedPackCountsUpAtOnceAndOtherwiseTakesAField) {
    own(true, false, false);
    // The screen is never opened here, so the label has to be updated by the pick-up itself. The
    // herb pack is not owned, so R2 goes to field 1, which R0 left free.
    ASSERT_TRUE(pack()->Pickup_Prop("R0", 1));
    EXPECT_EQ(player_->Alloy_Stored_Num, 1);
    EXPECT_EQ(amount("Alloy"), "1");
    EXPECT_FALSE(pack()->field(1)->Status);
    ASSERT_TRUE(pack()->Pickup_Prop("R2", 1));
    EXPECT_EQ(amount("Herb"), "0");
    EXPECT_TRUE(pack()->field(1)->Status);
}

}  // namespace
}  // namespace ff::game::test
