/*
 * Lays out the basketball ground and ties its hoops to the shared game rules. build adds hoops and
 * ball boxes around the launcher, and connect_goals, called from the base class's _ready, finds
 * the hoops by those names. The launch, score and prize all run in Ball_Game_Basic, so play goes
 * on after a goal until one side wins.
 */
#include "game/Maps/Side_Missions/Map_City_Basketball_01.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BasketballHoop.h"
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_City_Basketball_01)

namespace {
constexpr double LAUNCHER_X = 4160;
// Distances to each side of the launcher: the hoops stand at x 2660 and 5660, the boxes at 3460
// and 4860.
constexpr double HOOP_X = 1500;
constexpr double BOX_X = 700;
}  // namespace

Node* Map_City_Basketball_01::build() {
    auto* ground = new Map_City_Basketball_01();
    build_into(ground, Football_Game_Launcher::Basketball, LAUNCHER_X);
    // build_into has just made this node, so it is used below without a null check.
    Node* environment = ground->get_node_or_null("Environment");
    SceneRegistry& r = SceneRegistry::get();
    const struct {
        const char* name;
        double x;
        double facing;
    } hoops[] = {{"BasketballHoop", LAUNCHER_X - HOOP_X, -1}, {"BasketballHoop2", LAUNCHER_X + HOOP_X, 1}};
    for (const auto& h : hoops)
        if (auto* hoop = r.instance_as<Node2D>("Building/BasketballHoop")) {
            hoop->set_name(h.name);
            hoop->set_position({h.x, 0});
            // The board stands behind the rim, at the ground's end.
            hoop->set_scale({h.facing, 1});
            environment->add_child(hoop);
        }
    for (double side : {-1.0, 1.0})
        if (auto* box = r.instance_as<Node2D>("Building/BasketballStorageBox")) {
            box->set_name(side < 0 ? "BasketballStorageBox" : "BasketballStorageBox2");
            box->set_position({LAUNCHER_X + side * BOX_X, 0});
            environment->add_child(box);
        }
    return ground;
}

Map_City_Basketball_01::Map_City_Basketball_01() { set_name("Map_City_Basketball_01"); }

// The sides cross over: the left hoop counts for the right board and the right hoop for the left
// one. A missing hoop is logged and skipped, and the other still scores.
void Map_City_Basketball_01::connect_goals() {
    const struct {
        const char* path;
        void (Ball_Game_Basic::*goal)();
    } goals[] = {{"Environment/BasketballHoop", &Ball_Game_Basic::goal_R},
                 {"Environment/BasketballHoop2", &Ball_Game_Basic::goal_L}};
    for (const auto& g : goals) {
        auto* hoop = dynamic_cast<BasketballHoop*>(get_node_or_null(g.path));
        if (!hoop) {
            log_warning(cat("篮球场缺少 ", g.path));
            continue;
        }
        // Copied so that the lambda holds the method pointer itself; the goals table is gone once
        // this function returns.
        auto goal = g.goal;
        hoop->signal_Basketball_Goal.connect(this, [this, goal](const String&) { (this->*goal)(); });
    }
}

}  // namespace ff::game
