// Mission_Selection_Button: one mission on the helicopter's mission board and
// one card slot of the intelligence screens. It holds its own intelligence
// record; a press hands the button to its owner (`Showcase`), which reads the
// record and releases the other buttons.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
class TextureRect;
}  // namespace ff

namespace ff::game {

class Mission_Selection_Button : public Control {
    FF_CLASS(Mission_Selection_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Mission_Selection_UI/Mission_Selection_Button".
    static Node* build();

    static constexpr Vector2 SIZE{132, 168};
    static constexpr double HOVER_SECONDS = 0.12;
    static constexpr double PRESS_SECONDS = 0.15;
    static constexpr double FLASH_SECONDS = 1.0;
    // The interface sound of a chosen mission.
    static constexpr uint32_t PRESS_SOUND = 2044668341u;
    static constexpr Color DISABLED_TINT{0.5, 0.5, 0.5, 1};

    enum Intelligence_Types { Main, Key, Normal, Sundries, Jungle, Factory, City, Mountain };

    Mission_Selection_Button();

    // The four area values are set by the board's layout; the others follow the record.
    Intelligence_Types Intelligence_Type = Normal;
    // The button's own record: a deep copy, never a catalogue row.
    Dictionary Intelligence_Information;
    // A card's position in Intelligence_Unlocked_List; 0 for every other button.
    int Intelligence_Num = 0;
    // Who hears the presses through `pressed` (button).
    ObjectId Showcase;
    bool is_Empty = false;
    bool is_Pressed = false;
    bool is_Locked = false;
    bool is_disabled = false;
    bool is_Flashing = false;

    // An area button takes its area's gathering template; others keep their type.
    void set_Intelligence_Type();
    void set_button(bool is_empty, const Dictionary& intelligence);
    void set_button_new(const String& type);
    void set_available();
    void set_disable();
    void set_flashing();
    void set_locked(int type);
    void pressed();
    void release();
    // The button's own click; a pad press acts the same.
    void click();
    void hover();
    void hover_off();

    // The area name of an area value ("Mountain"); "" for the others.
    static const char* area_of(Intelligence_Types type);
    String title() const;
    bool lock_notice_shown() const;
    String lock_text() const;

protected:
    void _ready() override;

private:
    void show_picture(const TextureRef& picture, const String& title);
    void rest_look();
    AnimationPlayer* animation() const;
    Label* title_label() const;

    bool hovering_ = false;
};

}  // namespace ff::game
