/*
 * Holds one ordered item until the carton is broken, then drops it as a pick-up and strikes the
 * parcel from the saved list. set_goods() loads the contents and the owner's mark; damage() wears
 * the carton down until dead() splinters it. The goods come out in unpacked(), which runs when the
 * "break" animation ends. The host or an offline game makes the pick-up and announces it, so
 * clients do not make their own.
 */
#include "game/Prop/Express_Carton.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Hit_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Express_Carton)

namespace H = Prop_Hit_Parts;

void Express_Carton::bind(ClassInfo& c) {
    using E = Express_Carton;
    c.property("Health", &E::Health);
    c.property("Has_Goods", &E::Has_Goods);
    c.property("Goods_Index", &E::Goods_Index);
    c.property("Goods_HP", &E::Goods_HP);
    c.property("Pickable_Player", &E::Pickable_Player);
    c.property("Delivery_Num", &E::Delivery_Num);
    c.property("is_Dead", &E::is_Dead);
    c.method("set_goods", &E::set_goods, CALL_SCRIPT);
    c.method("damage", &E::damage, CALL_FROM_HOST);
    c.method("dead", &E::dead, CALL_SCRIPT);
    c.method("generate_goods", &E::generate_goods, CALL_SCRIPT);
    c.method("increase_temperature", &E::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &E::reduce_temperature, CALL_SCRIPT);
}

Node* Express_Carton::build() {
    auto* carton = new Express_Carton();
    carton->set_name("Express_Carton");
    carton->Name = "Express_Carton";
    H::add_breakable_parts(carton, "Picture/Props/Express_Carton.png", SIZE, "Wood", "break");
    auto* mark = carton->add_new<Sprite>("Sprite_ID");
    mark->set_texture_path("Picture/Props/Express_Carton_ID.png");
    // Hidden until show_mark() finds an owner who has a colour.
    mark->set_visible(false);
    return carton;
}

Express_Carton::Express_Carton() = default;

void Express_Carton::_ready() {
    Network_Rigidbody::_ready();
    H::connect_landing(this);
    // Unpacking hangs on the end of the animation, so goods appear after the carton has visibly
    // broken, not at the killing hit.
    H::on_animation_end(this, "break", [this] { unpacked(); });
}

// A record the catalogue does not know loads nothing: the carton then breaks
// empty, yet still clears its record so the bad parcel is not sent again.
void Express_Carton::set_goods(const String& prop_index, int prop_hp, int pickable_player, int delivery_num) {
    Pickable_Player = pickable_player;
    Delivery_Num = delivery_num;
    // Tells a filled carton from one that was never given a parcel; the latter breaks without
    // touching the save.
    has_record_ = true;
    const GameData* data = GameData::get();
    // The empty default makes one test cover both an unknown index and a known prop that has no
    // pick-up scene.
    if (!data || data->get_prop_row(prop_index).get("Pick_Path", "").as_string().empty()) {
        log_warning(cat("快递 ", delivery_num, " 的物品 ", prop_index, " 无效，纸箱为空"));
        Has_Goods = false;
        show_mark();
        return;
    }
    Has_Goods = true;
    Goods_Index = prop_index;
    Goods_HP = prop_hp;
    show_mark();
}

void Express_Carton::show_mark() {
    auto* mark = dynamic_cast<Sprite*>(get_node_or_null("Sprite_ID"));
    if (!mark) return;
    const Color colours[] = {GameData::Blue_Color, GameData::Yellow_Color, GameData::Green_Color};
    // Players 2 to 4 have a colour. The number less 2 is the index, so player 3 takes entry 1,
    // yellow; the range test also guards that index, and any other number hides the mark.
    const bool shown = Pickable_Player >= 2 && Pickable_Player <= 4;
    mark->set_visible(shown);
    if (shown) mark->set_modulate(colours[Pickable_Player - 2]);
}

// The shared helper is given the health and dead flag to work with, and dead() as what to do when
// the carton gives out.
void Express_Carton::damage(int power) { H::wear(this, is_Dead, Health, power, [this] { dead(); }); }

void Express_Carton::dead() { H::splinter(this, is_Dead); }

void Express_Carton::unpacked() {
    // A client skips this because its pick-up arrives through the host's announcement; making one
    // here as well would double the goods.
    if (Has_Goods && !NetWorkManager::is_client()) generate_goods();
    if (has_record_ && keeps_record()) clear_record();
    // Comes last, since the steps above still use the carton's position, goods and record.
    queue_free();
}

void Express_Carton::generate_goods() {
    const GameData* data = GameData::get();
    if (!data) return;
    const String scene = data->get_prop_row(Goods_Index).get("Pick_Path", "").as_string();
    Node* goods = Global::spawn_in_scene(scene, get_global_position(), {}, true, this);
    if (!goods) return;
    // Pick-up scenes differ in class, so each property is looked up before it is set; one without
    // charges or an owner is left as it spawned.
    if (goods->get_class_info().find_property("Prop_HP")) goods->set("Prop_HP", Variant(int64_t(Goods_HP)));
    if (goods->get_class_info().find_property("Pickable_Player"))
        goods->set("Pickable_Player", Variant(int64_t(Pickable_Player)));
    // Sent once the local pick-up exists, with the index, charges, owner and position a client
    // needs to build a matching one.
    NetWorkManager::announce_node(goods, "instance_pickable_prop",
                                  Array{Goods_Index, int64_t(Goods_HP), int64_t(Pickable_Player), get_global_position()});
}

// Only player 1's saved list holds records, and only the keeper of that save
// (offline or the host) erases from it: other players' cartons come from the
// host's per-player lists, and a client's own list numbers its parcels apart
// from the host's, so a record under the same number there is another parcel.
bool Express_Carton::keeps_record() const { return Pickable_Player <= 1 && !NetWorkManager::is_client(); }

void Express_Carton::clear_record() {
    GameData* data = GameData::get();
    if (!data) return;
    // The list is rebuilt without this parcel instead of being erased from while it is walked.
    // With records 4, 7 and 9 and Delivery_Num 7, what is saved is 4 and 9; if no number matches,
    // the list keeps its content.
    Array kept;
    for (const Variant& parcel : data->Delivery_Prop_List)
        if (parcel.as_dictionary().get("Delivery_Num").as_int() != Delivery_Num) kept.push_back(parcel);
    data->Delivery_Prop_List = kept;
}

// The carton keeps no temperature of its own; warming and cooling are both handed on to the
// temperature system under the same method name.
void Express_Carton::increase_temperature(int value) {
    Temperature_System::pass_to_node(this, "increase_temperature", value);
}
void Express_Carton::reduce_temperature(int value) { Temperature_System::pass_to_node(this, "reduce_temperature", value); }

}  // namespace ff::game
