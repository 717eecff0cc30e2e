// MarginContainer: each child fills the container less the margin_left,
// margin_top, margin_right and margin_bottom constants (theme or override).
#pragma once

#include "engine/ui/Container.h"

namespace ff {

class MarginContainer : public Container {
    FF_CLASS(MarginContainer, Container)
public:
    explicit MarginContainer(String name = "MarginContainer") : Container(std::move(name)) {}

    // The largest child minimum plus the margins.
    Vector2 _compute_minimum_size() const override;

protected:
    void _layout_children() override;

private:
    // Left, top, right, bottom.
    void margins(double (&m)[4]) const;
};

}  // namespace ff
