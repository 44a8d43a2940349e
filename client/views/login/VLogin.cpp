/*
 * Builds the login screen once, lays it out on the visible screen and shows or hides its parts by
 * sign-in state. onRegister() builds and lays out before it emits initFacebookSignal, so a state
 * reported during that emit finds every object in place; without a network it shows the notice
 * instead. The buttons do no sign-in work: they emit signals, which a listener must have connected
 * beforehand. showState() and noConnection() do nothing until the build is done.
 */
#include "views/login/VLogin.h"

#include "constants/AppConstants.h"
#include "constants/AppStates.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "utils/DeviceUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

using platform::display::Color;
using platform::display::Rect;

constexpr float LOADER_FPS = 23;

bool networkReachable() {
    auto& device = DeviceUtils::instance();
    platform::services::Device* d = device.device();
    // Without the device services the network counts as present.
    if (!d || !device.started() || !d->reachabilitySupported()) return true;
    return d->reachable();
}

}  // namespace

// Children are added from back to front: backdrop, background, splash, then the controls. The two
// images stay null when their texture is missing, which layout() allows for. Positions of 0 are
// placeholders until layout() runs.
void VLogin::build() {
    built_ = true;
    // One by one is enough here: layout() stretches the quad over the screen.
    backdrop_ = std::make_shared<platform::display::Quad>(1, 1, Color::rgb(0x000000));
    backdrop_->name = "loginBackdrop";
    addChild(backdrop_);
    // Where the screen is wider than the splash, the app's background fills the sides.
    if (StoredTextures::BACKGROUND) {
        background_ = std::make_shared<platform::display::Image>(StoredTextures::BACKGROUND);
        background_->name = "loginBackground";
        background_->touchable = false;
        addChild(background_);
    }
    if (StoredTextures::SPLASH) {
        splash_ = std::make_shared<platform::display::Image>(StoredTextures::SPLASH);
        splash_->name = "loginSplash";
        splash_->touchable = false;
        addChild(splash_);
    }

    facebookButton_ = UIUtils::createButton("login_btn_facebook", 0, 0);
    facebookButton_->name = "facebookButton";
    facebookButton_->visible = false;
    facebookButton_->triggered.connect([this] { facebookLoginSignal.emit(); }).release();
    addChild(facebookButton_);

    guestButton_ = UIUtils::createButton("login_btn_guest", 0, 0);
    guestButton_->name = "guestButton";
    guestButton_->visible = false;
    guestButton_->triggered.connect([this] { guestLoginSignal.emit(); }).release();
    addChild(guestButton_);

    messageGroup_ = std::make_shared<platform::display::Sprite>();
    messageGroup_->name = "loginMessageGroup";
    messageGroup_->visible = false;
    message_ = UIUtils::createTextFieldThin(880, 40, 0, 0, 28, 0xFFFFFF);
    message_->name = "loginMessage";
    messageGroup_->addChild(message_);
    addChild(messageGroup_);

    loader_ = std::make_shared<platform::display::MovieClip>(StoredTextures::LOADER, LOADER_FPS);
    loader_->name = "loginLoader";
    loader_->visible = false;
    loader_->touchable = false;
    addChild(loader_);
}

// Everything centred on the visible screen; the controls sit in the lower third of the splash.
void VLogin::layout() {
    const Rect s = screen();
    backdrop_->setQuadSize(s.width, s.height);
    backdrop_->setPosition(s.x, s.y);
    if (background_) {
        background_->setPosition(s.x, s.y);
        background_->setWidth(s.width);
        background_->setHeight(s.height);
    }
    // A splash larger than the screen is cropped evenly: 1200 wide on a 1000 wide screen, it
    // starts 100 left of the screen's edge.
    if (splash_) splash_->setPosition(s.x + (s.width - splash_->width()) / 2, s.y + (s.height - splash_->height()) / 2);
    const float midX = s.x + s.width / 2;
    // Below the splash's title, in its lower third.
    const float buttonsY = s.y + s.height / 2 + du(215);
    // Both buttons take the same spot, since no state shows them together. Each is moved back by
    // half its size: with midX 500, a button 200 wide starts at 400.
    for (auto* b : {facebookButton_.get(), guestButton_.get()})
        b->setPosition(midX - b->width() / 2, buttonsY - b->height() / 2);
    // The message line sits a little higher, so the animation below it clears the bottom.
    const float messageY = buttonsY - du(20);
    message_->setPosition(midX - message_->width() / 2, messageY - message_->height() / 2);
    // Unlike the message, the loader is placed by its top edge, du(30) under the message's centre
    // line.
    loader_->setPosition(midX - loader_->width() / 2, messageY + du(30));
}

// The build happens once, but the layout is done again at each registration, from the screen's
// current size.
void VLogin::onRegister() {
    if (!built_) build();
    layout();
    if (networkReachable()) initFacebookSignal.emit();
    else noConnection();
}

void VLogin::showMessage(const char* text) {
    message_->setText(text);
    messageGroup_->visible = true;
}

void VLogin::startLoader() {
    loader_->visible = true;
    loader_->play();
    // Several progress states in a row each come through here; the contains() test keeps the clip
    // from being added to the juggler twice.
    if (auto* j = juggler(); j && !j->contains(*loader_)) j->add(loader_);
}

void VLogin::stopLoader() {
    loader_->stop();
    loader_->visible = false;
    if (auto* j = juggler()) j->remove(*loader_);
}

// A state not listed leaves the screen as it was.
void VLogin::showState(int state) {
    // Each state only shows and hides what build() made: nothing here can fail.
    if (!built_) return;
    switch (state) {
        case AppStates::NOT_AUTHENTICATED:
            messageGroup_->visible = false;
            guestButton_->visible = false;
            facebookButton_->visible = true;
            stopLoader();
            break;
        case AppStates::CHECKING_FACEBOOK:
        case AppStates::GETTING_PROFILE:
        case AppStates::GETTING_FRIENDS:
        case AppStates::AUTHENTICATING:
            // Fetching the profile and fetching the friends share the general waiting text; the
            // other two states have their own.
            showMessage(state == AppStates::CHECKING_FACEBOOK ? TEXT_CHECKING
                        : state == AppStates::AUTHENTICATING  ? TEXT_CONNECTING
                                                              : TEXT_WAIT);
            facebookButton_->visible = false;
            guestButton_->visible = false;
            startLoader();
            break;
        case AppStates::FACEBOOK_NOT_SUPPORTED:
            showMessage(TEXT_NO_FACEBOOK);
            facebookButton_->visible = false;
            // Without Facebook the guest button is the only way on, and where it is not allowed
            // the message stands alone.
            guestButton_->visible = guestAllowed;
            stopLoader();
            break;
        case AppStates::FRIENDS_FETCHED:
        // Message and buttons stay as the state before left them; only the animation is kept
        // running.
        case AppStates::FRIENDS_FAILED: startLoader(); break;
        default: break;
    }
}

// Replaces whatever state was showing; the notice stays until a later showState() changes the
// message or hides it.
void VLogin::noConnection() {
    if (!built_) return;
    facebookButton_->visible = false;
    guestButton_->visible = false;
    showMessage(TEXT_NO_NETWORK);
    stopLoader();
}

}  // namespace okey
