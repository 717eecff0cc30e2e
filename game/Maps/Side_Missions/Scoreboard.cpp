/*
 * Draws one side's score and keeps its display the same on host and clients. The four public
 * actions first pass through NetWorkManager::mirror_from_host, which sends the call on from the
 * host and tells a client whether to run it. Each machine then changes its own Score and parts, so
 * the number itself is not sent.
 */
#include "game/Maps/Side_Missions/Scoreboard.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Scoreboard)

namespace F = Fixture_Parts;

namespace {
// LABEL_RECT, 140 by 80 around the origin, fits inside this with a margin of 10 at the sides and 8
// above and below.
constexpr Vector2 BOARD_SIZE{160, 96};
constexpr Rect2 LABEL_RECT{-70, -40, 140, 80};
constexpr double SCORE_SECONDS = 0.3;
}  // namespace

void Scoreboard::bind(ClassInfo& c) {
    c.property("Score", &Scoreboard::Score);
    c.method("activate", &Scoreboard::activate, CALL_FROM_HOST);
    c.method("score", &Scoreboard::score, CALL_FROM_HOST);
    c.method("win", &Scoreboard::win, CALL_FROM_HOST);
    c.method("reset", &Scoreboard::reset, CALL_FROM_HOST);
}

Node* Scoreboard::build(const String& name, Color side) {
    auto* board = new Scoreboard();
    board->set_name(name);
    F::add_box(board, "Board", BOARD_SIZE, side);
    // 12 larger each way and one z step behind the board, so a rim of 6 shows around it when lit.
    F::add_box(board, "Highlight", BOARD_SIZE + Vector2(12, 12), Color(1, 0.9, 0.3, 1))->set_z_index(-1);
    auto* label = board->add_new<Label>("Label");
    label->set_rect(LABEL_RECT);
    label->set_align(Label::ALIGN_CENTER);
    board->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Score", F::pulse_animation("Board", SCORE_SECONDS));
    return board;
}

Scoreboard::Scoreboard() { set_name("Scoreboard"); }

void Scoreboard::_ready() {
    Node2D::_ready();
    // The text is filled in while the label is still hidden, so activate has only to show it.
    show_score();
    if (auto* label = dynamic_cast<CanvasItem*>(get_node_or_null("Label"))) label->hide();
    set_highlight(0);
}

void Scoreboard::activate() {
    if (!NetWorkManager::mirror_from_host(this, "activate", Array())) return;
    if (auto* label = dynamic_cast<CanvasItem*>(get_node_or_null("Label"))) label->show();
}

// Counts up by one per accepted call: a client's total is the number of score messages it ran
// since the last reset.
void Scoreboard::score() {
    if (!NetWorkManager::mirror_from_host(this, "score", Array())) return;
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("Score");
    ++Score;
    show_score();
}

void Scoreboard::win() {
    if (!NetWorkManager::mirror_from_host(this, "win", Array())) return;
    // Stops the pulse of the winning goal, which score may just have started.
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->stop();
    set_highlight(1);
}

// Puts out the light and returns to 0 but leaves the label shown, ready for another game.
void Scoreboard::reset() {
    if (!NetWorkManager::mirror_from_host(this, "reset", Array())) return;
    set_highlight(0);
    Score = 0;
    show_score();
}

void Scoreboard::show_score() {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Label"))) label->set_text(std::to_string(Score));
}

void Scoreboard::set_highlight(double alpha) {
    if (auto* light = dynamic_cast<CanvasItem*>(get_node_or_null("Highlight"))) light->set_modulate(Color(1, 1, 1, alpha));
}

}  // namespace ff::game
