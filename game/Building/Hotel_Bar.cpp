#include "game/Building/Hotel_Bar.h"

#include "engine/core/ClassInfo.h"
#include "game/Building/Fixture_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Bar)

namespace {
constexpr Vector2 COUNTER_SIZE{160, 64};
constexpr Color COUNTER_COLOR = Color::from_rgba8(122, 78, 48);
}  // namespace

void Hotel_Bar::bind(ClassInfo& c) {
    c.property("Discount", &Hotel_Bar::Discount);
    c.property("Interactive_Project", &Hotel_Bar::Interactive_Project);
}

// Not yet in the group "Hotel_Bar": without its drinks menu a player who
// stepped up to it would be left standing in the conversation.
Node* Hotel_Bar::build() {
    auto* bar = new Hotel_Bar();
    Fixture_Parts::add_box(bar, "Counter", COUNTER_SIZE, COUNTER_COLOR, {0, -COUNTER_SIZE.y / 2});
    return bar;
}

Hotel_Bar::Hotel_Bar() { set_name("Hotel_Bar"); }

}  // namespace ff::game
