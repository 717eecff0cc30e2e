// Fight_Information: a floating fight text ("K_Backstab", "K_EMP_Hit", a few
// literal texts). A carrier's Emoji_System leaves it in the map, where it
// rises, fades and frees itself.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Label;
}

namespace ff::game {

class Fight_Information : public Node2D {
    FF_CLASS(Fight_Information, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Fight_Information".
    static Node* build();

    static constexpr double SHOW_SECONDS = 1.2;

    Fight_Information();

    void show_information(const String& text);
    String text() const;

protected:
    void _ready() override;

private:
    Label* label_ = nullptr;
};

}  // namespace ff::game
