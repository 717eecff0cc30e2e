/*
 * Spends the piece on a main mission: trigger searches the unlocked missions for M0 or M1 with
 * steps left, raises Current_Step by one, and for M0 also sets the GameData flag that step
 * unlocks. announce then shows the progress notification if the player has the interface for it.
 */
#include "game/Prop/Mission_Props/Map_Fragment.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Fragment)

namespace {
constexpr const char* PIECE_INDEX = "M0";
constexpr const char* MAIN_MISSIONS[] = {"M0", "M1"};
// The catalogue's own length of either main mission, should its row be missing.
constexpr int64_t DEFAULT_STEPS = 3;
constexpr const char* PROGRESS_LINE = "k主要任务进度更新";

// What each new step of the first main mission unlocks, and its second line.
struct Unlock_Row {
    bool GameData::*flag;
    const char* line;
};
// Row order is step order: step 1 takes the first row, step 3 the last.
constexpr Unlock_Row M0_UNLOCKS[] = {
    {&GameData::Intelligence_Gather_Factory_Unlocked, "k工厂情报搜集任务已解锁"},
    {&GameData::Intelligence_Gather_City_Unlocked, "k城镇情报搜集任务已解锁"},
    {&GameData::Intelligence_Gather_Mountain_Unlocked, "k山区情报搜集任务已解锁"},
};

bool is_main_mission(const Variant& index) {
    for (const char* m : MAIN_MISSIONS)
        if (index == Variant(m)) return true;
    return false;
}

// The mission's length is the size of its Intelligence_List. A missing table, a missing row or a
// value of another type gives 3; an empty list gives 0, which makes the mission count as complete.
int64_t steps_of(const GameData& data, const String& index) {
    const Variant* row = data.Mission_Data ? data.Mission_Data->All_Intelligence_Data.find(index) : nullptr;
    const Variant list = row && row->is<Dictionary>() ? row->get<Dictionary>().get("Intelligence_List") : Variant();
    return list.is<Array>() ? list.get<Array>().size() : DEFAULT_STEPS;
}

// A missing step, or one that is not an int64_t, counts as 0.
int64_t step_of(const Dictionary& entry) {
    const Variant step = entry.get("Current_Step", 0);
    return step.is<int64_t>() ? step.get<int64_t>() : 0;
}
}  // namespace

void Map_Fragment::bind(ClassInfo& c) { c.method("trigger", &Map_Fragment::trigger, CALL_SCRIPT); }

Node* Map_Fragment::build() {
    auto* piece = new Map_Fragment();
    dress_item(piece, PIECE_INDEX);
    return piece;
}

// A second entry of the same mission still takes pieces once the first is complete.
bool Map_Fragment::trigger() {
    // Queued first so that each return below uses the piece up; the object lives until the queue
    // is worked off, so the rest can still run.
    queue_free();
    GameData* data = GameData::get();
    Dictionary found;
    Dictionary open;
    if (data)
        for (const Variant& item : data->Current_Unlocked_Main_Mission_List) {
            if (!item.is<Dictionary>()) continue;
            const Dictionary entry = item.get<Dictionary>();
            const Variant index = entry.get("Mission_Index");
            if (!is_main_mission(index)) continue;
            // found remembers that some main mission exists, open the first with steps left. With
            // M0 at 3 of 3 and M1 at 1 of 3, found is M0 and open is M1, which moves to 2.
            if (found.empty()) found = entry;
            if (step_of(entry) < steps_of(*data, index.as_string())) {
                open = entry;
                break;
            }
        }
    if (found.empty()) {
        log_info("没有找到灰狼杰克任务");
        return false;
    }
    if (open.empty()) {
        if (found.get("Mission_Index") == Variant(PIECE_INDEX)) log_info("灰狼杰克任务进度已达成");
        return true;
    }
    const int64_t step = step_of(open) + 1;
    open.set("Current_Step", step);
    if (open.get("Mission_Index") != Variant(PIECE_INDEX)) {
        announce("");
        return true;
    }
    if (step <= int64_t(std::size(M0_UNLOCKS))) {
        // step is already the new value, so 1 picks row 0. data is not null here, because open is
        // filled only from its list.
        const Unlock_Row& row = M0_UNLOCKS[step - 1];
        data->*row.flag = true;
        announce(row.line);
    }
    return true;
}

// The step and the flag are set before this runs, so without an interface only the message is
// lost. The icon is that of M0 for either mission.
void Map_Fragment::announce(const String& second_line) const {
    const Global* global = Global::get();
    const Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player || !player->UI || !player->UI->Notification_UI) {
        log_warning(cat("没有通知界面，主要任务进度通知未显示：", second_line));
        return;
    }
    const GameData* data = GameData::get();
    const String icon = data ? data->get_prop_row(PIECE_INDEX).get("Icon", "").as_string() : String();
    player->UI->Notification_UI->show_notification(PROGRESS_LINE, second_line, icon, false);
}

}  // namespace ff::game
