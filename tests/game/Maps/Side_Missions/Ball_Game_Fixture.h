// A game that took a ball side mission from the base: the start map of the
// catalogue row stands as the current scene with its ground, and the local
// player's notices are recorded.
#pragma once

#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Side_Missions/Ball_Game_Basic.h"
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"
#include "game/Maps/Side_Missions/Scoreboard.h"
#include "game/Maps/Side_Missions/Team_Selection_Area.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "tests/game/Maps/Mission_Fixture.h"

#include <vector>

namespace ff::game::test {

class BallGameTest : public MissionTest {
protected:
    static constexpr const char* FOOTBALL_GROUND = "Map_City_Football_01";
    static constexpr const char* BASKETBALL_GROUND = "Map_City_Basketball_01";

    // Takes the side mission `index` ("S3", "S4") and waits for its start map.
    void enter(const char* index) {
        // The board's card: the catalogue row with the area's threat level.
        Dictionary card = data().Mission_Data->get_record(index).as_dictionary().duplicate();
        card.set("Threat_Level", 1);
        global().set_intelligence(card);
        global().start_mission();
        ASSERT_TRUE(run_until([&] { return scene_name() == "Map_City_Football_Start"; }, 30));
        player()->signal_UI_display_notification.connect(
            player(), [this](const String& key, const String&, const String& colour) {
                notices.push_back(key + "/" + colour);
            });
    }
    template <class T = Ball_Game_Basic>
    T* ground(const char* name) {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<T*>(scene->get_node_or_null(name)) : nullptr;
    }
    // The local player steps into the team area.
    void walk_into(Team_Selection_Area* area) {
        player()->set_global_position(area->get_global_position() + Vector2(0, -8));
        run_frames(3);
    }
    int coins_in_scene() {
        int n = 0;
        for (Node* c : global().get_current_scene()->get_children())
            if (dynamic_cast<Coin*>(c) && !c->is_queued_for_deletion()) ++n;
        return n;
    }
    static Scoreboard* left_board(Ball_Game_Basic* g) { return dynamic_cast<Scoreboard*>(g->get_node_or_null("Scoreboard")); }
    static Scoreboard* right_board(Ball_Game_Basic* g) { return dynamic_cast<Scoreboard*>(g->get_node_or_null("Scoreboard2")); }
    static Football_Game_Launcher* launcher(Ball_Game_Basic* g) {
        return dynamic_cast<Football_Game_Launcher*>(g->get_node_or_null("Football_Game_Launcher"));
    }
    static Team_Selection_Area* blue_area(Ball_Game_Basic* g) {
        return dynamic_cast<Team_Selection_Area*>(g->get_node_or_null("Team_Selection_Area"));
    }
    bool noticed(const String& key_colour) const {
        for (const String& n : notices)
            if (n == key_colour) return true;
        return false;
    }

    std::vector<String> notices;
};

}  // namespace ff::game::test
