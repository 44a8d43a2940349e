#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"

using namespace platform;
using mvc::Event;

namespace {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
};

struct TextEvent : Event {
    TextEvent(std::string type, std::string text) : Event(std::move(type)), text(std::move(text)) {}
    std::string text;
};

// Logs itself; the first one raises "U" inside its own run when asked to.
template <int N>
struct LogCmd : mvc::CommandFor<Event> {
    LogCmd() { ++made; }
    void execute() override {
        inject<Journal>().lines.push_back("C" + std::to_string(N) + ":" + event().type());
        if (N == 1 && raiseInner && event().type() == "T") {
            Event u("U");
            dispatch(u);
        }
    }
    static inline int made = 0;
    static inline bool raiseInner = false;
};

struct TextCmd : mvc::CommandFor<TextEvent> {
    void execute() override { inject<Journal>().lines.push_back("text:" + event().text); }
};

struct LogCapture {
    LogCapture() {
        previous = core::setLogSink([this](core::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { core::setLogSink(previous); }
    core::LogSink previous;
    Lines lines;
};

struct Framework : ::testing::Test {
    Framework() {
        injector.mapSingleton<Journal>();
        LogCmd<1>::raiseInner = false;
    }
    Lines& log() { return injector.get<Journal>().lines; }
    core::Connection listener(const std::string& type, const std::string& name, int priority = 0,
                              bool stops = false) {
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
        mvc::EventBus b;
        mvc::CommandMap cm{b, injector};
        auto on = [&](const std::string& n, int prio = 0, bool stops = false) {
            return b.listen("T", [&, n, stops](Event& e) {
                log().push_back(n);
                if (stops) e.stopImmediatePropagation();
            }, prio);
        };
        auto l1 = on("L1");
        cm.map<LogCmd<1>>("T");  // mapped after a listener was added: commands still come first
        auto l2 = on("L2", 0, c.stopInL2);
        auto p = on("P", 10);   // the rare listener that must come before the others
        cm.map<LogCmd<2>>("T");
        auto l3 = on("L3");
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
    EXPECT_EQ(log(), (Lines{"C1:T", "C3:U", "LU", "C2:T", "LT"}));
}

TEST_F(Framework, DeliveryRunsOverASnapshot) {
    core::Connection late, second;
    auto first = bus.listen("T", [&](Event&) {
        log().push_back("first");
        late = listener("T", "late");  // added during the delivery: not for this event
        second.disconnect();           // removed during the delivery: skipped
    });
    second = listener("T", "second");
    raise("T");
    EXPECT_EQ(log(), (Lines{"first"}));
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
    EXPECT_EQ(LogCmd<4>::made - before, 3);

    TextEvent x("X", "payload");
    bus.dispatch(x);
    EXPECT_EQ(log().back(), "text:payload");

    // The same type raised with another class: logged, the command skipped, the rest delivered.
    LogCapture capture;
    auto after = listener("X", "after");
    log().clear();
    raise("X");
    EXPECT_EQ(log(), (Lines{"after"}));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("\"X\""), std::string::npos);
}

TEST_F(Framework, TypedListenerSkipsAnotherClass) {
    LogCapture capture;
    auto c = bus.listenAs<TextEvent>("X", [&](TextEvent& e) { log().push_back(e.text); });
    raise("X");
    TextEvent x("X", "ok");
    bus.dispatch(x);
    EXPECT_EQ(log(), (Lines{"ok"}));
    EXPECT_EQ(capture.lines.size(), 1u);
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

struct Counted {
    explicit Counted(mvc::Injector& in, std::string n = "A") : journal(&in.get<Journal>()), name(std::move(n)) {
        journal->lines.push_back("made " + name);
    }
    ~Counted() { journal->lines.push_back("ended " + name); }
    Journal* journal;
    std::string name;
};
struct CountedB : Counted {
    explicit CountedB(mvc::Injector& in) : Counted(in, "B") {}
};
struct External {
    int value = 7;
};

TEST(Injector, SingletonsAreLazyKeptAndEndInReverseOrder) {
    Journal outside;
    {
        mvc::Injector in;
        in.mapSingleton<Journal>(mvc::Injector::Factory<Journal>(
            [&](mvc::Injector&) { return std::shared_ptr<Journal>(&outside, [](Journal*) {}); }));
        in.mapSingleton<Counted>();
        in.mapSingleton<CountedB>();
        External ext;
        in.mapValue(ext);
        EXPECT_FALSE(in.isMade<Counted>());
        EXPECT_TRUE(outside.lines.empty());  // mapping makes nothing

        auto& b = in.get<CountedB>();
        auto& a = in.get<Counted>();
        EXPECT_EQ(&a, &in.get<Counted>());
        EXPECT_EQ(&b, &in.get<CountedB>());
        EXPECT_EQ(in.get<External>().value, 7);
        EXPECT_EQ(&in.get<External>(), &ext);
        EXPECT_EQ(outside.lines, (Lines{"made B", "made A"}));
    }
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
    in.mapSingleton<Shape, Square>();
    EXPECT_EQ(in.get<Shape>().sides(), 4);
}

TEST(InjectorDeathTest, UnmappedClassEndsTheRunWithALine) {
    mvc::Injector in;
    EXPECT_DEATH(in.get<Square>(), "nothing is mapped");
}

}  // namespace
