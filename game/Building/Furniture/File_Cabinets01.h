// File_Cabinets01: the filing cabinet, a storage box that shows one of two
// pictures. Its timer "Sprite_set_Timer" makes the choice shortly after it
// is ready; online the host chooses and the clients show the host's.
#pragma once

#include "game/Building/Furniture/Storage_Box.h"

namespace ff::game {

class File_Cabinets01 : public Storage_Box {
    FF_CLASS(File_Cabinets01, Storage_Box)
public:
    static void bind(ClassInfo& c);
    static File_Cabinets01* build_into(File_Cabinets01* box);

    static constexpr double SPRITE_SET_SECONDS = 0.1;

    File_Cabinets01();

    const Array Sprite_List{"Picture/Building/Furniture/File_Cabinets01.png",
                            "Picture/Building/Furniture/File_Cabinets02.png"};

    void set_sprite();
    void set_sprite_net(int index);

protected:
    void _ready() override;

private:
    void show_sprite(int index);
};

}  // namespace ff::game
