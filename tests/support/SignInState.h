#pragma once
// What a sign-in leaves behind in the client's singletons and statics, cleared between tests.

namespace okey::testsupport {

void resetSignInState();

}  // namespace okey::testsupport
