/*
 * Acts only on result 0 with a seat present; other replies are dropped silently.
 */
#include "commands/response/DoubleRespCmd.h"

#include "models/GameManager.h"

namespace okey {

void DoubleRespCmd::execute() {
    const auto& m = event().as<DoubleMsg>();
    if (m.result == 0 && m.pos) inject<GameManager>().goDouble(*m.pos);
}

}  // namespace okey
