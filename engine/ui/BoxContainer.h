// BoxContainer: children in a row (HBox) or a column (VBox), "separation"
// pixels apart. Expanding children share the spare room by stretch ratio,
// never below their minimum; without any, `alignment` places the group.
#pragma once

#include "engine/ui/Container.h"

namespace ff {

class BoxContainer : public Container {
    FF_CLASS(BoxContainer, Container)
public:
    enum AlignMode { ALIGN_BEGIN, ALIGN_CENTER, ALIGN_END };

    BoxContainer(String name, bool vertical);

    bool is_vertical() const { return vertical_; }
    AlignMode get_alignment() const { return alignment_; }
    void set_alignment(AlignMode a);

    Vector2 _compute_minimum_size() const override;

protected:
    void _layout_children() override;

private:
    bool vertical_;
    AlignMode alignment_ = ALIGN_BEGIN;
};

class HBoxContainer : public BoxContainer {
    FF_CLASS(HBoxContainer, BoxContainer)
public:
    explicit HBoxContainer(String name = "HBoxContainer") : BoxContainer(std::move(name), false) {}
};

class VBoxContainer : public BoxContainer {
    FF_CLASS(VBoxContainer, BoxContainer)
public:
    explicit VBoxContainer(String name = "VBoxContainer") : BoxContainer(std::move(name), true) {}
};

}  // namespace ff
