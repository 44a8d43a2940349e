#pragma once
// One opening of the modal dialog.
#include <functional>
#include <string>

namespace okey {

struct DialogParams {
    std::string title;
    std::string message;
    std::string acceptLabel = "Tamam";
    std::string declineLabel;  // empty: the accept button stands alone
    std::function<void()> acceptFunc;
    std::function<void()> declineFunc;
};

}  // namespace okey
