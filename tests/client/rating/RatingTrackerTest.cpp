// The rating tracker: the kit's one set-up, and when the store's rating dialog may be offered.
#include <gtest/gtest.h>

#include "commands/response/RateAppRespCmd.h"
#include "constants/AppConstants.h"
#include "events/ServerResponse.h"
#include "models/RatingTracker.h"
#include "models/UserInfo.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/testing/FakeRatingDialog.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;

// Wires the tracker as a singleton, with the fake kit and a real command map, so a reply takes the
// path from bus to command to tracker. The command map is declared last because it is built from
// the bus and the injector.
struct Rig {
    Rig() {
        injector.mapValue(bus);
        injector.mapValue<platform::services::RatingDialog>(kit);
        injector.mapSingleton<RatingTracker>();
        commands.map<RateAppRespCmd>(std::string(ServerResponse::RATE_APP));
        AppConstants::APPLE_ID = "1000000000";
    }
    // These values are static, so a platform or store id set by one test would otherwise still be
    // there in the next.
    ~Rig() {
        UserInfo::reset();
        AppConstants::reset();
    }
    // The singleton mapping returns the same tracker on each call, so the tests look at the object
    // that the command has changed.
    RatingTracker& tracker() { return injector.get<RatingTracker>(); }
    // Sends the reply through the bus instead of calling the tracker, so RateAppRespCmd's own
    // checks of the result and the rating are covered too.
    void answer(Json m) {
        ServerResponse r(std::string(ServerResponse::RATE_APP), std::move(m));
        bus.dispatch(r);
    }
    platform::testing::FakeRatingDialog kit;
    platform::mvc::EventBus bus;
    platform::mvc::Injector injector;
    platform::mvc::CommandMap commands{bus, injector};
};

TEST(RatingTracker, TheKitIsSetUpOncePerRunWithThePlatformsWording) {
    // Platform 2 gets the Google Play wording and platform 1 the App Store wording; the buttons
    // and the title are the same for both.
    for (int platform : {1, 2}) {
        Rig r;
        UserInfo::platform = platform;
        r.tracker().init(-1);
        r.tracker().init(4);  // a later sign-in sets the rating only
        EXPECT_TRUE(r.tracker().ready());
        EXPECT_EQ(r.tracker().myRating(), 4);
        EXPECT_FALSE(r.tracker().canRate()) << "init never decides canRate";
        // Counts the create calls after two init calls. The second call must change the rating
        // from -1 to 4 without setting up the kit again.
        EXPECT_EQ(std::count(r.kit.calls().begin(), r.kit.calls().end(), "create"), 1);
        EXPECT_EQ(r.kit.storeId, "1000000000");
        // The check guards the reads below, which dereference what the kit was created with.
        ASSERT_TRUE(r.kit.createdWith);
        EXPECT_EQ(r.kit.createdWith->title, "Yıldız Ver!");
        EXPECT_EQ(r.kit.createdWith->message,
                  platform == 2 ? "Kestrova'yı beğendiysen, verdiğin yıldızlarla Google Play Store'da da bize "
                                  "desteğini göstermekten çekinme!"
                                : "Kestrova'yı beğendiysen, verdiğin yıldızlarla App Store'da da bize desteğini "
                                  "göstermekten çekinme!");
        EXPECT_EQ(r.kit.createdWith->rate, "Tamam, Hemen!");
        EXPECT_EQ(r.kit.createdWith->later, "Daha Sonra");
        EXPECT_EQ(r.kit.createdWith->never, "Bir Daha Sorma");
        EXPECT_EQ(r.kit.numbers, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(r.kit.autoPrompt, false);
    }
}

TEST(RatingTracker, ConfirmedRatingDecidesWhetherTheStoreDialogMayBeOffered) {
    struct Case {
        const char* what;
        Json answer;
        bool rated, conditions;
        int myRating;
        bool canRate;
    };
    // Offering needs three things together: a confirmed rating of at least 4, a version not rated
    // yet, and the kit's own conditions. So 4.7 is cut to 4 and allows the dialog, while 3 does
    // not. An answer that is refused, lacks a rating or sends it as text changes nothing, and the
    // rating stays at the 2 given to init.
    const std::vector<Case> cases{
        {"five stars", {{"result", 0}, {"r", 5}}, false, true, 5, true},
        {"four stars", {{"result", 0}, {"r", 4}}, false, true, 4, true},
        {"three stars", {{"result", 0}, {"r", 3}}, false, true, 3, false},
        {"version already rated", {{"result", 0}, {"r", 5}}, true, true, 5, false},
        {"kit conditions not met", {{"result", 0}, {"r", 5}}, false, false, 5, false},
        {"refused", {{"result", 1}, {"r", 5}}, false, true, 2, false},
        {"no rating in the answer", {{"result", 0}}, false, true, 2, false},
        {"rating not a number", {{"result", 0}, {"r", "5"}}, false, true, 2, false},
        {"a fraction counts by its whole part", {{"result", 0}, {"r", 4.7}}, false, true, 4, true},
    };
    for (const auto& c : cases) {
        Rig r;
        r.kit.rated = c.rated;
        r.kit.conditions = c.conditions;
        // No accepted answer in the table gives 2, so finding 2 afterwards means that the answer
        // was ignored.
        r.tracker().init(2);
        r.answer(c.answer);
        EXPECT_EQ(r.tracker().myRating(), c.myRating) << c.what;
        EXPECT_EQ(r.tracker().canRate(), c.canRate) << c.what;
    }
}

TEST(RatingTracker, KitThatIsMissingOrFailsNeverOffersTheDialog) {
    {
        Rig r;
        // With an unsupported kit the tracker never becomes ready and never calls create. Even a
        // five-star answer and a direct offer then lead to no prompt.
        r.kit.supported = false;
        r.tracker().init(1);
        r.answer({{"result", 0}, {"r", 5}});
        r.tracker().offerStoreRating("m");
        EXPECT_FALSE(r.tracker().ready());
        EXPECT_FALSE(r.tracker().canRate());
        EXPECT_FALSE(r.kit.called("create"));
        EXPECT_TRUE(r.kit.prompts.empty());
    }
    {
        // A set-up that fails still counts as ready; later kit failures change nothing.
        Rig r;
        // The failure must be armed before init, since that is where create is called. The tracker
        // still reports ready, but five stars no longer allow the dialog.
        r.kit.failOn("create");
        r.tracker().init(1);
        EXPECT_TRUE(r.tracker().ready());
        r.answer({{"result", 0}, {"r", 5}});
        EXPECT_FALSE(r.tracker().canRate());
        r.kit.failOn("showPrompt");
        r.tracker().offerStoreRating("m");
        EXPECT_TRUE(r.kit.prompts.empty());
    }
    {
        Rig r;
        // No server answer comes in this block, so canRate has not been granted, yet the second
        // offer shows a prompt. Offering asks the kit for its conditions at the moment of the call
        // and does not depend on canRate.
        r.tracker().init(5);
        r.kit.conditions = false;
        r.tracker().offerStoreRating("m");
        EXPECT_TRUE(r.kit.prompts.empty());
        r.kit.conditions = true;
        r.tracker().offerStoreRating("Kestrova'yı sevdiysen");
        ASSERT_EQ(r.kit.prompts.size(), 1u);
        // The message is the one passed with the offer, while the title still comes from the
        // set-up.
        EXPECT_EQ(r.kit.prompts[0].message, "Kestrova'yı sevdiysen");
        EXPECT_EQ(r.kit.prompts[0].title, "Yıldız Ver!");
    }
}

TEST(RatingTracker, RateUsShownFlagLastsTheRun) {
    Rig r;
    EXPECT_FALSE(r.tracker().rateUsViewShown());
    r.tracker().setRateUsViewShown(true);
    // Init runs after the flag is set to show that a later sign-in does not clear it.
    r.tracker().init(0);
    EXPECT_TRUE(r.tracker().rateUsViewShown());
}

}  // namespace
}  // namespace okey
