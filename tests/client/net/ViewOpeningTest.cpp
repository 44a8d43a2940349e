// The two places where the connection opens a screen: the profile reply and the network loss.
#include <gtest/gtest.h>

#include <memory>

#include "commands/NetworkLostCmd.h"
#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "platform/testing/Harness.h"
#include "support/NetFixture.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace {

using Json = nlohmann::ordered_json;

// Stands in for the real screens and counts the update calls it receives, so a test can tell a
// second opening from the first.
class CountingView : public okey::View {
public:
    void update() override { ++updates; }
    int updates = 0;
};

// The view manager is a single instance shared by all tests, so TearDown resets it; otherwise
// mappings and open views would leak into the next test. The harness is declared before the
// network fixture and so outlives it.
class ViewOpening : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(root);
        vm.init(root);
        // After init, which gives the keys their own screens.
        vm.mapViewClass<CountingView>(okey::ViewKeys::PROFILE);
        vm.mapViewClass<CountingView>(okey::ViewKeys::NETWORK_LOST);
    }
    void TearDown() override { vm.reset(); }
    // The cast is unchecked, so it holds only for the two keys mapped to CountingView in SetUp.
    // The reference is good for as long as the view manager keeps the view.
    CountingView& view(const char* key) { return *std::static_pointer_cast<CountingView>(vm.getView(key)); }

    platform::testing::Harness h;
    okey::ViewManager& vm = okey::ViewManager::instance();
    std::shared_ptr<platform::display::Sprite> root;
    okey::testsupport::NetFixture net;
};

}  // namespace

TEST_F(ViewOpening, AProfileReplyOpensTheCardWithItsUserOnlyOnSuccess) {
    // The failing replies come first because nothing closes the card between the steps: once the
    // successful reply has opened it, a later check for a closed card would mean nothing.
    net.router().redirect({{"k", "aas"}, {"result", 1001}, {"user", {{"uid", "5"}}}});
    EXPECT_FALSE(vm.isOpen(okey::ViewKeys::PROFILE));
    net.router().redirect({{"k", "aas"}, {"user", {{"uid", "5"}}}});  // no result at all
    EXPECT_FALSE(vm.isOpen(okey::ViewKeys::PROFILE));

    const Json user = {{"uid", "5"}, {"name", "Deniz"}, {"chips", 1200}};
    net.router().redirect({{"k", "aas"}, {"result", 0}, {"user", user}});
    ASSERT_TRUE(vm.isOpen(okey::ViewKeys::PROFILE));
    // The card's parameters are the user object alone, not the whole reply. The null check has to
    // stop the test before the pointer is dereferenced.
    const Json* params = view(okey::ViewKeys::PROFILE).paramsAs<Json>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(*params, user);
}

TEST_F(ViewOpening, TheNetworkLostOverlayOpensOnceHoweverManyLossesCome) {
    net.commands.map<okey::NetworkLostCmd>(okey::AppEvent::NETWORK_LOST);
    // Each round dispatches a fresh event, as separate losses would. An open overlay looks the
    // same after one event or three, so the update count is checked as well.
    for (int i = 0; i < 3; ++i) {
        okey::AppEvent lost(okey::AppEvent::NETWORK_LOST);
        net.bus.dispatch(lost);
    }
    EXPECT_TRUE(vm.isOpen(okey::ViewKeys::NETWORK_LOST));
    EXPECT_EQ(view(okey::ViewKeys::NETWORK_LOST).updates, 0) << "an open overlay is not opened again";
}
