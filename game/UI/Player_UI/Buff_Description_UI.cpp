/*
 * Fills a tooltip for one buff icon and keeps its time current. `show_description` stores the
 * icon's id, sets the title, adds the description blocks and turns on processing, after which
 * `_process` copies the icon's value into the time label every frame. `hide_description` stops
 * processing, drops the blocks and clears the id. The icon is held by id and not by pointer, so
 * each frame looks it up anew and closes the tooltip if it is gone.
 */
#include "game/UI/Player_UI/Buff_Description_UI.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Player_UI/Buff_Des_Component.h"
#include "game/UI/Player_UI/Buff_Icon_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Description_UI)

namespace {
constexpr Vector2 SIZE{280, 160};
constexpr double PAD = 10, LINE = 22, SHOW_SECONDS = 0.15;
constexpr Color BACK_COLOR = Color::from_rgba8(16, 20, 32, 220);
}  // namespace

void Buff_Description_UI::bind(ClassInfo& c) {
    c.property("Buff_Icon", &Buff_Description_UI::Buff_Icon);
    c.method("hide_description", &Buff_Description_UI::hide_description, CALL_SCRIPT);
}

Buff_Description_UI* Buff_Description_UI::build() {
    auto* tip = new Buff_Description_UI();
    tip->set_size(SIZE);
    tip->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* back = tip->add_new<ColorRect>("Back", "Back", BACK_COLOR);
    back->set_size(SIZE);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* title = tip->add_new<Label>("Title");
    // The title gives up 60 on its right to the time: it spans x 10 to 210 and the time label 210
    // to 270, which leaves a margin of 10 on both sides.
    title->set_rect(Rect2(PAD, PAD, SIZE.x - 2 * PAD - 60, LINE));
    auto* time = tip->add_new<Label>("Time");
    time->set_rect(Rect2(SIZE.x - PAD - 60, PAD, 60, LINE));
    time->set_align(Label::ALIGN_RIGHT);
    time->set_translate(false);
    auto* blocks = tip->add_new<VBoxContainer>("Blocks");
    blocks->set_rect(Rect2(PAD, PAD + LINE + 4, SIZE.x - 2 * PAD, SIZE.y - LINE - 2 * PAD));
    blocks->set_mouse_filter(MOUSE_FILTER_IGNORE);
    tip->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    tip->hide();
    return tip;
}

Buff_Description_UI::Buff_Description_UI() { set_name("Buff_Description_UI"); }

void Buff_Description_UI::_ready() {
    Control::_ready();
    title_ = dynamic_cast<Label*>(get_node_or_null("Title"));
    time_ = dynamic_cast<Label*>(get_node_or_null("Time"));
    blocks_ = dynamic_cast<Control*>(get_node_or_null("Blocks"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // No icon is set yet, so a frame processed now would take it for a lost one, log the warning
    // and close the tooltip.
    set_process(false);
}

void Buff_Description_UI::show_description(Buff_Icon_UI* buff_icon) {
    if (!buff_icon) return;
    // Going straight from one icon to another must not stack the new blocks under the old ones.
    clear_blocks();
    Buff_Icon = buff_icon->get_instance_id();
    if (title_) title_->set_text(cat("K_Buff_", buff_icon->Buff_Name));
    add_blocks(*buff_icon);
    if (animation_) animation_->play("show");
    show();
    set_process(true);
}

void Buff_Description_UI::add_blocks(const Buff_Icon_UI& icon) {
    if (!blocks_) return;
    auto make = [this]() {
        auto* block = SceneRegistry::get().instance_as<Buff_Des_Component>("UI/Player_UI/Buff_Des_Component");
        // The block joins the tree before it is filled, because its setters need the labels that
        // its `_ready` finds.
        if (block) blocks_->add_child(block);
        return block;
    };
    if (icon.Buff_Name != "Drunk") {
        if (auto* block = make()) block->set_plain(icon.Buff_Description);
        return;
    }
    for (const Buff_Icon_UI::Drink& drink : icon.drinks())
        if (auto* block = make()) block->set_drink(drink.name, drink.layers, drink.des);
}

void Buff_Description_UI::clear_blocks() {
    if (!blocks_) return;
    while (blocks_->get_child_count() > 0) {
        Node* block = blocks_->get_child(0);
        // Taking the block out lowers the child count at once, which is what ends the loop;
        // `queue_free` by itself only schedules the deletion.
        blocks_->remove_child(block);
        block->queue_free();
    }
}

int Buff_Description_UI::block_count() const { return blocks_ ? blocks_->get_child_count() : 0; }

void Buff_Description_UI::hide_description() {
    set_process(false);
    clear_blocks();
    Buff_Icon = ObjectId{};
    hide();
    if (animation_) animation_->play_backwards("show");
}

void Buff_Description_UI::_process(double delta) {
    const auto* icon = object_cast<Buff_Icon_UI>(Buff_Icon);
    if (!icon) {
        log_warning("buff提示的图标已不存在，关闭提示");
        hide_description();
    } else if (time_) {
        time_->set_text(cat(int64_t(icon->shown_value())));
    }
    Control::_process(delta);
}

}  // namespace ff::game
