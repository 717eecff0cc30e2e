// Property_Line: one figure of the handbook's detail page, a title key and
// its value beside it. The handbook makes one per figure of the chosen entry.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Property_Line : public Control {
    FF_CLASS(Property_Line, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Illustrated_Handbook_UI/Property_Line".
    static Node* build();

    static constexpr Vector2 SIZE{360, 30};

    Property_Line();

    void set_property(const String& title, const String& text);
    String title() const;
    String value() const;
};

}  // namespace ff::game
