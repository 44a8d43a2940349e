/*
 * Runs the life of a control: styling once, then layout whenever something changes. Arriving on
 * the stage calls validate, which the first time applies the theme, prepares the controls beneath
 * and calls initialized(), and then ends in invalidate. invalidate runs layout and passes a size
 * change to the nearest owning control.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/ui/Theme.h"

namespace platform::ui {

Control::Control() {
    connections_ += connect(display::events::AddedToStage, [this](core::DispatchEvent& e) {
        if (e.target() == this) validate();
    });
}

Control::~Control() = default;

bool Control::hasStyleName(std::string_view name) const {
    return std::find(styleNames.begin(), styleNames.end(), name) != styleNames.end();
}

namespace {
// Sub-controls are styled before their owner lays them out.
void initializeBeneath(display::Sprite& s) {
    // Copied, since a child's validate may change the list during the loop. The descent stops at a
    // control, which prepares its own children.
    for (const auto& child : std::vector<display::NodePtr>(s.children())) {
        if (auto* c = dynamic_cast<Control*>(child.get())) c->validate();
        else if (auto* sp = dynamic_cast<display::Sprite*>(child.get())) initializeBeneath(*sp);
    }
}
}  // namespace

void Control::initialize() {
    // Set first, so a validate call made during styling does not start over.
    initialized_ = true;
    if (const Theme* theme = Theme::current(this)) {
        styling_ = true;
        theme->apply(*this);
        styling_ = false;
    }
    initializeBeneath(*this);
    initialized();
}

void Control::validate() {
    if (!initialized_) initialize();
    invalidate();
}

void Control::invalidate() {
    // Changes made by layout itself can come back here, from this control or one inside it, and
    // must not recurse.
    if (inLayout_) return;
    const float w0 = actualWidth_, h0 = actualHeight_;
    inLayout_ = true;
    layout();
    inLayout_ = false;
    // An owner lays out again when a control inside it changes size.
    if (w0 == actualWidth_ && h0 == actualHeight_) return;
    for (display::Node* n = parent(); n; n = n->parent())
        if (auto* owner = dynamic_cast<Control*>(n)) {
            // One owner is enough: if its own size changes, it tells the next one up.
            owner->invalidate();
            break;
        }
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    enabledChanged();
    invalidate();
}

void Control::setSize(float w, float h) {
    assign(explicitWidth_, w);
    assign(explicitHeight_, h);
}
void Control::setWidth(float w) { assign(explicitWidth_, w); }
void Control::setHeight(float h) { assign(explicitHeight_, h); }

display::Rect Control::boundsIn(const display::Matrix& toSpace) const { return toSpace.mapRect(localBounds()); }

display::Node* Control::hitTest(display::Point local) {
    if (!visible || !touchable) return nullptr;
    // Children come first; a point that hits none of them but lies within the bounds still belongs
    // to the control.
    if (auto* hit = Sprite::hitTest(local)) return hit;
    return localBounds().contains(local) ? this : nullptr;
}

bool Control::isOver(display::Point stagePoint) const {
    auto* st = stage();
    if (!st) return false;
    // Going through the stage's hit test means that another node lying on top makes this false.
    for (const display::Node* n = st->hitAt(stagePoint); n; n = n->parent())
        if (n == this) return true;
    return false;
}

}  // namespace platform::ui
