// Single_Resource_Amount_UI: one price chip of an assist card, a resource's
// icon and an amount.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Single_Resource_Amount_UI : public Control {
    FF_CLASS(Single_Resource_Amount_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Single_Resource_Amount_UI* make(const String& type, int amount);

    static constexpr Vector2 SIZE{92, 28};

    Single_Resource_Amount_UI();

    // "Money", "Alloy", "Chip" or "Herb".
    String Type = "Money";
    int Amount = 0;

    void set_resource(const String& type, int amount);
};

}  // namespace ff::game
