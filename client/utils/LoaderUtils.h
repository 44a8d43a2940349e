#pragma once
// Where the lists ask for the loading overlay while they load. The lists load fast enough that
// the overlay is not shown: the asks are only kept, per lock, until the list closes them.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace okey {

class LoaderUtils {
public:
    static LoaderUtils& instance();

    void showLoaderWithin(int lock, double waitFor, const std::string& message, int autoCloseDelay = 0,
                          const std::function<void(const std::vector<std::any>&)>& closedHandler = {},
                          const std::vector<std::any>& closedHandlerParams = {});
    void closeLoader(int lock);
    void hideLoader();

    // The message a list asked for under `lock` and has not closed yet, or nullptr.
    const std::string* asked(int lock) const;
    // For tests.
    void reset() { asked_.clear(); }

private:
    LoaderUtils() = default;

    std::map<int, std::string> asked_;
};

}  // namespace okey
