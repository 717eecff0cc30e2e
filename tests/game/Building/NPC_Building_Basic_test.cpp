// The base's shop buildings: closed in a new game, bought open once with
// coins, open from then on; the purchase opens the shop only when its
// animation ends, and the teaching mission hears it then.
#include "engine/io/TranslationServer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Laboratory.h"
#include "game/Building/WeaponShop.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "tests/game/Building/Command_Post_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

// Follows a shop building from closed to open. interact() takes the coins and sets the saved flag
// at once and starts the "Unlock" animation; when that ends, the shopkeeper appears, can be talked
// to, and the mission signal goes out. The tests therefore check twice, right after the press and
// after enough time for the animation. A saved flag takes the other way in: detect_unlock_state(),
// or a fresh base scene, opens the shop from it without payment. Coins, flags and notices are
// shared state, so a test running several cases must reset them between cases.
class ShopBuildingTest : public CommandPostTest {
protected:
    // Gives null while there is no scene, or when the node is absent or of another type. The wait
    // for a new base scene relies on this, as it asks again on each frame of the change.
    NPC_Building_Basic* building(const char* name) {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<NPC_Building_Basic*>(scene->get_node_or_null(cat("Building/", name))) : nullptr;
    }
    WeaponShop* shop() { return dynamic_cast<WeaponShop*>(building("WeaponShop")); }
    NPC_PigSally* pig() { return shop() ? dynamic_cast<NPC_PigSally*>(shop()->get_node_or_null("NPC_PigSally")) : nullptr; }
    // A shopkeeper can be talked to when the shape of its interaction area is enabled; a missing
    // shape counts as off.
    static bool talk_on(const Node* keeper) {
        auto* shape = dynamic_cast<const CollisionShape*>(keeper->get_node_or_null("Interaction_Area/CollisionShape2D"));
        return shape && !shape->is_disabled();
    }
    static const CanvasItem* part(const Node* owner, const char* path) {
        return dynamic_cast<const CanvasItem*>(owner->get_node_or_null(path));
    }
    bool ui_sound(uint32_t id) { return ui_sound_playing(sound_ui(), id); }
    const Notification_UI* large_notice() { return player()->UI ? player()->UI->Notification_UI : nullptr; }
    // The first entry of the skill list stands for the weapon page here; it is disabled until the
    // shop has opened.
    bool weapon_page_enabled() { return !player()->DeviceUI->skill_pages()->Skill_I_List[0]->is_Disabled; }
    // Closes the shop again for the next case. The flag must be cleared before
    // detect_unlock_state(), which sets the building by it, and the notices are emptied last so
    // that the next case counts its own alone.
    void reset_closed() {
        data().PigSally_Unlocked = false;
        shop()->detect_unlock_state();
        run_frames(1);
        notices.clear();
    }
};

TEST_F(ShopBuildingTest, ANewGameFindsEachShopClosedWithItsTipAndItsShopkeeperHidden) {
    const struct {
        const char* name;
        const char* keeper;
        const char* tip;
    } shops[] = {{"WeaponShop", "NPC_PigSally", "K_IP_Unlock_WeaponShop"},
                 {"Laboratory", "NPC_Victor", "K_IP_Unlock_Laboratory"},
                 {"Snack_Shop", "NPC_Ed", "K_IP_Unlock_SnackShop"}};
    for (const auto& s : shops) {
        SCOPED_TRACE(s.name);
        NPC_Building_Basic* b = building(s.name);
        ASSERT_NE(b, nullptr);
        auto* keeper = dynamic_cast<NPC_basic*>(b->get_node_or_null(s.keeper));
        ASSERT_NE(keeper, nullptr);
        EXPECT_FALSE(b->is_Unlocked);
        EXPECT_TRUE(b->is_in_group("Interactive_Building"));
        EXPECT_EQ(b->Interactive_Project, s.tip);
        EXPECT_FALSE(keeper->is_visible());
        EXPECT_FALSE(talk_on(keeper));
        // Locked, not switched off: a mission's availability is its own.
        EXPECT_TRUE(keeper->is_Available);
        EXPECT_TRUE(part(b, "Teaching_Tips")->is_visible());
        EXPECT_EQ(b->get_node_as<AnimationPlayer>("Teaching_Tips/AnimationPlayer")->get_current_animation(), "Teaching_Tips");
        EXPECT_FALSE(part(b, "Building_Picture")->is_visible());
        // Of a closed shop the outline alone is drawn, at CLOSED_OPACITY, while the full picture
        // is hidden.
        EXPECT_DOUBLE_EQ(part(b, "Outline_Picture")->get_modulate().a, NPC_Building_Basic::CLOSED_OPACITY);
        EXPECT_EQ(b->get_node_as<Label>("Teaching_Tips/Price_Label")->get_text(), "500");
    }
    EXPECT_FALSE(part(shop(), "Light1")->is_visible());
    EXPECT_FALSE(part(shop(), "Light2")->is_visible());
}

// One purchase attempt. A null refusal means that the purchase goes through without any notice in
// the list; otherwise it names the one red notice expected.
struct Buy_Case {
    const char* name;
    bool available;
    int money;
    const char* refusal;
    bool opens;
    int money_after;
};

TEST_F(ShopBuildingTest, BuyingPaysOnceOrSaysWhyNot) {
    // The price is 500, so the cases sit on both sides of it: 500 leaves 0, 1000 leaves 500, and
    // 499 is refused with its 499 untouched. In the last case 5000 would be plenty, so
    // availability is what refuses it.
    const Buy_Case cases[] = {
        {"exactly the price", true, 500, nullptr, true, 0},
        {"more than enough", true, 1000, nullptr, true, 500},
        {"one coin short", true, 499, "K_Not_Enough_Coins", false, 499},
        {"switched off by a mission, coins or not", false, 5000, "K_IP_Unavailable", false, 5000},
    };
    for (const Buy_Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_closed();
        data().Money = c.money;
        shop()->is_Available = c.available;
        shop()->interact(player());
        // The shopkeeper appears at the end of "Unlock", so the checks on it have to wait for the
        // animation.
        run_seconds(2);
        EXPECT_EQ(shop()->is_Unlocked, c.opens);
        EXPECT_EQ(data().PigSally_Unlocked, c.opens);
        EXPECT_EQ(talk_on(pig()), c.opens);
        EXPECT_EQ(pig()->is_visible(), c.opens);
        EXPECT_EQ(data().Money, c.money_after);
        // A refusal must be given exactly once; for a purchase the whole list must be empty,
        // whatever a notice might say.
        EXPECT_EQ(c.refusal ? count(c.refusal, "Red") : int(notices.size()), c.refusal ? 1 : 0);
    }
    // Open, it sells nothing more.
    data().PigSally_Unlocked = true;
    // The last case left the shop switched off with 5000 coins. It has to be available again, or
    // the refusal for that reason would keep the coins at 5000 by itself.
    shop()->is_Available = true;
    shop()->detect_unlock_state();
    shop()->interact(player());
    EXPECT_EQ(data().Money, 5000);
}

TEST_F(ShopBuildingTest, APurchasePaysAtOnceAndOpensTheShopWhenItsAnimationEnds) {
    std::vector<String> heard;
    // Keeps every announcement in order, so that both an early one and a repeated one show up.
    shop()->signal_mission_objective_completed.connect([&](const String& m) { heard.push_back(m); });
    data().Money = 1200;
    shop()->in_Mission_Mode = true;
    shop()->interact(player());
    run_frames(1);
    // A second press while "Unlock" plays buys nothing.
    shop()->interact(player());
    // 1200 - 500 = 700; a second payment would have left 200.
    EXPECT_EQ(data().Money, 700);
    EXPECT_TRUE(data().PigSally_Unlocked);
    EXPECT_EQ(large_notice()->Current_Note_1, "K_WeaponShop");
    // The first line of the notice is kept as a key, the second as text that is already
    // translated, so the two are compared differently.
    EXPECT_EQ(large_notice()->Current_Note_2, TranslationServer::get().tr("K_PigSally_Added_to_Contacts"));
    EXPECT_EQ(large_notice()->Current_Icon, "Picture/UI/NPC_Avatar_Sally.png");
    EXPECT_FALSE(large_notice()->Current_Show_Effect);
    EXPECT_TRUE(ui_sound(NPC_Building_Basic::SHOPKEEPER_UNLOCKED_SOUND));
    EXPECT_EQ(shop()->get_node_as<AnimationPlayer>("AnimationPlayer")->get_current_animation(), "Unlock");
    EXPECT_FALSE(part(shop(), "Teaching_Tips")->is_visible());
    // The coins and the flag have changed by now, but the mission, the shopkeeper and the weapon
    // page must still wait for the animation.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(pig()->is_visible());
    EXPECT_FALSE(weapon_page_enabled());

    ASSERT_TRUE(run_until([&] { return !heard.empty(); }, 3 * FRAMES_PER_SECOND));
    EXPECT_EQ(heard, std::vector<String>{"NPC_Building_Unlock"});
    // Announcing the objective ends the building's mission mode.
    EXPECT_FALSE(shop()->in_Mission_Mode);
    EXPECT_TRUE(weapon_page_enabled());
    EXPECT_TRUE(pig()->is_visible());
    EXPECT_TRUE(talk_on(pig()));
    EXPECT_TRUE(ui_sound(NPC_Building_Basic::BUILDING_OPENED_SOUND));
    // Five more seconds give a repeated announcement or a second payment time to show.
    run_seconds(5);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(data().Money, 700);
}

TEST_F(ShopBuildingTest, TheWeaponShopsLightsBlinkInTurnOnlyOnceItIsOpen) {
    const CanvasItem* one = part(shop(), "Light1");
    const CanvasItem* two = part(shop(), "Light2");
    run_seconds(2);
    EXPECT_FALSE(one->is_visible());
    data().Money = 500;
    shop()->interact(player());
    run_seconds(2);
    ASSERT_TRUE(shop()->is_Unlocked);
    ASSERT_TRUE(one->is_visible() && two->is_visible());
    // The phase at this moment is not fixed, so the state and the brighter light are noted and
    // compared with what follows one BLINK_SECONDS later: the sign of Light_State turns over, and
    // the other light is the brighter one.
    const int state = shop()->Light_State;
    const bool first_bright = one->get_modulate().a > two->get_modulate().a;
    run_seconds(WeaponShop::BLINK_SECONDS);
    EXPECT_EQ(shop()->Light_State, -state);
    EXPECT_NE(one->get_modulate().a > two->get_modulate().a, first_bright);
}

TEST_F(ShopBuildingTest, WalkingUpLightsTheOutlineAndWalkingAwayDimsIt) {
    auto* area = shop()->get_node_as<Area>("Interaction_Area");
    auto* anim = shop()->get_node_as<AnimationPlayer>("AnimationPlayer");
    // Emits the area's signal directly, which leaves the character where it stands.
    area->signal_body_entered.emit(player());
    run_frames(10);
    EXPECT_EQ(anim->get_current_animation(), "Show_Light");
    EXPECT_GT(part(shop(), "Outline_Picture")->get_modulate().a, NPC_Building_Basic::CLOSED_OPACITY);
    area->signal_body_exited.emit(player());
    // No frame runs between the exit and these checks: the animation stops and the outline falls
    // back to its closed opacity within the signal itself.
    EXPECT_EQ(anim->get_current_animation(), "");
    EXPECT_DOUBLE_EQ(part(shop(), "Outline_Picture")->get_modulate().a, NPC_Building_Basic::CLOSED_OPACITY);
    // Walking away mid-purchase does not stop the shop from opening.
    data().Money = 500;
    shop()->interact(player());
    // Two frames in, "Unlock" is still playing. The exit that stops "Show_Light" must leave this
    // animation alone, since its end is what opens the shop.
    run_frames(2);
    area->signal_body_exited.emit(player());
    run_seconds(2);
    EXPECT_TRUE(pig()->is_visible());
}

TEST_F(ShopBuildingTest, ASavedOpenShopOpensAtTheNextBaseSilentlyWithoutPaying) {
    // The flags are set before the scene changes, because the new buildings take their state from
    // them. Ed's flag stays unset, so the Snack_Shop shows that a closed shop remains closed.
    data().PigSally_Unlocked = true;
    data().Victor_Unlocked = true;
    data().Money = 300;
    global().change_scene_to("Map_Base");
    // The old scene's shop can still be found for a moment; one queued for deletion does not count
    // as the new one.
    ASSERT_TRUE(run_until([&] { return shop() != nullptr && !shop()->is_queued_for_deletion(); }, 5));
    run_frames(2);
    EXPECT_TRUE(shop()->is_Unlocked);
    EXPECT_TRUE(building("Laboratory")->is_Unlocked);
    EXPECT_FALSE(building("Snack_Shop")->is_Unlocked);
    EXPECT_TRUE(pig()->is_visible());
    EXPECT_TRUE(talk_on(pig()));
    EXPECT_FALSE(part(shop(), "Teaching_Tips")->is_visible());
    EXPECT_EQ(data().Money, 300);
    // Opening from the save must not look like a purchase: no sound, no notice, and the 300 coins
    // stay.
    EXPECT_FALSE(ui_sound(NPC_Building_Basic::SHOPKEEPER_UNLOCKED_SOUND));
    EXPECT_FALSE(ui_sound(NPC_Building_Basic::BUILDING_OPENED_SOUND));
    EXPECT_NE(large_notice()->Current_Note_1, "K_WeaponShop");
}

}  // namespace
}  // namespace ff::game::test
