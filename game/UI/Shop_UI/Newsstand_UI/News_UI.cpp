/*
 * Builds one newspaper item and fills it from a dictionary. make lays out paper, title, text and a
 * hidden tag; set_news writes the texts and derives the tag from the news type; the pointer
 * signals connected in _ready play one fade forwards or backwards to show or hide the tag.
 */
#include "game/UI/Shop_UI/Newsstand_UI/News_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(News_UI)

namespace {
using N = News_UI;
namespace P = Shop_Card_Parts;
constexpr Color PAPER = Color::from_rgba8(232, 224, 200);
constexpr Color TAG_BACK = Color::from_rgba8(60, 50, 40, 230);
constexpr const char* GOODS[] = {"Alloy", "Chip", "Herb", "Express", "Diamond", "BeastCard"};
}  // namespace

void News_UI::bind(ClassInfo& c) { c.method("set_news", &N::set_news, CALL_SCRIPT); }

News_UI* News_UI::make(const String& name) {
    auto* item = new News_UI();
    item->set_name(name);
    item->set_custom_minimum_size(SIZE);
    item->set_size(SIZE);
    item->add_new<ColorRect>("Back", "Back", PAPER)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    P::add_text(*item, "Title", {{12, 8}, {SIZE.x - 24, 40}}, 20);
    // The text starts at 52 and is 200 - 60 = 140 high, so it ends at 192 and leaves 8 below.
    auto* text = P::add_text(*item, "Text", {{12, 52}, {SIZE.x - 24, SIZE.y - 60}}, 16);
    text->set_autowrap(true);
    text->set_valign(Label::VALIGN_TOP);
    auto* tag = item->add_new<Control>("Tag");
    // y is 200 + 8 = 208, which puts the tag below the paper, outside the item's own size.
    tag->set_rect({{0, SIZE.y + TAG_GAP}, {140, 32}});
    tag->set_mouse_filter(MOUSE_FILTER_IGNORE);
    tag->add_new<ColorRect>("Back", "Back", TAG_BACK)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    P::add_text(*tag, "Label", {{8, 0}, {124, 32}}, 16);
    // Starts hidden, as the "show" fade does; otherwise the tag would be visible before the first
    // hover.
    tag->set_modulate(P::HIDDEN);
    item->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    item->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", fade_animation("Tag", SHOW_SECONDS, 0, 1));
    return item;
}

News_UI::News_UI() : Control("News_UI") {}

void News_UI::_ready() {
    Control::_ready();
    if (auto* button = get_node_as<BaseButton>("Button")) {
        button->signal_mouse_entered.connect(this, &N::_on_mouse_entered);
        button->signal_mouse_exited.connect(this, &N::_on_mouse_exited);
    }
}

String News_UI::tag_of(const String& news_type) {
    // The whole type has to match: "Herb_Down" gives "K_Herb", while "Herb" alone gives "".
    for (const char* goods : GOODS)
        if (news_type == cat(goods, "_Up") || news_type == cat(goods, "_Down")) return cat("K_", goods);
    return String();
}

void News_UI::set_news(const Dictionary& news_data) {
    // Missing keys read as "", so an empty dictionary blanks the item; its empty type also logs
    // the warning.
    const String type = news_data.get("Inf", "").as_string();
    const String tag = tag_of(type);
    if (tag.empty()) log_warning(cat("未知的新闻类型：", type));
    if (auto* title = get_node_as<Label>("Title")) title->set_text(news_data.get("Title", "").as_string());
    if (auto* text = get_node_as<Label>("Text")) text->set_text(news_data.get("Content", "").as_string());
    if (auto* label = get_node_as<Label>("Tag/Label")) label->set_text(tag);
}

void News_UI::_on_mouse_entered() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
}

void News_UI::_on_mouse_exited() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("show");
}

}  // namespace ff::game
