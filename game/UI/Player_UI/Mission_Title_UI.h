// Mission_Title_UI: the banner that names the mission as the squad lands:
// the threat level, the card's title and the area. The display's
// show_mission_title shows it; it goes by itself after its time.
#pragma once

#include "engine/ui/Control.h"
#include "game/UI/Fade_Animation.h"

namespace ff {
class Label;
class Timer;
}  // namespace ff

namespace ff::game {

class Mission_Title_UI : public Control {
    FF_CLASS(Mission_Title_UI, Control)
public:
    static void bind(ClassInfo& c);

    static constexpr double SHOW_SECONDS = 3.0;
    static constexpr double SLIDE_SECONDS = 0.4;

    Mission_Title_UI();

    // threat_level shows as text (a number shows its digits); title and map_area are keys.
    void show_mission_title(const Variant& threat_level, const String& title, const String& map_area);

    String shown_threat_level() const;
    String shown_title() const;
    String shown_area() const;

protected:
    void _ready() override;

private:
    Label* threat_level_ = nullptr;
    Label* title_ = nullptr;
    Label* area_ = nullptr;
    Timer* timer_ = nullptr;
    Backwards_Closer closer_;
};

}  // namespace ff::game
