// DamagedMark: a mark a map scene may place over a soil cell. The soil tile
// map its area meets becomes its Tilemap; hits wear its Health down, and at 0
// it empties the one soil cell under it, leaves a soil-break effect in the
// current scene and frees itself.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class DamagedMark : public Node2D {
    FF_CLASS(DamagedMark, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    int Health = 15;
    ObjectId Tilemap;
    Vector2 TilePosition;
    String Break_Effect_Path = "Effects/SoilBreak";

    void Hit(int Damage);
    void on_body_entered(Node* body);
};

}  // namespace ff::game
