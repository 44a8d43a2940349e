#pragma once
// The small HTML subset of chat logs: <b>, </b>, <br>, and the entities &amp; &lt; &gt; &quot;
// &apos; &#NN; &#xHH;. Any other tag is dropped; a stray '&' or '<' stays as text.
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct HtmlRun {
    std::string text;  // plain UTF-8, entities decoded
    bool bold = false;
    bool lineBreak = false;  // a <br>: text is empty
    friend bool operator==(const HtmlRun&, const HtmlRun&) = default;
};

class HtmlText {
public:
    // Parses `html`; `bold` carries an open <b> across calls so text may arrive in pieces.
    static std::vector<HtmlRun> parse(std::string_view html, bool& bold);
    static std::vector<HtmlRun> parse(std::string_view html) {
        bool bold = false;
        return parse(html, bold);
    }
    // The five entities a caller escapes before handing text over.
    static std::string escape(std::string_view plain);
};

}  // namespace platform::ui
