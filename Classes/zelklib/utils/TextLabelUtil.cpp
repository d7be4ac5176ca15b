/*
 * Breaks and shortens label texts by measuring them with the label's metrics font file, font size
 * and width. The two functions that take a label decode to UTF-32, let wrap split the text into
 * lines and join the result again. trimLineCount needs no label, since it counts only the line
 * breaks already present.
 */
#include "Classes/zelklib/utils/TextLabelUtil.h"

#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/TextMetrics.h"
#include "engine/base/StringUtils.h"

namespace {

float measure(const engine::Label* label, const std::u32string& text) {
    return engine::TextMetrics::getInstance()->measure(label->getMetricsFontFile(),
                                                       label->getSystemFontSize(), text);
}

std::vector<std::u32string> wrap(const engine::Label* label, const std::u32string& text) {
    // Starts with one empty line, so lines.back() is valid from the first character and an empty
    // text still counts as one line.
    std::vector<std::u32string> lines(1);
    const float width = label->getWidth();
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string trial = lines.back() + c;
        // An empty line accepts any character, so one wider than the box gets its own line instead
        // of leaving an empty one before it. A width of 0 or less leaves only the written breaks.
        if (width > 0 && !lines.back().empty() && measure(label, trial) > width) {
            lines.emplace_back(1, c);
        } else {
            lines.back() = std::move(trial);
        }
    }
    return lines;
}

std::u32string join(const std::vector<std::u32string>& lines) {
    std::u32string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += U'\n';
        out += lines[i];
    }
    return out;
}

} // namespace

std::string TextLabelUtil::convertLineBreakedString(const engine::Label* label, const std::string& text,
                                                    bool) {
    if (!label) return text;
    return engine::encodeUtf8(join(wrap(label, engine::decodeUtf8(text))));
}

std::string TextLabelUtil::trimLineCount(const std::string& text, int lines, char16_t mark) {
    std::u16string in;
    engine::StringUtils::UTF8ToUTF16(text, in);
    // Keep the first `lines` lines; when more follows, the last kept character becomes the mark.
    std::u16string out;
    int line = 1;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A break that ends the text has nothing behind it and does not count as more.
        // "ab\ncd\nef" with 2 lines gives "ab\nc…" for the mark '…'.
        if (in[i] == u'\n' && line == lines && i + 1 < in.size()) {
            // An empty last line has no character to give up, so the mark is added and the break
            // before it survives.
            if (out.empty() || out.back() == u'\n')
                out += mark;
            else
                out.back() = mark;
            break;
        }
        if (in[i] == u'\n') ++line;
        out += in[i];
    }
    std::string result;
    engine::StringUtils::UTF16ToUTF8(out, result);
    return result;
}

std::string TextLabelUtil::getEllipsisString(engine::Label* label, const std::string& text, int lines) {
    if (!label || lines < 1) return text;
    std::vector<std::u32string> wrapped = wrap(label, engine::decodeUtf8(text));
    if (static_cast<int>(wrapped.size()) <= lines) return text;
    wrapped.resize(static_cast<std::size_t>(lines));
    std::u32string& last = wrapped.back();
    const float width = label->getWidth();
    // Drops characters until the line fits together with the ellipsis; if even one does not, the
    // ellipsis stands alone.
    while (!last.empty() && width > 0 && measure(label, last + U'\u2026') > width)
        last.pop_back();
    last += U'\u2026';
    return engine::encodeUtf8(join(wrapped));
}
