#pragma once
// A vertically scrolling block of text in the small HTML subset (<b>, <br>, entities). Text is
// kept as paragraphs split at <br>: appending lays out only the new paragraphs and the one
// that was still open.
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollPolicy.h"
#include "platform/ui/TextFormat.h"

namespace platform::ui {

class ScrollText : public Control {
public:
    static constexpr std::string_view Kind = "ScrollText";
    std::string_view styleKind() const override { return Kind; }

    ScrollText();
    ~ScrollText() override;

    const std::string& text() const { return text_; }
    // Replaces the text; a text that extends the current one is appended instead.
    void setText(const std::string& html);
    void appendText(std::string_view html);
    void clear();

    void setFormat(TextFormat format);
    const TextFormat& format() const { return format_.get(); }
    void setPadding(float all);
    void setBackground(display::NodePtr background);

    float verticalScrollPosition() const { return vScroll_; }
    void setVerticalScrollPosition(float y);
    float maxVerticalScrollPosition() const;
    void scrollToEnd();
    void setScrollPolicy(ScrollPolicy vertical);

    // Laid-out lines, top to bottom, as plain text (for tests and tools).
    std::vector<std::string> lines() const;
    // How many paragraphs were laid out since the last full re-layout.
    std::size_t paragraphLayouts() const { return paragraphLayouts_; }

protected:
    void layout() override;

private:
    struct Paragraph {
        std::string html;  // without its closing <br>; starts with <b> when bold ran over
        std::shared_ptr<display::TextField> field;
        float height = 0;
    };
    void addParagraphs(std::string_view html);
    void layoutParagraph(Paragraph& p);
    void relayoutAll();
    void onTouch(core::DispatchEvent& e);

    std::string text_;
    std::vector<Paragraph> paragraphs_;  // the last one is still open (no <br> after it yet)
    bool boldOpen_ = false;              // at the end of the closed paragraphs
    Styled<TextFormat> format_{TextFormat{"SourceSansPro", 16, 0x000000, false, TextAlign::Left}};
    Styled<float> padding_{0};
    Styled<display::NodePtr> background_;
    ScrollPolicy policy_ = ScrollPolicy::Auto;

    std::shared_ptr<display::Sprite> viewport_;
    float laidWidth_ = -1;
    TextFormat laidFormat_;
    float contentHeight_ = 0;
    float vScroll_ = 0;
    std::size_t paragraphLayouts_ = 0;
    display::Point touchStart_;
    bool dragging_ = false;
};

}  // namespace platform::ui
