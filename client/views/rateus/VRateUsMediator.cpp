/*
 * Passes a rating on to the service, stores it on the user and announces it with an event. A
 * rating of 4 or 5 also sets a flag that is read only when the view is removed, so the store offer
 * comes after the popup's own cleanup. The flag starts cleared on each registration.
 */
#include "views/rateus/VRateUsMediator.h"

#include "constants/Platforms.h"
#include "events/PostEvent.h"
#include "models/RatingTracker.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserInfo.h"

namespace okey {

void VRateUsMediator::onRegister() {
    storeOnClose_ = false;
    inject<RatingTracker>().setRateUsViewShown(true);
    view().onRegister();
    connect(view().rateSignal, [this](int stars, const std::string& text) { rated(stars, text); });
    connect(view().laterSignal, [] {});  // "later" sends nothing and keeps the stored rating
}

void VRateUsMediator::rated(int stars, const std::string& improvement) {
    inject<ServiceManager>().ratedApp(stars, improvement);
    inject<User>().appRating = stars;
    PostEvent given(PostEvent::RATING_GIVEN);
    dispatch(given);
    if (stars >= 4) storeOnClose_ = true;
}

void VRateUsMediator::onRemove() {
    view().onRemove();
    auto& tracker = inject<RatingTracker>();
    if (!storeOnClose_ || !tracker.ready()) return;
    // Every platform other than Android gets the iOS text.
    tracker.offerStoreRating(UserInfo::platform == Platforms::ANDROID ? ANDROID_CLOSING_MESSAGE : IOS_CLOSING_MESSAGE);
}

}  // namespace okey
