/*
 * Splits incoming HTML at line breaks into paragraphs, each with its own text field, and stacks
 * the fields in a clipped viewport. New text goes into the last, open paragraph, and a height of
 * -1 marks a paragraph that layout() must measure. Scrolling only moves fields: setters and drags
 * store a position, and layout() places the fields and clamps it once the content height is known.
 */
#include "platform/ui/ScrollText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/display/Touch.h"
#include "platform/ui/HtmlText.h"

namespace platform::ui {
namespace {

constexpr float kDragThreshold = 5;

// Finds the next <br>, <br/> or <br /> (any case) at or after `from`; returns {pos, length}.
std::pair<std::size_t, std::size_t> findBreak(std::string_view s, std::size_t from) {
    // In "a<br />b" the tag starts at 1 and its ">" is at 6, so the result is {1, 6}. Other tags
    // are stepped over.
    for (auto i = s.find('<', from); i != std::string_view::npos; i = s.find('<', i + 1)) {
        if (i + 3 >= s.size()) return {std::string_view::npos, 0};
        if (std::tolower(static_cast<unsigned char>(s[i + 1])) != 'b' ||
            std::tolower(static_cast<unsigned char>(s[i + 2])) != 'r')
            continue;
        std::size_t j = i + 3;
        while (j < s.size() && (s[j] == ' ' || s[j] == '/')) ++j;
        if (j < s.size() && s[j] == '>') return {i, j + 1 - i};
    }
    return {std::string_view::npos, 0};
}

display::HAlign toHAlign(TextAlign a) {
    return a == TextAlign::Left    ? display::HAlign::Left
           : a == TextAlign::Right ? display::HAlign::Right
                                   : display::HAlign::Center;
}

}  // namespace

ScrollText::ScrollText() {
    viewport_ = std::make_shared<display::Sprite>();
    viewport_->touchable = false;
    addChild(viewport_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
    // There is always one open paragraph, which addParagraphs() relies on when it calls back().
    paragraphs_.push_back({});
}

ScrollText::~ScrollText() = default;

void ScrollText::setText(const std::string& html) {
    // Growing text keeps its laid-out paragraphs and scroll position; any other text starts again
    // at the top. Setting the same text appends nothing and returns without a new layout.
    if (html.size() >= text_.size() && std::string_view(html).substr(0, text_.size()) == text_) {
        appendText(std::string_view(html).substr(text_.size()));
        return;
    }
    clear();
    appendText(html);
}

void ScrollText::appendText(std::string_view html) {
    if (html.empty()) return;
    text_ += html;
    addParagraphs(html);
    invalidate();
}

void ScrollText::clear() {
    text_.clear();
    // The viewport holds the fields as children too, so dropping the paragraphs alone would leave
    // the old text on show.
    for (auto& p : paragraphs_)
        if (p.field) viewport_->removeChild(*p.field);
    paragraphs_.assign(1, {});
    boldOpen_ = false;
    vScroll_ = 0;
    invalidate();
}

void ScrollText::addParagraphs(std::string_view html) {
    // The open paragraph takes the new text up to the next break; each break closes one.
    std::size_t from = 0;
    while (true) {
        // Taken afresh on each round, because push_back() below may move the paragraphs.
        auto& open = paragraphs_.back();
        const auto [pos, len] = findBreak(html, from);
        open.html += html.substr(from, pos == std::string_view::npos ? std::string_view::npos : pos - from);
        open.height = -1;  // needs laying out
        if (pos == std::string_view::npos) break;
        // Each field parses its HTML on its own, so bold that is still open must be opened again
        // in the next paragraph: "<b>a<br>b</b>" becomes "<b>a" and "<b>b</b>". Starting from
        // false is right, as a carried "<b>" is already in the text.
        bool bold = false;
        HtmlText::parse(open.html, bold);
        boldOpen_ = bold;
        paragraphs_.push_back({bold ? "<b>" : "", nullptr, -1});
        from = pos + len;
    }
}

void ScrollText::setFormat(TextFormat format) { assign(format_, std::move(format)); }
void ScrollText::setPadding(float all) { assign(padding_, all); }

void ScrollText::setBackground(display::NodePtr background) {
    // Must come before the removal below, or a styling pass would take off the background the app
    // has set.
    if (isStyling() && background_.setByApp()) return;
    if (auto* old = background_.get().get(); old && old->parent() == this) removeChild(*old);
    assign(background_, std::move(background));
    // Index 0 keeps it behind the text.
    if (background_.get()) addChildAt(background_.get(), 0);
    invalidate();
}

void ScrollText::setScrollPolicy(ScrollPolicy vertical) { policy_ = vertical; }

float ScrollText::maxVerticalScrollPosition() const {
    // Content of 300 with padding 10 in a height of 100 scrolls up to 220; content that fits gives
    // 0.
    return std::max(0.f, contentHeight_ + 2 * padding_.get() - actualHeight());
}

void ScrollText::setVerticalScrollPosition(float y) {
    // Stored unclamped, since text added just before may not be measured yet; layout() brings it
    // into range.
    vScroll_ = y;
    invalidate();
}

void ScrollText::scrollToEnd() {
    invalidate();
    setVerticalScrollPosition(maxVerticalScrollPosition());
}

void ScrollText::layoutParagraph(Paragraph& p) {
    const TextFormat& f = format_.get();
    const float w = std::max(1.f, actualWidth() - 2 * padding_.get());
    if (!p.field) {
        p.field = std::make_shared<display::TextField>(w, 1.f);
        p.field->touchable = false;
        p.field->setHtml(true);
        viewport_->addChild(p.field);
    }
    auto& tf = *p.field;
    tf.setFontName(f.font);
    tf.setFontSize(f.size);
    tf.setColor(display::Color::rgb(f.color));
    tf.setBold(f.bold);
    tf.setHAlign(toHAlign(f.align));
    tf.setVAlign(display::VAlign::Top);
    tf.setWordWrap(true);
    tf.setText(p.html);
    // Measured in a very tall box so no line is cut off, then shrunk to the height found.
    tf.setBoxSize(w, 100000.f);
    const auto tb = tf.textBounds();
    // An empty paragraph, as between two breaks, still takes a line: size 16 gives at least 20.
    p.height = std::max(std::ceil(tb.y + tb.height), std::ceil(f.size * 1.2f));
    tf.setBoxSize(w, p.height);
    ++paragraphLayouts_;
}

void ScrollText::relayoutAll() {
    paragraphLayouts_ = 0;
    for (auto& p : paragraphs_) p.height = -1;
}

void ScrollText::layout() {
    const float w = hasValue(explicitWidth()) ? explicitWidth() : 200.f;
    const float h = hasValue(explicitHeight()) ? explicitHeight() : 100.f;
    setActualSize(w, h);
    if (auto& bg = background_.get()) {
        bg->x = bg->y = 0;
        bg->setWidth(w);
        bg->setHeight(h);
    }
    // Wrapping depends on width and format, so a change in either measures every paragraph again;
    // a new height or scroll position only moves them. The starting width of -1 makes the first
    // pass a full one.
    if (w != laidWidth_ || !(format_.get() == laidFormat_)) {
        laidWidth_ = w;
        laidFormat_ = format_.get();
        relayoutAll();
    }
    const float pad = padding_.get();
    // Text scrolls inside the padding, so it never runs into the frame.
    viewport_->clipRect = display::Rect{0, pad, w, std::max(0.f, h - 2 * pad)};
    float y = 0;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        auto& p = paragraphs_[i];
        // Text that ends in a break leaves an empty open paragraph, which adds no height until
        // text arrives.
        const bool lastEmpty = i + 1 == paragraphs_.size() && p.html.empty();
        if (lastEmpty) {
            if (p.field) p.field->visible = false;
            continue;
        }
        if (p.height < 0) layoutParagraph(p);
        p.field->visible = true;
        p.field->x = pad;
        p.field->y = pad + y - vScroll_;
        y += p.height;
    }
    contentHeight_ = y;
    const float clamped = std::clamp(vScroll_, 0.f, maxVerticalScrollPosition());
    if (clamped != vScroll_) {
        // The fields were placed with the unclamped position. At 250 with a maximum of 200, each
        // moves down by 50 to match.
        const float dy = vScroll_ - clamped;
        vScroll_ = clamped;
        for (auto& p : paragraphs_)
            if (p.field) p.field->y += dy;
    }
}

std::vector<std::string> ScrollText::lines() const {
    std::vector<std::string> out;
    for (const auto& p : paragraphs_) {
        // Reads the last layout only: text appended since may be missing or stale here.
        if (!p.field || !p.field->visible) continue;
        const auto ls = p.field->lines();
        if (ls.empty()) out.emplace_back();
        out.insert(out.end(), ls.begin(), ls.end());
    }
    return out;
}

void ScrollText::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t || policy_ == ScrollPolicy::Off) return;
    if (t->phase == display::TouchPhase::Began) {
        touchStart_ = t->global;
        dragging_ = false;
    } else if (t->phase == display::TouchPhase::Moved) {
        // Small movements do not scroll. Once past the threshold the drag lasts until release,
        // even if the finger comes back, and applies each event's own movement, so the text does
        // not jump by the distance already covered.
        if (!dragging_ && std::abs(t->global.y - touchStart_.y) > kDragThreshold) dragging_ = true;
        if (dragging_)
            setVerticalScrollPosition(std::clamp(vScroll_ - t->movement(this).y, 0.f, maxVerticalScrollPosition()));
    } else if (t->phase == display::TouchPhase::Ended) {
        dragging_ = false;
    }
}

}  // namespace platform::ui
