// Skill_System_UI: the device screen's skill pages, node "Skill_System_UI"
// of DeviceUI. Page I holds the four airdrop and squad categories; pressing
// one opens page II with that category's buttons. A jamming tower locks both
// pages behind the failure panel. The device screen's D-pad walks them.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;

class Skill_System_UI : public Control {
    FF_CLASS(Skill_System_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Skill_System_UI* build();

    static constexpr int CATEGORY_COUNT = 4;

    Skill_System_UI();

    ObjectId DeviceUI;
    bool in_Skill_Page_I = true;
    bool Euipment_Failure = false;
    // Page I's category buttons, in order.
    std::vector<Button_Normal*> Skill_I_List;
    // The buttons on page II now, in page order: the D-pad's list there.
    std::vector<Control*> Skill_II_List;

    // Offline a shop's category follows its shop's unlock, the squad's is
    // always on; online only the category whose turn it is to airdrop.
    void update_skill_unlock_state();
    void show_skill_I();
    void hide_skill_UI();
    // Page II of category `n` (0 to 3); another number changes nothing.
    void open_category(int n);
    void back_to_skill_I();
    void make_euipment_failure();
    void make_equipment_available();

    Signal<> signal_open_skill_II;
    Signal<> signal_quit_skill_II;

protected:
    void _ready() override;

private:
    void show_page(const char* name, bool on);
    void show_failure();
};

}  // namespace ff::game
