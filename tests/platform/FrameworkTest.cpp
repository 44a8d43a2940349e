/*
 * Tests the event bus, command map, injector and mediator map, alone and then joined in a running
 * context. Commands, listeners and mediators write short lines to a Journal held by the injector,
 * and the tests compare those lines with the expected order. The Framework fixture wires bus,
 * injector and command map by hand. The Mediators fixture starts a whole context by putting its
 * root view on a stage, and advances frames by hand, because mediators are removed on a frame and
 * not at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/testing/Harness.h"
#include "support/LogCapture.h"

using namespace platform;
using mvc::Event;

namespace {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
};

// Gives the bus tests a second event class, to tell apart an event's type string from its C++
// class.
struct TextEvent : Event {
    TextEvent(std::string type, std::string text) : Event(std::move(type)), text(std::move(text)) {}
    std::string text;
};

// Logs itself; the first one raises "U" inside its own run when asked to.
template <int N>
struct LogCmd : mvc::CommandFor<Event> {
    // Counting in the constructor shows how many command objects were created, not just how often
    // one ran.
    LogCmd() { ++made; }
    void execute() override {
        inject<Journal>().lines.push_back("C" + std::to_string(N) + ":" + event().type());
        // Limited to command 1 and type "T", so the inner "U" event cannot raise another one.
        if (N == 1 && raiseInner && event().type() == "T") {
            Event u("U");
            dispatch(u);
        }
    }
    // Each N has its own counter, and it lives as long as the process. Tests must therefore
    // compare with a value taken beforehand rather than expect zero.
    static inline int made = 0;
    static inline bool raiseInner = false;
};

struct TextCmd : mvc::CommandFor<TextEvent> {
    void execute() override { inject<Journal>().lines.push_back("text:" + event().text); }
};

using okey::testsupport::LogCapture;

// GoogleTest builds a new fixture for each test, so the bus, the mappings and the journal start
// out empty every time.
struct Framework : ::testing::Test {
    Framework() {
        injector.mapSingleton<Journal>();
        // A static flag survives the fixture, so a test that set it would otherwise change what
        // later tests see.
        LogCmd<1>::raiseInner = false;
    }
    Lines& log() { return injector.get<Journal>().lines; }
    core::Connection listener(const std::string& type, const std::string& name, int priority = 0, bool stops = false) {
        return bus.listen(
            type,
            [this, name, stops](Event& e) {
                log().push_back(name);
                if (stops) e.stopImmediatePropagation();
            },
            priority);
    }
    void raise(const std::string& type) {
        Event e(type);
        bus.dispatch(e);
    }

    mvc::Injector injector;
    mvc::EventBus bus;
    // Has to stay below the other two: members are constructed in declaration order, and this one
    // is built from both.
    mvc::CommandMap commands{bus, injector};
};

TEST_F(Framework, DeliveryOrderTable) {
    struct Case {
        const char* name;
        bool stopInL2;
        Lines expected;
    };
    const Case cases[] = {
        {"all hear it", false, {"C1:T", "C2:T", "P", "L1", "L2", "L3"}},
        {"L2 stops it", true, {"C1:T", "C2:T", "P", "L1", "L2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own bus and command map, but the injector and its journal are shared.
        // That is why the log is cleared before the dispatch.
        mvc::EventBus b;
        mvc::CommandMap cm{b, injector};
        auto on = [&](const std::string& n, int prio = 0, bool stops = false) {
            return b.listen(
                "T",
                [&, n, stops](Event& e) {
                    log().push_back(n);
                    // Ends the delivery for L3, which has the same priority but registered later.
                    // Whatever ran earlier is not affected.
                    if (stops) e.stopImmediatePropagation();
                },
                prio);
        };
        auto l1 = on("L1");
        cm.map<LogCmd<1>>("T");  // mapped after a listener was added: commands still come first
        auto l2 = on("L2", 0, c.stopInL2);
        // Priority 10 puts P ahead of L1 although it registered later, yet the commands still run
        // before it.
        auto p = on("P", 10);  // the rare listener that must come before the others
        cm.map<LogCmd<2>>("T");
        auto l3 = on("L3");
        // Listens for a different type, so a stray "V" line would show that delivery does not go
        // by type.
        auto elsewhere = b.listen("V", [&](Event&) { log().push_back("V"); });
        log().clear();
        Event t("T");
        b.dispatch(t);
        EXPECT_EQ(log(), c.expected);
    }
}

TEST_F(Framework, NestedEventRunsToTheEndBeforeTheRaiserContinues) {
    LogCmd<1>::raiseInner = true;
    commands.map<LogCmd<1>>("T");
    commands.map<LogCmd<2>>("T");
    commands.map<LogCmd<3>>("U");
    auto u = listener("U", "LU");
    auto t = listener("T", "LT");
    raise("T");
    // C1 logs and then raises "U" from inside its execute. The command and the listener for "U"
    // both finish before C2, the next receiver of "T", gets its turn.
    EXPECT_EQ(log(), (Lines{"C1:T", "C3:U", "LU", "C2:T", "LT"}));
}

TEST_F(Framework, DeliveryRunsOverASnapshot) {
    // Declared first because the listener below captures both by reference and acts on them during
    // the delivery.
    core::Connection late, second;
    auto first = bus.listen("T", [&](Event&) {
        log().push_back("first");
        late = listener("T", "late");  // added during the delivery: not for this event
        second.disconnect();           // removed during the delivery: skipped
    });
    second = listener("T", "second");
    raise("T");
    EXPECT_EQ(log(), (Lines{"first"}));
    // Without this the second raise would run the first listener again, which would register
    // another "late".
    first.disconnect();
    raise("T");
    EXPECT_EQ(log(), (Lines{"first", "late"}));
    late.disconnect();
    EXPECT_EQ(bus.listenerCount("T"), 0u);
}

TEST_F(Framework, EachEventGetsFreshCommandsGivenTheEventAsItsOwnClass) {
    const int before = LogCmd<4>::made;
    commands.map<LogCmd<4>>("T");
    commands.map<TextCmd>("X");
    for (int i = 0; i < 3; ++i) raise("T");
    // Three raises make three command objects, so no state can carry over from one run to the
    // next.
    EXPECT_EQ(LogCmd<4>::made - before, 3);

    TextEvent x("X", "payload");
    bus.dispatch(x);
    EXPECT_EQ(log().back(), "text:payload");

    // The same type raised with another class: logged, the command skipped, the rest delivered.
    LogCapture capture;
    auto after = listener("X", "after");
    log().clear();
    // Sends a plain Event under the type that TextCmd is mapped to. The command needs a TextEvent,
    // so it is passed over, while the listener, which takes any Event, still runs.
    raise("X");
    EXPECT_EQ(log(), (Lines{"after"}));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("\"X\""), std::string::npos);
}

TEST_F(Framework, TypedListenerSkipsAnotherClass) {
    LogCapture capture;
    auto c = bus.listenAs<TextEvent>("X", [&](TextEvent& e) { log().push_back(e.text); });
    // The type matches but the class does not: the listener is skipped and one line is logged. The
    // TextEvent that follows reaches it normally.
    raise("X");
    TextEvent x("X", "ok");
    bus.dispatch(x);
    EXPECT_EQ(log(), (Lines{"ok"}));
    EXPECT_EQ(capture.lines.size(), 1u);
}

TEST_F(Framework, AnEventNobodyHearsIsNotEvenBuilt) {
    // The counter goes up in the constructor, so it reveals whether the bus created the event at
    // all.
    struct Built : TextEvent {
        Built(std::string type, std::string text, int& count) : TextEvent(std::move(type), std::move(text)) { ++count; }
    };
    int built = 0;
    // The arguments are handed over instead of a finished event, which lets the bus look for
    // receivers first and build only if there are some.
    bus.raiseIfHeard<Built>("X", "unheard", built);
    EXPECT_EQ(built, 0);
    // Listening for TextEvent also accepts Built, as a derived class passes the class check.
    auto c = bus.listenAs<TextEvent>("X", [&](TextEvent& e) { log().push_back(e.text); });
    bus.raiseIfHeard<Built>("X", "heard", built);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(log(), (Lines{"heard"}));
}

TEST_F(Framework, AChannelReachesWhoeverListensAtEachDelivery) {
    auto channel = bus.channel("T");  // found before anyone listens
    EXPECT_FALSE(channel.heard());
    Event first("T");
    bus.dispatch(channel, first);  // nobody yet: nothing happens
    commands.map<LogCmd<1>>("T");
    auto l = listener("T", "L");
    // The channel taken before there were any receivers now reports them, so it need not be looked
    // up again.
    EXPECT_TRUE(channel.heard());
    Event second("T");
    bus.dispatch(channel, second);
    EXPECT_EQ(log(), (Lines{"C1:T", "L"}));

    // Everyone gone and back: the channel found before still reaches them.
    l.disconnect();
    log().clear();
    mvc::EventBus other;  // a channel of another bus, or none, goes by the event's type
    // All three dispatches must reach the command on this bus: through its own channel, through an
    // empty one, and through one that belongs to another bus.
    for (const auto& c : {channel, mvc::EventBus::Channel{}, other.channel("T")}) {
        Event e("T");
        bus.dispatch(c, e);
    }
    EXPECT_EQ(log(), (Lines{"C1:T", "C1:T", "C1:T"}));
    // The command mapping counts as one listener for its type, however many commands it holds or
    // events it has seen.
    EXPECT_EQ(bus.listenerCount("T"), 1u);
}

TEST_F(Framework, AChannelIsSafeToKeepPastItsBus) {
    // Both are declared outside the block so that they outlive the bus created inside it.
    mvc::EventBus::Channel kept;
    core::Connection listening;
    {
        mvc::EventBus b;
        kept = b.channel("T");
        listening = b.listen("T", [](Event&) {});
        EXPECT_TRUE(kept.heard());
    }
    listening.disconnect();  // reaches the state the channel still holds, and nothing breaks
    EXPECT_FALSE(kept.heard());
}

TEST_F(Framework, ListenerOutlivesItsBus) {
    core::Connection kept;
    {
        mvc::EventBus b;
        kept = b.listen("T", [](Event&) {});
    }
    kept.disconnect();  // nothing to end any more, and nothing breaks
    EXPECT_FALSE(kept.connected());
}

// Writes to the journal when made and when destroyed, which makes the injector's creation and
// destruction order visible. The constructor fetches the journal through the injector, showing
// that one singleton can ask for another while it is being made.
struct Counted {
    explicit Counted(mvc::Injector& in, std::string n = "A") : journal(&in.get<Journal>()), name(std::move(n)) {
        journal->lines.push_back("made " + name);
    }
    ~Counted() { journal->lines.push_back("ended " + name); }
    // Kept as a plain pointer for use in the destructor, so the journal has to outlive this
    // object.
    Journal* journal;
    std::string name;
};
// Differs only in its name, but being a class of its own it gets its own mapping and instance.
struct CountedB : Counted {
    explicit CountedB(mvc::Injector& in) : Counted(in, "B") {}
};
struct External {
    int value = 7;
};

TEST(Injector, SingletonsAreLazyKeptAndEndInReverseOrder) {
    // Lives outside the injector's block, because the "ended" lines are written while the injector
    // is being destroyed and are read afterwards.
    Journal outside;
    {
        mvc::Injector in;
        // The factory wraps the local journal in a shared pointer whose deleter does nothing, as
        // the injector must not delete an object on the stack.
        in.mapSingleton<Journal>(mvc::Injector::Factory<Journal>(
            [&](mvc::Injector&) { return std::shared_ptr<Journal>(&outside, [](Journal*) {}); }));
        in.mapSingleton<Counted>();
        in.mapSingleton<CountedB>();
        External ext;
        in.mapValue(ext);
        EXPECT_FALSE(in.isMade<Counted>());
        EXPECT_TRUE(outside.lines.empty());  // mapping makes nothing

        // Fetched in the opposite order to the mapping, to show that first use decides when a
        // singleton is made.
        auto& b = in.get<CountedB>();
        auto& a = in.get<Counted>();
        EXPECT_EQ(&a, &in.get<Counted>());
        EXPECT_EQ(&b, &in.get<CountedB>());
        EXPECT_EQ(in.get<External>().value, 7);
        // mapValue hands out the very object it was given, not a copy, so that object has to stay
        // alive as long as it is fetched.
        EXPECT_EQ(&in.get<External>(), &ext);
        EXPECT_EQ(outside.lines, (Lines{"made B", "made A"}));
    }
    // Made as B then A, ended as A then B. A singleton made later may rely on an earlier one, so
    // the later one goes first.
    EXPECT_EQ(outside.lines, (Lines{"made B", "made A", "ended A", "ended B"}));
}

struct Shape {
    virtual ~Shape() = default;
    virtual int sides() const = 0;
};
struct Square : Shape {
    int sides() const override { return 4; }
};

TEST(Injector, InterfaceMapsToItsImplementation) {
    mvc::Injector in;
    // The first type is the key used with get, the second is the class that is created.
    in.mapSingleton<Shape, Square>();
    EXPECT_EQ(in.get<Shape>().sides(), 4);
}

// What get hands out is remembered per injector: a new mapping replaces it, another injector has
// its own.
TEST(Injector, MappingAgainReplacesWhatGetHandsOut) {
    External first, second, other;
    first.value = 1;
    second.value = 2;
    other.value = 3;
    mvc::Injector in, elsewhere;
    in.mapValue(first);
    elsewhere.mapValue(other);
    EXPECT_EQ(&in.get<External>(), &first);
    EXPECT_EQ(&elsewhere.get<External>(), &other);
    // Replaces a value that get has already handed out once, so an outdated remembered pointer
    // would still give 1 here.
    in.mapValue(second);
    EXPECT_EQ(in.get<External>().value, 2);

    in.mapSingleton<Shape, Square>();
    const Shape* made = &in.get<Shape>();
    LogCapture capture;  // mapping a made singleton again is warned about
    in.mapSingleton<Shape>(mvc::Injector::Factory<Shape>([](mvc::Injector&) { return std::make_shared<Square>(); }));
    EXPECT_NE(&in.get<Shape>(), made);
    EXPECT_EQ(elsewhere.get<External>().value, 3);
}

TEST(InjectorDeathTest, UnmappedClassEndsTheRunWithALine) {
    mvc::Injector in;
    // GoogleTest runs the statement in a separate process and matches the text against its error
    // output, so the failing lookup does not end the test program itself.
    EXPECT_DEATH(in.get<Square>(), "nothing is mapped");
}

// --- views and mediators on a real display tree, swept by the runtime's frame ---

struct Panel : display::Sprite {
    core::Signal<int> pressed;
};
struct OtherPanel : display::Sprite {};
// Adds nothing to Panel, but is a different class at run time, which is what the exact class test
// needs.
struct DerivedPanel : Panel {};
struct RootView : display::Sprite {};

// Registers two bus listeners and one signal connection per view. Their lines carry the view's
// name, so the tests can tell which mediator ran and in what order.
struct PanelMediator : mvc::MediatorFor<Panel> {
    PanelMediator() { ++made; }
    void onRegister() override {
        auto& j = inject<Journal>();
        j.lines.push_back("register " + view().name);
        listen("T", [this](Event&) { inject<Journal>().lines.push_back(view().name + " a"); });
        // A second listener on the same type shows that one mediator's listeners keep their own
        // order, "a" before "b".
        listen("T", [this](Event&) { inject<Journal>().lines.push_back(view().name + " b"); });
        connect(view().pressed,
                [this](int v) { inject<Journal>().lines.push_back(view().name + " pressed " + std::to_string(v)); });
    }
    void onRemove() override { inject<Journal>().lines.push_back("remove " + view().name); }
    static inline int made = 0;
};

struct RootMediator : mvc::MediatorFor<RootView> {
    void onRegister() override { inject<Journal>().lines.push_back("root mediator"); }
};

// Each overridden step writes a line to the journal, so the order in which the context calls them
// can be compared as a list.
struct AppContext : mvc::Context {
    using Context::Context;
    void mapViews(mvc::MediatorMap& m) override {
        injector().get<Journal>().lines.push_back("views");
        m.map<RootView, RootMediator>();
        m.map<Panel, PanelMediator>();
    }
    void mapCommands(mvc::CommandMap& c) override {
        injector().get<Journal>().lines.push_back("commands");
        // This mapping is why "C1:T" leads the later logs and why one listener for "T" remains
        // after the mediators are gone.
        c.map<LogCmd<1>>("T");
    }
    void mapSingletons(mvc::Injector&) override { injector().get<Journal>().lines.push_back("singletons"); }
    void onStarted() override { injector().get<Journal>().lines.push_back("started"); }
};

// Puts a context on a real stage. The constructor body runs once all members exist, so the journal
// can be mapped before the root view is added and start-up begins.
struct Mediators : ::testing::Test {
    Mediators() {
        // The journal is mapped before start-up so the context's own steps can write to it.
        context.injector().mapSingleton<Journal>();
        harness.stage().addChild(root);  // automatic start-up
    }
    Lines& log() { return context.injector().get<Journal>().lines; }
    std::shared_ptr<Panel> panel(const std::string& name) {
        auto p = std::make_shared<Panel>();
        p->name = name;
        return p;
    }
    void raise(const std::string& type) {
        Event e(type);
        context.bus().dispatch(e);
    }

    platform::testing::Harness harness;
    std::shared_ptr<RootView> root = std::make_shared<RootView>();
    // Must stay below root, which it takes in its initializer. Members are destroyed in reverse,
    // so the context goes before the root pointer and the harness.
    AppContext context{root};
};

TEST_F(Mediators, StartUpRunsViewsCommandsSingletonsThenTheFramework) {
    // The context view's own mediator is made while the views are mapped.
    EXPECT_EQ(log(), (Lines{"views", "root mediator", "commands", "singletons", "started"}));
}

TEST_F(Mediators, MediatorLife) {
    auto a = panel("A");
    int addedNotices = 0;
    // Counts the view's own stage notices separately from the journal, to show that they arrive
    // even when the mediator does not change.
    auto notice = a->connect(display::events::AddedToStage, [&](core::DispatchEvent&) { ++addedNotices; });
    log().clear();

    root->addChild(a);
    EXPECT_EQ(log(), (Lines{"register A"}));  // before the add returned
    auto* first = context.mediators().mediatorOf(*a);
    ASSERT_NE(first, nullptr);

    // Off and back on within one pass: the same mediator, nothing registered or removed.
    root->removeChild(*a);
    root->addChild(a);
    // Two frames give the sweep its chance to act. The view is back on the stage by then, so its
    // mediator stays.
    harness.advanceFrames(2);
    EXPECT_EQ(log(), (Lines{"register A"}));
    EXPECT_EQ(context.mediators().mediatorOf(*a), first);
    EXPECT_EQ(addedNotices, 2);  // the view still hears its own notices

    // Off and still off at the next frame: removed with its listeners and connections.
    root->removeChild(*a);
    // Taking the view off only marks the start of the wait: the mediator can still be found until
    // a frame has run.
    EXPECT_NE(context.mediators().mediatorOf(*a), nullptr);  // not before the frame
    harness.advanceFrames(1);
    EXPECT_EQ(log().back(), "remove A");
    EXPECT_EQ(context.mediators().mediatorOf(*a), nullptr);
    EXPECT_EQ(context.bus().listenerCount("T"), 1u);  // the command mapping only
    EXPECT_EQ(a->pressed.listenerCount(), 0u);
    log().clear();
    raise("T");
    // The test's own pointer keeps the view alive while it is off the stage. Emitting reaches
    // nobody, as the connection ended with the mediator.
    a->pressed.emit(1);
    EXPECT_EQ(log(), (Lines{"C1:T"}));

    // Back later: a new instance, and the signal connected at each registration is heard once.
    const int before = PanelMediator::made;
    root->addChild(a);
    EXPECT_EQ(PanelMediator::made, before + 1);
    log().clear();
    a->pressed.emit(7);
    // A single line shows that the first mediator's connection is gone. Had it remained, the press
    // would be logged twice.
    EXPECT_EQ(log(), (Lines{"A pressed 7"}));
}

TEST_F(Mediators, ListenersFollowRegistrationOrderAfterTheCommands) {
    auto a = panel("A");
    auto b = panel("B");
    auto holder = std::make_shared<display::Sprite>();
    holder->addChild(a);
    holder->addChild(b);
    root->addChild(holder);  // a subtree arriving at once: parents first, then in child order
    log().clear();
    raise("T");
    // The command comes first, then both listeners of A, then both of B, because A's mediator
    // registered first.
    EXPECT_EQ(log(), (Lines{"C1:T", "A a", "A b", "B a", "B b"}));

    // Taking the holder off removes both after the frame, in the order they left.
    root->removeChild(*holder);
    log().clear();
    harness.advanceFrames(1);
    EXPECT_EQ(log(), (Lines{"remove A", "remove B"}));
}

TEST_F(Mediators, OnlyTheExactMappedClassUnderTheContextViewGetsAMediator) {
    auto other = std::make_shared<OtherPanel>();
    auto derived = std::make_shared<DerivedPanel>();
    auto outside = panel("outside");
    root->addChild(other);
    root->addChild(derived);
    // Sits on the stage beside the context view instead of below it, so even the mapped class gets
    // no mediator here.
    harness.stage().addChild(outside);
    EXPECT_EQ(context.mediators().mediatorOf(*other), nullptr);
    EXPECT_EQ(context.mediators().mediatorOf(*derived), nullptr);
    EXPECT_EQ(context.mediators().mediatorOf(*outside), nullptr);

    // Added to a container off the display: the mediator waits for the container's arrival.
    auto box = std::make_shared<display::Sprite>();
    auto inner = panel("inner");
    box->addChild(inner);
    // The box is not on the stage yet, so neither is the panel inside it.
    EXPECT_EQ(context.mediators().mediatorOf(*inner), nullptr);
    root->addChild(box);
    EXPECT_NE(context.mediators().mediatorOf(*inner), nullptr);
}

TEST_F(Mediators, RemovalWaitsWhileTheFrameClockIsHalted) {
    auto a = panel("A");
    root->addChild(a);
    root->removeChild(*a);
    harness.runtime().deactivate();
    // Three frames would be more than enough for the sweep, but while the runtime is deactivated
    // they remove nothing.
    harness.advanceFrames(3);
    EXPECT_NE(context.mediators().mediatorOf(*a), nullptr);
    harness.runtime().activate();
    // After activation a single frame finishes the removal that was left waiting.
    harness.advanceFrames(1);
    EXPECT_EQ(context.mediators().mediatorOf(*a), nullptr);
}

}  // namespace
