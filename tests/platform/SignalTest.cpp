/*
 * Checks what an emission does when its handlers change the listener list, and how a subscription
 * ends from either side. Handlers log into locals that are compared after each emit.
 */
#include <gtest/gtest.h>

#include "platform/core/Signal.h"

using platform::core::Connection;
using platform::core::Signal;

TEST(Signal, EmissionRunsOverASnapshot) {
    Signal<int> sig;
    std::vector<std::string> calls;
    // Both are declared out here because the first handler assigns or disconnects them by
    // reference; a Connection local to the handler would end its listener on return.
    Connection second;
    Connection late;
    Connection first = sig.connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.disconnect();  // removed during the emission: skipped
        late = sig.connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = sig.connect([&](int) { calls.push_back("second"); });
    sig.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    first.disconnect();
    sig.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
}

TEST(Signal, ConnectionEndsWithItsOwnerAndOutlivesTheSignal) {
    int n = 0;
    Connection outliving;
    {
        Signal<> sig;
        {
            Connection c = sig.connect([&] { ++n; });
            sig.emit();
        }
        // c has left its scope, so nobody listens and n stays 1.
        sig.emit();
        EXPECT_EQ(n, 1);
        outliving = sig.connect([&] { ++n; });
        EXPECT_EQ(sig.listenerCount(), 1u);
    }
    outliving.disconnect();  // the signal is gone: harmless
    EXPECT_FALSE(outliving.connected());
}
