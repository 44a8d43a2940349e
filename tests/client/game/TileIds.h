#pragma once
// Readable tile ids for tests: R(5) is red 5, K black, B blue, Y yellow; copy 2 adds 52.
#include <gtest/gtest.h>

#include "app/ProcessState.h"
#include "game/GameVars.h"

namespace okey::test {

constexpr int R(int n, int copy = 1) { return n - 1 + (copy == 2 ? 52 : 0); }
constexpr int B(int n, int copy = 1) { return 13 + n - 1 + (copy == 2 ? 52 : 0); }
constexpr int K(int n, int copy = 1) { return 26 + n - 1 + (copy == 2 ? 52 : 0); }
constexpr int Y(int n, int copy = 1) { return 39 + n - 1 + (copy == 2 ? 52 : 0); }
constexpr int F1 = 104, F2 = 105;

// Every test starts from the state of a fresh run.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

}  // namespace okey::test
