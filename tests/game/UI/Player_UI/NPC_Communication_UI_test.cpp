// The radio on the real player's display.
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

class Radio : public DisplayTest {
protected:
    NPC_Communication_UI& radio() { return *ui->NPC_Communication_UI; }
    // Reads the text as displayed, which the checks compare with translations. The Current_
    // members hold the bare keys instead.
    String shown(const char* label) { return radio().get_node_as<Label>(label)->get_shown_text(); }
    // Past the message's time and the backwards "show".
    static constexpr double GONE = NPC_Communication_UI::SHOW_SECONDS + NPC_Communication_UI::FADE_SECONDS + 0.1;
};

TEST_F(Radio, AMessageShowsNameTextAndPortraitThenGoes) {
    ASSERT_NE(ui->NPC_Communication_UI, nullptr);
    EXPECT_FALSE(radio().is_visible());
    radio().show_NPC_dialog("K_WhiteStork", "Picture/Character/WhiteStork/WhiteStork_Icon.png",
                            "K_WhiteStork_Goods_Delivered");
    EXPECT_TRUE(radio().is_visible());
    EXPECT_EQ(shown("Note_1"), tr("K_WhiteStork"));
    EXPECT_EQ(shown("Note_2"), tr("K_WhiteStork_Goods_Delivered"));
    const TextureRef portrait = radio().get_node_as<TextureRect>("Icon")->get_texture();
    ASSERT_TRUE(portrait);
    // Having a texture is not enough: the log must also hold no message about a picture that
    // failed to load.
    EXPECT_EQ(log().count("图片加载失败"), 0);
    run_seconds(NPC_Communication_UI::SHOW_SECONDS + 0.05);
    EXPECT_TRUE(radio().is_visible());  // playing "show" backwards
    run_seconds(NPC_Communication_UI::FADE_SECONDS + 0.05);
    EXPECT_FALSE(radio().is_visible());
}

TEST_F(Radio, ASecondMessageRestartsTheTime) {
    radio().show_NPC_dialog("K_GreyWolf_Jack", "Picture/UI/Enemy_Wolf_Jack_Icon.png", "K_WolfJack_InTrap_0");
    run_seconds(3);
    radio().show_NPC_dialog("K_GreyWolf_Jack", "Picture/UI/Enemy_Wolf_Jack_Icon.png", "K_WolfJack_InTrap_1");
    // This moment is GONE + 2 seconds after the first message, so the radio would already be
    // hidden if the second message had not restarted the time.
    run_seconds(GONE - 1);
    EXPECT_TRUE(radio().is_visible());
    EXPECT_EQ(radio().Current_Text, "K_WolfJack_InTrap_1");
    // Completes GONE counted from the second message, which proves that the restart gives one full
    // showing and no more.
    run_seconds(1);
    EXPECT_FALSE(radio().is_visible());
}

TEST_F(Radio, AMessageDuringTheGoingStaysItsWholeTime) {
    radio().show_NPC_dialog("K_ChickAdjutant", NPC_Communication_UI::ADJUTANT_ICON, "K_Current_Intelligence_Update");
    // Stops a tenth of a second into the going, so the next message interrupts the backwards
    // "show".
    run_seconds(NPC_Communication_UI::SHOW_SECONDS + 0.1);
    radio().show_invite_tip();
    // By now the interrupted going would long have ended. A radio that is still visible shows that
    // its end no longer hides the new message, whose own time has 0.2 seconds left.
    run_seconds(NPC_Communication_UI::SHOW_SECONDS - 0.2);
    EXPECT_TRUE(radio().is_visible());
}

TEST_F(Radio, TheInviteIsTheAdjutantsLine) {
    radio().show_invite_tip();
    EXPECT_TRUE(radio().is_visible());
    EXPECT_EQ(radio().Current_Name, "K_ChickAdjutant");
    EXPECT_EQ(radio().Current_Icon, NPC_Communication_UI::ADJUTANT_ICON);
    // The text goes through the same labels as any other message, so the translated line is
    // expected on the display while the name and icon are checked as stored.
    EXPECT_EQ(shown("Note_2"), tr("K_Multiplayer_0"));
}

}  // namespace
}  // namespace ff::game::test
