/*
 * Carries the app from splash to first screen. start shows the splash and percentage and lets the
 * asset manager work a little each frame; its progress callback leads to onProgress, which at
 * ratio 1 takes the shared textures, builds the default background and announces ROOT_CREATED.
 * appInitialized then swaps the splash for that background. The asset manager and both pictures
 * are static, shared by the whole process, while the context and the loading connection belong to
 * the root.
 */
#include "app/Root.h"

#include "app/ProcessState.h"
#include "app/ProgressBar.h"
#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "events/ViewEvent.h"
#include "mvcs/OContext.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/BitmapFont.h"
#include "platform/core/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "utils/ScreenUtils.h"
#include "utils/StoredTextures.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("Root");

platform::core::Runtime* runtime() { return platform::core::Runtime::current(); }

}  // namespace

std::shared_ptr<Root> Root::create() {
    // The context is made second because it takes a shared pointer to the finished root. Each then
    // holds the other, a cycle that shutdown has to break.
    auto root = std::shared_ptr<Root>(new Root());
    root->context_ = std::make_unique<OContext>(root);
    return root;
}

// Defined here, where OContext is a complete type, as the unique_ptr needs to delete it.
Root::~Root() = default;

void Root::shutdown() {
    // The order matters: frames stop driving the load, the utilities give up their service
    // pointers while the injector still exists, and only then does the context go. A second call
    // finds no context and skips its release.
    loading_.disconnect();
    if (context_) releaseServices(context_->injector());
    context_.reset();
}

platform::display::Sprite* Root::top() const {
    // The root's own stage comes first; before the root is on one, the current runtime's stage
    // serves. With neither, callers get null and add nothing.
    if (auto* s = stage()) return &s->top();
    if (auto* rt = runtime()) return &rt->stage().top();
    return nullptr;
}

void Root::registerBitmapFonts() {
    const auto dir = AppConstants::ASSET_DIR / "fonts" / (std::to_string(AppConstants::SCALE_FACTOR) + "x");
    for (const char* name : {MyFonts::LATO_BLACK, MyFonts::LATO_LIGHT, MyFonts::LATO_TILE}) {
        // The asset set holds them once loaded; a font it lacks is read from its file once.
        platform::display::BitmapFontPtr font = assets ? assets->getBitmapFont(name) : nullptr;
        // With scale factor 2, a missing "lato" is read from fonts/2x/lato.fnt and looked up
        // again. Without a manager nothing is read and each name is logged as an error.
        if (!font && assets) {
            assets->loadNow(dir / (std::string(name) + ".fnt"));
            font = assets->getBitmapFont(name);
        }
        if (font) platform::display::BitmapFont::registerFont(name, font);
        else logger.error(std::string("Cannot register the bitmap font ") + name);
    }
}

void Root::start(const platform::display::TexturePtr& background,
                 std::shared_ptr<platform::assets::AssetManager> manager, platform::display::TexturePtr circle) {
    StoredTextures::SPLASH = background;
    logger.warn("Root started.");
    if (context_) takeServices(context_->injector());
    assets = std::move(manager);
    // The workers start on the queue at once; the percentage is drawn in "latolight", so that
    // font is taken first, out of turn.
    if (assets) {
        assets->loadQueue([this](float ratio) { onProgress(ratio); });
        assets->loadNow(AppConstants::ASSET_DIR / "fonts" / (std::to_string(AppConstants::SCALE_FACTOR) + "x") /
                        (std::string(MyFonts::LATO_LIGHT) + ".fnt"));
        if (auto font = assets->getBitmapFont(MyFonts::LATO_LIGHT))
            platform::display::BitmapFont::registerFont(MyFonts::LATO_LIGHT, font);
    }

    if (background) {
        LOADER_BG = std::make_shared<platform::display::Image>(background);
        LOADER_BG->name = "loaderBg";
        LOADER_BG->blendMode = platform::display::BlendMode::None;
        LOADER_BG->touchable = false;
    }
    progress_ = std::make_shared<ProgressBar>(std::move(circle));
    progress_->name = "progressBar";
    if (auto* t = top()) {
        // Added before the percentage, so the number is drawn over the picture.
        if (LOADER_BG) t->addChild(LOADER_BG);
        t->addChild(progress_);
    }
    if (!assets) return;
    // Loading goes on a little each frame, so the percentage is drawn meanwhile.
    if (auto* rt = runtime()) {
        // The connection is kept so that onProgress and shutdown can end it. The lambda captures
        // nothing, as assets and LOAD_BUDGET are static.
        loading_ = rt->frame.connect([](double) {
            if (assets && assets->isLoading()) assets->update(LOAD_BUDGET);
        });
    }
}

void Root::onProgress(float ratio) {
    if (progress_) progress_->setRatio(ratio);
    // Everything below is the one-time finish of loading; lower ratios only move the number.
    if (ratio < 1) return;
    loading_.disconnect();
    if (progress_) {
        progress_->removeFromParent();
        progress_.reset();
    }
    const platform::display::Rect screen = okey::screen();
    // Missing textures are logged and kept for missingTextures(), and the announcement still
    // follows.
    missing_ = StoredTextures::init(*assets, screen);
    for (const std::string& name : missing_) logger.error("Missing boot texture: " + name);

    if (StoredTextures::BACKGROUND) {
        // Only built here, stretched over the whole screen area; appInitialized puts it on
        // display.
        DEFAULT_BACKGROUND = std::make_shared<platform::display::Image>(StoredTextures::BACKGROUND);
        DEFAULT_BACKGROUND->name = "defaultBackground";
        DEFAULT_BACKGROUND->setPosition(screen.x, screen.y);
        DEFAULT_BACKGROUND->setWidth(screen.width);
        DEFAULT_BACKGROUND->setHeight(screen.height);
        DEFAULT_BACKGROUND->blendMode = platform::display::BlendMode::None;
        DEFAULT_BACKGROUND->smoothing = false;
        DEFAULT_BACKGROUND->touchable = false;
    }
    auto announce = [this] {
        ViewEvent created(ViewEvent::ROOT_CREATED);
        dispatch(created);
    };
    // With a juggler the event goes out READY_DELAY, 0.3 s, later; without one it is sent at once,
    // before onProgress returns.
    if (auto* clock = juggler()) clock->delayCall(announce, READY_DELAY);
    else announce();
}

void Root::appInitialized() {
    // RootMediator calls this on each LOGIN_SHOWN, so later calls must do nothing. The flag is set
    // even when no background exists yet, so the first call belongs after loading has ended.
    if (initialized_) return;
    initialized_ = true;
    if (DEFAULT_BACKGROUND) {
        // Index 0 puts it beneath all else on the layer, the splash included, so no gap shows when
        // the splash goes.
        if (auto* t = top()) t->addChildAt(DEFAULT_BACKGROUND, 0);
    }
    if (LOADER_BG) {
        LOADER_BG->removeFromParent();
        LOADER_BG.reset();
    }
}

}  // namespace okey
