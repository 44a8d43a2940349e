#pragma once
// The base of the overlays laid over the screen while the client waits on something: a veil
// over everything, a group above it holding the overlay's own content, and the clock its
// motion runs on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "utils/ScreenUtils.h"
#include "ui/View.h"

namespace platform::display {
class DelayedCall;
class Juggler;
class MovieClip;
class Quad;
class Scale3Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class OverlayView : public View {
public:
    // The overlay's one line of text; empty before it is first built.
    std::string text() const;

protected:
    // The veil and the empty group above it.
    void buildOverlay(const std::string& darkenerName, const std::string& groupName);
    // A black panel and a white text field in the group (sizes in design units).
    void addTextPanel(float width, float height, float textWidth, float textHeight, float textX, float textY,
                      const std::string& textName);
    // A waiting sign from these frames, or from the one named texture when none are loaded.
    std::shared_ptr<platform::display::MovieClip> makeWaitingSign(std::vector<platform::display::TexturePtr> frames,
                                                                  const std::string& fallback, float fps,
                                                                  const std::string& name);
    // Moves the group to toY, eased in, then calls done; at once without a clock.
    void slideGroup(float toY, double seconds, std::function<void()> done);
    // Takes the slide and the pending close off the clock.
    void stopMotion();

    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Sprite> group_;
    std::shared_ptr<platform::display::Scale3Image> panel_;
    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<platform::display::Tween> slide_;
    std::shared_ptr<platform::display::DelayedCall> close_;
    bool built_ = false;
};

}  // namespace okey
