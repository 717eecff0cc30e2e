// Console_UI: the developer panel over the running game, opened by the
// display's open_console_UI in a developer build. It lists the weapons,
// props and enemies as picture buttons; choosing one enters spawn mode, in
// which each "shoot" places that scene at the mouse in the current map
// until "use_prop". It also grants money and resources and sets the local
// player's health. Closing (the cancel action) gives the player back.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {
class GridContainer;
class TextureRect;
}  // namespace ff

namespace ff::game {

class Button_Normal;
class Character_Player_Basic;
class GameData;

class Console_UI : public Control {
    FF_CLASS(Console_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Console/Console_UI".
    static Node* build();

    static constexpr int COIN_GRANT = 1000;
    static constexpr int RESOURCE_GRANT = 20;
    static constexpr int TEST_HEALTH = 40;
    // The intelligence kinds and the map piece, listed after the prop families.
    static constexpr const char* MISSION_PROPS[] = {"R4", "R5", "R6", "M0"};

    Console_UI();

    // Set by the display when it opens the console.
    ObjectId Player;
    // The scene spawn mode creates; "" outside it.
    String Current_Generate_Prop_Path;
    // The chosen button's picture, for the drag picture.
    TextureRef Drag_Texture;

    Button_Normal* Weapon_Button = nullptr;
    Button_Normal* Prop_Button = nullptr;
    Button_Normal* Enemy_Button = nullptr;
    // No trap catalogue exists: the button stays hidden.
    Button_Normal* Trap_Button = nullptr;
    Button_Normal* Add_Coin_Button = nullptr;
    Button_Normal* Add_Alloy_Button = nullptr;
    Button_Normal* Add_Herb_Button = nullptr;
    Button_Normal* Add_Chip_Button = nullptr;
    Button_Normal* Set_HP_Button = nullptr;
    Button_Normal* Reset_HP_Button = nullptr;
    GridContainer* Prop_Container = nullptr;
    TextureRect* Drag_Sprite = nullptr;

    void open_weapon_list();
    void open_prop_list();
    void open_enemy_list();
    void clear_list();
    void generate_prop_mode(const String& path);
    void generate_prop();
    void quit_generate_prop_mode();
    void add_coin();
    void add_alloy();
    void add_herb();
    void add_chip();
    void set_HP();
    void reset_HP();
    void quit();

    bool in_generate_prop_mode() const { return is_physics_processing(); }
    // The live spawn buttons of the grid.
    int list_size() const;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void add_spawn_button(const Dictionary& row, const char* path_key);
    void add_rows(const Array& rows, const char* path_key);
    void set_list_buttons_disabled(bool disabled);
    void grant(int GameData::*resource);
    Character_Player_Basic* player() const;

    // The press that chose the spawn button may still read as fresh in the
    // first step of spawn mode; that step only places the drag picture.
    bool skip_press_ = false;
};

}  // namespace ff::game
