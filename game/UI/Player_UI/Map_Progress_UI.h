// Map_Progress_UI: the display's map progress bar, "Map_Progress_UI". The
// player's marker runs along it as the player crosses the map; one mark per
// room of the mission shows how far the squad has come, and online the other
// players' marks run beside it. The display starts it when a map is ready and
// stops it when the player leaves.
#pragma once

#include "engine/ui/Control.h"

#include <map>
#include <vector>

namespace ff::game {

class Character_Player_Basic;

class Map_Progress_UI : public Control {
    FF_CLASS(Map_Progress_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Map_Progress_UI* build(Vector2 at);

    static constexpr double MARK_HALF_WIDTH = 16;
    static constexpr Vector2 ROOM_MARK_FLAT{32, 2};
    static constexpr Vector2 ROOM_MARK_TALL{32, 12};

    Map_Progress_UI();

    Character_Player_Basic* Player = nullptr;
    double Map_Progress_Bar_Length = 600;
    double Map_Progress_Bar_begin_pos_x = 0;
    // The world length the bar stands for, until the first start.
    double Map_Length = 2560;
    Control* Player_Pos = nullptr;
    std::vector<Control*> Map_Room_Mark_List;
    std::vector<Control*> All_NetPlayer_Mark_List;
    std::map<int, Control*> NetPlayer_Mark_Dic;

    void activite();
    void shut_down();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void lay_room_marks();
    void pick_player_marks();
    void follow(Control* mark, const Node* character) const;

    Control* room_row_ = nullptr;
};

}  // namespace ff::game
