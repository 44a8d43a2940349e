#include "utils/ViewLoader.h"

#include "platform/core/Signal.h"
#include "platform/display/Node.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace okey {

ViewLoader::ViewLoader() : state_(std::make_shared<State>()) {}

void ViewLoader::State::openNext() {
    if (queue.empty()) return;
    auto [key, params] = std::move(queue.front());
    queue.pop_front();
    ViewManager::instance().openView(key, std::move(params));
}

void ViewLoader::add(const std::string& key, std::any params) {
    auto view = ViewManager::instance().getView(key);
    if (!view) return;
    // The listener holds the queue; it ends, and with it the queue, once it has fired.
    auto connection = std::make_shared<platform::core::Connection>();
    *connection = view->connect(platform::display::events::RemovedFromStage,
                                [state = state_, connection](platform::core::DispatchEvent&) {
                                    // Copies on purpose: the lambda, and what it holds, may die on disconnect.
                                    auto keep = state;       // NOLINT(performance-unnecessary-copy-initialization)
                                    auto self = connection;  // NOLINT(performance-unnecessary-copy-initialization)
                                    self->disconnect();
                                    keep->openNext();
                                });
    state_->queue.emplace_back(key, std::move(params));
}

void ViewLoader::start() { state_->openNext(); }

}  // namespace okey
