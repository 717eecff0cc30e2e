#include "game/UI/Letter_Button_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Letter_Button_UI)

Letter_Button_UI::Letter_Button_UI() { set_name("Letter_Button_UI"); }

}  // namespace ff::game
