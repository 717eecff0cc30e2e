// Box, grid, margin and centre containers place their children to the
// pixel, and lay them out again by the next frame whenever a child changes.
#include "engine/ui/BoxContainer.h"
#include "engine/ui/CenterContainer.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/MarginContainer.h"
#include "engine/ui/ScrollContainer.h"
#include "tests/support/Headless.h"

#include <functional>
#include <ostream>
#include <vector>

namespace ff {
// Lets a failed comparison print the rectangle in readable form. It sits in the namespace of Rect2
// so that argument-dependent lookup finds it from inside the test library.
std::ostream& operator<<(std::ostream& os, const Rect2& r) {
    return os << "(" << r.position.x << ", " << r.position.y << ", " << r.size.x << " x " << r.size.y << ")";
}
}  // namespace ff

namespace ff::test {
namespace {

class Containers : public Headless {
protected:
    // A plain control that needs `min` and sits in its container as `h`/`v` say.
    static Control* item(Node* parent, Vector2 min, int h = Control::SIZE_FILL, int v = Control::SIZE_FILL,
                         double ratio = 1) {
        auto* c = parent->add_new<Control>("Item");
        c->set_custom_minimum_size(min);
        c->set_h_size_flags(h);
        c->set_v_size_flags(v);
        c->set_stretch_ratio(ratio);
        return c;
    }
};

// The defaults let a table row give just the minimum: {{50, 0}} is a visible child that fills its
// slot and does not expand.
struct Child {
    Vector2 min;
    int h = Control::SIZE_FILL;
    int v = Control::SIZE_FILL;
    double ratio = 1;
    bool visible = true;
};

struct BoxCase {
    const char* what;
    bool vertical;
    BoxContainer::AlignMode align;
    std::vector<Child> children;
    std::vector<Rect2> expected;  // of the visible children, in order
};

constexpr int F = Control::SIZE_FILL;
constexpr int X = Control::SIZE_EXPAND_FILL;

// Three 50-pixel children and two gaps need 3 * 50 + 2 * 10 = 170, which leaves 130 of the 300.
// Centring starts at 130 / 2 = 65 and end alignment at 130. An expanding child uses up that spare
// room, so alignment has nothing left to move. The centred column works the same way along y: 300
// - 90 = 210, so it starts at 105.
TEST_F(Containers, BoxLayoutsGiveExactChildRects) {
    // A 300 x 50 row (or a 50 x 300 column), children 10 px apart.
    const BoxCase cases[] = {
        {"packed at the start", false, BoxContainer::ALIGN_BEGIN,
         {{{50, 0}}, {{50, 0}}, {{50, 0}}},
         {{0, 0, 50, 50}, {60, 0, 50, 50}, {120, 0, 50, 50}}},
        {"centred", false, BoxContainer::ALIGN_CENTER,
         {{{50, 0}}, {{50, 0}}, {{50, 0}}},
         {{65, 0, 50, 50}, {125, 0, 50, 50}, {185, 0, 50, 50}}},
        {"at the end", false, BoxContainer::ALIGN_END,
         {{{50, 0}}, {{50, 0}}, {{50, 0}}},
         {{130, 0, 50, 50}, {190, 0, 50, 50}, {250, 0, 50, 50}}},
        {"one child expands; alignment no longer applies", false, BoxContainer::ALIGN_END,
         {{{50, 0}}, {{50, 0}, X}, {{50, 0}}},
         {{0, 0, 50, 50}, {60, 0, 180, 50}, {250, 0, 50, 50}}},
        {"stretch ratios 1:2 share the room, whole-pixel edges", false, BoxContainer::ALIGN_BEGIN,
         {{{50, 0}}, {{0, 0}, X, F, 1}, {{0, 0}, X, F, 2}},
         {{0, 0, 50, 50}, {60, 0, 77, 50}, {147, 0, 153, 50}}},
        {"a minimum larger than its share wins; the other takes the rest", false, BoxContainer::ALIGN_BEGIN,
         {{{50, 0}}, {{0, 0}, X, F, 3}, {{150, 0}, X, F, 1}},
         {{0, 0, 50, 50}, {60, 0, 80, 50}, {150, 0, 150, 50}}},
        {"ratio 0 expands to its minimum only", false, BoxContainer::ALIGN_BEGIN,
         {{{20, 0}, X, F, 0}, {{0, 0}, X, F, 1}},
         {{0, 0, 20, 50}, {30, 0, 270, 50}}},
        {"hidden children take no room and no separation", false, BoxContainer::ALIGN_BEGIN,
         {{{50, 0}}, {{70, 0}, F, F, 1, false}, {{50, 0}}},
         {{0, 0, 50, 50}, {60, 0, 50, 50}}},
        {"shrink centre and end on the cross axis", false, BoxContainer::ALIGN_BEGIN,
         {{{50, 20}, F, Control::SIZE_SHRINK_CENTER}, {{50, 20}, F, Control::SIZE_SHRINK_END},
          {{50, 20}, F, Control::SIZE_SHRINK_BEGIN}},
         {{0, 15, 50, 20}, {60, 30, 50, 20}, {120, 0, 50, 20}}},
        {"a column expands along y", true, BoxContainer::ALIGN_BEGIN,
         {{{0, 40}}, {{30, 40}, Control::SIZE_SHRINK_END, X}},
         {{0, 0, 50, 40}, {20, 50, 30, 250}}},
        {"a centred column", true, BoxContainer::ALIGN_CENTER,
         {{{0, 40}}, {{0, 40}}},
         {{0, 105, 50, 40}, {0, 155, 50, 40}}},
    };
    // With a fixed 50 and two gaps, 230 pixels are left to share. At 1:2 that is 76.67 and 153.33;
    // the edges are rounded, not the widths, so the children span 60 to 137 and 147 to 300. At 3:1
    // the last child's share would be 57.5, below its minimum of 150, so it gets 150 and the other
    // the remaining 80.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The casts give both branches one type; the two pointer types have no common type the
        // conditional operator could pick.
        BoxContainer* box = c.vertical ? static_cast<BoxContainer*>(root()->add_new<VBoxContainer>("Box"))
                                       : static_cast<BoxContainer*>(root()->add_new<HBoxContainer>("Box"));
        // Set explicitly so the expected numbers do not depend on the theme's separation.
        box->add_constant_override("separation", 10);
        box->set_alignment(c.align);
        box->set_rect(c.vertical ? Rect2(0, 0, 50, 300) : Rect2(0, 0, 300, 50));
        std::vector<Control*> shown;
        for (const Child& ch : c.children) {
            Control* k = item(box, ch.min, ch.h, ch.v, ch.ratio);
            k->set_visible(ch.visible);
            // Hidden children are still added to the box but left out here, so the indexes match
            // the expected list.
            if (ch.visible) shown.push_back(k);
        }
        run_frames(1);
        // Stops the test before the loop below could index past the end of the expected list.
        ASSERT_EQ(shown.size(), c.expected.size());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->get_rect(), c.expected[i]) << "child " << i;
        box->free();
    }
}

TEST_F(Containers, BoxMinimumIsTheChildrenAndSeparations) {
    auto* box = root()->add_new<HBoxContainer>("Box");
    box->add_constant_override("separation", 10);
    item(box, {50, 10});
    item(box, {30, 40});
    item(box, {99, 99})->hide();
    // Widths add up along the row, 50 + 10 + 30 = 90, while the height is the largest one, 40. The
    // hidden 99 x 99 child counts in neither.
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(90, 40));
    // A size below the minimum is raised to it at once, with no frame run in between.
    box->set_size({0, 0});
    EXPECT_EQ(box->get_size(), Vector2(90, 40));
}

TEST_F(Containers, GridOfSevenInThreeColumns) {
    auto* grid = root()->add_new<GridContainer>("Grid");
    grid->set_columns(3);
    grid->add_constant_override("hseparation", 4);
    grid->add_constant_override("vseparation", 6);
    // A column is as wide as its widest item and a row as high as its highest. The first column
    // holds items 0, 3 and 6, so it is max(30, 50, 25) = 50 wide; the second row holds items 3 to
    // 5, so it is max(5, 5, 30) = 30 high.
    const Vector2 mins[7] = {{30, 10}, {40, 20}, {20, 15}, {50, 5}, {10, 5}, {10, 30}, {25, 12}};
    std::vector<Control*> items;
    for (Vector2 m : mins) items.push_back(item(grid, m));
    run_frames(1);
    // Columns 50, 40, 20 wide; rows 20, 30, 12 high.
    EXPECT_EQ(grid->get_size(), Vector2(50 + 40 + 20 + 2 * 4, 20 + 30 + 12 + 2 * 6));
    const Rect2 expected[7] = {{0, 0, 50, 20},  {54, 0, 40, 20},  {98, 0, 20, 20}, {0, 26, 50, 30},
                               {54, 26, 40, 30}, {98, 26, 20, 30}, {0, 62, 50, 12}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(items[i]->get_rect(), expected[i]) << "item " << i;

    // One expanding child widens its column and keeps the others at their minimum.
    items[4]->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    // The minimum is 118 x 74, so this adds 100 pixels of width and no height. All of it goes to
    // the middle column, 40 + 100 = 140, and the last column moves to 50 + 4 + 140 + 4 = 198.
    grid->set_size({218, 74});
    run_frames(1);
    EXPECT_EQ(items[1]->get_rect(), Rect2(54, 0, 140, 20));
    EXPECT_EQ(items[2]->get_rect(), Rect2(198, 0, 20, 20));
    EXPECT_EQ(items[6]->get_rect(), Rect2(0, 62, 50, 12));

    // A hidden item leaves its cell to the next one.
    items[0]->hide();
    run_frames(1);
    EXPECT_EQ(items[1]->get_rect().position, Vector2(0, 0));
    // Six items remain, so the last one ends the second row. The first row now holds items 1 to 3
    // and is still 20 high, which puts the second at 20 + 6 = 26.
    EXPECT_EQ(items[6]->get_rect().position.y, 26);  // now in row 1 of two
}

TEST_F(Containers, MarginAndCentreContainers) {
    auto* margin = root()->add_new<MarginContainer>("Margin");
    margin->add_constant_override("margin_left", 5);
    margin->add_constant_override("margin_top", 6);
    margin->add_constant_override("margin_right", 7);
    margin->add_constant_override("margin_bottom", 8);
    Control* inner = item(margin, {20, 10});
    margin->set_size({100, 80});
    run_frames(1);
    // The child gets what the margins leave: 100 - 5 - 7 = 88 by 80 - 6 - 8 = 66. The minimum runs
    // the other way, adding them to the child's 20 x 10.
    EXPECT_EQ(inner->get_rect(), Rect2(5, 6, 88, 66));
    EXPECT_EQ(margin->get_combined_minimum_size(), Vector2(32, 24));

    auto* centre = root()->add_new<CenterContainer>("Centre");
    Control* a = item(centre, {50, 20});
    Control* b = item(centre, {31, 11});
    centre->set_size({200, 100});
    run_frames(1);
    EXPECT_EQ(a->get_rect(), Rect2(75, 40, 50, 20));
    // Each child is centred on its own, whatever the other's size. The exact place is (84.5,
    // 44.5), and the halves are dropped to keep whole pixels.
    EXPECT_EQ(b->get_rect(), Rect2(84, 44, 31, 11));
    centre->set_use_top_left(true);
    run_frames(1);
    // Children are now centred on the container's top left corner, so half of each size lies at
    // negative coordinates.
    EXPECT_EQ(a->get_rect(), Rect2(-25, -10, 50, 20));
}

TEST_F(Containers, ChildChangesLayTheContainerOutAgainByTheNextFrame) {
    auto* margin = root()->add_new<MarginContainer>("Margin");
    auto* column = margin->add_new<VBoxContainer>("Column");
    column->add_constant_override("separation", 0);
    Control* a = item(column, {100, 30});
    Control* b = item(column, {100, 30});
    Control* c = item(column, {100, 30});
    run_frames(1);
    ASSERT_EQ(c->get_rect(), Rect2(0, 60, 100, 30));
    int sorts = 0;
    // Connected after the first layout has run, so the count covers only the changes below.
    column->signal_sort_children.connect([&sorts] { ++sorts; });

    // Several changes in one frame make one layout, and the minimum reaches
    // the outer container too.
    a->set_custom_minimum_size({120, 50});
    b->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    b->set_h_size_flags(Control::SIZE_SHRINK_END);
    run_frames(1);
    EXPECT_EQ(sorts, 1);
    // The column is now 120 wide because of the first child, and this one sits at its right end:
    // 120 - 100 = 20. Its top is the first child's new height, 50.
    EXPECT_EQ(b->get_rect(), Rect2(20, 50, 100, 30));
    EXPECT_EQ(c->get_rect(), Rect2(0, 80, 120, 30));
    EXPECT_EQ(margin->get_size(), Vector2(120, 110));

    // Each step gives a change, the expected top of every child still shown, and the number of
    // frames the change needs to take effect.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<Control*, double>> tops;
        int frames = 1;
    };
    // The steps build on each other, so their order matters. The first child is 50 high by now and
    // the others 30: after the move the tops are 0, 0 + 30 = 30 and 30 + 50 = 80. The child that
    // is removed comes back last, at 30 + 30 = 60.
    const Step steps[] = {
        {"hidden", [&] { a->hide(); }, {{b, 0}, {c, 30}}},
        {"shown", [&] { a->show(); }, {{a, 0}, {b, 50}, {c, 80}}},
        {"moved", [&] { column->move_child(c, 0); }, {{c, 0}, {a, 30}, {b, 80}}},
        {"removed", [&] { column->remove_child(a); }, {{c, 0}, {b, 30}}},
        {"added", [&] { column->add_child(a); }, {{c, 0}, {b, 30}, {a, 60}}},
        // Freed at the end of the frame it was queued in: laid out in the next.
        {"freed", [&] { c->queue_free(); }, {{b, 0}, {a, 30}}, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        run_frames(s.frames);
        for (auto [control, top] : s.tops) EXPECT_EQ(control->get_position().y, top);
    }
}

TEST_F(Containers, SortChildrenAndFitChildInRectWorkAtOnce) {
    auto* row = root()->add_new<HBoxContainer>("Row");
    row->add_constant_override("separation", 0);
    Control* a = item(row, {10, 10});
    Control* b = item(row, {10, 10});
    a->set_custom_minimum_size({25, 10});
    // No frame runs in this test, so the new position can come only from this direct call.
    row->sort_children();
    EXPECT_EQ(b->get_position().x, 25);
    // The direct sort also settles the request that the changes above had queued, so the next
    // frame has none waiting.
    EXPECT_FALSE(row->is_sort_queued());
    // The child fills the whole rectangle, beyond its 10 x 10 minimum, because item() gives it
    // fill flags on both axes by default.
    row->fit_child_in_rect(*b, Rect2(40, 0, 30, 30));
    EXPECT_EQ(b->get_rect(), Rect2(40, 0, 30, 30));
}

// A script on a row may free rows from its resized handler (a list that
// drops entries that no longer fit): the layout that resized it goes on
// with the children still there.
TEST_F(Containers, ChildrenFreedWhileTheirContainerPlacesThem) {
    const std::pair<const char*, std::function<Container*(Node*)>> kinds[] = {
        {"column", [](Node* p) { return p->add_new<VBoxContainer>("C"); }},
        {"row", [](Node* p) { return p->add_new<HBoxContainer>("C"); }},
        {"grid", [](Node* p) { return p->add_new<GridContainer>("C"); }},
        {"margin", [](Node* p) { return p->add_new<MarginContainer>("C"); }},
        {"scroll list", [](Node* p) { return p->add_new<ScrollContainer>("C"); }},
    };
    for (const auto& [what, make] : kinds) {
        // Freeing the child being placed and freeing the one after it are separate hazards for a
        // loop over the children, so both are run for each kind.
        for (const bool itself : {false, true}) {
            SCOPED_TRACE(std::string(what) + (itself ? ", the child itself" : ", the next child"));
            Container* box = make(root());
            box->set_rect(Rect2(0, 0, 200, 200));
            // Expanding on both axes makes the child's size follow the container's, so the resize
            // below is sure to reach its handler.
            Control* a = item(box, {10, 10}, X, X);
            Control* b = item(box, {10, 10}, X, X);
            Control* c = item(box, {10, 10}, X, X);
            run_frames(1);
            // Counted, not assumed to be 3, so a container that holds further children of its own
            // passes as well.
            const int before = box->get_child_count();
            // An id is kept instead of a pointer because the handler can run again after the node
            // is gone. When the next child is freed, this one may grow into its room and be
            // resized a second time.
            const ObjectId doomed = (itself ? a : b)->get_instance_id();
            // Connected only after the first layout, so that the free happens during the resize
            // below and not before it.
            a->signal_resized.connect([doomed] {
                // The lookup gives null once the node has been freed, which makes a repeated call
                // do nothing.
                if (auto* n = object_cast<Node>(doomed)) n->free();
            });
            box->set_size({300, 300});
            run_frames(2);
            // Exactly one child has gone, even if the handler ran more than once.
            EXPECT_EQ(box->get_child_count(), before - 1);
            EXPECT_EQ(c->get_parent(), box);
            box->free();
        }
    }
}

}  // namespace
}  // namespace ff::test
