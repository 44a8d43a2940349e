#pragma once
// Headless helpers for the control kit: typing into an input, pressing return, scrolling a list
// by touch. They go through the same entry points as the desktop back end.
#include <string_view>

#include "platform/testing/Harness.h"

namespace platform::ui {
class TextInput;
class ListBase;
}  // namespace platform::ui

namespace platform::testing {

// Focuses the input if needed, then sends the text as the runtime's text input.
void typeText(Harness& h, ui::TextInput& input, std::string_view utf8);
// The return key, as the keyboard sends it to the focused input.
void pressReturn(Harness& h, ui::TextInput& input);
void pressBackspace(Harness& h, ui::TextInput& input);
// Drags across the list so that its content moves by (-dx, -dy): positive values scroll towards
// the end. The drag starts at the list's centre; the list throws nothing afterwards.
void scrollList(Harness& h, ui::ListBase& list, float dx, float dy, int steps = 8);

}  // namespace platform::testing
