#pragma once
// A loading sign laid over a list while it loads: a label and the spinning loader, shown at once
// and faded out on hide(). Without a bound list it shows nothing.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class MovieClip;
class Tween;
}  // namespace platform::display

namespace okey {

class ListLoader : public platform::display::Sprite {
public:
    static constexpr double HIDE_TIME = 1;

    ListLoader(float expWidth, float expHeight);

    platform::display::Node* bindTo() const { return bindTo_.lock().get(); }
    void setBindTo(const platform::display::NodePtr& list) { bindTo_ = list; }

    void show();
    void hide(std::function<void(const std::vector<std::any>&)> callback = {}, std::vector<std::any> params = {});

    platform::display::MovieClip* animation() const { return loader_.get(); }
    std::string_view kind() const override { return "ListLoader"; }

private:
    void onAdded();

    float expWidth_, expHeight_;
    std::weak_ptr<platform::display::Node> bindTo_;
    std::shared_ptr<platform::display::Image> label_;
    std::shared_ptr<platform::display::MovieClip> loader_;
    std::shared_ptr<platform::display::Tween> fade_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
