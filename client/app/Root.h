#pragma once
// The display root and the view of the application context. It loads the assets behind the
// splash and the percentage, takes the shared textures and reports itself ready.
#include <functional>
#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "utils/ScreenUtils.h"

namespace platform::assets {
class AssetManager;
}

namespace okey {

class OContext;
class ProgressBar;

class Root : public platform::display::Sprite {
public:
    static constexpr double READY_DELAY = 0.3;
    // Loading time spent per frame: about one 60 Hz frame, so the percentage still moves.
    static constexpr double LOAD_BUDGET = 0.016;

    // The root with its context; the context starts up when the root reaches the display.
    static std::shared_ptr<Root> create();
    ~Root() override;

    // The one asset manager of the run (the same pointer as appAssets, which the kit reads).
    inline static std::shared_ptr<platform::assets::AssetManager>& assets = appAssets;
    // The background beneath every screen once the login screen shows.
    inline static std::shared_ptr<platform::display::Image> DEFAULT_BACKGROUND;
    // The splash picture, shown from start until the login screen shows.
    inline static std::shared_ptr<platform::display::Image> LOADER_BG;

    // background: the splash texture; assets: the manager with its folders queued.
    // circle: the ring of the percentage.
    void start(const platform::display::TexturePtr& background, std::shared_ptr<platform::assets::AssetManager> assets,
               platform::display::TexturePtr circle = nullptr);
    // The login screen showed: the default background goes beneath everything, the splash goes.
    void appInitialized();
    // Registers "lato", "latolight" and "latotile" as the asset set holds them, reading a font it
    // lacks from the fonts folder of the scale factor into it (no font is read twice).
    static void registerBitmapFonts();
    bool initialized() const { return initialized_; }

    OContext* context() const { return context_.get(); }
    ProgressBar* progressBar() const { return progress_.get(); }

    // Ends the context (it holds the root); the app's last step, and each test's.
    void shutdown();

    // Boot textures the assets lacked; the start-up needs all of them.
    const std::vector<std::string>& missingTextures() const { return missing_; }

    std::string_view kind() const override { return "Root"; }

private:
    Root() = default;
    void onProgress(float ratio);
    platform::display::Sprite* top() const;

    std::unique_ptr<OContext> context_;
    std::shared_ptr<ProgressBar> progress_;
    platform::core::Connection loading_;
    std::vector<std::string> missing_;
    bool initialized_ = false;
};

}  // namespace okey
