// The scene parts the motor drives, shared by the character scenes drawn on
// the placeholder figure: its animations key the sprite sheets the art
// generator writes beside "Placeholder/Character.png".
#include "game/Character/Character_basics.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "game/Effects/Electromagnetic02.h"
#include "game/Sound/Sound_Character.h"

#include <memory>

namespace ff::game {

namespace {
constexpr const char* BODY = "Body/BodySprite";

// A strip of the character's sheet (Body_Sheet), named as the art names it.
struct Strip {
    const char* name;
    // Keyed into the sprite's hframes, so it must equal the number of pictures side by side in the
    // strip, or the frames are cut at the wrong width.
    int frames;  // in the strip
};
constexpr Strip IDLE{"idle", 4};
constexpr Strip RUN{"run", 6};
// Three states share this strip: Jump shows frames 0 and 1, Fall shows 2 and 3, and the tumble
// holds frame 0.
constexpr Strip JUMP{"jump", 4};

constexpr double FRAME_SECONDS = 0.1;
constexpr double IDLE_FRAME_SECONDS = 0.2;
// The run's feet land on these frames: a step sound and a puff of dust.
constexpr int RUN_FOOT_FRAMES[] = {1, 4};
constexpr double ROLL_SECONDS = 0.5;

constexpr double SQUASH_SECONDS = 0.25;
constexpr Vector2 JUMP_STRETCH{0.85, 1.15};
constexpr Vector2 LANDING_SQUASH{1.2, 0.8};

// Where the infrared sight marks the character: over its head.
constexpr Vector2 INFRARED_MARK_POSITION{0, -96};
constexpr Color INFRARED_MARK_COLOR = Color::from_rgba8(240, 60, 60);
constexpr const char* MARK_PICTURE = "Placeholder/Particle.png";
constexpr Vector2 HELMET_POSITION{0, -20};
constexpr Vector2 BACK_POSITION{-10, 0};

// Frames `first` to `last` of `strip`, one per `seconds`; an upright body
// (and, keying the sheet, the sheet and its frame count) is keyed first so
// every state starts from the same sprite whatever played before.
AnimationRef sheet_animation(const Strip& strip, int first, int last, double seconds, bool loop, bool keys_sheet) {
    auto anim = std::make_shared<Animation>();
    // The last frame gets its full time too: Fall, frames 2 to 3 at 0.1 s, lasts 0.2 s with its
    // keys at 0 and 0.1.
    anim->length = (last - first + 1) * seconds;
    anim->loop = loop;
    // Undoes the tumble: a roll cut off halfway leaves the sprite near PI, and this key stands it
    // upright again when the next state starts.
    const int rotation = anim->add_value_track(BODY, "rotation", Animation::UPDATE_DISCRETE);
    anim->insert_value_key(rotation, 0, Variant(0.0));
    if (!keys_sheet) return anim;
    const int frame = anim->add_value_track(BODY, "frame", Animation::UPDATE_DISCRETE);
    const int picture = anim->add_value_track(".", "Body_Strip", Animation::UPDATE_DISCRETE);
    const int frames = anim->add_value_track(BODY, "hframes", Animation::UPDATE_DISCRETE);
    anim->insert_value_key(frame, 0, Variant(int64_t(first)));
    anim->insert_value_key(picture, 0, Variant(String(strip.name)));
    anim->insert_value_key(frames, 0, Variant(int64_t(strip.frames)));
    // Frame `first` already has its key at 0; the value is a column of the strip, while the time
    // counts from `first`.
    for (int f = first + 1; f <= last; ++f) anim->insert_value_key(frame, (f - first) * seconds, Variant(int64_t(f)));
    return anim;
}

AnimationRef run_animation(bool keys_sheet) {
    AnimationRef anim = sheet_animation(RUN, 0, RUN.frames - 1, FRAME_SECONDS, true, keys_sheet);
    // The calls fall at 0.1 s and 0.4 s of the 0.6 s loop, and are added whether or not the sheet
    // is keyed, so a still picture also walks with sound and dust.
    const int calls = anim->add_method_track(".");
    for (int f : RUN_FOOT_FRAMES) {
        anim->insert_method_key(calls, f * FRAME_SECONDS, "play_walk_sound");
        anim->insert_method_key(calls, f * FRAME_SECONDS, "display_dust");
    }
    return anim;
}

// A tumble: the body turns once about its middle.
AnimationRef roll_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = ROLL_SECONDS;
    anim->loop = true;
    const int frame = anim->add_value_track(BODY, "frame", Animation::UPDATE_DISCRETE);
    const int picture = anim->add_value_track(".", "Body_Strip", Animation::UPDATE_DISCRETE);
    const int frames = anim->add_value_track(BODY, "hframes", Animation::UPDATE_DISCRETE);
    // Not discrete like the tracks above: a discrete track would hold 0 until the end instead of
    // sweeping through the turn.
    const int rotation = anim->add_value_track(BODY, "rotation");
    anim->insert_value_key(frame, 0, Variant(int64_t(0)));
    anim->insert_value_key(picture, 0, Variant(String(JUMP.name)));
    anim->insert_value_key(frames, 0, Variant(int64_t(JUMP.frames)));
    anim->insert_value_key(rotation, 0, Variant(0.0));
    // A full turn looks the same as none, so the loop back to 0 shows no jump.
    anim->insert_value_key(rotation, ROLL_SECONDS, Variant(2 * PI));
    anim->insert_method_key(anim->add_method_track("."), 0, "play_roll_sound");
    return anim;
}

// Scales "Body", the sprite's parent, so it combines with the rotation the states key on the
// sprite itself. The jump goes from (1, 1) to (0.85, 1.15) at about 0.083 s and back by 0.25 s;
// the landing passes the same value twice, which drops the middle key and lets it ease straight
// from (1.2, 0.8) to (1, 1).
AnimationRef squash(Vector2 from, Vector2 through) {
    auto anim = std::make_shared<Animation>();
    anim->length = SQUASH_SECONDS;
    const int scale = anim->add_value_track("Body", "scale");
    anim->insert_value_key(scale, 0, Variant(from));
    if (through != from) anim->insert_value_key(scale, SQUASH_SECONDS / 3, Variant(through));
    anim->insert_value_key(scale, SQUASH_SECONDS, Variant(Vector2(1, 1)));
    return anim;
}

void add_animations(Node* character, bool keys_sheet) {
    auto* player = character->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Idle", sheet_animation(IDLE, 0, IDLE.frames - 1, IDLE_FRAME_SECONDS, true, keys_sheet));
    player->add_animation("Run", run_animation(keys_sheet));
    player->add_animation("Jump", sheet_animation(JUMP, 0, 1, FRAME_SECONDS, false, keys_sheet));
    player->add_animation("Fall", sheet_animation(JUMP, 2, 3, FRAME_SECONDS, true, keys_sheet));
    player->add_animation("Roll", roll_animation());
    player->autoplay = "Idle";
    character->add_new<AnimationTree>("AnimationTree");
    // A player of its own, so a squash can run over whichever state the first player is showing.
    auto* squash_player = character->add_new<AnimationPlayer>("Trampled_AnimationPlayer");
    squash_player->add_animation("Jump", squash(Vector2(1, 1), JUMP_STRETCH));
    squash_player->add_animation("Trampled", squash(LANDING_SQUASH, LANDING_SQUASH));
}

void add_equipment_points(Node* character) {
    // The scene must have added the sprite before this runs; without it the character gets no
    // equipment points. They hang from the sprite and so turn with it in a tumble.
    Node* body = character->get_node_or_null(BODY);
    if (!body) return;
    auto* equipment = body->add_new<Node2D>("equipment");
    equipment->add_new<Node2D>("Helmet_Position")->set_position(HELMET_POSITION);
    equipment->add_new<Node2D>("Back_Position")->set_position(BACK_POSITION);
}

void add_infrared_mark(Node* character) {
    auto* mark = character->add_new<Sprite>("Enemy_Infrared_Mark");
    mark->set_texture_path(MARK_PICTURE);
    mark->set_position(INFRARED_MARK_POSITION);
    mark->set_modulate(INFRARED_MARK_COLOR);
}
}  // namespace

void Character_basics::set_body_sheet(const String& sheet) {
    Body_Sheet = sheet;
    // Loads the current strip again from the new sheet, so the change shows at once instead of at
    // the next strip key.
    set_body_strip(Body_Strip);
}

void Character_basics::set_body_strip(const String& strip) {
    Body_Strip = strip;
    // "Placeholder/Character" and "run" give "Placeholder/Character_run.png". With no sprite yet,
    // the strip is only remembered. The frame count is not touched here: the animations key
    // hframes beside the strip.
    if (auto* body = dynamic_cast<Sprite*>(Body_Sprite)) body->set_texture_path(cat(Body_Sheet, "_", strip, ".png"));
}

AnimationRef Character_basics::body_strip_animation(const char* strip, int frames, double seconds, bool loop) {
    // The name is copied into a String while the keys are made, so `strip` need only live through
    // this call.
    return sheet_animation(Strip{strip, frames}, 0, frames - 1, seconds, loop, true);
}

void Character_basics::add_motor_parts(Node* character, bool keys_sheet) {
    add_animations(character, keys_sheet);
    character->add_new<Sprite>("HandSprite");
    add_equipment_points(character);
    add_infrared_mark(character);
    character->add_child(new Sound_Character());
    character->add_child(Character_Land_Explode::build());
    character->add_child(Electromagnetic02::build());
}

}  // namespace ff::game
