#pragma once
// The base of every screen: a sprite the view manager opens and closes by key. Screens build
// their display objects once and refill them each time they open.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "ui/IView.h"

namespace okey {

class View : public platform::display::Sprite, public IView {
public:
    void update() override {}
    const std::any& params() const override { return params_; }
    void setParams(std::any params) override { params_ = std::move(params); }
    bool isOpen() const override { return open_; }
    void setOpen(bool open) override { open_ = open; }
    bool isClosing() const override { return closing_; }
    void setClosing(bool closing) override { closing_ = closing; }
    const std::string& key() const override { return key_; }
    void setKey(std::string key) override { key_ = std::move(key); }

    // The params as T, or nullptr when they hold something else or nothing.
    template <typename T>
    const T* paramsAs() const {
        return std::any_cast<T>(&params_);
    }

    // Keys a slide-up panel closed beneath itself; reopened when it slides down.
    std::optional<std::vector<std::string>> hiddenViews;

    std::string_view kind() const override { return "View"; }

private:
    std::any params_;
    bool open_ = false;
    bool closing_ = false;
    std::string key_;
};

}  // namespace okey
