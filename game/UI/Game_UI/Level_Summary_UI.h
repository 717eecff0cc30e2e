// Level_Summary_UI: the mission-end report. The evacuation helicopter and
// the boss and defense maps add it under Global's interface root and fill
// it: time, kills, kill cards, coins earned, spent and the balance, and a
// row of one picture per resource unit brought home. Closing it is what
// finishes the mission (Global's mission_accomplished), once, whether by its
// Quit button, the interact action or the cancel action.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <cstdint>

namespace ff {
class GridContainer;
class Label;
}  // namespace ff

namespace ff::game {

class Level_Summary_UI : public Control {
    FF_CLASS(Level_Summary_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Level_Summary_UI".
    static Node* build();

    static constexpr uint32_t SUMMARY_MUSIC = 804414033u;
    static constexpr double SHOW_SECONDS = 0.3;
    static constexpr Color NEGATIVE_COLOR = Color::from_rgba8(255, 50, 50);
    static constexpr Color BALANCE_COLOR = Color::from_rgba8(91, 142, 138);
    static constexpr const char* ALLOY_PICTURE = "Picture/UI/Alloy_UI.png";
    static constexpr const char* CHIP_PICTURE = "Picture/UI/Chip_UI.png";
    static constexpr const char* HERB_PICTURE = "Picture/Props/Resources/Herb.png";
    static constexpr const char* GEM_PICTURE = "Picture/Props/Resources/Gem01.png";
    // More pictures than this would not fit the board; a bad count must not
    // make millions of nodes either.
    static constexpr int MAX_PICTURES = 240;

    Level_Summary_UI();

    // Closing happened: a second press or call finds it set.
    bool Has_Quit = false;
    // The minutes shown, to the nearest 0.01.
    double Map_Time = 0;

    // The resources from the local player: its backpack's resource slots,
    // then the gems, alloy, herbs and chips it stored.
    void set_summary_information();
    // The resources from {"Alloy", "Chip", "Herb", "Gem"} counts; a missing
    // entry adds none, one that is not a count of 0 or more counts as 0.
    void set_summary_inf_manual(const Dictionary& dic);
    void quit();

    // The resource pictures in the row, in order.
    int get_picture_count() const;

    // Minutes between two millisecond clock readings, to the nearest 0.01
    // (halves away from zero), and as shown: at most two decimals.
    static double minutes_between(double start_msec, double now_msec);
    static String minutes_text(double minutes);

protected:
    void _ready() override;

private:
    Task connect_interact_next_frame();
    void fill_statistics();
    void add_pictures(const String& picture, int64_t count);
    void compute_balance();
    Label* label(const char* path) const;

    GridContainer* resources_ = nullptr;
    // Online the earnings reach Money once, however often the board is filled.
    bool balance_counted_ = false;
};

}  // namespace ff::game
