/*
 * Lays two buttons over each other and shows whichever fits the selected state, reporting a tap on
 * either as the star's own index through one signal.
 */
#include "views/rateus/RatingStar.h"

#include "platform/ui/Button.h"
#include "utils/UIUtils.h"

namespace okey {

RatingStar::RatingStar(int index) : index_(index) {
    filled_ = UIUtils::createButton("rate_star", 0, 0);
    filled_->name = "rateStarFilled";
    outline_ = UIUtils::createButton("rate_star_deselected", 0, 0);
    outline_->name = "rateStarOutline";
    for (auto* b : {filled_.get(), outline_.get()}) {
        addChild(b->ptr());
        connections_ += b->triggered.connect([this] { tapped.emit(index_); });
    }
    // Hides the outline, since both buttons have been added by now.
    setSelected(true);
}

void RatingStar::setSelected(bool on) {
    selected_ = on;
    filled_->visible = on;
    outline_->visible = !on;
}

}  // namespace okey
