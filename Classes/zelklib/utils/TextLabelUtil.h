#pragma once
// Line breaking and shortening of label texts, measured in the label's own font and
// system font size against its box width.
#include <string>

namespace engine {
class Label;
}

class TextLabelUtil {
public:
    // The text with a line break wherever it would wrap at the label's width.
    static std::string convertLineBreakedString(const engine::Label* label, const std::string& text,
                                                bool flag);
    // The text cut after its lines-th line; the last character kept becomes `mark`.
    static std::string trimLineCount(const std::string& text, int lines, char16_t mark);
    // The text unchanged when it fits in `lines` lines, else cut to end with "…" there.
    static std::string getEllipsisString(engine::Label* label, const std::string& text, int lines);
};
