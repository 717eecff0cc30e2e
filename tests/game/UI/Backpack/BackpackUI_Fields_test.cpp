// What a field shows and what the worn pieces do as fields fill and empty:
// the count box, the in-hand mark the device screen sets, the full
// backpack's throw hint, removal by name, the armour and talisman flags with
// two of each, and the head and back stacks laid out after adds and removes.
#include "engine/ui/Label.h"
#include "game/Character/Prop_Use_System.h"
#include "tests/game/Character/Player_Health_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

// Fills the backpack's fields with Pickup_Prop, changes them through the backpack's own calls, and
// checks what the fields display and how the worn pieces and the player's flags follow. Backpack
// calls number the slots from 1 and field() from 0, so equip_prop(2) concerns field(1). Pick-ups
// fill the fields in order, and removing one does not move the others, which lets a test keep
// using the slot numbers it began with. The helpers look nodes up by path and treat a missing node
// as hidden.
class BackpackFieldsTest : public PlayerHealthTest {
protected:
    Prop_Use_System* hand() { return dynamic_cast<Prop_Use_System*>(player_->get_node("Prop_Use_System")); }
    bool shown(Node* at, const char* path) {
        auto* item = dynamic_cast<CanvasItem*>(at->get_node_or_null(path));
        return item && item->is_visible();
    }
    Node2D* worn(const Array& list, int64_t i) { return dynamic_cast<Node2D*>(list[i].as_object()); }
};

TEST_F(BackpackFieldsTest, TheCountBoxShowsAboveOneAndKeepsShowingAsChargesFall) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 3));
    EXPECT_FALSE(shown(field(0), "Count_Box"));
    EXPECT_TRUE(shown(field(1), "Count_Box"));
    auto* count = dynamic_cast<Label*>(field(1)->get_node("Count_Box/Count"));
    EXPECT_EQ(count->get_text(), String("3/4"));
    // Slot 2 is field(1), so its charge goes from 3 to 1. The box stays although a prop picked up
    // with one charge shows none: a falling charge does not hide it, only emptying the field does.
    pack()->Reduce_Prop(2);
    pack()->Reduce_Prop(2);
    EXPECT_EQ(count->get_text(), String("1/4"));
    EXPECT_TRUE(shown(field(1), "Count_Box"));
    field(1)->set_empty();
    EXPECT_FALSE(shown(field(1), "Count_Box"));
}

TEST_F(BackpackFieldsTest, TheHandsPanelMarksTheFieldInUseAndClearsItWhenPutAway) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 2));
    ASSERT_TRUE(pack()->Pickup_Prop("W8", 2));
    pack()->equip_prop(2);
    EXPECT_TRUE(shown(field(1), "Using_Icon"));
    // The backpack remembers the field in use by instance id, and the id is null again once the
    // hand is empty.
    EXPECT_EQ(pack()->Prop_Using, field(1)->get_instance_id());
    // Taking another prop moves the mark from field(1) to field(0), so the two are never marked
    // together here.
    pack()->equip_prop(1);
    EXPECT_FALSE(shown(field(1), "Using_Icon"));
    EXPECT_TRUE(shown(field(0), "Using_Icon"));
    EXPECT_TRUE(field(0)->is_Using);
    // Asking for the slot already in hand puts the prop away instead of taking it again.
    pack()->equip_prop(1);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    EXPECT_FALSE(shown(field(0), "Using_Icon"));
    EXPECT_TRUE(pack()->Prop_Using.is_null());
}

TEST_F(BackpackFieldsTest, RemovingAFieldInHandEmptiesTheHandFirst) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 2));
    pack()->equip_prop(1);
    ASSERT_FALSE(hand()->is_Hand_Empty);
    // Removing the prop must also release it from the hand, which would otherwise go on holding
    // something the backpack no longer has.
    pack()->remove_prop(1);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    EXPECT_FALSE(field(0)->Status);
}

TEST_F(BackpackFieldsTest, RemovalByNameTakesTheFirstMatchAndANameNotHeldChangesNothing) {
    ASSERT_TRUE(pack()->Pickup_Prop("W8", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 2));
    // The name is read before the removal, because the removal empties this very field.
    const String name = field(1)->Prop_Name;
    pack()->remove_prop_by_name(name);
    EXPECT_TRUE(field(0)->Status);
    // Fields 1 and 2 hold the same prop. Only the first match goes, and the second keeps its two
    // charges.
    EXPECT_FALSE(field(1)->Status);
    EXPECT_EQ(field(2)->Prop_HP, 2);
    pack()->remove_prop_by_name("Nothing_Like_It");
    EXPECT_TRUE(field(0)->Status);
    EXPECT_TRUE(field(2)->Status);
}

TEST_F(BackpackFieldsTest, TheThrowHintShowsOnAskAndAThrowHidesIt) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    pack()->show_throw_prop_tip();
    auto* anim = dynamic_cast<AnimationPlayer*>(pack()->get_node("Throw_Prop_Tip/AnimationPlayer"));
    EXPECT_TRUE(shown(pack(), "Throw_Prop_Tip"));
    EXPECT_EQ(anim->get_current_animation(), String("Show_Throw_Prop_Tip"));
    // The throw has to stop the animation as well as hide the hint, so both are checked.
    pack()->throw_away(1, {0, -1});
    EXPECT_FALSE(shown(pack(), "Throw_Prop_Tip"));
    EXPECT_FALSE(anim->is_playing());
}

TEST_F(BackpackFieldsTest, ArmourAndTalismanFlagsStayWhileAnotherOfTheirKindIsLeft) {
    ASSERT_TRUE(pack()->Pickup_Prop("W10", 3));
    ASSERT_TRUE(pack()->Pickup_Prop("W11", 3));
    ASSERT_TRUE(pack()->Pickup_Prop("S4", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("S4", 1));
    ASSERT_TRUE(player_->is_Armed);
    ASSERT_TRUE(player_->has_Talisman);
    // The helmets are in slots 1 and 2 and the talismans in 3 and 4. One of each goes first, and
    // because slots do not shift, 2 and 4 still name the remaining pair below.
    pack()->remove_prop(1);
    pack()->remove_prop(3);
    EXPECT_TRUE(player_->is_Armed);
    EXPECT_TRUE(player_->has_Talisman);
    pack()->remove_prop(2);
    pack()->remove_prop(4);
    EXPECT_FALSE(player_->is_Armed);
    EXPECT_FALSE(player_->has_Talisman);
}

TEST_F(BackpackFieldsTest, HeadAndBackStacksStepFromTheirAnchorsAfterAddsAndRemoves) {
    for (const char* index : {"W10", "W10", "W10", "W15", "W15", "W15"}) ASSERT_TRUE(pack()->Pickup_Prop(index, 1));
    // Checks each piece against its index in the list. The helmet at index 2 belongs at (-4, -16),
    // turned by 10 degrees, and the back piece at index 2 belongs at (-32, 0).
    auto expect_stacks = [&](const char* when) {
        const Array& head = pack()->Helmet_Prop_List;
        for (int64_t i = 0; i < head.size(); ++i) {
            EXPECT_EQ(worn(head, i)->get_position(), Vector2(-2.0 * double(i), -8.0 * double(i))) << when;
            EXPECT_NEAR(worn(head, i)->get_rotation(), 5.0 * double(i) * M_PI / 180, 1e-9) << when;
        }
        const Array& back = pack()->Back_Prop_List;
        for (int64_t i = 0; i < back.size(); ++i)
            EXPECT_EQ(worn(back, i)->get_position(), Vector2(-16.0 * double(i), 0)) << when;
    };
    ASSERT_EQ(pack()->Helmet_Prop_List.size(), 3);
    ASSERT_EQ(pack()->Back_Prop_List.size(), 3);
    // The sixth pick-up comes first in the back list, so new back pieces are put in at the front.
    EXPECT_EQ(pack()->Back_Prop_List[0].as_object(), object_from_id(field(5)->Equipment_node));
    expect_stacks("after adds");
    // Slots 2 and 5 hold the middle helmet and the middle back piece, so each stack has to close a
    // gap and not just lose an end.
    pack()->remove_prop(2);
    pack()->remove_prop(5);
    ASSERT_EQ(pack()->Helmet_Prop_List.size(), 2);
    ASSERT_EQ(pack()->Back_Prop_List.size(), 2);
    expect_stacks("after removes");
    // Of the helmets in field(0) and field(2), the later one is at index 1: unlike the back list,
    // the helmet list runs from oldest to newest.
    EXPECT_EQ(worn(pack()->Helmet_Prop_List, 1)->get_instance_id(), field(2)->Equipment_node);
}

}  // namespace
}  // namespace ff::game::test
