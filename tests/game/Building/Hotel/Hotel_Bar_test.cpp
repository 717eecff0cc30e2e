// The hotel bar with the real player: taking a seat opens the drinks after
// the bartender's greeting, the cards' prices follow the bartender's
// Discount, a drink is poured, drunk and talked about before the screen
// comes back, two drinks make one drunk buff, the bar's music starts, and
// the close button leaves.
#include "game/Building/Hotel_Bar.h"

#include "engine/input/Input.h"
#include "game/Character/Buff_Manager.h"
#include "game/Character/NPC/Security_Dog.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "game/UI/Hotel_UI/Alcohol_Button.h"
#include "game/UI/Hotel_UI/Bar_Option.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Building/Hotel/Hotel_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;

class BarTest : public HotelTest {
protected:
    Hotel_Bar* bar() { return hotel_->Bar; }
    Bar_Option* screen() { return screen_of<Bar_Option>(); }
    // Sits down at the counter and presses through the greeting.
    Bar_Option* sit() { return talk_to<Bar_Option>(bar(), HOTEL_BAR, {-150, -2}); }
    Alcohol_Button* card(Bar_Option* s, const char* name) {
        for (Alcohol_Button* c : s->Alcohol_Buttons)
            if (c->Prop_Name == name) return c;
        return nullptr;
    }
    // The drink is poured and drunk; the after-drink lines are pressed through.
    void drink_up(Bar_Option* s) {
        Character_Player_Control* p = player();
        ASSERT_TRUE(run_until([&] { return p->Dialogue_System->is_After_Drink; }, 300));
        EXPECT_TRUE(s->is_locked());
        for (int i = 0; i < 10 && p->Dialogue_System->is_After_Drink; ++i) {
            p->Dialogue_System->next();
            run_frames(1);
        }
        EXPECT_FALSE(s->is_locked());
    }
    std::vector<Buff_Drunk*> drunk_buffs() {
        std::vector<Buff_Drunk*> out;
        for (int64_t i = 0; i < player()->Buff_List.size(); ++i)
            if (auto* b = dynamic_cast<Buff_Drunk*>(player()->Buff_List[i].as_object())) out.push_back(b);
        return out;
    }
};

TEST_F(BarTest, TheCardsPricesFollowTheDiscountRoundedAsTheShopsRound) {
    struct Case {
        double discount;
        const char* drink;
        int price;
    };
    for (const Case& c : {Case{0, "Voodka", 0}, Case{0, "Rum", 0}, Case{0.5, "Voodka", 25},
                          Case{0.3, "Beer", 8}, Case{1, "HoneyAgave", 80}}) {
        SCOPED_TRACE(cat(c.discount, " ", c.drink));
        bar()->Discount = c.discount;
        Bar_Option* s = sit();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->Alcohol_Buttons.size(), size_t(data().All_Alcohol_List.size()));
        ASSERT_NE(card(s, c.drink), nullptr);
        EXPECT_EQ(card(s, c.drink)->Prop_Price, c.price);
        s->quit();
        ASSERT_TRUE(run_until([&] { return player()->can_Interact; }, 120));
    }
}

TEST_F(BarTest, FreeDrinksAreServedWithoutCoinsAndTwoMakeOneDrunkBuff) {
    bar()->Discount = 0;
    data().Money = 0;
    Bar_Option* s = sit();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bar()->Bar_UI, s->get_instance_id());
    EXPECT_TRUE(bar()->get_node_as<Node2D>("DizarorUzez_Drink_Animation")->is_visible());
    EXPECT_NE(global().Current_UI, s->get_instance_id()) << "the cancel action stays the talk's";
    card(s, "Beer")->buy();
    drink_up(s);
    ASSERT_EQ(drunk_buffs().size(), 1u);
    const int64_t first = drunk_buffs()[0]->get_child_count();
    card(s, "Voodka")->buy();
    drink_up(s);
    ASSERT_EQ(drunk_buffs().size(), 1u);
    EXPECT_GT(drunk_buffs()[0]->get_child_count(), first);
    EXPECT_EQ(data().Money, 0);
    EXPECT_EQ(player()->state, P::CONVERSATION);
}

TEST_F(BarTest, AShortPurseBuysNothingAndTheCloseButtonLeavesTheBar) {
    data().Money = 20;
    Bar_Option* s = sit();
    ASSERT_NE(s, nullptr);
    card(s, "Beer")->buy();
    run_frames(int(Hotel_Bar::MUSIC_SECONDS * 60) + 1);
    EXPECT_TRUE(bar()->BGM_On) << "the music starts at the music timer's first tick";
    EXPECT_NE(playing(bar()->get_node_as<AudioStreamPlayer2D>("Bar_BGM")).find("mus_hall"), std::string::npos);
    EXPECT_FALSE(s->is_locked());
    EXPECT_FALSE(bar()->is_serving());
    EXPECT_EQ(data().Money, 20);
    EXPECT_TRUE(drunk_buffs().empty());
    s->quit();
    run_frames(2);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(player()->state, P::NORMAL);
    EXPECT_FALSE(bar()->get_node_as<Node2D>("DizarorUzez_Drink_Animation")->is_visible());
    ASSERT_TRUE(run_until([&] { return player()->can_Interact; }, 120));
}

// The bar's door dog stands between the elevator and the counter: from the
// elevator a non-member cannot walk to the bar, a member can.
TEST_F(BarTest, TheDoorDogLetsOnlyAMemberFromTheElevatorToTheCounter) {
    auto* dog = hotel_->get_node_as<Security_Dog>("Floor2_Bar/Security_Dog");
    ASSERT_NE(dog, nullptr);
    const double door = dog->get_global_position().x + Security_Dog::BARRIER_X;
    for (bool member : {false, true}) {
        SCOPED_TRACE(member);
        game_data().Bar_VIP = member;
        player()->set_global_position(HOTEL_AT + Vector2{1500, -Hotel::FLOOR_HEIGHT - 2});
        player()->Velocity = Vector2();
        run_frames(3);
        Input::get_singleton().action_press("ui_left");
        run_frames(150);
        Input::get_singleton().action_release("ui_left");
        run_frames(1);
        EXPECT_EQ(player()->get_global_position().x < door, member);
        EXPECT_EQ(dog->is_open(), member);
    }
}

}  // namespace
}  // namespace ff::game::test
