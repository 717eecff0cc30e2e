// What the screens, shops and the network manager use of the weapons, props
// and pick-ups, reached by name on the real scenes as those callers reach it.
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/GameFixture.h"

#include <memory>
#include <vector>

namespace ff::game::test {
namespace {

// Checks that names used by callers at run time still exist on the real scenes, where a rename
// would otherwise go unnoticed by the compiler. A table pairs each scene with its properties,
// methods and signals, and one test walks it, instancing each scene without adding it to the tree.
// A second test does add a pick-up to the running scene, to see what entering fills in and what it
// leaves alone.
struct Service_Case {
    const char* scene;
    std::vector<const char*> properties;
    std::vector<const char*> methods;
    std::vector<const char*> signals;
};

const Service_Case SERVICES[] = {
    {"Prop/Weapon/WeaponSystem",
     {"Current_Weapon_Slot", "Ceasefire"},
     {"equip_warhead", "add_initial_weapon", "remove_current_weapon", "real_shoot", "real_reload", "reload",
      "Switch_Weapon", "real_switch_weapon", "PickupWeapon_network"},
     {"shoot", "real_reload", "try_to_reload", "try_to_switch_weapon", "pick_up_weapon", "switch_weapon", "ammo_out",
      "UI_update_ammo_bar", "UI_consume_ammo", "UI_display_notification"}},
    {"Prop/Drug/Cigar/Cigar_Pick",
     {"Prop_Name", "Prop_Data_Index", "Prop_HP", "can_be_Picked", "Interactive_Project", "Network_ID"},
     {"dead", "set_network_ID", "set_parachute"},
     {"prop_pick"}},
    {"Prop/Magazine", {"Prop_HP"}, {"set_network_ID"}, {}},
    {"Prop/Express_Carton", {}, {"set_goods"}, {}},
    {"Effects/Dust01", {}, {"play"}, {}},
    {"Effects/Dust02", {}, {"play"}, {}},
};

class PropServicesTest : public GameFixture {};

TEST_F(PropServicesTest, EachServiceIsReachableByNameOnItsScene) {
    for (const Service_Case& c : SERVICES) {
        SCOPED_TRACE(c.scene);
        // The node gets no parent, so the pointer owns it and frees it at the end of each round.
        std::unique_ptr<Node> node(SceneRegistry::get().instance(c.scene));
        ASSERT_NE(node, nullptr);
        // Properties and methods are looked up in the class description, signals on the node
        // itself. An empty list passes unchecked.
        const ClassInfo& info = node->get_class_info();
        for (const char* p : c.properties) EXPECT_NE(info.find_property(p), nullptr) << p;
        for (const char* m : c.methods) EXPECT_NE(info.find_method(m), nullptr) << m;
        for (const char* s : c.signals) EXPECT_TRUE(node->has_signal(s)) << s;
    }
}

TEST_F(PropServicesTest, APickUpInTheSceneNamesItsRowAndKeepsItsCharges) {
    run_frames(1);
    auto* item = SceneRegistry::get().instance_as<Props_Pick>("Prop/Drug/Cigar/Cigar_Pick");
    ASSERT_NE(item, nullptr);
    // Set before entering the tree: entering fills in the name from row S0 but must not reset
    // charges already spent.
    item->Prop_HP = 2;
    global().get_current_scene()->add_child(item);
    run_frames(1);
    EXPECT_EQ(item->Prop_Name, game_data().get_prop_row("S0").get("Name").as_string());
    EXPECT_EQ(item->get("Prop_HP"), Variant(2));
}

}  // namespace
}  // namespace ff::game::test
