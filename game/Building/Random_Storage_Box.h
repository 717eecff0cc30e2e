// Random_Storage_Box: a placeholder in a map brick that becomes one of the
// eight containers when the map is ready, as its child. Offline and on the
// host it draws which; a client makes the one the host names.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Random_Storage_Box : public Node2D {
    FF_CLASS(Random_Storage_Box, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Random_Storage_Box();

    const Array Storage_Box_List{"Building/Furniture/Cabinets02",      "Building/Furniture/Cabinets",
                                 "Building/Furniture/Crate02",         "Building/Furniture/Dustbin",
                                 "Building/Furniture/File_Cabinets01", "Building/Furniture/File_Deak01",
                                 "Building/Furniture/Small_Fridge",    "Prop/Treasure_Box/Equipment_Treasure_Box"};

    void map_ready(const String& ready);
    void set_storage_box();
    void set_storage_box_net(int index);

protected:
    void _ready() override;

private:
    void make(int index);
    bool made_ = false;
};

}  // namespace ff::game
