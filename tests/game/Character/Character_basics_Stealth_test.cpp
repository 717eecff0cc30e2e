// The stealth rule over every case of its table, a client copy that leaves it
// alone, and a reveal at night that lasts its 2.2 s before the dark hides the
// character again.
#include "game/Maps/Global.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {
namespace {

TEST_F(MotorTest, TheStealthRuleAsATable) {
    struct Case {
        const char* what;
        bool hidden;
        bool smoke;
        bool covered;
        bool night;
        int areas;
        bool exposure;
        bool hidden_after;
    };
    const Case cases[] = {
        {"hidden in smoke", true, true, false, false, 0, false, true},
        {"hidden, covered in droppings", true, false, true, true, 0, false, false},
        {"hidden at night outside every area", true, false, false, true, 0, false, true},
        {"hidden at night in a reveal area", true, false, false, true, 1, false, false},
        {"hidden by day", true, false, false, false, 0, false, false},
        {"visible, into smoke", false, true, false, false, 0, true, true},
        {"visible, exposed at night", false, false, false, true, 0, true, false},
        {"visible, covered at night", false, false, true, true, 0, false, false},
        {"visible at night outside every area", false, false, false, true, 0, false, true},
        {"visible at night in a reveal area", false, false, false, true, 2, false, false},
        {"visible by day", false, false, false, false, 0, false, false},
    };
    Motor_Test_Kind* k = add_kind("Sneaker", {0, FLOOR_Y});
    for (const Case& c : cases) {
        k->is_Invisible = c.hidden;
        k->in_Smoke_Hide = c.smoke;
        k->Covered_in_Shit = c.covered;
        global().is_Night = c.night;
        k->Invisible_Detect_Area_Num = c.areas;
        k->in_Exposure_Time = c.exposure;
        k->set_invisible_state();
        EXPECT_EQ(k->is_Invisible, c.hidden_after) << c.what;
    }
    // A client copy is shown and hidden by the host's messages only.
    k->is_Client_Character = true;
    k->is_Invisible = false;
    k->in_Smoke_Hide = true;
    k->set_invisible_state();
    EXPECT_FALSE(k->is_Invisible);
}

TEST_F(MotorTest, ARevealAtNightOutsideEveryAreaHidesAgainAfterItsExposure) {
    global().is_Night = true;
    Motor_Test_Kind* k = add_kind("Sneaker", {0, FLOOR_Y});
    EXPECT_TRUE(k->is_Invisible);  // the rule ran at start-up
    int hides = 0;
    k->signal_invisible_hide.connect([&] { ++hides; });
    k->invisible_show();  // as a hit does
    k->set_invisible_state();
    EXPECT_FALSE(k->is_Invisible);
    run_frames(int(2.1 * 60));
    EXPECT_FALSE(k->is_Invisible);
    EXPECT_TRUE(k->in_Exposure_Time);
    run_frames(int(0.2 * 60));
    EXPECT_TRUE(k->is_Invisible);
    EXPECT_FALSE(k->in_Exposure_Time);
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace ff::game::test
