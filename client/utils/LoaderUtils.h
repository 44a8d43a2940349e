#pragma once
// Where the lists ask for the loading overlay while they load. The lists load fast enough that
// it is not shown: every operation here does nothing.
#include <any>
#include <functional>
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

private:
    LoaderUtils() = default;
};

}  // namespace okey
