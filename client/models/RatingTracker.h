#pragma once
// The rating flow's state for the run: the store-rating kit, set up once, and the flags that the
// footer, the table and the rate-us popup read before offering the store's rating dialog.
#include <string>

#include "platform/mvc/Injector.h"
#include "platform/services/RatingDialog.h"

namespace okey {

class RatingTracker {
public:
    static constexpr const char* TITLE = "Yıldız Ver!";
    static constexpr const char* RATE_LABEL = "Tamam, Hemen!";
    static constexpr const char* LATER_LABEL = "Daha Sonra";
    static constexpr const char* NEVER_LABEL = "Bir Daha Sorma";
    static constexpr const char* ANDROID_MESSAGE =
        "Kestrova'yı beğendiysen, verdiğin yıldızlarla Google Play Store'da da bize desteğini göstermekten çekinme!";
    static constexpr const char* IOS_MESSAGE =
        "Kestrova'yı beğendiysen, verdiğin yıldızlarla App Store'da da bize desteğini göstermekten çekinme!";

    explicit RatingTracker(platform::mvc::Injector& injector) : injector_(injector) {}

    // On every sign-in with the player's stored rating; the kit is set up on the first call only.
    void init(int rating);

    bool ready() const { return ready_; }
    int myRating() const { return myRating_; }
    // The rating the server confirmed; decides whether the store dialog may be offered.
    void setMyRating(int rating);
    bool canRate() const { return canRate_; }
    bool rateUsViewShown() const { return rateUsViewShown_; }
    void setRateUsViewShown(bool shown) { rateUsViewShown_ = shown; }

    // The store's rating prompt with this message, when the kit is ready and its conditions hold.
    // Failures of the kit go to the debug trace.
    void offerStoreRating(const std::string& message);

    // The kit's texts with a message.
    static platform::services::RatingTexts texts(const std::string& message);

private:
    platform::services::RatingDialog* kit();

    platform::mvc::Injector& injector_;
    bool ready_ = false;
    bool setUpDone_ = false;
    bool setUpOk_ = false;
    int myRating_ = 0;
    bool canRate_ = false;
    bool rateUsViewShown_ = false;
};

}  // namespace okey
