// Prop_TNT: an explosive barrel. Every hit from the first on heats it, so a
// wounded barrel may catch fire and burn itself off; worn down it flashes
// white and then bursts as its Explode scene. Prop_TNT02 (the catalogue's
// "W5") and Prop_GasolineCan are barrels with other pictures.
#pragma once

#include "engine/scene/CanvasItem.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Prop_TNT : public Network_Rigidbody {
    FF_CLASS(Prop_TNT, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    static Prop_TNT* build_into(Prop_TNT* barrel, const String& name, const String& picture);
    // "Effects/Material/White_Material": the one flash every barrel shares.
    static const ShaderMaterialRef& white_material();

    static constexpr Vector2 SIZE{40, 56};
    // From this health down each hit warms it.
    static constexpr int HEAT_HEALTH = 2;
    static constexpr int HIT_HEAT = 2;

    Prop_TNT();

    int Health = 2;
    String Explode = "Effects/Explosion/Explode_Gasoline";
    bool is_Dead = false;

    void damage(int power) override;
    void dead();
    void increase_temperature(int value);
    // A barrel cannot be cooled out of its fire.
    void reduce_temperature(int) {}

protected:
    void _ready() override;

private:
    void burst();
};

class Prop_TNT02 : public Prop_TNT {
    FF_CLASS(Prop_TNT02, Prop_TNT)
public:
    static Node* build();
};

}  // namespace ff::game
