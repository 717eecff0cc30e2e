// The base as the app builds it, with its command post, a real player and
// his backpack, and the notices the player is shown recorded.
#pragma once

#include "game/Building/Command_Post.h"
#include "game/UI/Command_Post_UI/Command_Post_Option.h"
#include "game/UI/Command_Post_UI/Threat_Level_UI.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <vector>

namespace ff::game::test {

struct Notice {
    String key;
    String colour;
};

class CommandPostTest : public SaveTest {
protected:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr Vector2 AWAY{1900, 560};

    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        ASSERT_NE(post(), nullptr);
        // Clear of the base's store areas, which would take the alloy, and of the post's own.
        player()->set_global_position(AWAY);
        run_frames(2);
        empty_backpack();
        player()->signal_UI_display_notification.connect(
            [this](const String& key, const String&, const String& colour) { notices.push_back({key, colour}); });
    }
    Command_Post* post() {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<Command_Post*>(scene->get_node_or_null("Building/Command_Post")) : nullptr;
    }
    Command_Post_Option* menu() {
        auto* m = player()->UI ? object_cast<Command_Post_Option>(player()->UI->Current_Shop) : nullptr;
        return m && !m->is_queued_for_deletion() ? m : nullptr;
    }
    Command_Post_Option* open_menu() {
        post()->interact(player());
        run_frames(1);
        return menu();
    }
    int count(const char* key, const char* colour) const {
        int n = 0;
        for (const Notice& notice : notices) n += notice.key == key && notice.colour == colour;
        return n;
    }
    void empty_backpack() {
        for (int n = 1; n <= BackpackUI::FIELD_COUNT; ++n)
            if (backpack()->field(n)->Status) backpack()->remove_prop(n);
    }
    void run_seconds(double s) { run_frames(int(s * FRAMES_PER_SECOND + 0.5)); }
    // A main-mission entry as the intelligence screen makes it.
    static Dictionary main_entry(const char* index, int step) {
        return Dictionary{{"Mission_Index", index}, {"Current_Step", step}, {"Intelligence_Found_Amount", 0}};
    }

    std::vector<Notice> notices;
};

}  // namespace ff::game::test
