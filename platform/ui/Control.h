#pragma once
// The base of every control. A control carries style names, is styled by the theme in force on
// its first set-up (reaching the display, or validate() before that), and lays itself out again
// whenever a property changes. Properties set by the app win over those set by a theme.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::ui {

class Control;

// A property a theme may set; once the app sets it, themes leave it alone.
template <class T>
class Styled {
public:
    Styled() = default;
    Styled(T v) : value_(std::move(v)) {}
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }
    bool setByApp() const { return byApp_; }

private:
    friend class Control;
    T value_{};
    bool byApp_ = false;
};

class Control : public display::Sprite {
public:
    static constexpr std::string_view Kind = "Control";

    Control();
    ~Control() override;

    // The kind a theme looks initialisers up by; a subclass may keep its base's kind.
    virtual std::string_view styleKind() const = 0;
    std::string_view kind() const override { return styleKind(); }

    // Exact texts; set before the first set-up.
    std::vector<std::string> styleNames;
    bool hasStyleName(std::string_view name) const;

    // Styles the control now if that has not happened yet, then lays it out.
    void validate();
    // Lays out again without styling (an owner sizing a sub-control before its own set-up).
    void refreshLayout() { invalidate(); }
    bool isInitialized() const { return initialized_; }
    // True while a theme's initialiser runs on this control.
    bool isStyling() const { return styling_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Explicit size; NaN leaves the control to measure itself.
    void setSize(float w, float h);
    void setWidth(float w) override;
    void setHeight(float h) override;
    float explicitWidth() const { return explicitWidth_.get(); }
    float explicitHeight() const { return explicitHeight_.get(); }
    // The laid-out size, unscaled.
    float actualWidth() const { return actualWidth_; }
    float actualHeight() const { return actualHeight_; }

    // Whether a stage point lies over this control, with nothing else on top of it there.
    bool isOver(display::Point stagePoint) const;

    display::Rect localBounds() const override { return {0, 0, actualWidth_, actualHeight_}; }
    display::Rect boundsIn(const display::Matrix& toSpace) const override;
    display::Node* hitTest(display::Point local) override;

protected:
    // Theme-aware assignment: true when the value changed. Lays out again.
    template <class T>
    bool assign(Styled<T>& property, T value) {
        if (styling_ && property.byApp_) return false;
        if (!styling_) property.byApp_ = true;
        property.value_ = std::move(value);
        invalidate();
        return true;
    }
    // Lays out now, unless a layout is running.
    void invalidate();
    // Places skins and children; sets the actual size with setActualSize.
    virtual void layout() {}
    // Runs once after the theme has styled the control.
    virtual void initialized() {}
    virtual void enabledChanged() {}
    void setActualSize(float w, float h) {
        actualWidth_ = w;
        actualHeight_ = h;
    }

    core::ConnectionBag connections_;

private:
    void initialize();

    bool initialized_ = false;
    bool styling_ = false;
    bool inLayout_ = false;
    bool enabled_ = true;
    Styled<float> explicitWidth_{NAN};
    Styled<float> explicitHeight_{NAN};
    float actualWidth_ = 0, actualHeight_ = 0;
};

inline bool hasValue(float v) { return !std::isnan(v); }

}  // namespace platform::ui
