#include "game/UI/Handbook_UI_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Handbook_UI_Button)

Handbook_UI_Button::Handbook_UI_Button() { set_name("Handbook_UI_Button"); }

}  // namespace ff::game
