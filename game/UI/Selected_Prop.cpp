#include "game/UI/Selected_Prop.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Selected_Prop)

Node* Selected_Prop::build() {
    auto* picture = new Selected_Prop();
    picture->set_size(SIZE);
    picture->set_expand(true);
    picture->set_stretch_mode(STRETCH_KEEP_ASPECT_CENTERED);
    // The drop lands on what lies under it.
    picture->set_mouse_filter(MOUSE_FILTER_IGNORE);
    return picture;
}

Selected_Prop::Selected_Prop() : TextureRect("Selected_Prop") {}

}  // namespace ff::game
