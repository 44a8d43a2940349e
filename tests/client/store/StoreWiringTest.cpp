// The app's context runs the store's and the rating's reply commands on their singletons.
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "events/ServerResponse.h"
#include "models/AppPurchases.h"
#include "models/RatingTracker.h"
#include "views/dialog/VDialog.h"

namespace okey {
namespace {

class StoreWiring : public testing::AppFixture {};

TEST_F(StoreWiring, RepliesReachTheirCommandsThroughTheContext) {
    startAndLoad();
    auto& injector = root->context()->injector();
    auto respond = [&](std::string_view type, nlohmann::ordered_json message) {
        ServerResponse r{std::string(type), std::move(message)};
        bus().dispatch(r);
    };
    respond(ServerResponse::RATE_APP, {{"k", "oac"}, {"result", 0}, {"r", 5}});
    EXPECT_EQ(injector.get<RatingTracker>().myRating(), 5);

    respond(ServerResponse::CREATE_MOBILE_ORDER, {{"k", "pua"}, {"result", 1}});
    h.advance(VDialog::DROP_TIME + 0.05);
    ASSERT_TRUE(ViewManager::instance().isOpen(ViewKeys::DIALOG));
    auto dialog = std::static_pointer_cast<VDialog>(ViewManager::instance().getView(ViewKeys::DIALOG));
    EXPECT_EQ(dialog->title(), "Hata");

    // Without a store on this desktop run, the proofs' answers log and show nothing more.
    respond(ServerResponse::VERIFY_IOS_PURCHASE, {{"k", "pue"}, {"result", 3}, {"transId", "t"}});
    respond(ServerResponse::VERIFY_ANDROID_PURCHASE, {{"k", "pud"}, {"result", 3}});
    EXPECT_TRUE(injector.isMade<AppPurchases>());
}

}  // namespace
}  // namespace okey
