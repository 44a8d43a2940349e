/*
 * Builds the greeting popup once, back to front: darkener, gold panel, title, close button. The
 * darkener and the button share one closing action, and their connections live as long as the
 * view.
 */
#include "views/welcome/VWelcome.h"

#include "constants/ViewKeys.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void VWelcome::onRegister() {
    // A repeated registration must not add the children and connections twice.
    if (built_) return;
    built_ = true;
    auto close = [] { ViewManager::instance().closeView(ViewKeys::WELCOME); };
    auto darkener = UIUtils::createDarkener();
    darkener->name = "welcomeDarkener";
    connections_ += darkener->connect(platform::display::events::Touch, [close](platform::core::DispatchEvent& e) {
        auto* te = dynamic_cast<platform::display::TouchEvent*>(&e);
        // Only the end of a touch closes; its start and moves are ignored.
        if (te && te->touch().phase == platform::display::TouchPhase::Ended) close();
    });
    addChild(darkener);
    const auto s = screen();
    auto panel = UIUtils::createGoldPanel();
    panel->setSize(du(600), du(260));
    panel->setPosition(s.x + (s.width - panel->width()) / 2, s.y + (s.height - panel->height()) / 2);
    // Touches on the panel fall through to the darkener behind it, so they close the popup too.
    panel->touchable = false;
    addChild(panel);
    auto title = UIUtils::createTextField(560, 80, 0, 0, 56, 0xFFE26F);
    title->setText(TITLE);
    title->setPosition(panel->x + (panel->width() - title->width()) / 2,
                       panel->y + (panel->height() - title->height()) / 2);
    addChild(title);
    auto button = UIUtils::createCloseDarkButton(0, 0);
    button->name = "welcomeClose";
    // Panel at x 180, 600 wide, button 50, margin 14: x is 716, ending 14 inside the panel's right
    // edge.
    button->setPosition(panel->x + panel->width() - button->width() - du(14), panel->y + du(14));
    connections_ += button->triggered.connect(close);
    addChild(button);
}

}  // namespace okey
