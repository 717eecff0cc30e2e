// GridContainer: children row by row in `columns` columns. A column is as
// wide as its widest child's minimum, a row as high as its highest; columns
// (rows) with an expanding child share the spare room. "hseparation" and
// "vseparation" pixels between cells.
#pragma once

#include "engine/ui/Container.h"

namespace ff {

class GridContainer : public Container {
    FF_CLASS(GridContainer, Container)
public:
    explicit GridContainer(String name = "GridContainer") : Container(std::move(name)) {}

    int get_columns() const { return columns_; }
    // At least 1.
    void set_columns(int columns);

    Vector2 _compute_minimum_size() const override;

protected:
    void _layout_children() override;

private:
    struct Lines {
        std::vector<double> col_min, row_min;
        std::vector<bool> col_expand, row_expand;
    };
    Lines measure(const std::vector<Control*>& children) const;

    int columns_ = 1;
};

}  // namespace ff
