/*
 * Assembles the hyena from the shared enemy parts and adds its own answers to discovery and death.
 * build sets the values, then hangs the senses, the weapons and a tree whose fight branch comes
 * from add_jump_dodge. _ready ties the death signal to dead_warn, which prepares a Dead_Warn at
 * once but leaves adding and starting it to the message queue.
 */
#include "game/Character/Enemy/Enemy_Hyena/Enemy_Hyena.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Basic_Action_Node/Jump_Dodge.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/Enemy/Enemy_Hyena/Dead_Warn.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Hyena)

namespace {
// A stem, not a whole file name: build adds "_idle.png" for the first picture and stores the bare
// stem in Body_Sheet.
constexpr const char* SHEET = "Picture/Character/Enemy_Hyena/Enemy_Hyena_Animation_body";
constexpr int HEALTH = 3;
constexpr int LEVEL = 2;

// It jumps over a bullet it sees coming, else keeps its range and fires.
void add_jump_dodge(Node* fight) {
    auto* choice = hang_node<Selector>(fight, "Selector");
    hang_node<Jump_Dodge>(choice, "Jump_Dodge");
    Character_Enemy::add_fire_at_range(choice);
}
}  // namespace

void Enemy_Hyena::bind(ClassInfo& c) { c.method("dead_warn", &Enemy_Hyena::dead_warn, CALL_SCRIPT); }

Node* Enemy_Hyena::build() {
    auto* hyena = build_into(new Enemy_Hyena(), "Enemy_Hyena");
    hyena->Health = HEALTH;
    hyena->Enemy_Level = LEVEL;
    hyena->Body_Sheet = SHEET;
    if (auto* body = dynamic_cast<Sprite*>(hyena->get_node_or_null("Body/BodySprite")))
        body->set_texture_path(cat(SHEET, "_idle.png"));
    // No hand-held prop user rides on it.
    hyena->ActiveProp_Upgrade_Available = false;
    add_senses_and_marks(hyena);
    if (auto* weapons = SceneRegistry::get().instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem"))
        hyena->add_child(weapons);
    add_tree(hyena, &add_jump_dodge);
    hyena->Network_Control = "Network/Network_Enemy_Control";
    return hyena;
}

Enemy_Hyena::Enemy_Hyena() { Watches_Bullets = Bullet_Watch::Watched; }

void Enemy_Hyena::_ready() {
    Character_Enemy::_ready();
    signal_character_dead.connect(this, &Enemy_Hyena::dead_warn);
}

void Enemy_Hyena::show_discover_mark() {
    hide_speech();
    if (Audio_System) Audio_System->play_sound(DISCOVER_SOUND_ID);
    // The draw gives 1, 2 or 3, and only 1 takes the spoken line and returns before the emoji. The
    // yelp is played above, so both outcomes have it.
    if (Rng::global().randi_range(1, DISCOVER_LINE_ODDS) == 1) {
        signal_show_discover_dialogue.emit();
        return;
    }
    if (Emoji) Emoji->show_emoji("Question");
}

// Added at the end of the frame, as the corpse is, and warned once it is in.
void Enemy_Hyena::dead_warn() {
    Global* global = Global::get();
    auto* warning = global ? SceneRegistry::get().instance_as<Dead_Warn>(DEAD_WARN_SCENE) : nullptr;
    if (!warning) {
        log_warning(cat(get_name(), " 的死亡警告无法生成"));
        return;
    }
    // y grows downward, so subtracting lifts it: a hyena at (100, 200) gets its warning at (100,
    // 168). The warning has no parent yet, so this is a local position that will count from
    // Global.
    warning->set_position(get_global_position() - Vector2{0, WARN_LIFT});
    // The id is kept instead of the pointer because Global may be gone when the message runs; the
    // cast then gives null. The hyena itself is not captured, so it may be freed before that.
    const ObjectId into = global->get_instance_id();
    MessageQueue::get().push(ObjectId{}, [into, warning] {
        Node* parent = object_cast<Node>(into);
        if (!parent) {
            // Nothing else owns the warning until it has a parent, so it would leak if it were not
            // freed here.
            warning->free();
            return;
        }
        parent->add_child(warning);
        warning->warn();
    });
}

}  // namespace ff::game
