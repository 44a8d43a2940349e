/*
 * Opens a dialog and watches for its removal from the stage, asking the same question again until
 * it is accepted or no longer needed. A single shared slot owns the watched question, and the
 * callbacks hold it weakly, so emptying or refilling the slot ends the old watch.
 */
#include "utils/RequiredDialog.h"

#include <memory>

#include "constants/ViewKeys.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace okey {

namespace {

struct Question {
    std::string title, message, label;
    std::function<void()> accept;
    std::function<bool()> stillAsked;
    bool answered = false;
    platform::core::Connection removed;
};

// Holds the owning reference between calls. Once another question takes its place, the older one's
// callbacks can no longer lock it and return early.
std::shared_ptr<Question>& current() {
    static std::shared_ptr<Question> q;
    return q;
}

void ask(const std::shared_ptr<Question>& q) {
    std::weak_ptr<Question> weak = q;
    UIUtils::showDialog(q->title, q->message, q->label, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The question is marked, released and disconnected before accept runs, so the closing
        // dialog does not reopen and accept may itself show a new question without losing it.
        self->answered = true;
        if (current() == self) current().reset();
        self->removed.disconnect();
        if (self->accept) self->accept();
    });
    auto dialog = ViewManager::instance().getView(ViewKeys::DIALOG);
    if (!dialog) return;
    q->removed = dialog->connect(platform::display::events::RemovedFromStage,
                                 [weak, node = dialog.get()](platform::core::DispatchEvent& e) {
                                     // Only the removal of the dialog itself counts, not that of
                                     // another node.
                                     if (e.target() != node) return;
                                     auto* clock = juggler();
                                     if (!clock) return;
                                     // A dialog taken off and put back within one pass (a refill) is still there next
                                     // frame.
                                     clock->delayCall(
                                         [weak] {
                                             auto self = weak.lock();
                                             if (!self || self->answered || current() != self) return;
                                             // Without a stillAsked function the question is asked
                                             // just once.
                                             if (!self->stillAsked || !self->stillAsked()) {
                                                 current().reset();
                                                 return;
                                             }
                                             // If a dialog is open again by now, a second one is
                                             // not requested.
                                             if (!ViewManager::instance().isOpen(ViewKeys::DIALOG)) ask(self);
                                         },
                                         0);
                                 });
}

}  // namespace

void RequiredDialog::show(std::string title, std::string message, std::string acceptLabel, std::function<void()> accept,
                          std::function<bool()> stillAsked) {
    auto q = std::make_shared<Question>();
    q->title = std::move(title);
    q->message = std::move(message);
    q->label = std::move(acceptLabel);
    q->accept = std::move(accept);
    q->stillAsked = std::move(stillAsked);
    current() = q;
    ask(q);
}

void RequiredDialog::forget() { current().reset(); }

}  // namespace okey
