// By-name access through ClassInfo: calls with flags, argument checks and
// defaults, properties, signals connected and emitted by name, deferred calls,
// and object ids.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ff;

namespace {

// The main subject of the by-name tests. Its table mixes script, remote and animation flags, so a
// call can be refused for its flag alone. Methods that may be refused add to calls before doing
// anything else, which lets a test tell a refused call from one that ran.
class Soldier : public Object {
    FF_CLASS(Soldier, Object)
public:
    // Counts runs of bind. It has to stay at 1 however many derived classes are registered.
    static inline int binds = 0;
    static void bind(ClassInfo& c) {
        ++binds;
        c.method("take_damage", &Soldier::take_damage, CALL_SCRIPT | CALL_REMOTE);
        c.method("set_speed", &Soldier::set_speed, CALL_SCRIPT);
        // Has the animation flag alone, so a script's call by name is refused.
        c.method("step", &Soldier::step, CALL_ANIMATION);
        // The one parameter has a default, so a signal without arguments can be connected to it.
        c.method("step_later", &Soldier::step_later, CALL_SCRIPT, Array{0.5});
        c.method("describe", &Soldier::describe, CALL_SCRIPT);
        c.method("follow", &Soldier::follow, CALL_SCRIPT);
        // The defaults belong to the last two parameters, count and tag; pos must still be given.
        c.method("spawn_at", &Soldier::spawn_at, CALL_SCRIPT, Array{1, "none"});
        c.method("explode", &Soldier::explode, CALL_SCRIPT);
        c.method("panic", &Soldier::panic, CALL_SCRIPT);
        c.method("role", &Soldier::role, CALL_SCRIPT);
        c.method("greet", &Soldier::greet, CALL_SCRIPT);
        c.method("on_hurt", &Soldier::on_hurt, CALL_SCRIPT);
        c.method("on_spotted", &Soldier::on_spotted, CALL_SCRIPT);
        c.property("HP", &Soldier::HP);
        c.property("Speed", &Soldier::Speed);
        c.property("Name", &Soldier::Name);
        c.property("is_Armed", &Soldier::is_Armed);
        c.signal("hurt", &Soldier::signal_hurt);
        c.signal("spotted", &Soldier::signal_spotted);
        c.signal("died", &Soldier::signal_died);
    }

    int HP = 100;
    double Speed = 1.0;
    String Name = "chick";
    bool is_Armed = false;
    Soldier* Buddy = nullptr;
    int calls = 0;  // method bodies that ran
    int Steps = 0;
    double Delay = 0;
    Vector2 Spawn_Pos;
    int Spawn_Count = 0;
    String Spawn_Tag;
    Array heard;  // [amount, by] of each "hurt" heard by name
    Object* Spotted = nullptr;

    Signal<int, String> signal_hurt;
    Signal<Soldier*> signal_spotted;
    Signal<> signal_died;

    // Returns the new HP, so tests can check the returned value as well as the field. A negative
    // amount heals: -40 at 60 HP gives 100.
    int take_damage(int amount) {
        ++calls;
        HP -= amount;
        return HP;
    }
    void set_speed(double s) {
        ++calls;
        Speed = s;
    }
    void step() {
        ++calls;
        ++Steps;
    }
    void step_later(double delay) {
        ++calls;
        Delay = delay;
    }
    String describe() const { return Name + ":" + std::to_string(HP); }
    void follow(Soldier* other) {
        ++calls;
        Buddy = other;
    }
    void spawn_at(Vector2 pos, int count, const String& tag) {
        ++calls;
        Spawn_Pos = pos;
        Spawn_Count = count;
        Spawn_Tag = tag;
    }
    void explode() {
        ++calls;
        throw std::runtime_error("grenade jammed");
    }
    // Throws an int, which a handler for std::exception alone would not catch. Like explode, it
    // counts the call before it throws.
    void panic() {
        ++calls;
        throw 7;
    }
    // Registered here only and overridden in Medic through C++ dispatch, in contrast to greet
    // below, which is not virtual and is registered again by the derived class.
    virtual String role() const { return "soldier"; }
    String greet() const { return "cheep"; }
    // Takes a double where the hurt signal carries an int, so each delivery by name has to
    // convert. It records to heard and leaves calls alone.
    void on_hurt(double amount, const String& by) { heard.push_back(Array{amount, by}); }
    // Accepts a base pointer where the spotted signal carries a Soldier, so the connection has to
    // allow an upcast.
    void on_spotted(Object* who) {
        ++calls;
        Spotted = who;
    }
};
FF_IMPLEMENT_CLASS(Soldier)

class Medic : public Soldier {
    FF_CLASS(Medic, Soldier)
public:
    // Registers what Medic adds or replaces; the remaining names are found through Soldier's
    // table. The greet entry is needed although Soldier has one, because that one points at
    // Soldier's non-virtual body.
    static void bind(ClassInfo& c) {
        c.method("greet", &Medic::greet, CALL_SCRIPT);
        c.method("heal", &Medic::heal, CALL_SCRIPT | CALL_REMOTE);
        c.property("Kits", &Medic::Kits);
        c.property("Max_Kits", &Medic::Max_Kits);
        c.property("Drill", &Medic::Drill);
    }
    int Kits = 3;
    // Being const is all that makes the property read-only; it is registered just like Kits.
    const int Max_Kits = 5;
    const Dictionary Drill{{"Steps", 3}};  // a constant the medic hands out shared
    String role() const override { return "medic"; }
    String greet() const { return "hold still"; }
    void heal(Soldier* who) {
        --Kits;
        who->HP = 100;
    }
};
FF_IMPLEMENT_CLASS(Medic)

// Its property goes through accessors: the setter keeps the cap and counts.
class Medal : public Object {
    FF_CLASS(Medal, Object)
public:
    static void bind(ClassInfo& c) { c.property("Shine", &Medal::get_shine, &Medal::set_shine); }
    double get_shine() const { return shine_; }
    // The cap applies from above only. The counter shows whether a write reached the setter, which
    // the value alone could not tell.
    void set_shine(double v) {
        shine_ = v > 1 ? 1 : v;
        ++sets;
    }
    int sets = 0;

private:
    double shine_ = 0;
};
FF_IMPLEMENT_CLASS(Medal)

class Recruit : public Soldier {
    // Has no bind of its own, so the name Recruit::bind finds Soldier's by inheritance.
    // Registration has to notice that and not run it a second time.
    FF_CLASS(Recruit, Soldier)
};
FF_IMPLEMENT_CLASS(Recruit)

class Crate : public Object {
    // Shares nothing with Soldier but Object, which makes it the wrong-class object for casts,
    // arguments and emissions.
    FF_CLASS(Crate, Object)
};
FF_IMPLEMENT_CLASS(Crate)

Variant freed_soldier() {
    // The Variant is made while the soldier lives and outlasts it, so a call that receives it has
    // to notice the object is gone and pass null.
    auto* s = new Soldier;
    Variant v(static_cast<const Object*>(s));
    delete s;
    return v;
}

TEST(ClassInfo, ClassChainNamesAndInheritedTables) {
    Soldier soldier;
    Medic medic;
    Recruit recruit;
    Crate crate;
    EXPECT_EQ(soldier.get_class(), "Soldier");
    EXPECT_EQ(medic.get_class(), "Medic");
    EXPECT_EQ(recruit.get_class(), "Recruit");
    EXPECT_TRUE(medic.is_class("Soldier"));
    EXPECT_TRUE(medic.is_class("Object"));
    EXPECT_FALSE(soldier.is_class("Medic"));
    EXPECT_FALSE(crate.is_class("Soldier"));
    // Compared by address: there is one ClassInfo for each class, and parent points at the base's.
    EXPECT_EQ(medic.get_class_info().parent(), &Soldier::class_info_static());
    // A cast succeeds for the class itself or a derived one. A base object, an unrelated object or
    // null gives null.
    EXPECT_EQ(class_cast<Soldier>(&medic), &medic);
    EXPECT_EQ(class_cast<Soldier>(&recruit), &recruit);
    EXPECT_EQ(class_cast<Medic>(&soldier), nullptr);
    EXPECT_EQ(class_cast<Soldier>(&crate), nullptr);
    EXPECT_EQ(class_cast<Soldier>(nullptr), nullptr);

    // A class without its own bind inherits the tables and does not bind its base twice.
    EXPECT_TRUE(recruit.has_method("take_damage"));
    EXPECT_TRUE(recruit.has_signal("hurt"));
    EXPECT_EQ(Soldier::binds, 1);

    EXPECT_TRUE(medic.has_method("heal"));
    EXPECT_FALSE(soldier.has_method("heal"));
    EXPECT_FALSE(crate.has_method("take_damage"));
    // has_method asks for CALL_SCRIPT unless told otherwise.
    EXPECT_FALSE(soldier.has_method("step"));
    EXPECT_TRUE(soldier.has_method("step", CALL_ANIMATION));
    // Asking for two flags needs both to be registered, not just one of them.
    EXPECT_TRUE(soldier.has_method("take_damage", CALL_SCRIPT | CALL_REMOTE));
    EXPECT_FALSE(soldier.has_method("describe", CALL_REMOTE));
}

TEST(ClassInfo, GoodCallsConvertTheirArguments) {
    Medic medic;
    Soldier other;
    struct Case {
        const char* method;
        Array args;
        uint32_t required;
        // What call returns; a void method gives a nil Variant.
        Variant want;
        // May be empty when the return value says enough. It takes a Soldier, but the object
        // passed is the one Medic below, which is why the heal case may cast down.
        std::function<void(const Soldier&)> check;
    };
    // The cases run in order on one medic and build on each other: HP goes 100, 70, 65, 60 and
    // back to 100, which the describe case relies on, and Steps goes to 1, then 2.
    const std::vector<Case> cases = {
        {"take_damage", Array{30}, CALL_SCRIPT, Variant(70), [](const Soldier& s) { EXPECT_EQ(s.HP, 70); }},
        {"take_damage", Array{5}, CALL_REMOTE, Variant(65), nullptr},
        {"take_damage", Array{5}, CALL_SCRIPT | CALL_REMOTE, Variant(60), nullptr},
        {"take_damage", Array{-40}, CALL_SCRIPT, Variant(100), nullptr},
        {"set_speed", Array{2}, CALL_SCRIPT, Variant(), [](const Soldier& s) { EXPECT_EQ(s.Speed, 2.0); }},
        {"set_speed", Array{2.5}, CALL_SCRIPT, Variant(), [](const Soldier& s) { EXPECT_EQ(s.Speed, 2.5); }},
        {"follow", Array{&other}, CALL_SCRIPT, Variant(),
         [&](const Soldier& s) { EXPECT_EQ(s.Buddy, &other); }},
        {"follow", Array{Variant()}, CALL_SCRIPT, Variant(), [](const Soldier& s) { EXPECT_EQ(s.Buddy, nullptr); }},
        {"follow", Array{&medic}, CALL_SCRIPT, Variant(), [&](const Soldier& s) { EXPECT_EQ(s.Buddy, &medic); }},
        {"follow", Array{static_cast<const Object*>(nullptr)}, CALL_SCRIPT, Variant(),
         [](const Soldier& s) { EXPECT_EQ(s.Buddy, nullptr); }},
        {"follow", Array{&other}, CALL_SCRIPT, Variant(), nullptr},  // back to a live buddy
        {"follow", Array{freed_soldier()}, CALL_SCRIPT, Variant(),
         [](const Soldier& s) { EXPECT_EQ(s.Buddy, nullptr); }},
        {"step", Array(), CALL_ANIMATION, Variant(), [](const Soldier& s) { EXPECT_EQ(s.Steps, 1); }},
        // Engine code may ask for no flag at all.
        {"step", Array(), 0, Variant(), [](const Soldier& s) { EXPECT_EQ(s.Steps, 2); }},
        {"describe", Array(), CALL_SCRIPT, Variant("chick:100"), nullptr},
        {"heal", Array{&medic}, CALL_REMOTE, Variant(),
         [](const Soldier& s) { EXPECT_EQ(static_cast<const Medic&>(s).Kits, 2); }},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Variant got;
        EXPECT_NO_THROW(got = medic.call(c.method, c.args, c.required));
        EXPECT_EQ(got, c.want) << got.as_string();
        if (c.check) c.check(medic);
        // The streamed text is evaluated only when the check fails, so front is not called on an
        // empty log.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        log.clear();
    }
}

TEST(ClassInfo, BadCallsAreRefusedWithOneLogLineAndReturnNil) {
    Soldier soldier;
    Crate crate;
    const Variant pos(Vector2{3, 4});
    struct Case {
        const char* what;
        const char* method;
        Array args;
        // Each flag in here must be among the method's own: take_damage has script and remote, so
        // asking for remote and animation together fails.
        uint32_t required;
    };
    // Apart from counts and flags, these show which conversions do not exist: neither 2.5 nor true
    // becomes an int, and 1 << 40 is an integer but too large for the parameter.
    const std::vector<Case> cases = {
        {"unknown method", "fly", Array(), CALL_SCRIPT},
        {"a derived class's method on the base", "heal", Array{&soldier}, CALL_SCRIPT},
        {"too few arguments", "take_damage", Array(), CALL_SCRIPT},
        {"too many arguments", "take_damage", Array{1, 2}, CALL_SCRIPT},
        {"String for int", "take_damage", Array{"ten"}, CALL_SCRIPT},
        {"float for int", "take_damage", Array{2.5}, CALL_SCRIPT},
        {"bool for int", "take_damage", Array{true}, CALL_SCRIPT},
        {"nil for int", "take_damage", Array{Variant()}, CALL_SCRIPT},
        {"int beyond the parameter's range", "take_damage", Array{int64_t(1) << 40}, CALL_SCRIPT},
        {"String for float", "set_speed", Array{"fast"}, CALL_SCRIPT},
        {"object of the wrong class", "follow", Array{&crate}, CALL_SCRIPT},
        {"int for an object", "follow", Array{5}, CALL_SCRIPT},
        {"script-only method asked for remote", "describe", Array(), CALL_REMOTE},
        {"script-only method asked for animation", "set_speed", Array{1.0}, CALL_ANIMATION},
        {"animation-only method asked for script", "step", Array(), CALL_SCRIPT},
        {"remote method asked for animation too", "take_damage", Array{1}, CALL_REMOTE | CALL_ANIMATION},
        {"too few even with the defaults", "spawn_at", Array(), CALL_SCRIPT},
        {"too many with the defaults", "spawn_at", Array{pos, 1, "a", 2}, CALL_SCRIPT},
        {"wrong type before the defaults", "spawn_at", Array{pos, "3"}, CALL_SCRIPT},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as 1, so the nil found afterwards must have come from the call.
        Variant got = 1;
        EXPECT_NO_THROW(got = soldier.call(c.method, c.args, c.required));
        EXPECT_TRUE(got.is_nil());
        // An assertion that ends the test, since the lines below index the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(c.method), std::string::npos) << log.lines()[0].text;
        log.clear();
    }
    // Arguments and flags are checked in full before the body runs, so none of the refused calls
    // left a trace.
    EXPECT_EQ(soldier.calls, 0);
    EXPECT_EQ(soldier.HP, 100);
    EXPECT_EQ(soldier.Speed, 1.0);
}

TEST(ClassInfo, DefaultsFillTheTrailingArguments) {
    Soldier soldier;
    const Vector2 pos{3, 4};
    struct Case {
        Array args;
        int count;
        String tag;
    };
    // Defaults line up with the end of the parameter list. Given pos alone, both are used; given
    // pos and 3, the 1 is passed over and only "none" is filled in.
    const std::vector<Case> cases = {
        {Array{pos}, 1, "none"},
        {Array{pos, 3}, 3, "none"},
        {Array{pos, 3, "flag"}, 3, "flag"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        const int64_t given = c.args.size();
        soldier.call("spawn_at", c.args);
        EXPECT_EQ(soldier.Spawn_Pos, pos);
        EXPECT_EQ(soldier.Spawn_Count, c.count);
        EXPECT_EQ(soldier.Spawn_Tag, c.tag);
        EXPECT_EQ(c.args.size(), given);  // the caller's array is not grown
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(ClassInfo, DerivedClassOverridesAByNameMethod) {
    Soldier soldier;
    Medic medic;
    // The calls go through a base pointer, so the lookup has to start from the object's own class
    // and not from the pointer's type.
    Object* as_object = &medic;
    EXPECT_EQ(soldier.call("greet"), Variant("cheep"));
    EXPECT_EQ(as_object->call("greet"), Variant("hold still"));  // the derived registration wins
    EXPECT_EQ(soldier.call("role"), Variant("soldier"));
    EXPECT_EQ(as_object->call("role"), Variant("medic"));  // registered by the base, virtual in C++
    EXPECT_EQ(as_object->call("take_damage", Array{1}), Variant(99));  // inherited
}

TEST(ClassInfo, ExceptionInsideAMethodIsLoggedAndTheCallReturnsNil) {
    Soldier soldier;
    LogCapture log;
    for (const char* method : {"explode", "panic"}) {
        SCOPED_TRACE(method);
        Variant got = 1;
        EXPECT_NO_THROW(got = soldier.call(method));
        EXPECT_TRUE(got.is_nil());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(method), std::string::npos);
        log.clear();
    }
    // Both bodies were entered before they threw; the failure did not come from the lookup.
    EXPECT_EQ(soldier.calls, 2);
    EXPECT_EQ(soldier.call("take_damage", Array{10}), Variant(90));  // still usable
}

TEST(ClassInfo, PropertiesReadAndWriteWithTypeChecks) {
    Medic medic;
    struct Case {
        const char* property;
        Variant value;
        bool accepted;
        Variant read_back;  // after the set
    };
    // The cases share one medic, and a refused write must leave the value of the case before it:
    // HP stays 50 through three bad writes. An int is accepted for a float, but a bool is not, nor
    // is 0 for a bool.
    const std::vector<Case> cases = {
        {"HP", 50, true, 50},
        {"HP", 2.5, false, 50},
        {"HP", "many", false, 50},
        {"HP", int64_t(1) << 40, false, 50},
        {"Speed", 3, true, 3.0},  // an int is taken and kept as a float
        {"Speed", 0.5, true, 0.5},
        {"Speed", true, false, 0.5},
        {"Name", "Dizaror", true, "Dizaror"},
        {"Name", 1, false, "Dizaror"},
        {"is_Armed", true, true, true},
        {"is_Armed", 0, false, true},
        {"Kits", 7, true, 7},  // the derived class's own property
        {"Kits", Variant(), false, 7},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " = " + c.value.as_string());
        EXPECT_EQ(medic.set(c.property, c.value), c.accepted);
        EXPECT_EQ(log.lines().size(), c.accepted ? 0u : 1u);
        const Variant got = medic.get(c.property);
        // Speed set to 3 has to read back as 3.0, so the message names the type that was found.
        EXPECT_EQ(got, c.read_back) << got.type_name();
        log.clear();
    }
    EXPECT_EQ(medic.HP, 50);
    EXPECT_EQ(medic.Speed, 0.5);

    // Reading an unknown property logs a line and gives nil. The log is not cleared before the
    // write below, hence its total of 2.
    EXPECT_TRUE(medic.get("Ammo").is_nil());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(medic.set("Ammo", 3));
    EXPECT_EQ(log.lines().size(), 2u);
}

// A const member reads by name as any other; a write by name changes nothing
// and says so, whether the value would fit or not.
TEST(ClassInfo, ReadOnlyPropertiesRefuseWritesByNameWithOneLogLine) {
    struct Case {
        const char* property;
        Variant value;
        bool accepted;
        Variant read_back;
        const char* logged;  // null: nothing
    };
    // The read-only check comes before the type check: "many" would not fit an int either, yet it
    // gets the same message as 9.
    const std::vector<Case> cases = {
        {"Max_Kits", 9, false, 5, "Medic.Max_Kits 是只读属性"},
        {"Max_Kits", "many", false, 5, "Medic.Max_Kits 是只读属性"},
        {"Drill", Dictionary{{"Steps", 0}}, false, Dictionary{{"Steps", 3}}, "Medic.Drill 是只读属性"},
        {"Kits", 4, true, 4, nullptr},
        {"Ammo", 3, false, Variant(), "Medic 没有属性 Ammo"},
    };
    Medic medic;
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " = " + c.value.as_string());
        EXPECT_EQ(medic.set(c.property, c.value), c.accepted);
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        // Cleared before the read, because reading Ammo logs a line of its own that is not part of
        // the write's count.
        log.clear();
        EXPECT_EQ(medic.get(c.property), c.read_back);
        log.clear();
    }
    // Reading by name hands out the member's own dictionary, not a copy with equal contents.
    EXPECT_TRUE(medic.get("Drill").as_dictionary().same_ref(medic.Drill));

    // A deferred write is queued without complaint and refused when the flush runs it, with the
    // same single line.
    medic.set_deferred("Max_Kits", 1);
    MessageQueue::get().flush();
    EXPECT_EQ(medic.Max_Kits, 5);
    EXPECT_EQ(log.count("是只读属性"), 1);
}

TEST(ClassInfo, AccessorPropertiesRunTheSetterAndRefuseWrongTypesBeforeIt) {
    Medal medal;
    LogCapture log;
    EXPECT_TRUE(medal.set("Shine", 3));  // an int converts, the setter caps it
    EXPECT_EQ(medal.get("Shine"), Variant(1.0));
    EXPECT_FALSE(medal.set("Shine", "bright"));
    // Still 1 from the first write: the string was turned away before the setter ran.
    EXPECT_EQ(medal.sets, 1);
    EXPECT_EQ(log.count("Shine"), 1);

    medal.set_deferred("Shine", 0.25);
    // Queueing does not run the setter; the flush does.
    EXPECT_EQ(medal.sets, 1);
    MessageQueue::get().flush();
    EXPECT_EQ(medal.get_shine(), 0.25);
    EXPECT_EQ(medal.sets, 2);
}

TEST(ClassInfo, SignalConnectedByNameReachesTheMethodWithConvertedArguments) {
    // The queue is shared by the whole process, so calls left by an earlier test would otherwise
    // run at this test's flush.
    MessageQueue::get().clear();
    Soldier emitter;
    Medic listener;
    LogCapture log;
    ASSERT_TRUE(emitter.connect("hurt", &listener, "on_hurt"));
    ASSERT_TRUE(emitter.connect("spotted", &listener, "on_spotted"));

    emitter.signal_hurt.emit(7, "rat");  // int arrives at a float parameter
    // The same signal emitted by name, with its arguments in an array. Both routes must give the
    // listener the same converted values.
    ASSERT_TRUE(emitter.emit_signal("hurt", Array{8, "wolf"}));
    EXPECT_EQ(listener.heard, (Array{Variant(Array{7.0, "rat"}), Variant(Array{8.0, "wolf"})}));
    emitter.signal_spotted.emit(&listener);
    EXPECT_EQ(listener.Spotted, &listener);
    // Nil stands for a null object and reaches the method as a null pointer.
    ASSERT_TRUE(emitter.emit_signal("spotted", Array{Variant()}));
    EXPECT_EQ(listener.Spotted, nullptr);
    EXPECT_TRUE(log.lines().empty());

    // Deferred by name: at the flush, with the emitted arguments.
    Soldier late;
    ASSERT_TRUE(emitter.connect("hurt", &late, "on_hurt", CONNECT_DEFERRED));
    emitter.signal_hurt.emit(9, "boar");
    EXPECT_TRUE(late.heard.empty());
    MessageQueue::get().flush();
    EXPECT_EQ(late.heard, (Array{Variant(Array{9.0, "boar"})}));

    // One-shot by name.
    Soldier once;
    ASSERT_TRUE(emitter.connect("hurt", &once, "on_hurt", CONNECT_ONESHOT));
    emitter.signal_hurt.emit(1, "a");
    emitter.signal_hurt.emit(2, "b");
    // The second emission finds the connection already gone.
    EXPECT_EQ(once.heard.size(), 1);

    // A freed listener is skipped without a word.
    auto* gone = new Soldier;
    ASSERT_TRUE(emitter.connect("hurt", gone, "on_hurt"));
    // Deleted while still connected, so the emission below meets a target that no longer exists.
    delete gone;
    emitter.signal_hurt.emit(3, "c");
    // Would bring out any delivery queued for the freed listener. It also delivers the three
    // emissions still waiting for late, whose connection is not one-shot.
    MessageQueue::get().flush();
    EXPECT_TRUE(log.lines().empty());
}

TEST(ClassInfo, BadConnectionsAndEmissionsByNameAreRefusedWithOneLogLine) {
    Medic emitter;  // signals found through the base class's table
    Soldier listener;
    Crate crate;
    LogCapture log;
    ASSERT_TRUE(emitter.has_signal("hurt"));
    ASSERT_TRUE(emitter.connect("hurt", &listener, "on_hurt"));
    ASSERT_TRUE(emitter.connect("spotted", &listener, "follow"));
    ASSERT_TRUE(emitter.connect("died", &listener, "step_later"));  // only defaulted arguments
    EXPECT_TRUE(log.lines().empty());

    struct Connect {
        const char* what;
        const char* signal;
        Object* target;
        const char* method;
    };
    // The hurt signal gives an int and a String. By count spawn_at would accept two arguments,
    // thanks to its default tag, but an int cannot become its Vector2, so types are compared at
    // connection time too.
    const std::vector<Connect> connects = {
        {"unknown signal", "exploded", &listener, "on_hurt"},
        {"unknown method", "hurt", &listener, "on_bitten"},
        {"method not callable by scripts", "hurt", &listener, "step"},
        {"no target", "hurt", nullptr, "on_hurt"},
        // Connections that could never succeed are refused when made, not at every emission.
        {"method needs more arguments than the signal gives", "died", &listener, "on_hurt"},
        {"signal gives more arguments than the method takes", "hurt", &listener, "greet"},
        {"argument types that never match", "hurt", &listener, "spawn_at"},
    };
    for (const Connect& c : connects) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(emitter.connect(c.signal, c.target, c.method));
        EXPECT_EQ(log.lines().size(), 1u);
        log.clear();
    }

    struct Emit {
        const char* what;
        const char* signal;
        Array args;
    };
    // Arguments are held to the signal's own types, not the listener's: 7.5 is refused for the int
    // in hurt even though on_hurt takes a double.
    const std::vector<Emit> emits = {
        {"unknown signal", "exploded", Array()},
        {"no arguments", "hurt", Array()},
        {"too few", "hurt", Array{7}},
        {"too many", "hurt", Array{7, "rat", 1}},
        {"swapped types", "hurt", Array{"rat", 7}},
        {"float for int", "hurt", Array{7.5, "rat"}},
        {"object of the wrong class", "spotted", Array{&crate}},
        {"int for an object", "spotted", Array{5}},
        {"arguments for a signal without any", "died", Array{1}},
    };
    for (const Emit& e : emits) {
        SCOPED_TRACE(e.what);
        EXPECT_FALSE(emitter.emit_signal(e.signal, e.args));
        EXPECT_EQ(log.lines().size(), 1u);
        log.clear();
    }
    // None of the refused emissions reached the method connected above, not even with a part of
    // the arguments.
    EXPECT_TRUE(listener.heard.empty());
    // Reaches step_later without arguments and uses its default of 0.5, so nothing is logged.
    EXPECT_TRUE(emitter.emit_signal("died"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(ClassInfo, CallDeferredAndSetDeferredRunAtTheFlushInOrder) {
    MessageQueue& q = MessageQueue::get();
    q.clear();
    LogCapture log;
    Soldier soldier;
    // The array is changed after the first call is queued, which shows whether the queue kept its
    // own arguments.
    Array args{10};
    soldier.call_deferred("take_damage", args);
    args[0] = 50;  // changed after queueing: the queued call keeps 10
    soldier.set_deferred("Name", "Jack");
    soldier.set_deferred("HP", 5);
    soldier.call_deferred("take_damage", Array{1});
    soldier.call_deferred("take_damage", Array{"bad"});  // checked when it runs

    auto* gone = new Soldier;
    // Messages to an object freed before the flush are dropped in silence; the single log line
    // expected below belongs to another call.
    gone->call_deferred("take_damage", Array{1});
    gone->set_deferred("HP", 1);
    delete gone;

    EXPECT_EQ(soldier.HP, 100);
    EXPECT_EQ(soldier.Name, "chick");
    q.flush();
    EXPECT_EQ(soldier.Name, "Jack");
    EXPECT_EQ(soldier.HP, 4);  // 100 - 10, then set to 5, then - 1
    // The two good take_damage calls. Property writes do not count, and the call with "bad" was
    // refused before its body.
    EXPECT_EQ(soldier.calls, 2);
    EXPECT_EQ(log.lines().size(), 1u);  // only the bad call
    EXPECT_EQ(q.size(), 0u);
}

TEST(ObjectIds, FreedIdsResolveToNullAndAreNeverHandedOutAgain) {
    // Other objects may exist already, so counts are compared with this start value and not with
    // 0.
    const size_t live = object_count();
    std::set<uint64_t> seen;
    std::vector<ObjectId> old;
    for (int i = 0; i < 50; ++i) {
        auto* o = new Crate;
        const ObjectId id = o->get_instance_id();
        EXPECT_FALSE(id.is_null());
        EXPECT_EQ(object_from_id(id), o);
        EXPECT_TRUE(is_instance_valid(id));
        EXPECT_TRUE(is_instance_valid(o));
        EXPECT_EQ(object_count(), live + 1);
        // insert reports false when the id was there before.
        EXPECT_TRUE(seen.insert(id.raw()).second) << "id handed out twice";
        delete o;
        old.push_back(id);
        EXPECT_EQ(object_from_id(id), nullptr);
        EXPECT_FALSE(is_instance_valid(id));
        EXPECT_FALSE(is_instance_valid(o));  // a stale pointer is answered without reading it
    }
    // Slots are reused, with a new generation each time.
    EXPECT_EQ(old.front().index, old.back().index);
    EXPECT_NE(old.front().generation, old.back().generation);
    // The slot has been used again since most of these ids died; an id must match the generation
    // too, or it would find a later object.
    for (ObjectId id : old) EXPECT_EQ(object_from_id(id), nullptr);
    EXPECT_EQ(object_count(), live);
    EXPECT_EQ(object_from_id(ObjectId{}), nullptr);
    // An index far beyond the slots in use must be answered with null and not looked up.
    EXPECT_EQ(object_from_id(ObjectId{1u << 30, 1}), nullptr);
    EXPECT_FALSE(is_instance_valid(static_cast<const Object*>(nullptr)));

    // A live object of another class does not cast.
    Crate crate;
    // The id is valid, but the class is checked as well.
    EXPECT_EQ(object_cast<Soldier>(crate.get_instance_id()), nullptr);
    EXPECT_EQ(object_cast<Crate>(crate.get_instance_id()), &crate);
}

// ---- in the tree: the frame's flush runs what was deferred ----

class Gate : public Node {
    FF_CLASS(Gate, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("open", &Gate::open, CALL_SCRIPT);
        c.property("Opened", &Gate::Opened);
    }
    int Opened = 0;
    // Adds up, so the total shows which of several calls arrived.
    void open(int by) { Opened += by; }
};
FF_IMPLEMENT_CLASS(Gate)

using DeferredInTree = test::Headless;

TEST_F(DeferredInTree, TheFramesFlushRunsDeferredCallsAndConnections) {
    auto* gate = root()->add_new<Gate>("Gate");
    auto* sender = new Soldier;
    // The gate is the connection's target, so the deferred lambda is tied to that node while the
    // sender stays outside the tree.
    sender->signal_hurt.connect(gate, [gate](int amount, const String&) { gate->open(amount); }, CONNECT_DEFERRED);
    gate->call_deferred("open", Array{1});
    sender->signal_hurt.emit(10, "rat");
    EXPECT_EQ(gate->Opened, 0);
    run_frames(1);
    // 1 from the deferred call and 10 from the deferred signal, both run by the frame's own flush;
    // the test does not flush by hand.
    EXPECT_EQ(gate->Opened, 11);
    EXPECT_TRUE(log().lines().empty());
    // A plain object is not part of the tree, so the test has to free it.
    delete sender;
}

}  // namespace
