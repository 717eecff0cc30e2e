// Mission_Data: the mission catalogue, a child of GameData.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Mission_Data : public Node {
    FF_CLASS(Mission_Data, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "GameData/Mission_Data".
    static Node* build();

    Mission_Data();

    // Catalogue id to intelligence record.
    Dictionary All_Intelligence_Data;
    // Sundry records, each with its "Index".
    Array All_Sundries;
};

}  // namespace ff::game
