/*
 * Hands the sign-in reset to resetProcessState and adds nothing itself.
 */
#include "support/SignInState.h"

#include "app/ProcessState.h"

namespace okey::testsupport {

void resetSignInState() { resetProcessState(); }

}  // namespace okey::testsupport
