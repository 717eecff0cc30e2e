// Illustrated_Handbook_UI: the main menu's encyclopedia. When it enters the
// tree it lists the enemy kinds and the shop props as name buttons, in
// catalogue order; choosing one shows its picture, description and figures.
// The menu's handbook item opens it (show_UI, then open_UI of Global);
// opening and closing only show and hide it, so the catalogues are read once.
// While shown, the controller walks the two lists (up and down within one,
// left and right between them) and presses with interact.
#pragma once

#include "engine/ui/Control.h"

#include "game/UI/Fade_Animation.h"

#include <vector>

namespace ff::game {

class HB_Button;

class Illustrated_Handbook_UI : public Control {
    FF_CLASS(Illustrated_Handbook_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Illustrated_Handbook_UI/Illustrated_Handbook_UI".
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.25;
    // The interface sound of a chosen entry.
    static constexpr uint32_t CHOOSE_SOUND = 2367861449u;

    Illustrated_Handbook_UI();

    // The pressed name button; none before the first choice.
    ObjectId Current_Button;
    std::vector<ObjectId> Enemy_Button_List;
    std::vector<ObjectId> Prop_Button_List;

    void show_UI();
    void generate_items();
    void choose_item(Node* button);
    void quit();
    void joypad_up();
    void joypad_down();
    void joypad_left();
    void joypad_right();
    void joypad_pressed();

    std::vector<HB_Button*> enemy_buttons() const;
    std::vector<HB_Button*> prop_buttons() const;
    bool is_closing() const { return closer_.is_closing(); }
    // The name button under the controller's highlight; none before a move.
    HB_Button* highlighted() const;

protected:
    void _ready() override;

private:
    void add_buttons(const Array& rows, int type, const char* list, std::vector<ObjectId>& ids);
    void add_property(const String& title, const Variant& value);
    void show_enemy(const Dictionary& row);
    void show_prop(const Dictionary& row);
    void clear_detail();
    void connect_pad(bool on);
    void move_cursor(int column_step, int row_step);
    std::vector<HB_Button*> column(int index) const;

    Backwards_Closer closer_;
    // The highlight: 0 the enemies, 1 the props; row -1 before the first move.
    int pad_column_ = 0;
    int pad_row_ = -1;
};

}  // namespace ff::game
