// Intelligence_UI: the intelligence screen the command-post menu opens. On
// the left the three showcases (unopened items, held missions, held
// sundries); on the right the opener that turns an item into mission cards
// (Open_Intelligence_UI) or the dossier of a held mission or sundry
// (Intelligence_File_UI). The showcases show GameData's own lists, so what
// happens here is game state at once.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Button_Normal;
class Intelligence_File_UI;
class Intelligence_Showcase;
class Open_Intelligence_UI;

class Intelligence_UI : public Control {
    FF_CLASS(Intelligence_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Intelligence_UI/Intelligence_UI".
    static Node* build();

    static constexpr double HIDE_SECONDS = 0.2;

    Intelligence_UI();

    // Set by the command-post menu that opens the screen; back_to_UI of it on closing.
    ObjectId Command_Post_UI;
    ObjectId Player;
    ObjectId Intelligence_File_UI;
    ObjectId Open_Intelligence_UI;
    ObjectId Intelligence_New_Showcase;
    ObjectId Intelligence_View_Showcase;
    ObjectId Sundries_Showcase;
    // The three showcases, in that order.
    std::vector<ObjectId> Showcase_List;
    ObjectId Exit_Button;
    // While the opener shows choice cards the screen neither closes nor reads presses.
    bool is_Opening_Intelligence = false;

    void pressed(Node* button);
    void generate_new_intelligence(const String& aim_case, const Variant& intelligence, bool is_main);
    void quit();

    // Every showcase's buttons disabled, or every non-empty one enabled again.
    void set_showcases_available(bool available);
    void set_exit_enabled(bool enabled);

    std::vector<Intelligence_Showcase*> showcases() const;
    Intelligence_Showcase* new_showcase() const;
    Intelligence_Showcase* view_showcase() const;
    Intelligence_Showcase* sundries_showcase() const;
    ::ff::game::Open_Intelligence_UI* opener() const;
    ::ff::game::Intelligence_File_UI* file_ui() const;
    Button_Normal* exit_button() const;

protected:
    void _ready() override;
};

}  // namespace ff::game
