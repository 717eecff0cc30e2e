// Illustrated_Handbook_UI: the main menu's encyclopedia. When it enters the
// tree it lists the enemy kinds and the shop props as name buttons, in
// catalogue order; choosing one shows its picture, description and figures.
// The menu's handbook item opens it (show_UI, then open_UI of Global);
// opening and closing only show and hide it, so the catalogues are read once.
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

    std::vector<HB_Button*> enemy_buttons() const;
    std::vector<HB_Button*> prop_buttons() const;
    bool is_closing() const { return closer_.is_closing(); }

protected:
    void _ready() override;

private:
    void add_buttons(const Array& rows, int type, const char* list, std::vector<ObjectId>& ids);
    void add_property(const String& title, const Variant& value);
    void show_enemy(const Dictionary& row);
    void show_prop(const Dictionary& row);
    void clear_detail();

    Backwards_Closer closer_;
};

}  // namespace ff::game
