#pragma once
// The one reset of everything the process keeps between one app and the next: the singletons
// of utils/, the static holders (UserInfo, GameVars, GameLayers, ...), the root's shared
// textures and the installed themes. A real run never needs it; every test fixture and
// benchmark calls it so that no run leans on what an earlier one left behind.
namespace okey {

void resetProcessState();

}  // namespace okey
