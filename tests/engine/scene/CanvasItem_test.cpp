// What every drawn node inherits from its parents: visibility, modulate, z.
#include "engine/scene/Node2D.h"
#include "tests/support/Headless.h"

using namespace ff;

namespace {
// Checks how a setting on one item shows in the items below it, using a chain of three built anew
// for each test. Two maps count the visibility_changed and hide signals by item, and an item gets
// an entry only once it has signalled, so comparing a whole map also proves that the others stayed
// silent. The counts run on through a test, so a step that cares only about its own signals clears
// them first.
class CanvasItemTest : public test::Headless {
protected:
    // A -> B -> C, all Node2D.
    void SetUp() override {
        Headless::SetUp();
        a = root()->add_new<Node2D>("A");
        b = a->add_new<Node2D>("B");
        c = b->add_new<Node2D>("C");
        for (auto* n : {a, b, c}) {
            // Each handler captures its own copy of n, so it counts under the right item after the
            // loop has moved on.
            n->signal_visibility_changed.connect([this, n] { ++changes[n]; });
            n->signal_hide.connect([this, n] { ++hides[n]; });
        }
    }
    Node2D *a = nullptr, *b = nullptr, *c = nullptr;
    std::map<Node2D*, int> changes, hides;
};
}  // namespace

TEST_F(CanvasItemTest, HidingAnAncestorHidesAndTellsTheVisibleDescendants) {
    c->hide();
    EXPECT_EQ((std::map<Node2D*, int>{{c, 1}}), hides);
    changes.clear();
    hides.clear();
    a->hide();
    EXPECT_FALSE(b->is_visible_in_tree());
    // is_visible() is the item's own flag and stays true; only the answer for the whole chain
    // turned false.
    EXPECT_TRUE(b->is_visible());
    // C was already out of sight: its visibility in the tree did not change.
    EXPECT_EQ((std::map<Node2D*, int>{{a, 1}, {b, 1}}), changes);
    EXPECT_EQ((std::map<Node2D*, int>{{a, 1}, {b, 1}}), hides);

    changes.clear();
    hides.clear();
    b->hide();  // under a hidden A nothing changes on screen
    // Restores B's own flag, without which showing A below would not bring B back.
    b->show();
    EXPECT_TRUE(changes.empty());

    a->show();
    EXPECT_TRUE(hides.empty());
    EXPECT_TRUE(b->is_visible_in_tree());
    // C's own flag has been off since the first step, so showing its ancestors is not enough.
    EXPECT_FALSE(c->is_visible_in_tree());
}

// Handlers of visibility_changed that free the item itself or a sibling
// still under way: the rest are told, nothing freed is touched (asan).
TEST_F(CanvasItemTest, VisibilityHandlersMayFreeItemsOnTheWay) {
    auto* parent = root()->add_new<Node2D>("Parent");
    auto* first = parent->add_new<Node2D>("First");
    auto* second = parent->add_new<Node2D>("Second");
    auto* third = parent->add_new<Node2D>("Third");
    second->add_new<Node2D>("Child");
    int told_third = 0;
    // The handler keeps an id instead of a pointer because it runs again on parent->show(), when
    // Second is long gone; the lookup then gives null and nothing is freed twice.
    const ObjectId second_id = second->get_instance_id();
    first->signal_visibility_changed.connect([second_id] {
        if (Node* n = object_cast<Node>(second_id)) n->free();
    });
    third->signal_visibility_changed.connect([&told_third] { ++told_third; });
    parent->hide();
    EXPECT_FALSE(parent->has_node("Second"));
    EXPECT_EQ(told_third, 1);

    // Added while Parent is hidden, so parent->show() changes its visibility and it frees itself
    // inside its own signal.
    auto* self_freeing = third->add_new<Node2D>("Child");
    const ObjectId self_id = self_freeing->get_instance_id();
    self_freeing->signal_visibility_changed.connect([self_id] {
        if (Node* n = object_cast<Node>(self_id)) n->free();
    });
    parent->show();
    EXPECT_FALSE(third->has_node("Child"));
    // One call from the hide and one from the show.
    EXPECT_EQ(told_third, 2);
}

TEST_F(CanvasItemTest, APlainNodeStartsAFreshChain) {
    auto* plain = c->add_new<Node>("Plain");
    auto* d = plain->add_new<Node2D>("D");
    a->hide();
    a->set_modulate(Color(0.5, 0.5, 0.5, 1));
    // The plain Node between C and D breaks the item chain, so neither A's hidden state nor its
    // tint reaches D, though D is still below A in the tree.
    EXPECT_TRUE(d->is_visible_in_tree());
    EXPECT_EQ(Color(), d->get_global_modulate());
    EXPECT_EQ(nullptr, d->get_parent_item());
}

TEST_F(CanvasItemTest, ModulateMultipliesDownTheChainAndSelfModulateStaysHome) {
    a->set_modulate(Color(0.5, 1, 1, 1));
    b->set_modulate(Color(1, 0.5, 1, 0.5));
    b->set_self_modulate(Color(0, 0, 0, 0));
    // Channel by channel: 0.5*1, 1*0.5, 1*1, 1*0.5. B's all-zero self modulate would wipe this out
    // if it took part, in B's own global value as well.
    EXPECT_EQ(Color(0.5, 0.5, 1, 0.5), c->get_global_modulate());
    EXPECT_EQ(Color(0.5, 0.5, 1, 0.5), b->get_global_modulate());
}

TEST_F(CanvasItemTest, GlobalZAddsWhileRelativeAndIsClamped) {
    struct Case {
        int za, zb, zc;
        bool c_relative, b_relative;
        int expected_c;
    };
    // With z of 1, 2, 3 the full sum is 6; an absolute C keeps its 3, and an absolute B passes on
    // 2, giving 2+3=5.
    const Case cases[] = {
        {1, 2, 3, true, true, 6},
        {1, 2, 3, false, true, 3},     // C absolute
        {1, 2, 3, true, false, 5},     // B absolute: A's z stops there
        {5000, 0, 0, true, true, 4096},  // set_z_index clamps
    };
    // The same three items serve every row, so each row writes all five settings and leaves
    // nothing over from the one before.
    for (const Case& k : cases) {
        a->set_z_index(k.za);
        b->set_z_index(k.zb);
        c->set_z_index(k.zc);
        c->set_z_as_relative(k.c_relative);
        b->set_z_as_relative(k.b_relative);
        EXPECT_EQ(k.expected_c, c->get_global_z_index()) << k.za << " " << k.zb << " " << k.zc;
    }
}

TEST_F(CanvasItemTest, ByNameWritesRunTheSetters) {
    EXPECT_TRUE(b->set("visible", Variant(false)));
    EXPECT_FALSE(c->is_visible_in_tree());
    // The count proves that the write by name sent the signals down to C and did not merely store
    // a value.
    EXPECT_EQ(1, changes[c]);
    EXPECT_FALSE(b->set("z_index", Variant("high")));  // wrong type refused
    EXPECT_TRUE(b->set("modulate", Variant(Color(1, 0, 0, 1))));
    EXPECT_EQ(Color(1, 0, 0, 1), c->get_global_modulate());
}

TEST_F(CanvasItemTest, ShaderParamsMakeAMaterialThatSharersSee) {
    EXPECT_TRUE(a->get_shader_param("active").is_nil());
    // A has no material yet; this write creates the one that get_material() returns next.
    a->set_shader_param("active", Variant(true));
    b->set_material(a->get_material());
    a->get_material()->set_shader_param("active", Variant(false));
    EXPECT_EQ(Variant(false), b->get_shader_param("active"));
}
