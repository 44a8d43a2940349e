/*
 * Stores initialisers by kind and name, and keeps one process-wide list of installed themes.
 * apply() picks a single initialiser for a control; current() picks the theme by climbing from a
 * node through its parents and falls back to the theme installed without a container.
 */
#include "platform/ui/Theme.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "platform/ui/Control.h"

namespace platform::ui {
namespace {

struct Installed {
    // Only compared as an address; alive tells whether the node still exists.
    const display::Node* container;
    std::weak_ptr<const display::Node> alive;  // a container that went away styles nothing
    std::shared_ptr<Theme> theme;
    bool live() const { return !container || !alive.expired(); }
};
std::vector<Installed>& installed() {
    static std::vector<Installed> list;
    return list;
}

}  // namespace

// Registering a kind again replaces its initialiser.
void Theme::setStock(std::string kind, Initializer init) { stock_[std::move(kind)] = std::move(init); }

void Theme::setStyle(std::string kind, std::string name, Initializer init) {
    styles_[{std::move(kind), std::move(name)}] = std::move(init);
}

bool Theme::hasStyle(std::string_view kind, std::string_view name) const {
    return styles_.contains(std::pair{std::string(kind), std::string(name)});
}

bool Theme::apply(Control& control) const {
    const std::string kind(control.styleKind());
    // The last matching name wins: a name added after the kit's own is the more specific.
    for (auto it = control.styleNames.rbegin(); it != control.styleNames.rend(); ++it) {
        // The first match ends the search: a named style is not laid over the stock one.
        if (auto found = styles_.find(std::pair{kind, *it}); found != styles_.end()) {
            found->second(control);
            return true;
        }
    }
    if (auto found = stock_.find(kind); found != stock_.end()) {
        found->second(control);
        return true;
    }
    return false;
}

void Theme::install(std::shared_ptr<Theme> theme, const display::Node* container) {
    auto& list = installed();
    // Keeps one entry per container. Entries of vanished containers go too, since a new node may
    // come to have the same address.
    std::erase_if(list, [&](const Installed& i) { return i.container == container || !i.live(); });
    if (theme)
        list.push_back({container, container ? container->weak_from_this() : std::weak_ptr<const display::Node>{},
                        std::move(theme)});
}

void Theme::uninstall(const display::Node* container) { install(nullptr, container); }

void Theme::uninstallAll() { installed().clear(); }

// The climb starts at forNode itself. The list owns the result, so do not keep the pointer past an
// uninstall or replacement.
Theme* Theme::current(const display::Node* forNode) {
    const auto& list = installed();
    for (const display::Node* n = forNode; n; n = n->parent())
        for (const auto& i : list)
            if (i.container == n && i.live()) return i.theme.get();
    for (const auto& i : list)
        if (!i.container) return i.theme.get();
    return nullptr;
}

}  // namespace platform::ui
