#include "engine/scene/SceneTree.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

class GlobalLaunch : public GameFixture {};

TEST_F(GlobalLaunch, SingletonsComeUpInOrderAndTheMenuIsCurrent) {
    Node* root = tree().get_root();
    ASSERT_GE(root->get_child_count(), 4);
    EXPECT_EQ(root->get_node_or_null("Global"), &global());
    EXPECT_EQ(root->get_node_or_null("GameData"), &game_data());
    EXPECT_NE(game_data().Mission_Data, nullptr);
    EXPECT_EQ(game_data().Mission_Data->get_parent(), &game_data());
    ASSERT_NE(global().UI, nullptr);
    EXPECT_FALSE(global().UI->is_inside_tree());
    run_frames(1);
    EXPECT_EQ(global().UI->get_parent(), &global());
    EXPECT_NE(dynamic_cast<MainMenu*>(global().get_current_scene()), nullptr);
    EXPECT_FALSE(global().is_First_Open);
}

}  // namespace
}  // namespace ff::game::test
