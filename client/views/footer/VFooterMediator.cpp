/*
 * Fills the footer from the models at registration and then keeps it current from three post
 * events: changed chips, fetched rooms and a given rating. The footer's two signals become a Play
 * Now request and an offer to rate in the store.
 */
#include "views/footer/VFooterMediator.h"

#include "constants/Platforms.h"
#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "models/RatingTracker.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserInfo.h"

namespace okey {

void VFooterMediator::onRegister() {
    // Comes first, because the updates below write to controls it builds.
    view().onRegister();
    connect(view().playNowSignal, [this] { inject<ServiceManager>().playNow(); });
    connect(view().showRatingViewSignal, [this] { showRatingView(); });
    view().updateChips(inject<User>().chips().value_or(0));
    listen(PostEvent::CHIPS_UPDATED,
           [this](platform::mvc::Event&) { view().updateChips(inject<User>().chips().value_or(0)); });
    listen(PostEvent::ROOMS_FETCHED,
           [this](platform::mvc::Event&) { view().updateOnlines(inject<Lobby>().numOnline()); });
    listen(PostEvent::RATING_GIVEN, [this](platform::mvc::Event&) { view().toggleRating(false); });
    view().updateRating(inject<User>().appRating, inject<RatingTracker>().canRate());
}

void VFooterMediator::showRatingView() {
    auto& tracker = inject<RatingTracker>();
    // A tap before the tracker is ready does nothing. After that, every platform but Android gets
    // the iOS text.
    if (!tracker.ready()) return;
    tracker.offerStoreRating(UserInfo::platform == Platforms::ANDROID ? ANDROID_RATING_MESSAGE : IOS_RATING_MESSAGE);
}

}  // namespace okey
