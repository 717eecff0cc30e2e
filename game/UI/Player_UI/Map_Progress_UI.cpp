/*
 * Moves marks along a bar to show how far the players have come through the map. `activite` works
 * out the map's length, lays the room marks, picks the marks of the other online players and turns
 * on processing; `_process` then moves the marks every frame through `follow`, until `shut_down`
 * hides the bar and stops it. `Player` has to be set before `activite`, which reads the map's name
 * from the player's parent node.
 */
#include "game/UI/Player_UI/Map_Progress_UI.h"

#include "engine/scene/Node2D.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/CenterContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Progress_UI)

namespace {
constexpr double BAR_HEIGHT = 12;
// A mark starts 6 above the bar and is 24 tall against the bar's 12, so it stands out by 6 at the
// top and the bottom.
constexpr double MARK_TOP = -6;
constexpr Vector2 MARK_SIZE{2 * Map_Progress_UI::MARK_HALF_WIDTH, 24};
constexpr Color BAR_COLOR = Color::from_rgba8(16, 20, 32, 150);
constexpr Color OWN_COLOR = Color::from_rgba8(255, 255, 255);
// Each player's mark in the player's colour, as on the name plates.
constexpr Color NET_COLORS[4] = {Color::from_rgba8(211, 45, 60), Color::from_rgba8(22, 98, 121),
                                 Color::from_rgba8(243, 181, 15), Color::from_rgba8(18, 150, 107)};

template <class T>
T* add_ignored(Node& parent, const String& name) {
    auto* part = parent.add_new<T>(name);
    part->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return part;
}

// A marker: a slim post with its centre where the player stands.
void add_mark(Control& bar, const String& name, Color color) {
    auto* mark = add_ignored<Control>(bar, name);
    mark->set_rect(Rect2(0, MARK_TOP, MARK_SIZE.x, MARK_SIZE.y));
    auto* post = mark->add_new<ColorRect>("Post", "Post", color);
    post->set_rect(Rect2(MARK_SIZE.x / 2 - 2, 0, 4, MARK_SIZE.y));
    post->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

// The map is the player's parent node. Without a player or a parent the name is empty, and
// `activite` then goes on as for a map with rooms.
String map_name(const Character_Player_Basic* player) {
    const Node* map = player ? player->get_parent() : nullptr;
    return map ? map->get_name() : String();
}
}  // namespace

void Map_Progress_UI::bind(ClassInfo& c) {
    c.property("Map_Progress_Bar_Length", &Map_Progress_UI::Map_Progress_Bar_Length);
    c.property("Map_Progress_Bar_begin_pos_x", &Map_Progress_UI::Map_Progress_Bar_begin_pos_x);
    c.property("Map_Length", &Map_Progress_UI::Map_Length);
    c.method("activite", &Map_Progress_UI::activite, CALL_SCRIPT);
    c.method("shut_down", &Map_Progress_UI::shut_down, CALL_SCRIPT);
}

Map_Progress_UI* Map_Progress_UI::build(Vector2 at) {
    auto* bar = new Map_Progress_UI();
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    bar->set_rect(Rect2(at, {bar->Map_Progress_Bar_Length, BAR_HEIGHT}));
    auto* back = bar->add_new<ColorRect>("Bar", "Bar", BAR_COLOR);
    back->set_size({bar->Map_Progress_Bar_Length, BAR_HEIGHT});
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* rooms = add_ignored<HBoxContainer>(*bar, "Room_Marks");
    rooms->set_size({bar->Map_Progress_Bar_Length, BAR_HEIGHT});
    rooms->set_alignment(BoxContainer::ALIGN_CENTER);
    for (int i = 0; i < 4; ++i) add_mark(*bar, cat("NetPlayer_Pos_", i + 1), NET_COLORS[i]);
    add_mark(*bar, "Player_Pos", OWN_COLOR);
    return bar;
}

Map_Progress_UI::Map_Progress_UI() { set_name("Map_Progress_UI"); }

void Map_Progress_UI::_ready() {
    Control::_ready();
    // Read once, so the bar must already be in its final place: `follow` adds this saved value,
    // and a bar moved later would leave its marks behind.
    Map_Progress_Bar_begin_pos_x = get_global_position().x;
    Player_Pos = dynamic_cast<Control*>(get_node_or_null("Player_Pos"));
    room_row_ = dynamic_cast<Control*>(get_node_or_null("Room_Marks"));
    // A mark that is not found still takes its place as a null entry, so that player number minus
    // 1 stays the right index. The list is filled before `shut_down`, which hides the marks
    // through it.
    for (int i = 1; i <= 4; ++i)
        All_NetPlayer_Mark_List.push_back(dynamic_cast<Control*>(get_node_or_null(cat("NetPlayer_Pos_", i))));
    shut_down();
}

void Map_Progress_UI::activite() {
    for (Control* mark : Map_Room_Mark_List) {
        mark->get_parent()->remove_child(mark);
        mark->queue_free();
    }
    Map_Room_Mark_List.clear();
    const String map = map_name(Player);
    // These two maps have fixed lengths and lay no room marks; for other names the length and the
    // rooms come from Global.
    if (map == "Map_Base") Map_Length = 6400;
    else if (map == "Map_Training_House") Map_Length = 6000;
    else lay_room_marks();
    pick_player_marks();
    show();
    set_process(true);
}

// The rooms reached so far, the current one included, stand tall.
void Map_Progress_UI::lay_room_marks() {
    const Global* global = Global::get();
    if (!global) return;
    // Kept at 1 or more because `follow` divides by it.
    Map_Length = std::max(1, global->Map_Length);
    // With `Current_Room_Num` at 3 and `Total_Map_Length` at 8, Room_1 to Room_3 are tall and
    // Room_4 to Room_8 flat.
    const int reached = std::min(global->Current_Room_Num, global->Total_Map_Length);
    for (int i = 0; i < global->Total_Map_Length && room_row_; ++i) {
        auto* slot = add_ignored<CenterContainer>(*room_row_, cat("Room_", i + 1));
        slot->set_custom_minimum_size({ROOM_MARK_FLAT.x, BAR_HEIGHT});
        auto* mark = slot->add_new<ColorRect>("Mark", "Mark", Color(1, 1, 1, 1));
        mark->set_custom_minimum_size(i < reached ? ROOM_MARK_TALL : ROOM_MARK_FLAT);
        Map_Room_Mark_List.push_back(mark);
    }
}

void Map_Progress_UI::pick_player_marks() {
    NetPlayer_Mark_Dic.clear();
    const NetWorkManager* net = NetWorkManager::get();
    if (!net || !net->In_Online_Game) return;
    const Array players = net->Network_Player_List.keys();
    for (int64_t i = 0; i < players.size(); ++i) {
        const int number = int(players[i].as_int());
        // This player's own number is skipped because `Player_Pos` already stands for it. The
        // range test keeps the index below within the four entries: number 3 uses entry 2, which
        // is NetPlayer_Pos_3.
        if (number == net->My_Player_Num || number < 1 || number > 4) continue;
        Control* mark = All_NetPlayer_Mark_List[size_t(number - 1)];
        if (!mark) continue;
        mark->show();
        NetPlayer_Mark_Dic[number] = mark;
    }
}

void Map_Progress_UI::shut_down() {
    for (Control* mark : All_NetPlayer_Mark_List)
        if (mark) mark->hide();
    hide();
    set_process(false);
}

void Map_Progress_UI::_process(double delta) {
    follow(Player_Pos, Player);
    const NetWorkManager* net = NetWorkManager::get();
    if (net && net->In_Online_Game) {
        for (const auto& [number, mark] : NetPlayer_Mark_Dic) {
            // The character is looked up by player number every frame, so a changed entry in the
            // list is followed at once.
            const Variant listed = net->Network_Player_List.get(number, Variant());
            follow(mark, object_cast<Node>(listed.as_object_id()));
        }
    }
    Control::_process(delta);
}

// Not clamped: a player past the map's end runs off the bar's end.
void Map_Progress_UI::follow(Control* mark, const Node* character) const {
    const auto* body = dynamic_cast<const Node2D*>(character);
    // With no character to follow, the mark stays where it last stood.
    if (!mark || !body) return;
    // On a map 6400 long, a player at x 3200 comes out at half the bar's length. Taking off
    // `MARK_HALF_WIDTH` puts the middle of the mark, where its post is, on that point instead of
    // its left edge.
    const double x = body->get_global_position().x / Map_Length * Map_Progress_Bar_Length +
                     Map_Progress_Bar_begin_pos_x - MARK_HALF_WIDTH;
    mark->set_global_position({x, mark->get_global_position().y});
}

}  // namespace ff::game
