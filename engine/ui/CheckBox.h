// CheckBox: a toggle button shown as a small box before its text, filled
// while pressed. Flat by default; the focus frame shows as on any button.
#pragma once

#include "engine/ui/Button.h"

namespace ff {

class CheckBox : public Button {
    FF_CLASS(CheckBox, Button)
public:
    CheckBox();
    explicit CheckBox(String name);

    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;

private:
    double box_side() const;
};

}  // namespace ff
