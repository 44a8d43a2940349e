#pragma once
// Styles controls on their first set-up. A control is styled by the initialiser registered for
// its kind and one of its style names (exact text; the last matching name in its list wins),
// else by the stock initialiser of its kind. Initialisers only set properties; a property the
// app has set itself is kept.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::display {
class Node;
}

namespace platform::ui {

class Control;

class Theme {
public:
    using Initializer = std::function<void(Control&)>;

    Theme() = default;
    virtual ~Theme() = default;
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    void setStock(std::string kind, Initializer init);
    void setStyle(std::string kind, std::string name, Initializer init);
    // Typed forms: the kind is C's own (C::Kind).
    template <class C>
    void setStock(std::function<void(C&)> init) {
        setStock(std::string(C::Kind), wrap<C>(std::move(init)));
    }
    template <class C>
    void setStyle(std::string name, std::function<void(C&)> init) {
        setStyle(std::string(C::Kind), std::move(name), wrap<C>(std::move(init)));
    }

    bool hasStyle(std::string_view kind, std::string_view name) const;
    // Runs the matching initialiser; false when neither a style nor a stock one exists.
    bool apply(Control& control) const;

    // Themes in force. A theme installed for a container styles only the controls beneath it;
    // nullptr is the whole display. The innermost container wins; installing again replaces.
    static void install(std::shared_ptr<Theme> theme, const display::Node* container = nullptr);
    static void uninstall(const display::Node* container = nullptr);
    static void uninstallAll();
    static Theme* current(const display::Node* forNode = nullptr);

private:
    template <class C>
    static Initializer wrap(std::function<void(C&)> f) {
        return [f = std::move(f)](Control& c) { f(static_cast<C&>(c)); };
    }
    std::map<std::string, Initializer, std::less<>> stock_;
    std::map<std::pair<std::string, std::string>, Initializer, std::less<>> styles_;
};

}  // namespace platform::ui
