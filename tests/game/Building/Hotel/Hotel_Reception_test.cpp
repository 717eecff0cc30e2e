// The hotel offline with the real player: renting at the reception screen,
// which door then takes the player into the room and the checkpoint, the
// membership card, the clerk's greeting and closing lines, and the black
// marketer's chance.
#include "engine/core/Rng.h"
#include "engine/io/TranslationServer.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/NPC/NPC_Black_Marketer.h"
#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/UI/Hotel_UI/Hotel_Option.h"
#include "game/UI/Hotel_UI/VIP_Button.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/Building/Hotel/Hotel_Fixture.h"

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;

// Keeps a second record beside the fixture's notices: the key with its extra text, where count()
// is asked by key and colour. That way a test can check which room number or text was shown.
class ReceptionTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        player()->signal_UI_display_notification.connect(
            [this](const String& key, const String& extra, const String&) {
                // Key and text are joined by a bar, so room 3 would be kept as
                // "K_Your_Room_Number|3".
                texts.push_back(key + "|" + extra);
            });
    }
    Hotel_Option* screen() { return screen_of<Hotel_Option>(); }
    // Walks up to the clerk and presses through the greeting to the screen.
    Hotel_Option* open_reception() { return talk_to<Hotel_Option>(clerk(), NPC_CONVERSATION, {-150, -2}); }
    void rent() {
        Hotel_Option* s = open_reception();
        // A failure here leaves only rent(), so the callers check the rent's outcome for
        // themselves.
        ASSERT_NE(s, nullptr);
        s->_on_Room_Option_pressed();
        // The screen is closed and given frames to go, so that the next open_reception() finds a
        // new one and not the old.
        s->quit();
        run_frames(2);
    }
    // Returns the text last put in the bubble, whether or not the bubble is still visible; a test
    // that cares asks is_visible() as well.
    String bubble() { return clerk()->Dialogue_System->Dialog_Box->shown_text(); }
    static String tr(const char* key) { return TranslationServer::get().tr(key); }
    std::vector<String> texts;
};

TEST_F(ReceptionTest, OnlyTheAnnouncedDoorTakesThePlayerInAndSavesTheHotel) {
    // Before a rent the doors answer that there is no key. After it the wrong doors answer that it
    // is not the player's room.
    for (int n = 1; n <= Hotel::ROOM_COUNT; ++n) door(n)->interact(player());
    EXPECT_EQ(count("K_No_Key", "White"), Hotel::ROOM_COUNT);
    EXPECT_EQ(player()->state, P::NORMAL);

    Rng::global().seed(97);
    data().Money = 120;
    rent();
    ASSERT_TRUE(hotel_->has_Ordered_Room);
    // A room costs 50: 120 - 50 = 70.
    EXPECT_EQ(data().Money, 70);
    // The room is drawn, so its number is read back and only its range is checked.
    const int mine = hotel_->Player_Room_Num;
    ASSERT_GE(mine, 1);
    ASSERT_LE(mine, Hotel::ROOM_COUNT);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "K_Your_Room_Number|" + cat(mine)), 1);

    // The earlier refusals are dropped, so the count below covers this round of doors alone.
    notices.clear();
    for (int n = 1; n <= Hotel::ROOM_COUNT; ++n)
        if (n != mine) door(n)->interact(player());
    EXPECT_EQ(count("K_Not_Your_Room", "White"), Hotel::ROOM_COUNT - 1);
    EXPECT_EQ(player()->state, P::NORMAL);
    EXPECT_FALSE(global().has_Hotel_Saved);

    // Health is put below its maximum first, so that the heal has room to show.
    player()->Current_Health = player()->Health - 6;
    const int before = player()->Current_Health;
    // Heal, disabled state, boarding animation and checkpoint all follow from this one call, with
    // no frame run in between. Offline there is no other player to wait for.
    door(mine)->interact(player());
    EXPECT_EQ(player()->Current_Health, before + Hotel_Room_Door01::ROOM_HEAL);
    EXPECT_EQ(player()->state, P::DISABLE);
    EXPECT_EQ(player()->get_node_as<AnimationPlayer>("Blink_AnimationPlayer")->get_current_animation(),
              "Boarding");
    EXPECT_TRUE(global().has_Hotel_Saved);
    EXPECT_TRUE(log().contains("进入下一张地图"));
}

TEST_F(ReceptionTest, ARentedHotelRentsNoMoreAndAShortPurseIsToldInRed) {
    // One coin short of the price. The option stays enabled all the same, because the purse is
    // judged when it is pressed.
    data().Money = 49;
    Hotel_Option* s = open_reception();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->room_option()->is_Disabled);
    s->_on_Room_Option_pressed();
    EXPECT_FALSE(hotel_->has_Ordered_Room);
    EXPECT_EQ(data().Money, 49);
    EXPECT_EQ(count("K_Not_Enough_Coins", "Red"), 1);
    EXPECT_TRUE(log().contains("订房失败，因为金钱不足"));
    s->quit();
    run_frames(2);

    // The exact price is enough and leaves 0.
    data().Money = 50;
    rent();
    EXPECT_EQ(data().Money, 0);
    // With plenty of money, the earlier rent is the only reason left for a refusal.
    data().Money = 500;
    s = open_reception();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->room_option()->is_Disabled);
    // The handler is called directly, past the disabled button, so it has to refuse by itself. The
    // log tells this refusal from the one for lack of money.
    s->_on_Room_Option_pressed();
    EXPECT_EQ(data().Money, 500);
    EXPECT_TRUE(log().contains("订房失败，因为之前已经订过"));
}

TEST_F(ReceptionTest, TheMembershipCardChargesItsShownPriceOnce) {
    data().Bar_VIP = true;
    Hotel_Option* s = open_reception();
    ASSERT_NE(s, nullptr);
    // A member finds the card disabled as soon as the screen opens.
    EXPECT_TRUE(s->VIP_card()->is_disabled());
    s->quit();
    run_frames(2);

    struct Case {
        int price, money, money_after;
        bool member;
    };
    // 499 against 500 is refused, 500 against 500 leaves 0, and 400 - 320 = 80 shows that the
    // card's own Price is charged and not a fixed sum.
    for (const Case& c : {Case{500, 499, 499, false}, Case{500, 500, 0, true}, Case{320, 400, 80, true}}) {
        SCOPED_TRACE(c.money);
        data().Bar_VIP = false;
        data().Money = c.money;
        texts.clear();
        s = open_reception();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->VIP_card()->is_disabled());
        // The price is changed on the card of the screen just opened, before applying, since it is
        // read at the purchase.
        s->VIP_card()->Price = c.price;
        s->_on_VIP_Option_pressed();
        EXPECT_TRUE(s->in_VIP_UI);
        s->apply_for_Bar_VIP();
        EXPECT_EQ(data().Money, c.money_after);
        EXPECT_EQ(data().Bar_VIP, c.member);
        EXPECT_EQ(s->VIP_card()->is_disabled(), c.member);
        const TranslationServer& t = TranslationServer::get();
        // Here the key slot carries two translated texts run together and the extra text is empty,
        // hence the bar at the very end.
        const String notice = cat(t.tr("K_VIP_Applied"), t.tr("K_Bar_VIP"), "|");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), notice), c.member ? 1 : 0);
        s->apply_for_Bar_VIP();
        EXPECT_EQ(data().Money, c.money_after) << "a bought card takes nothing more";
        s->quit();
        run_frames(2);
    }
}

TEST_F(ReceptionTest, TheCancelActionOnTheMembershipPageClosesAllWithTheClosingLine) {
    Hotel_Option* s = open_reception();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(global().in_UI);
    s->_on_VIP_Option_pressed();
    // Takes the general way out of a screen, not the screen's own button. It must end the whole
    // conversation even from the inner page, giving the player back his normal state.
    global().quit_current_UI();
    run_frames(2);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(player()->state, P::NORMAL);
    EXPECT_EQ(bubble(), tr("K_Fox_After_Room_Service_01_0_Fox"));
    // The close button on the membership page only goes back.
    s = open_reception();
    ASSERT_NE(s, nullptr);
    s->_on_VIP_Option_pressed();
    s->_on_Close_Button_pressed();
    EXPECT_FALSE(s->in_VIP_UI);
    // The very same screen is still open: the button left the page and not the reception.
    EXPECT_EQ(screen(), s);
}

TEST_F(ReceptionTest, TheClerkGreetsTheFirstComerOnce) {
    // The player starts 600 units to the side and then stands at the desk, so that he arrives
    // there. The same two steps below make his second arrival.
    stand_in_hotel(Hotel::RECEPTION_X - 600);
    stand_in_hotel(Hotel::RECEPTION_X);
    EXPECT_TRUE(clerk()->has_Greeted);
    EXPECT_EQ(bubble(), tr("K_Fox_Greeting_01_0_Fox"));
    // Waits half a second beyond the bubble's time, so the check does not fall on its last frame.
    run_seconds(Hotel_Reception::BUBBLE_SECONDS + 0.5);
    EXPECT_FALSE(clerk()->Dialogue_System->Dialog_Box->is_visible());
    stand_in_hotel(Hotel::RECEPTION_X - 600);
    stand_in_hotel(Hotel::RECEPTION_X);
    // Visibility is checked and not the text, because bubble() could still return the first
    // greeting.
    EXPECT_FALSE(clerk()->Dialogue_System->Dialog_Box->is_visible());
}

TEST_F(ReceptionTest, TheHotelNumbersItsPartsAndSwitchesOffItsCourier) {
    ASSERT_EQ(hotel_->Room_Array.size(), size_t(Hotel::ROOM_COUNT));
    // door(n) reads index n - 1, so this also proves that the array lies in the order of the room
    // numbers.
    for (int n = 1; n <= Hotel::ROOM_COUNT; ++n) EXPECT_EQ(door(n)->Room_Number, n);
    ASSERT_EQ(hotel_->Elevator_Array.size(), size_t(Hotel::FLOOR_COUNT));
    EXPECT_EQ(clerk()->Hotel, hotel_);
    EXPECT_NE(hotel_->Bar, nullptr);
    auto* stork = hotel_->get_node_as<NPC_WhiteStork>("NPC_WhiteStork");
    ASSERT_NE(stork, nullptr);
    EXPECT_FALSE(stork->Express_has_Sent);
    auto* other = SceneRegistry::get().instance_as<Hotel>("Building/Hotel");
    // The switch is set before the hotel enters the scene, and its courier then counts as having
    // sent already.
    other->WhiteStork_Available = false;
    other->set_position(HOTEL_AT + Vector2{0, -3000});
    global().get_current_scene()->add_child(other);
    run_frames(1);
    EXPECT_TRUE(other->get_node_as<NPC_WhiteStork>("NPC_WhiteStork")->Express_has_Sent);
}

// ---- the black marketer ----

class MarketerTest : public HotelTest {
protected:
    // Null as long as no marketer has been placed in that hotel.
    Node* marketer_of(Hotel* h) {
        return h->get_node_or_null(cat(Hotel::BLACK_MARKETER_PLACE, "/NPC_Black_Marketer"));
    }
    // Every hotel is placed once at most, so each draw needs a new one, set at its own height.
    Hotel* fresh_hotel(double y) {
        auto* h = SceneRegistry::get().instance_as<Hotel>("Building/Hotel");
        h->set_position(HOTEL_AT + Vector2{0, y});
        global().get_current_scene()->add_child(h);
        run_frames(1);
        return h;
    }
};

TEST_F(MarketerTest, TheDrawPlacesHimSixTimesInTenAndNeverWhenSwitchedOff) {
    auto* timer = hotel_->get_node_as<Timer>("Black_Marketer_Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->one_shot);
    EXPECT_DOUBLE_EQ(timer->wait_time, Hotel::BLACK_MARKETER_SECONDS);
    bool placed_seen = false, none_seen = false;
    // Stops as soon as both outcomes have been seen, after 39 seeds at the latest.
    for (uint64_t seed = 1; seed < 40 && !(placed_seen && none_seen); ++seed) {
        Rng probe;
        probe.seed(seed);
        // The probe repeats the hotel's draw with the same seed. Ten values are possible and the
        // comparison includes the limit, so a limit of 5 lets 0 to 5 pass, six in ten.
        const bool expected = probe.randi_range(0, 9) <= Hotel::BLACK_MARKETER_CHANCE;
        Hotel* h = fresh_hotel(-2000.0 * double(seed));
        // Seeded after the hotel is built and directly before the timer's handler, so that the
        // handler's draw is the first from this seed, as the probe's was.
        Rng::global().seed(seed);
        h->_on_Black_Marketer_Timer_timeout();
        run_frames(1);
        Node* npc = marketer_of(h);
        EXPECT_EQ(npc != nullptr, expected) << seed;
        if (auto* m = dynamic_cast<NPC_Black_Marketer*>(npc)) {
            EXPECT_FALSE(m->is_face_to_right);
        }
        (expected ? placed_seen : none_seen) = true;
        h->queue_free();
        run_frames(1);
    }
    EXPECT_TRUE(placed_seen && none_seen);

    // Several seeds are tried, so that the empty place is owed to the switch and not to one
    // unlucky draw.
    for (uint64_t seed = 1; seed < 12; ++seed) {
        Rng::global().seed(seed);
        hotel_->Generate_Black_Marketer = false;
        hotel_->_on_Black_Marketer_Timer_timeout();
    }
    run_frames(1);
    EXPECT_EQ(marketer_of(hotel_), nullptr);
    // Once per hotel, whoever asks again.
    hotel_->generate_black_marketer();
    hotel_->generate_black_marketer();
    run_frames(1);
    EXPECT_NE(marketer_of(hotel_), nullptr);
    EXPECT_EQ(hotel_->get_node(Hotel::BLACK_MARKETER_PLACE)->get_child_count(), 1);
}

}  // namespace
}  // namespace ff::game::test
