#include "game/UI/Load_Game_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Load_Game_UI)

Load_Game_UI::Load_Game_UI() { set_name("Load_Game_UI"); }

}  // namespace ff::game
