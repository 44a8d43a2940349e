/*
 * Forwards to Root's static registration and reads nothing from the event.
 */
#include "commands/RegisterBitmapFontsCmd.h"

#include "app/Root.h"

namespace okey {

void RegisterBitmapFontsCmd::execute() { Root::registerBitmapFonts(); }

}  // namespace okey
