#pragma once
// A text field shows a text whole: every character of it on one line, shrunk into its box
// rather than cut or run past the edge.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Node.h"
#include "platform/display/TextField.h"

namespace okey::testsupport {

inline ::testing::AssertionResult shownWhole(const platform::display::Node* node, const std::string& text) {
    const auto* field = dynamic_cast<const platform::display::TextField*>(node);
    if (!field) return ::testing::AssertionFailure() << "no text field";
    if (field->text() != text) return ::testing::AssertionFailure() << "shows \"" << field->text() << "\"";
    const auto lines = field->lines();
    if (lines.size() != 1 || lines[0] != text)
        return ::testing::AssertionFailure() << "laid out in " << lines.size() << " lines";
    const auto bounds = field->textBounds();
    if (bounds.x < -0.01f || bounds.x + bounds.width > field->boxWidth() + 0.01f)
        return ::testing::AssertionFailure() << "runs past its box: " << bounds.width << " in " << field->boxWidth();
    return ::testing::AssertionSuccess();
}

}  // namespace okey::testsupport
