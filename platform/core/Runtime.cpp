#include "platform/core/Runtime.h"

#include <algorithm>
#include <utility>

#include "platform/display/Juggler.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"

namespace platform::core {
namespace {
// Live runtimes, newest last; destruction in any order leaves the newest still alive current.
std::vector<Runtime*>& live() {
    static std::vector<Runtime*> v;
    return v;
}
}  // namespace

Runtime::Runtime() : Runtime(Config{}) {}

Runtime::Runtime(Config config)
    : stage_(std::make_shared<display::Stage>(config.stageWidth, config.stageHeight)),
      juggler_(std::make_unique<display::Juggler>()) {
    stage_->setScreenSize(config.screenWidth, config.screenHeight);
    live().push_back(this);
}

Runtime::~Runtime() {
    std::erase(live(), this);
    if (renderer_ && display::RenderTexture::renderer() == renderer_) display::RenderTexture::setRenderer(nullptr);
    stage_->dispose();
}

Runtime* Runtime::current() { return live().empty() ? nullptr : live().back(); }

void Runtime::setScreenSize(int w, int h) { stage_->setScreenSize(w, h); }

void Runtime::setRenderer(display::Renderer* r) {
    renderer_ = r;
    recorder_.invalidate();
    display::RenderTexture::setRenderer(r);
}

Connection Runtime::addPoller(std::function<void()> poll) {
    const auto id = ++nextPoller_;
    pollers_->push_back({id, std::move(poll)});
    std::weak_ptr<std::vector<Poller>> weak = pollers_;
    return Connection([weak, id] {
        if (auto p = weak.lock()) std::erase_if(*p, [id](const Poller& e) { return e.id == id; });
    });
}

void Runtime::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Runtime::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postMutex_);
        tasks.swap(posted_);
    }
    for (auto& t : tasks)
        if (t) t();
}

void Runtime::step(double seconds) {
    seconds = std::max(0.0, seconds);
    if (inputPoll) inputPoll();
    {
        const auto snapshot = *pollers_;  // a poller may remove itself
        for (const auto& p : snapshot)
            if (p.fn) p.fn();
    }
    runPosted();
    clock_.advance(seconds * 1000.0);
    drew_ = false;
    if (!active_) return;
    // The step that brings the app back may span a suspension: the frame clock takes at most
    // one short frame of it, never the time away.
    const double frameSeconds = std::exchange(resumed_, false) ? std::min(seconds, 1.0 / 30) : seconds;
    juggler_->advanceTime(frameSeconds);
    stage_->dispatchEnterFrame(frameSeconds);
    frame.emit(frameSeconds);
    afterFrame.emit();
    drew_ = false;
    if (renderer_) {
        recorder_.begin(renderer_);
        // Render textures drawn inside the pass are part of the frame, in their order.
        display::Renderer* textures = display::RenderTexture::renderer();
        if (textures == renderer_) display::RenderTexture::setRenderer(&recorder_);
        recorder_.beginTarget(nullptr, stage_->color);
        painter_.begin(&recorder_, stage_->stageToPixels());
        painter_.drawNode(*stage_);
        painter_.end();
        recorder_.endTarget();
        if (textures == renderer_) display::RenderTexture::setRenderer(textures);
        drew_ = recorder_.finish();
    }
}

void Runtime::activate() {
    if (!active_) resumed_ = true;
    active_ = true;
    activated.emit();
}

void Runtime::deactivate() {
    active_ = false;
    deactivated.emit();
}

void Runtime::touch(display::TouchPhase phase, display::Point pixels) {
    // Input halts in the background; an ended touch still closes one begun before.
    if (!active_ && !(phase == display::TouchPhase::Ended && stage_->touching())) return;
    stage_->touch(phase, stage_->pixelsToStage(pixels));
}

bool Runtime::key(int keyCode) {
    KeyEvent e{keyCode};
    stage_->dispatch(e);
    return e.defaultPrevented();
}

void Runtime::textInput(const std::string& utf8) { textEntered.emit(utf8); }

void Runtime::setTextInputWanted(bool on) {
    if (on == textInputWanted_) return;
    textInputWanted_ = on;
    textInputWantedChanged.emit(on);
}

}  // namespace platform::core
