/*
 * Checks how long a mediator outlives the page it serves. One page class and its mediator are
 * mapped to both the room list and the game list, so the shared counters add up over both pages.
 * Opening the page that is already open must keep its mediator and update it, while opening the
 * other one removes the old mediator on the next frame.
 */
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "platform/mvc/Mediator.h"
#include "ui/View.h"

namespace okey {
namespace {

struct Counts {
    int registered = 0, removed = 0, updates = 0;
};
Counts counts;

class PageView : public View {
public:
    void update() override { ++counts.updates; }
};

class PageViewMediator : public platform::mvc::MediatorFor<PageView> {
public:
    void onRegister() override { ++counts.registered; }
    void onRemove() override { ++counts.removed; }
};

class ViewMediatorTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The counters sit at namespace scope and survive from test to test, so they start from
        // zero here.
        counts = {};
        root->context()->mediators().map<PageView, PageViewMediator>();
        ViewManager::instance().mapViewClass<PageView>(ViewKeys::ROOM_LIST);
        ViewManager::instance().mapViewClass<PageView>(ViewKeys::GAME_LIST);
    }
};

TEST_F(ViewMediatorTest, PageOpenedWhileOpenKeepsItsMediator) {
    auto& vm = ViewManager::instance();
    vm.openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(2);
    EXPECT_EQ(counts.registered, 1);

    vm.openView(ViewKeys::ROOM_LIST);  // removed and added back within the call
    h.advanceFrames(2);
    EXPECT_EQ(counts.registered, 1);
    EXPECT_EQ(counts.removed, 0);
    EXPECT_EQ(counts.updates, 1);

    vm.openView(ViewKeys::GAME_LIST);  // replaces the page: the room list's mediator goes next frame
    EXPECT_EQ(counts.removed, 0);
    h.advanceFrames(1);
    EXPECT_EQ(counts.removed, 1);
    EXPECT_EQ(counts.registered, 2);
}

}  // namespace
}  // namespace okey
