// Map_End_Hotel: the hotel and safe-house end piece between rooms. Its rest
// area records the squad for the next room when a player walks in and stops
// the music once; a chick that reaches it stays behind (the next room makes
// it again from the record). The exit stands under its Hotel, which on a
// hotel piece is the whole building "Building/Hotel".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_End_Hotel : public Node2D {
    FF_CLASS(Map_End_Hotel, Node2D)
public:
    static void bind(ClassInfo& c);
    // The piece `name` on `floor`, with its hotel, exit and rest area; the
    // safe house also holds its supply.
    static Node* build_named(const String& name, Node* floor);

    Map_End_Hotel();

    static constexpr uint32_t BGM_STOP = 748895195u;
    static constexpr Vector2 REST_AREA_SIZE{600, 300};
    static constexpr Vector2 REST_AREA_AT{700, 450};
    static constexpr Vector2 EXIT_AT{2200, 600};
    // The hotel building stands on the piece's floor, its exit beyond it.
    static constexpr Vector2 HOTEL_AT{180, 600};

    bool BGM_Has_Stop = false;

    void _on_Chick_Rest_Area_body_entered(Node* body);

protected:
    void _ready() override;
};

}  // namespace ff::game
