// DeviceUI: the player's device screen (backpack and skill pages), a child of
// the local player drawn over the game. It hands the player its backpack
// before the player starts up, and while open it holds the gun and the camera.
#pragma once

#include "engine/render/CanvasLayer.h"

namespace ff {
class Control;
}

namespace ff::game {

class Character_Player_Control;

class DeviceUI : public CanvasLayer {
    FF_CLASS(DeviceUI, CanvasLayer)
public:
    static void bind(ClassInfo& c);
    // The device screen with its backpack page "BackpackUI".
    static Node* build();

    DeviceUI();

    void show_all();
    void hide_all();
    // The screen protocol: Global closes the open screen through it.
    void quit();

    bool is_open() const;

protected:
    void _ready() override;

private:
    Character_Player_Control* player() const;

    Control* screen_ = nullptr;
};

}  // namespace ff::game
