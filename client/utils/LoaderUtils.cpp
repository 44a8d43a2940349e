/*
 * Supplies the shared instance and empty bodies for the overlay calls, so a closedHandler passed
 * in is never called.
 */
#include "utils/LoaderUtils.h"

namespace okey {

LoaderUtils& LoaderUtils::instance() {
    static LoaderUtils utils;
    return utils;
}

void LoaderUtils::showLoaderWithin(int, double, const std::string&, int,
                                   const std::function<void(const std::vector<std::any>&)>&,
                                   const std::vector<std::any>&) {}

void LoaderUtils::closeLoader(int) {}

void LoaderUtils::hideLoader() {}

}  // namespace okey
