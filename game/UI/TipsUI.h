// TipsUI: the head-up display's offer tip, the action's key and what it
// does there ("E  Open"), shown while the player stands at an offer.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Label;
}

namespace ff::game {

class TipsUI : public Control {
    FF_CLASS(TipsUI, Control)
public:
    static void bind(ClassInfo& c);

    TipsUI();

    // `Key` is the control's name as shown, `Message` a translation key.
    void show_tips(const String& Key, const String& Message);
    void hide_tips();

    String shown_key() const;
    String shown_message() const;

protected:
    void _ready() override;

private:
    Label* key_label_ = nullptr;
    Label* message_label_ = nullptr;
};

}  // namespace ff::game
