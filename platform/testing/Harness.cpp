/*
 * Drives a runtime by hand so tests can pass time, send touches and look into the display tree.
 * Touch points come in stage units and are turned into pixels before the runtime gets them. The
 * gestures that take a node first run the stage's hit test at its centre, and send nothing when
 * the point reaches something else. The queries walk down from the stage or up from a node and
 * only read.
 */
#include "platform/testing/Harness.h"

#include <cmath>
#include <cstdio>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace platform::testing {

using display::Node;
using display::Point;
using display::TouchPhase;

Harness::Harness(int w, int h) : runtime_(std::make_unique<core::Runtime>(core::Runtime::Config{w, h})) {}

Harness::~Harness() = default;

void Harness::setScreenSize(int w, int h) { runtime_->setScreenSize(w, h); }

void Harness::advance(double seconds) {
    // The small limit ends the loop when float subtraction leaves a crumb instead of zero. For
    // 0.04 seconds it steps 1/60, 1/60 and about 0.0067; zero or a negative time steps nothing.
    while (seconds > 1e-9) {
        const double dt = std::min(frameTime, seconds);
        runtime_->step(dt);
        seconds -= dt;
    }
}

void Harness::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) runtime_->step(frameTime);
}

display::Bitmap Harness::capture() {
    auto* r = runtime_->renderer();
    if (!r) return {};
    // Invalidate and step come before the read, so the pixels show the tree as it stands now.
    runtime_->invalidate();
    runtime_->step(0);
    return r->readPixels();
}

void Harness::background(double seconds) {
    runtime_->deactivate();
    advance(seconds);
    runtime_->activate();
}

void Harness::press(Point p) { runtime_->touch(TouchPhase::Began, stage().stageToPixels().apply(p)); }
void Harness::move(Point p) { runtime_->touch(TouchPhase::Moved, stage().stageToPixels().apply(p)); }
void Harness::release(Point p) { runtime_->touch(TouchPhase::Ended, stage().stageToPixels().apply(p)); }

Point Harness::centreOf(const Node& node) {
    const auto b = node.bounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

namespace {
bool reaches(Node* hit, const Node& node) {
    // A hit may land on a child of the node, so the walk climbs from the hit; a null hit falls
    // through to false.
    for (Node* n = hit; n; n = n->parent())
        if (n == &node) return true;
    return false;
}
}  // namespace

bool Harness::tap(const Node& node) {
    const Point c = centreOf(node);
    // Checked before any touch is sent, so a covered node causes no input at all.
    if (!reaches(hitAt(c), node)) return false;
    press(c);
    release(c);
    return true;
}

void Harness::drag(Point from, Point to, int steps) {
    press(from);
    steps = std::max(1, steps);
    // With five steps k runs 0.2, 0.4 and so on to 1, so the last move is already at the end
    // point. A frame passes after each move, letting frame-driven code follow the finger.
    for (int i = 1; i <= steps; ++i) {
        const float k = float(i) / float(steps);
        move(from + (to - from) * k);
        advanceFrames(1);
    }
    release(to);
}

bool Harness::drag(const Node& node, Point to, int steps) {
    const Point c = centreOf(node);
    if (!reaches(hitAt(c), node)) return false;
    drag(c, to, steps);
    return true;
}

bool Harness::longPress(const Node& node, double seconds) {
    const Point c = centreOf(node);
    if (!reaches(hitAt(c), node)) return false;
    // The point is fixed before the hold, so if the node moves meanwhile the release still goes to
    // the old place.
    press(c);
    advance(seconds);
    release(c);
    return true;
}

namespace {
void collect(Node& n, std::string_view name, std::vector<Node*>& out, bool first) {
    // Parents come before their children. When all matches are wanted the descent goes on, so a
    // node of the same name beneath a match is found too.
    if (n.name == name) {
        out.push_back(&n);
        if (first) return;
    }
    if (auto* s = n.asSprite())
        for (const auto& c : s->children()) {
            collect(*c, name, out, first);
            // Carries the stop up through the levels once a match is in the list.
            if (first && !out.empty()) return;
        }
}
}  // namespace

Node* Harness::find(std::string_view name) const {
    std::vector<Node*> out;
    collect(runtime_->stage(), name, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> Harness::findAll(std::string_view name) const {
    std::vector<Node*> out;
    collect(runtime_->stage(), name, out, false);
    return out;
}

bool Harness::shown(const Node* node) {
    if (!node || !node->stage()) return false;
    float a = 1;
    for (const Node* n = node; n; n = n->parent()) {
        if (!n->visible) return false;
        a *= n->alpha;
    }
    return a > 0;
}

std::string Harness::text(const Node* node) {
    auto* t = dynamic_cast<const display::TextField*>(node);
    return t ? t->text() : std::string();
}

std::string Harness::textureName(const Node* node) {
    auto* i = dynamic_cast<const display::Image*>(node);
    return i && i->texture() ? i->texture()->name() : std::string();
}

namespace {
void dump(const Node& n, int depth, std::string& out) {
    char buf[160];
    const auto b = n.bounds();
    std::snprintf(buf, sizeof buf, " (%g, %g) %gx%g", double(n.x), double(n.y), double(b.width), double(b.height));
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += n.kind();
    if (!n.name.empty()) out += " \"" + n.name + "\"";
    out += buf;
    if (!n.visible) out += " hidden";
    if (n.alpha != 1) {
        std::snprintf(buf, sizeof buf, " alpha=%g", double(n.alpha));
        out += buf;
    }
    if (!n.touchable) out += " untouchable";
    if (auto t = Harness::text(&n); !t.empty()) out += " text=\"" + t + "\"";
    if (auto t = Harness::textureName(&n); !t.empty()) out += " texture=" + t;
    out += '\n';
    if (auto* s = n.asSprite())
        for (const auto& c : s->children()) dump(*c, depth + 1, out);
}
}  // namespace

std::string Harness::dumpTree(const Node* from) const {
    std::string out;
    dump(from ? *from : runtime_->stage(), 0, out);
    return out;
}

}  // namespace platform::testing
