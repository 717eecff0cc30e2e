/*
 * Drops two rows of stones, one index at a time, after the relic box is opened. The box's signal
 * starts Timer, Timer starts Collapse_Timer, and each tick of that one damages the stones at
 * Collapse_Tick in both rows. The rows are recorded in _ready, and the first one alone decides
 * when the collapse ends.
 */
#include "game/Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Prop/Treasure_Box/Treasure_Box_StoneGiant.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Stone_Giant_01)

namespace {
const char* const ROW_1 = "Stone_Fall_1";
const char* const ROW_2 = "Stone_Fall_2";
const char* const STONE_SCENE = "Environment/Brick_Stone01_Fall";
// Six ticks clear the first row; the second runs out after four, so the last two ticks break one
// stone each.
constexpr int ROW_1_STONES = 6;
constexpr int ROW_2_STONES = 4;
constexpr double STONE_WIDTH = 64;

// Both rows start at x 1000 and step by 64, so equal indexes stand in one column: index 3 is at x
// 1192 in each row, at y 200 and y 264. A stone scene that cannot be made leaves a gap and a
// shorter row.
void add_row(Node* brick, const char* name, int stones, double y) {
    auto* row = brick->add_new<Node2D>(name);
    for (int i = 0; i < stones; ++i)
        if (auto* stone = dynamic_cast<Node2D*>(SceneRegistry::get().instance(STONE_SCENE))) {
            stone->set_name(cat("Stone", i));
            stone->set_position({1000 + STONE_WIDTH * i, y});
            row->add_child(stone);
        }
}

void damage_stone(const Array& row, int k) {
    // The shorter second row relies on this check once the tick has passed its end.
    if (k >= row.size()) return;
    // The row holds object references, so a stone already broken by other means casts to null and
    // is passed over.
    Node* stone = object_cast<Node>(row[k].as_object_id());
    if (stone && stone->has_method("damage")) stone->call("damage", Array{int64_t(1)});
}

// The stones as they stand at ready: a broken one leaves its row, the count stays.
Array row_stones(Node* brick, const char* name) {
    Array stones;
    if (Node* row = brick->get_node_or_null(name))
        for (Node* stone : row->get_children()) stones.push_back(Variant(stone));
    return stones;
}
}  // namespace

void Map_Stone_Giant_01::bind(ClassInfo& c) {
    c.property("Collapse_Tick", &Map_Stone_Giant_01::Collapse_Tick);
    c.method("_on_Treasure_Box_LightGiant_Open_Box", &Map_Stone_Giant_01::_on_Treasure_Box_LightGiant_Open_Box,
             CALL_SCRIPT);
    c.method("_on_Timer_timeout", &Map_Stone_Giant_01::_on_Timer_timeout, CALL_SCRIPT);
    c.method("_on_Collapse_Timer_timeout", &Map_Stone_Giant_01::_on_Collapse_Timer_timeout, CALL_SCRIPT);
}

Map_Stone_Giant_01::Map_Stone_Giant_01() { set_name("Map_Stone_Giant_01"); }

Node* Map_Stone_Giant_01::build() {
    auto* brick = new Map_Stone_Giant_01();
    Map_Brick::build_layout(0, brick);
    if (auto* relic = dynamic_cast<Node2D*>(SceneRegistry::get().instance("Prop/Treasure_Box/Treasure_Box_StoneGiant"))) {
        // _ready looks the box up by this name, which differs from the scene's.
        relic->set_name("Treasure_Box_LightGiant");
        relic->set_position({1280, 600});
        brick->add_child(relic);
    }
    add_row(brick, ROW_1, ROW_1_STONES, 200);
    add_row(brick, ROW_2, ROW_2_STONES, 264);
    brick->add_new<Timer>("Timer", COLLAPSE_DELAY, true);
    brick->add_new<Timer>("Collapse_Timer", STONE_PERIOD);
    return brick;
}

Timer* Map_Stone_Giant_01::timer(const char* name) const { return dynamic_cast<Timer*>(get_node_or_null(name)); }

// Rows are read after the base class is ready and before any timer can tick. Without the box the
// brick still works, but nothing starts the collapse.
void Map_Stone_Giant_01::_ready() {
    Map_Brick::_ready();
    if (auto* relic = dynamic_cast<Treasure_Box_StoneGiant*>(get_node_or_null("Treasure_Box_LightGiant")))
        relic->signal_Open_Box.connect(this, &Map_Stone_Giant_01::_on_Treasure_Box_LightGiant_Open_Box);
    else
        log_warning(cat(get_name(), " 缺少遗迹宝箱，石块不会塌落"));
    Stone_Row_1 = row_stones(this, ROW_1);
    Stone_Row_2 = row_stones(this, ROW_2);
    if (Timer* t = timer("Timer")) t->signal_timeout.connect(this, &Map_Stone_Giant_01::_on_Timer_timeout);
    if (Timer* t = timer("Collapse_Timer"))
        t->signal_timeout.connect(this, &Map_Stone_Giant_01::_on_Collapse_Timer_timeout);
}

void Map_Stone_Giant_01::_on_Treasure_Box_LightGiant_Open_Box() {
    if (Timer* t = timer("Timer")) t->start();
}

void Map_Stone_Giant_01::_on_Timer_timeout() {
    if (Timer* t = timer("Collapse_Timer")) t->start();
}

// The first stones fall COLLAPSE_DELAY plus one period after the opening, at 2.3 s, and the sixth
// tick comes at 3.8 s.
void Map_Stone_Giant_01::_on_Collapse_Timer_timeout() {
    if (Collapse_Tick < Stone_Row_1.size()) {
        damage_stone(Stone_Row_1, Collapse_Tick);
        damage_stone(Stone_Row_2, Collapse_Tick);
        ++Collapse_Tick;
    }
    // Checked after the increment, so the tick that breaks the last stone also stops the timer. An
    // empty first row stops it at the first tick, whatever the second row holds. Collapse_Tick is
    // not set back, so opening the box again breaks nothing more.
    if (Collapse_Tick >= Stone_Row_1.size())
        if (Timer* t = timer("Collapse_Timer")) t->stop();
}

}  // namespace ff::game
