// Buff_Description_UI: the tooltip of the display's buff row. A buff icon the
// pointer rests on asks the display to show it; it names the buff, counts its
// time down every frame and lists its description, or each drink of the drunk
// buff. It is hidden before its icon goes, so it never reads a freed icon.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
}  // namespace ff

namespace ff::game {

class Buff_Icon_UI;

class Buff_Description_UI : public Control {
    FF_CLASS(Buff_Description_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Buff_Description_UI* build();

    Buff_Description_UI();

    // The icon being described.
    ObjectId Buff_Icon;

    void show_description(Buff_Icon_UI* buff_icon);
    void hide_description();

    int block_count() const;
    Label* title() const { return title_; }
    Label* time() const { return time_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void add_blocks(const Buff_Icon_UI& icon);
    void clear_blocks();

    Label* title_ = nullptr;
    Label* time_ = nullptr;
    Control* blocks_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
