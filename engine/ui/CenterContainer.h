// CenterContainer: each child at its minimum size, in the middle (or, with
// use_top_left, centred on the container's top-left corner).
#pragma once

#include "engine/ui/Container.h"

namespace ff {

class CenterContainer : public Container {
    FF_CLASS(CenterContainer, Container)
public:
    explicit CenterContainer(String name = "CenterContainer") : Container(std::move(name)) {}

    bool is_using_top_left() const { return use_top_left_; }
    void set_use_top_left(bool on);

    // The largest child minimum; nothing with use_top_left, as the children
    // then hang outside.
    Vector2 _compute_minimum_size() const override;

protected:
    void _layout_children() override;

private:
    bool use_top_left_ = false;
};

}  // namespace ff
