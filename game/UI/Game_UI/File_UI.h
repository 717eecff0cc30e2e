// File_UI: one save card of the load screen, showing the save's name and the
// day it was written. The load screen makes one per listed save and walks
// them with a controller; a click on the face loads that save.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
}  // namespace ff

namespace ff::game {

class Load_Game_UI;

class File_UI : public Control {
    FF_CLASS(File_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/File_UI".
    static Node* build();

    static constexpr Vector2 SIZE{340, 220};
    static constexpr double LAST_WIDTH = 420;
    static constexpr double LAST_AFTER_DELETE_WIDTH = 380;
    static constexpr double HOVER_SECONDS = 0.12;

    File_UI();

    ObjectId Load_UI;
    Dictionary Save_Data;
    // True until set_file makes it a listed card: the load entry's stand-in.
    bool In_MainMenu = true;
    // The rightmost card: wider, and lit by "hover_2".
    bool Is_Last_File = false;
    BaseButton* File_Button = nullptr;
    // The file the card was read from; deleting removes this file and no other.
    String File_Name;

    void set_file(const Dictionary& data);
    void set_last_file(double min_width);
    void set_face_enabled(bool on);
    void hover();
    void hover_off();
    void load_game();
    void delete_();

    // The date of a save as "year_month_day", or "?" when it holds none.
    static String date_text(const Variant& date);

protected:
    void _ready() override;

private:
    Load_Game_UI* load_UI() const;
    void on_face_pressed();
    String hover_animation() const { return Is_Last_File ? "hover_2" : "hover"; }

    AnimationPlayer* Hover_Animation = nullptr;
    bool hovering_ = false;
    bool loading_ = false;
};

}  // namespace ff::game
