#include "tools/placeholder_sounds/Manifest.h"

#include "tools/placeholder_sounds/Tables.h"

#include <set>
#include <string>

namespace ff::sound {

const std::vector<std::string>& manifest() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        std::set<std::string> seen;
        auto add = [&](const std::string& path) {
            if (!path.empty() && seen.insert(path).second) out.push_back(path);
        };
        for (const SoundRow& row : sound_rows())
            for (const std::string& path : game::sound_row_files(row)) add(path);
        for (const StateGroup& group : state_groups())
            for (const SoundState& state : group.states) add(state.file);
        // Played by file on the effects' own players, in no table.
        for (const char* own : {"baoliu/Stone_Broken_0", "baoliu/Electric_Current0", "bdcation/sfx_bdaction_land_hard_general_0",
                                "prop/sfx_prop_woodbox_small_touch_0", "mech/sfx_mech_vendingmachine_use_0"})
            for (int n = 1; n <= 3; ++n) add(std::string("Sound/SFX/") + own + std::to_string(n) + ".wav");
        for (const std::string& path : game::sound_row_files(game::Player_Dialogue_Voices)) add(path);
        // A burning owner's fire, looped by its own player.
        add("Sound/SFX/Fire/Fire_Loop.wav");
        // The helicopter's launch and its flight loop, on its own two players.
        add("Sound/SFX/Helicopter/Helicopter_Launch.wav");
        add("Sound/SFX/Helicopter/Helicopter_Loop.wav");
        return out;
    }();
    return files;
}

}  // namespace ff::sound
