// The real player scene with its display, for the widgets the display carries.
#pragma once

#include "engine/io/TranslationServer.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Player_Fixture.h"

namespace ff::game::test {

class DisplayTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        ui = player_->UI;
        ASSERT_NE(ui, nullptr);
    }
    void run_seconds(double seconds) { run_frames(int(seconds * 60 + 0.5)); }
    static String tr(const char* key) { return TranslationServer::get().tr(key); }

    PlayerUI* ui = nullptr;
};

}  // namespace ff::game::test
