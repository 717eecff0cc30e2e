// News_UI: one item of the newsstand's newspaper: its title, its text and,
// under the pointer, a tag naming the good the news is about.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class News_UI : public Control {
    FF_CLASS(News_UI, Control)
public:
    static void bind(ClassInfo& c);
    static News_UI* make(const String& name);

    static constexpr Vector2 SIZE{300, 200};
    static constexpr double TAG_GAP = 8;
    static constexpr double SHOW_SECONDS = 0.15;

    // The tag key of a news type ("Alloy_Up" -> "K_Alloy"); "" for an unknown one.
    static String tag_of(const String& news_type);

    News_UI();

    // An entry {"Title", "Content", "Inf"} of the day's news.
    void set_news(const Dictionary& news_data);

protected:
    void _ready() override;

private:
    void _on_mouse_entered();
    void _on_mouse_exited();
};

}  // namespace ff::game
