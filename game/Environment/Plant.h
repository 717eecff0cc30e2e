// Plant: a burnable plant placed in a map brick (group "Combustible"). Heat
// goes to its temperature node; once burning it wears down by the burn
// ticks and, burnt out, keeps its burnt tint and never burns again. Bush and
// Pine extend it with their pictures. The bonfire and fires find it through
// its "Area2D".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Plant : public Node2D {
    FF_CLASS(Plant, Node2D)
public:
    static void bind(ClassInfo& c);
    // What every plant's scene holds: its sprite, temperature node and area.
    static Plant* build_into(Plant* plant, const String& name, const String& sprite, const String& picture,
                             Vector2 size);

    // The tint of a burning and a burnt plant, in 8-bit channels.
    static constexpr int BURNT_R = 186, BURNT_G = 131, BURNT_B = 131;
    // What its temperature loses once burnt out.
    static constexpr int BURNT_COOLING = 2;

    Plant();

    bool Burnt = false;
    // The node path of its sprite, per scene.
    String Plant_Sprite = "Sprite";
    int Health = 20;

    void increase_temperature(int value);
    void reduce_temperature(int value);
    void start_burning();
    void damage(int power);

protected:
    void _ready() override;
    // The kind's own picture, chosen once its night tint is on.
    virtual void set_sprite() {}
    CanvasItem* sprite() const;
    // One of the kind's two pictures, uniformly.
    void pick_picture(const char* const (&pictures)[2]);
};

}  // namespace ff::game
