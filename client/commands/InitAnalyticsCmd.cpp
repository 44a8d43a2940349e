/*
 * The body is empty, so running this command changes nothing.
 */
#include "commands/InitAnalyticsCmd.h"

namespace okey {

void InitAnalyticsCmd::execute() {}

}  // namespace okey
