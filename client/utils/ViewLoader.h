#pragma once
// Opens a short queue of screens one after the other, each when the one before it has left the
// display. The queue keeps itself alive until its last view has been opened, so the caller may
// drop the loader after start().
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace okey {

class ViewLoader {
public:
    ViewLoader();

    // Unmapped keys are skipped.
    void add(const std::string& key, std::any params = {});
    void start();

    std::size_t queued() const { return state_->queue.size(); }

private:
    struct State {
        std::deque<std::pair<std::string, std::any>> queue;
        void openNext();
    };
    std::shared_ptr<State> state_;
};

}  // namespace okey
