/*
 * Turns typing, key presses and list scrolling into runtime input, setting the focus or finding
 * the list's centre first.
 */
#include "platform/testing/UiTestHelpers.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ListBase.h"
#include "platform/ui/TextInput.h"

namespace platform::testing {

void typeText(Harness& h, ui::TextInput& input, std::string_view utf8) {
    input.setFocus();
    h.runtime().textInput(std::string(utf8));
}

void pressReturn(Harness& h, ui::TextInput& input) {
    input.setFocus();
    h.runtime().key(core::keys::Enter);
}

void pressBackspace(Harness& h, ui::TextInput& input) {
    input.setFocus();
    h.runtime().key(core::keys::Backspace);
}

void scrollList(Harness& h, ui::ListBase& list, float dx, float dy, int steps) {
    const display::Point start = Harness::centreOf(list);
    // Every step passes the drag threshold, so the whole distance scrolls.
    const float longest = std::max(std::abs(dx), std::abs(dy));
    // Each step is at least 6 units unless the whole drag is shorter: 30 units give 5 steps
    // instead of 8, and 3 units give one.
    const int n = std::max(1, std::min(steps, int(longest / 6)));
    h.press(start);
    for (int i = 1; i <= n; ++i) h.move({start.x - dx * float(i) / float(n), start.y - dy * float(i) / float(n)});
    // Hold still before lifting, so no throw follows.
    const display::Point end{start.x - dx, start.y - dy};
    // The loop has already reached this point, so this move covers no distance.
    h.move(end);
    h.release(end);
}

}  // namespace platform::testing
