// Console_Prop_Button: one picture button of the developer console's grid.
// It keeps the scene to spawn; a press puts the console in spawn mode for it.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

namespace ff::game {

class Console_Prop_Button : public Control {
    FF_CLASS(Console_Prop_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Console/Console_Prop_Button".
    static Node* build();

    static constexpr Vector2 SIZE{96, 112};

    Console_Prop_Button();

    // The console that hears the presses.
    ObjectId Console_UI;
    TextureRef Prop_Tex;
    // The scene a spawn creates.
    String Prop_Path;

    void set_button(const String& tex_path, const String& prop_name, const String& path);
    void pressed();
    String prop_name() const;

protected:
    void _ready() override;
};

}  // namespace ff::game
