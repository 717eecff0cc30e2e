/*
 * Drives the dialog that asks for a save's name: which names it turns down, what an accepted one
 * sets in motion, and what cancelling leaves standing. open_dialog starts at the base and puts the
 * player in the waiting state. Afterwards dialog() looks the node up afresh on every call, and
 * confirm enters a name and runs frames until the button's delayed signal has come. Outcomes are
 * read from the tip, the saves folder, the tree's pause and the player's state.
 */
#include "engine/scene/SceneTree.h"
#include "engine/ui/LineEdit.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/New_Save_UI.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <filesystem>

namespace ff::game::test {
namespace {

class NameDialogTest : public SaveTest {
protected:
    // The teaching mission's end: the player waits disabled for its name.
    New_Save_UI* open_dialog() {
        start_at_base();
        player()->state = Character_Player_Basic::DISABLE;
        player()->Lock_Camera = true;
        player()->UI->new_save();
        run_frames(1);
        return dialog();
    }
    New_Save_UI* dialog() {
        // The dialog is a sibling of the player's UI. A null result is how the tests see that it
        // has gone.
        return dynamic_cast<New_Save_UI*>(player()->UI->get_parent()->get_node_or_null("New_Save_UI"));
    }
    // Typed, then the confirm button, whose signal waits for its own animation.
    void confirm(const String& name) {
        dialog()->get_node_as<LineEdit>("Body/Name_Edit")->set_text(name);
        dialog()->get_node_as<Button_Normal>("Body/Confirm_Button")->joypad_pressed();
        run_frames(int(Button_Normal::PRESSED_SECONDS * 60) + 3);
    }
    bool tip_shown() { return dialog()->get_node_as<CanvasItem>("Body/Error_Tip")->is_visible(); }
    size_t saves() {
        const auto folder = user_dir() / "saves";
        if (!std::filesystem::exists(folder)) return 0;
        // The empty braces make the end iterator, so this counts the folder's direct entries
        // without descending into them.
        return size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(NameDialogTest, PausesTheGameAndRefusesEveryNameNewSaveWouldRefuse) {
    write_file("Anna", R"({"Name": "Anna"})");
    ASSERT_NE(open_dialog(), nullptr);
    // Asked twice, the dialog still stands once.
    player()->UI->new_save();
    EXPECT_EQ(player()->UI->New_Save_Asked, 2);
    size_t dialogs = 0;
    // Counted by type over all siblings, because a lookup by name would return one node even if
    // two dialogs stood there.
    for (Node* n : player()->UI->get_parent()->get_children()) dialogs += dynamic_cast<New_Save_UI*>(n) != nullptr;
    EXPECT_EQ(dialogs, 1u);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_FALSE(tip_shown());
    const size_t before = saves();

    confirm("");
    EXPECT_FALSE(tip_shown()) << "an empty name is silent";
    struct Case {
        const char* why;
        std::string name;
    };
    const Case refused[] = {
        {"a save of that name", "Anna"}, {"a separator", "a/b"}, {"the parent folder", ".."},
        {"a control character", "x\ny"}, {"300 characters", std::string(300, 'x')},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        ASSERT_NE(dialog(), nullptr);
        // Hidden before each try, so a visible tip must come from this name and not from the one
        // before.
        dialog()->get_node_as<CanvasItem>("Body/Error_Tip")->hide();
        confirm(c.name);
        EXPECT_TRUE(tip_shown());
        EXPECT_EQ(saves(), before);
        EXPECT_TRUE(tree().is_paused());
        EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    }
    // saves() looks only inside the saves folder; this checks that "a/b" made no folder "a" beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "a"));
}

TEST_F(NameDialogTest, AGoodNameWritesTheSaveAndGivesThePlayerBack) {
    ASSERT_NE(open_dialog(), nullptr);
    confirm("Bob");
    EXPECT_TRUE(std::filesystem::exists(save_file("Bob")));
    EXPECT_EQ(data().Current_Save_Name, "Bob");
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(player()->Lock_Camera);
    run_frames(1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(NameDialogTest, TheCancelActionResumesTheGameButTheDialogStays) {
    ASSERT_NE(open_dialog(), nullptr);
    global().ESC_pressed();
    run_frames(2);
    EXPECT_FALSE(tree().is_paused());
    ASSERT_NE(dialog(), nullptr);
    // Lifting the pause and freeing the player are separate steps: without an accepted name the
    // player stays disabled.
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
}

}  // namespace
}  // namespace ff::game::test
