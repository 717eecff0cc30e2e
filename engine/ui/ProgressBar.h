// ProgressBar: a Range drawn as a "bg" box with a "fg" box filled from the
// left to the value's share, and the share as "NN%" when percent_visible.
#pragma once

#include "engine/ui/Range.h"

namespace ff {

class ProgressBar : public Range {
    FF_CLASS(ProgressBar, Range)
public:
    static void bind(ClassInfo& c);

    explicit ProgressBar(String name = "ProgressBar");

    bool is_percent_visible() const { return percent_visible_; }
    void set_percent_visible(bool on);
    // The text drawn over the bar, "42%".
    String get_percent_text() const;
    // The filled part, in the bar's own pixels.
    Rect2 get_fill_rect() const;

    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;

private:
    bool percent_visible_ = true;
};

}  // namespace ff
