#pragma once
// A push button: a skin per state, an optional icon and a label with a text format per state.
// It shrinks while pressed (setDownScale(1) turns that off) and raises `triggered` when a touch
// that began on it is released over it.
#include <array>
#include <optional>
#include <string>

#include "platform/display/TextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextFormat.h"

namespace platform::ui {

enum class ButtonState { Up, Hover, Down, Disabled };

class Button : public Control {
public:
    static constexpr std::string_view Kind = "Button";
    std::string_view styleKind() const override { return Kind; }

    Button();
    explicit Button(std::string label);
    ~Button() override;

    ButtonState state() const { return state_; }
    // Selected looks are used by toggling buttons while selected.
    virtual bool isSelected() const { return false; }

    const std::string& label() const { return label_; }
    void setLabel(std::string text);

    // Skins, icons and formats are looked up as: the state's selected one (when selected), the
    // default selected one, the state's one, then the default.
    void setDefaultSkin(display::NodePtr skin);
    void setSkin(ButtonState state, display::NodePtr skin);
    void setDefaultSelectedSkin(display::NodePtr skin);
    void setSelectedSkin(ButtonState state, display::NodePtr skin);
    void setDefaultIcon(display::NodePtr icon);
    void setIcon(ButtonState state, display::NodePtr icon);
    void setDefaultSelectedIcon(display::NodePtr icon);
    void setSelectedIcon(ButtonState state, display::NodePtr icon);
    void setLabelFormat(TextFormat format);
    void setLabelFormat(ButtonState state, TextFormat format);
    void setSelectedLabelFormat(TextFormat format);
    void setSelectedLabelFormat(ButtonState state, TextFormat format);

    void setPadding(float all);
    void setPadding(float top, float right, float bottom, float left);
    void setPaddingLeft(float v);
    void setPaddingRight(float v);
    void setGap(float v);  // between icon and label
    void setLabelOffset(float dx, float dy);
    // A fixed label box (NaN: the space the padding and icon leave).
    void setLabelSize(float w, float h);
    // Scale of the look while pressed; 1 keeps it still.
    void setDownScale(float s);
    float downScale() const { return downScale_.get(); }

    // Whether any skin or icon is set, by the app or a theme.
    bool hasSkin() const { return skins_.any(); }
    bool hasIcon() const { return icons_.any(); }
    // Alpha of the whole look while disabled, when no disabled skin is set.
    void setDisabledAlpha(float a) { assign(disabledAlpha_, a); }

    // What is showing now (for tests and tools).
    display::Node* currentSkin() const { return currentSkin_; }
    display::Node* currentIcon() const { return currentIcon_; }
    const display::TextField& labelField() const { return *labelField_; }
    const TextFormat& currentLabelFormat() const;

    core::Signal<> triggered;

protected:
    void layout() override;
    void enabledChanged() override { refreshState(); }
    // A release over the button; toggling buttons change their selection here.
    virtual void trigger();
    void refreshState();

private:
    // One look per state and selection, each optional.
    template <class T>
    struct StateSet {
        Styled<std::optional<T>> def, defSelected;
        std::array<Styled<std::optional<T>>, 4> state, selected;
        bool any() const {
            if (def.get() || defSelected.get()) return true;
            for (std::size_t i = 0; i < 4; ++i)
                if (state[i].get() || selected[i].get()) return true;
            return false;
        }
        const T* pick(ButtonState s, bool isSel) const {
            const auto i = static_cast<std::size_t>(s);
            for (const auto* slot : {isSel ? &selected[i] : nullptr, isSel ? &defSelected : nullptr, &state[i], &def})
                if (slot && slot->get()) return &*slot->get();
            return nullptr;
        }
    };
    void onTouch(core::DispatchEvent& e);
    void setState(ButtonState s);
    void adoptSkins();

    StateSet<display::NodePtr> skins_, icons_;
    StateSet<TextFormat> formats_;
    std::string label_;
    Styled<float> padTop_{0}, padRight_{0}, padBottom_{0}, padLeft_{0}, gap_{6};
    Styled<float> labelDx_{0}, labelDy_{0};
    Styled<float> labelW_{NAN}, labelH_{NAN};
    Styled<float> downScale_{0.92f};
    Styled<float> disabledAlpha_{1};

    std::shared_ptr<display::Sprite> content_;
    std::shared_ptr<display::TextField> labelField_;
    display::Node* currentSkin_ = nullptr;
    display::Node* currentIcon_ = nullptr;
    ButtonState state_ = ButtonState::Up;
    bool pressed_ = false;  // a touch began here and has not ended
};

}  // namespace platform::ui
