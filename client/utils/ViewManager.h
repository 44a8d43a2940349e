#pragma once
// Opens, refreshes and closes screens by key. One instance of a view per key, made on first use
// and kept for the run; four layers; the slide-up and slide-down panels and the footer lock.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Juggler;
class Tween;
class DelayedCall;
}  // namespace platform::display

namespace okey {

class View;
class ViewContainer;

class ViewManager {
public:
    using ViewFactory = std::function<std::shared_ptr<View>()>;
    // One row of the screens' table: a view key, its layer and its class.
    struct Screen {
        const char* key;
        int layer;
        ViewFactory make;
    };
    using ScreenTable = std::vector<Screen> (*)();
    using FooterLock = void (*)(bool locked);

    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double UNLOCK_DELAY = 0.5;

    static ViewManager& instance();

    // The screens' table and the footer's panel lock, given by the application's context: the
    // manager knows keys, layers and classes only through them. Kept for the run.
    static void useScreens(ScreenTable screens, FooterLock lockFooter);

    // Puts the root into the screen's top container and sets the layers up; once.
    void init(const std::shared_ptr<platform::display::Sprite>& root);
    bool initialized() const { return initialized_; }

    // Gives a key of the table another view class (tests give stand-ins); keys without one are
    // not mapped and every operation on them does nothing.
    void mapViewClass(const std::string& key, ViewFactory make);
    template <typename V>
    void mapViewClass(const std::string& key) {
        mapViewClass(key, [] { return std::make_shared<V>(); });
    }
    // The layer of a key (-1 for an unknown key).
    int layerOf(const std::string& key) const;

    std::shared_ptr<View> getView(const std::string& key);
    void openView(const std::string& key, std::any params = {});
    void closeView(const std::string& key);
    bool isOpen(const std::string& key);
    void closeAllViews();

    void animateFromBottom(View& view, const std::vector<std::string>& waitingHide);
    void animateToBottom(View& view);
    void closeAfterAnim(const std::string& key);
    // A panel that hid `hidden` beneath itself reopens `instead` when it slides down (the page
    // under it changed while it was up).
    void reopenInstead(const std::string& hidden, const std::string& instead);

    void hideView(const std::string& key);
    void showView(const std::string& key);

    ViewContainer* container() const { return container_.get(); }

    // Drops every view, mapping and layer; for tests.
    void reset();

private:
    ViewManager();
    void mapScreens();
    static void lockFooter(bool locked);
    void startSlide(View& view, float toY, std::function<void()> done);

    std::map<std::string, int> layers_;
    std::map<std::string, ViewFactory> classes_;
    std::map<std::string, std::shared_ptr<View>> views_;
    std::shared_ptr<ViewContainer> container_;
    std::weak_ptr<platform::display::Sprite> root_;
    platform::core::ConnectionBag listeners_;
    std::shared_ptr<platform::display::Tween> slide_;
    std::optional<std::string> slidingDown_;
    std::shared_ptr<platform::display::DelayedCall> unlock_;
    bool initialized_ = false;

    inline static ScreenTable screens_ = nullptr;
    inline static FooterLock lockFooter_ = nullptr;
};

}  // namespace okey
