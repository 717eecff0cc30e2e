/*
 * Runs the bar's shop screen, from finding the bartender to leaving the bar. _ready links screen
 * and bartender through the player's conversation partner, makes the cards at the bartender's
 * discount and opens the grid. A paid card calls drink, which locks the screen, passes the order
 * on and plays the show animation backwards; finish_drink undoes this. Player must be set before
 * the screen enters the tree, since _ready reads it once.
 */
#include "game/UI/Hotel_UI/Bar_Option.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/GridContainer.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Hotel_UI/Alcohol_Button.h"
#include "game/UI/Hotel_UI/Bar_Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Prop_Description_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bar_Option)

namespace {
using O = Bar_Option;
constexpr Color BODY = Color::from_rgba8(40, 26, 34, 235);
constexpr Rect2 BODY_RECT{{240, 120}, {800, 480}};
// Grid, options, tooltip and lock all sit under Body, so animating this one node covers them.
constexpr const char* PARTS[] = {"Body"};
constexpr const char* GRID = "Body/Alcohol_Grid";
constexpr const char* OPTIONS = "Body/Option_List";
constexpr const char* LOCK = "Body/Lock_Layer";
constexpr const char* TOOLTIP = "Body/Prop_Description_UI";

void add_body(Control& screen) {
    using D = Dialogue_Options_Button;
    Control* body = Shop_Card_Parts::add_panel(screen, "Body", BODY_RECT, BODY);
    VBoxContainer* options = D::add_option_column(*body, "Option_List", 80, Bar_Dialogue_Options_Button::SIZE.x);
    options->add_child(Bar_Dialogue_Options_Button::make("Inquire_News", "K_Inquire_News"));
    options->add_child(Bar_Dialogue_Options_Button::make("Drinks", "K_Drinks"));
    auto* grid = body->add_new<GridContainer>("Alcohol_Grid");
    grid->set_position({20, 40});
    // Five cards fit the body: 5 * 150 + 4 * 6 = 774, and with the left offset of 20 that is 794
    // of 800. A sixth column or wider cards would run over the edge.
    grid->set_columns(Bar_Option::GRID_COLUMNS);
    grid->add_constant_override("hseparation", 6);
    if (Node* tooltip = SceneRegistry::get().instance("UI/Prop_Description_UI")) body->add_child(tooltip);
    Shop_Card_Parts::add_close_button(*body, BODY_RECT.size.y - 64);
    // Over everything: no card takes a press while a drink is served.
    auto* lock = body->add_new<ColorRect>("Lock_Layer", "Lock_Layer", Color{0, 0, 0, 0.2});
    lock->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // Stops the pointer here. The close button was added earlier and lies below too, so it can't
    // be pressed while the lock shows.
    lock->set_mouse_filter(Control::MOUSE_FILTER_STOP);
}

}  // namespace

void Bar_Option::bind(ClassInfo& c) {
    c.property("Player", &O::Player);
    c.method("create_alcohol_goods", &O::create_alcohol_goods, CALL_SCRIPT);
    c.method("show_description_UI", &O::show_description_UI, CALL_SCRIPT);
    c.method("drink", &O::drink, CALL_SCRIPT);
    c.method("finish_drink", &O::finish_drink, CALL_SCRIPT);
    c.method("open_alcohol_showcase", &O::open_alcohol_showcase, CALL_SCRIPT);
    c.method("back", &O::back, CALL_SCRIPT);
    c.method("quit", &O::quit, CALL_SCRIPT);
}

Node* Bar_Option::build() {
    auto* screen = new Bar_Option();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*screen);
    screen->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", fade_animation(PARTS, SHOW_SECONDS, 0, 1));
    return screen;
}

Bar_Option::Bar_Option() : Control("Bar_Option") {}

void Bar_Option::_ready() {
    Control::_ready();
    // Asking for news has no effect yet: it only shows again after `back`.
    if (auto* drinks = get_node_as<Bar_Dialogue_Options_Button>(cat(OPTIONS, "/Drinks")))
        drinks->signal_button_pressed.connect(this, &O::open_alcohol_showcase);
    if (auto* close = get_node_as<Button_Normal>("Body/Close_Button"))
        close->signal_pressed.connect(this, &O::quit);
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
    const auto* player = object_cast<Character_Player_Basic>(Player);
    // With no player, or a partner that isn't a Hotel_Bar, this is null; the screen still opens,
    // only without a bartender.
    Hotel_Bar* bar = player ? object_cast<Hotel_Bar>(player->Conversation_Body) : nullptr;
    if (bar) {
        // Each side keeps the other's id, not a pointer; shopkeeper resolves it anew on every use.
        Shopkeeper = bar->get_instance_id();
        bar->Bar_UI = get_instance_id();
    } else
        log_warning("酒吧界面找不到酒保");
    // Has to follow the link above, because the discount is read from the bartender.
    create_alcohol_goods();
    // build leaves the lock visible, so it must be hidden before the first card can be pressed.
    if (auto* lock = get_node_as<Control>(LOCK)) lock->hide();
    open_alcohol_showcase();
}

// Adds a card for each row and removes none, so a second call would append a second set to the
// grid and to Alcohol_Buttons.
void Bar_Option::create_alcohol_goods() {
    Node* grid = get_node_or_null(GRID);
    const GameData* data = GameData::get();
    if (!grid || !data) return;
    const Hotel_Bar* bar = shopkeeper();
    // Without a bartender the factor is 1, the undiscounted price.
    const double discount = bar ? bar->Discount : 1;
    for (int64_t i = 0; i < data->All_Alcohol_List.size(); ++i) {
        auto* card = SceneRegistry::get().instance_as<Alcohol_Button>("UI/Hotel_UI/Alcohol_Button");
        // Every row uses the same scene, so one failure ends the loop; cards already added stay.
        if (!card) return;
        card->Bar_UI = get_instance_id();
        card->signal_show_description.connect(this, &O::show_description_UI);
        grid->add_child(card);
        card->set_good(data->All_Alcohol_List[i].as_dictionary(), discount);
        Alcohol_Buttons.push_back(card);
    }
}

void Bar_Option::show_description_UI(const String& title, const String& des) {
    if (auto* tooltip = get_node_as<Prop_Description_UI>(TOOLTIP)) tooltip->show_description_2(title, des);
}

// Called by a card once the coins are taken. The tooltip goes first, as the pointer is still on
// the card, and the lock comes up before the order is passed on, so a second press can't pay
// again.
void Bar_Option::drink(const String& name) {
    if (auto* tooltip = get_node_as<Prop_Description_UI>(TOOLTIP)) tooltip->hide_description();
    if (auto* lock = get_node_as<Control>(LOCK)) lock->show();
    if (Hotel_Bar* bar = shopkeeper()) bar->drink(name);
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("show");
}

// The counterpart of drink: unlocks and plays the same animation forwards. The grid was never
// hidden, so it returns as it was.
void Bar_Option::finish_drink() {
    if (auto* lock = get_node_as<Control>(LOCK)) lock->hide();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
}

// Null when no bartender was found, so callers test the result.
Hotel_Bar* Bar_Option::shopkeeper() const { return object_cast<Hotel_Bar>(Shopkeeper); }

// A missing lock layer counts as unlocked.
bool Bar_Option::is_locked() const {
    const auto* lock = get_node_as<Control>(LOCK);
    return lock && lock->is_visible();
}

void Bar_Option::open_alcohol_showcase() {
    if (auto* options = get_node_as<Control>(OPTIONS)) options->hide();
    if (auto* grid = get_node_as<Control>(GRID)) grid->show();
}

// The reverse of open_alcohol_showcase. It also hides the tooltip, which would otherwise describe
// a card no longer shown.
void Bar_Option::back() {
    if (auto* grid = get_node_as<Control>(GRID)) grid->hide();
    if (auto* options = get_node_as<Control>(OPTIONS)) options->show();
    if (auto* tooltip = get_node_as<Prop_Description_UI>(TOOLTIP)) tooltip->hide_description();
}

void Bar_Option::quit() {
    // queue_free doesn't delete at once, so a second press could still arrive; this keeps
    // leave_bar from running twice.
    if (is_queued_for_deletion()) return;
    if (Hotel_Bar* bar = shopkeeper()) bar->leave_bar();
    queue_free();
}

}  // namespace ff::game
