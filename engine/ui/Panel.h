// Panel: a box drawn with the theme's "panel" style box.
#pragma once

#include "engine/ui/Control.h"

namespace ff {

class Panel : public Control {
    FF_CLASS(Panel, Control)
public:
    Panel() = default;
    explicit Panel(String name) : Control(std::move(name)) {}

protected:
    void _draw(Canvas& canvas) override;
};

}  // namespace ff
