// Enemy_Boar: the boar's scene "Character/Enemy/Enemy_Boar", which carries the
// wolf's script (Enemy_Wolf) with the boar's own values and pictures. It has
// no script of its own; spawners and the catalogue know it by this path.
#pragma once

namespace ff {
class Node;
}

namespace ff::game {

struct Enemy_Boar {
    static Node* build();
};

}  // namespace ff::game
