#pragma once
// What a sign-in leaves behind in the client's singletons and statics, cleared between tests:
// the whole process state, as every fixture clears it.

namespace okey::testsupport {

void resetSignInState();

}  // namespace okey::testsupport
