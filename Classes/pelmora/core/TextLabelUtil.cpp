/*
 * Measures, breaks and shortens text for labels, with Japanese rules on which characters may begin
 * or end a line. Two approaches to width are used: convertLineBreakedString counts each character
 * as one font size wide and needs no rendering, while the other fitting methods set text on a
 * label and read its content width back. Methods that convert to UTF-16 return the input text
 * unchanged when a conversion fails. A weighted random pick, unrelated to text, closes the code.
 */
#include "Classes/pelmora/core/TextLabelUtil.h"

#include <cstdint>
#include <random>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/FontAtlas.h"
#include "engine/2d/Label.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"

namespace names::TextLabelUtil {
// Closing brackets, small kana, repeat and sound marks and punctuation, which belong to the
// character before them.
const std::u16string NOT_LINE_HEAD =
    u"）］｝〕〉》」』】〟ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎ？！・：；。、";
// Opening brackets, which belong to the character after them.
const std::u16string NOT_LINE_TAIL = u"（［｛〔〈《「『【〝";
} // namespace names::TextLabelUtil

namespace {
constexpr char16_t kLineFeed = u'\n';
float widthOf(engine::Label* l) {
    return l->getContentSize().width;
}
} // namespace

// Character 0, which the line breakers use for "no character here", is in neither set and so
// passes both tests.
bool TextLabelUtil::isNoLineStart(char16_t c) {
    return names::TextLabelUtil::NOT_LINE_HEAD.find(c) != std::u16string::npos;
}
bool TextLabelUtil::isNoLineEnd(char16_t c) {
    return names::TextLabelUtil::NOT_LINE_TAIL.find(c) != std::u16string::npos;
}

void TextLabelUtil::centering(const std::vector<engine::Label*>& labels) {
    if (labels.empty()) return;
    // Checked for all labels before any is moved, so a null entry leaves the whole row as it was.
    for (engine::Label* l : labels)
        if (!l) return;
    float total = 0;
    for (engine::Label* l : labels)
        total += widthOf(l) * l->getScale();
    // The row starts at minus half its scaled width: labels 30 and 50 wide start at -40.
    float x = -total / 2;
    for (engine::Label* l : labels) {
        float w = widthOf(l) * l->getScale();
        l->setPositionX(x + (1 - l->getAnchorPoint().x) * w);
        x += w;
    }
}

// Shrinks a value above the reference to the width that the reference's text would take: 60 for
// the reference and 80 for the value give a scale of 0.75. A smaller value resets the scale to 1,
// so a reused label does not stay shrunk.
void TextLabelUtil::setProportionalNumText(engine::Label* label, std::int64_t value, std::int64_t reference) {
    if (!label) return;
    float scale = 1.f;
    if (value > reference) {
        // Measured before the value, so that the label is left showing the value.
        label->setString(PartsBaseReader::longToStringWithComma(reference, false));
        const float wr = widthOf(label);
        label->setString(PartsBaseReader::longToStringWithComma(value, false));
        const float wv = widthOf(label);
        if (wr < wv && wv > 0) scale = wr / wv;
    } else {
        label->setString(PartsBaseReader::longToStringWithComma(value, false));
    }
    label->setScale(scale);
}

// Counts the bytes that are not UTF-8 continuation bytes (0x80 to 0xBF), so a one-byte letter
// followed by a three-byte kana gives 2. Null gives 0.
int TextLabelUtil::utf8StrLength(const char* text) {
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p)
        if (*p < 0x80 || *p >= 0xC0) ++n;
    return n;
}

// Reads the sequence length from the leading one bits: 0xE3 is 11100011, bit 5 is set and bit 4
// clear, so 3. ASCII and continuation bytes count as 1, which keeps a caller that steps by this
// size moving forward.
int TextLabelUtil::getStringBytesize(unsigned char lead) {
    if ((lead & 0xC0) != 0xC0) return 1;
    for (int bit = 5, size = 2; bit >= 0; --bit, ++size)
        if (!(lead & (1 << bit))) return size;
    return 8;
}

// One unit for a single byte and two for a longer sequence: a letter followed by a kana gives 3. A
// sequence cut off at the end still counts, and the loop stops as the index passes the length.
int TextLabelUtil::getStrLengthUTF8byHalfCharacter(const char* text) {
    if (!text) return 0;
    int units = 0;
    size_t length = std::char_traits<char>::length(text);
    for (size_t i = 0; i < length;) {
        int size = getStringBytesize(static_cast<unsigned char>(text[i]));
        units += size == 1 ? 1 : 2;
        i += static_cast<size_t>(size);
    }
    return units;
}

std::string TextLabelUtil::insertLinefeedOnWidth(const std::string& text, engine::Label* label) {
    if (!label || text.find('\n') != std::string::npos) return text;
    // A separate label does the measuring, so the caller's label keeps its text. The font size is
    // cut to a whole number.
    engine::Label* probe = engine::Label::createWithTTF(
        "", label->getSystemFontName(), static_cast<float>(static_cast<int>(label->getSystemFontSize())));
    if (!probe) return text;
    float maxWidth = label->getWidth();
    std::string out, pending, probeText;
    float last = 0;
    for (char byte : text) {
        pending += byte;
        probeText += byte;
        probe->setString(probeText);
        float w = widthOf(probe);
        // Bytes wait in pending until the measured width changes, and are then written out
        // together, so a break does not fall between them.
        if (w != last) {
            last = w;
            if (w > maxWidth) {
                out += '\n';
                // The piece that overflowed opens the new line, so measuring goes on from it
                // alone.
                probeText = pending;
            }
            out += pending;
            pending.clear();
        }
    }
    return out;
}

std::string TextLabelUtil::removeUndefinedCharacter(engine::Label* label, const std::string& text) {
    std::u16string s;
    if (!label || !engine::StringUtils::UTF8ToUTF16(text, s)) return text;
    engine::FontAtlas* atlas = label->getFontAtlas();
    if (!atlas) return text;
    // Must come before the lookups below, which ask the atlas about these very characters.
    atlas->prepareLetterDefinitions(s);
    std::u16string kept;
    for (char16_t c : s) {
        engine::FontLetterDefinition def;
        if (atlas->getLetterDefinitionForChar(c, def) && def.validDefinition) kept += c;
    }
    std::string out;
    return engine::StringUtils::UTF16ToUTF8(kept, out) ? out : text;
}

// Counts a new line at the character before each line feed. With maxLines 2, "ab", "cd" and "ef"
// on three lines become "ab" and "c" plus the replacement: the last character of the last allowed
// line is overwritten and the rest dropped.
std::string TextLabelUtil::trimLineCount(const std::string& text, int maxLines, char16_t replacement) {
    std::u16string s;
    if (!engine::StringUtils::UTF8ToUTF16(text, s)) return text;
    std::u16string copy;
    int line = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (i + 1 < s.size() && s[i + 1] == kLineFeed) {
            ++line;
            if (line > maxLines) c = replacement;
        }
        copy += c;
        if (line > maxLines) break;
    }
    std::string out;
    return engine::StringUtils::UTF16ToUTF8(copy, out) ? out : text;
}

std::string TextLabelUtil::convertLineBreakedString(const engine::Label* label, const std::string& text,
                                                    bool forward) {
    if (!label) return text;
    return convertLineBreakedString(label->getWidth(), label->getSystemFontSize(), text, forward);
}

// Each character adds F to the line width, so W 100 and F 20 allow five per line, and line feeds
// already in the text restart the count. If a break would fall at a forbidden place, forward moves
// it later and otherwise it moves earlier: with a full stop as sixth character, the backward
// search breaks before the fifth, and the forward search after the full stop.
std::string TextLabelUtil::convertLineBreakedString(float W, float F, const std::string& text, bool forward) {
    std::u16string s;
    if (!engine::StringUtils::UTF8ToUTF16(text, s)) return text;
    // The text as broken so far is done + s[from...]: a break is only ever made after the
    // last one, so the characters before it move into done once, and a long text costs no
    // copy of its rest per break.
    std::u16string done;
    // The extra eighth leaves room for inserted line feeds.
    done.reserve(s.size() + s.size() / 8);
    std::size_t from = 0;
    auto len = [&] { return static_cast<long>(done.size() + (s.size() - from)); };
    // Positions outside the text read as 0, so the searches below may look past either end.
    auto at = [&](long k) -> char16_t {
        if (k < 0 || k >= len()) return char16_t(0);
        const auto u = static_cast<std::size_t>(k);
        return u < done.size() ? done[u] : s[from + (u - done.size())];
    };
    auto breakAt = [&](long b) {
        const auto u = static_cast<std::size_t>(b);
        if (u < done.size()) { // never after the rules above; kept exact all the same
            done.insert(done.begin() + static_cast<long>(u), kLineFeed);
            return;
        }
        const std::size_t n = u - done.size();
        done.append(s, from, n);
        from += n;
        done.push_back(kLineFeed);
    };
    float x = 0;
    long i = 0;
    while (i < len()) {
        x += F;
        if (x <= W) {
            if (at(i) == kLineFeed) x = 0;
            ++i;
            continue;
        }
        // A character that starts a line stays on it even when it is wider than the line: a
        // break before it would only start the same line again.
        if (i == 0 || at(i) == kLineFeed || at(i - 1) == kLineFeed) {
            x = 0;
            ++i;
            continue;
        }
        // Step A: the character that would begin the new line; step B: the one that would end the old one.
        long j = i, b = i;
        bool stepB = false;
        // Bounds the search; should the passes run out, b is still i, the plain break.
        for (int guard = 0; guard < 4 * len() + 8; ++guard) {
            if (!stepB) {
                if (!isNoLineStart(at(j))) {
                    stepB = true;
                    continue;
                }
                if (forward) {
                    if (j + 1 >= len() || isNoLineStart(at(j + 1))) {
                        j = j + 1;
                        stepB = true;
                    } else if (j + 2 < len() && at(j + 2) == kLineFeed) {
                        // Moving on would leave a single character before the next line feed, so
                        // the search returns to the plain position.
                        j = i;
                        stepB = true;
                    } else
                        j = j + 1;
                } else {
                    // Moving back from here would put the break at the very start of the line and
                    // leave it empty.
                    if (j - 1 == 0 || at(j - 2) == kLineFeed) {
                        j = i;
                        stepB = true;
                    } else
                        j = j - 1;
                }
            } else {
                // The character before j would end the old line. With an opening bracket there,
                // the backward search moves the break in front of the bracket, which then starts
                // the new line.
                if (!isNoLineEnd(at(j - 1))) {
                    b = j;
                    break;
                }
                if (forward) {
                    if (j + 1 >= len() || isNoLineEnd(at(j))) {
                        b = j + 1;
                        break;
                    }
                    if (j + 2 < len() && at(j + 2) == kLineFeed) {
                        b = i;
                        break;
                    }
                    j = j + 1;
                } else {
                    if (j - 1 == 0 || at(j - 2) == kLineFeed) {
                        b = i;
                        break;
                    }
                    j = j - 1;
                }
            }
        }
        // The forward search can step one past the end.
        if (b > len()) b = len();
        breakAt(b);
        x = 0;
        // The line feed now sits at b, so counting resumes at the first character of the new line.
        i = b + 1;
    }
    done.append(s, from, std::u16string::npos);
    std::string out;
    return engine::StringUtils::UTF16ToUTF8(done, out) ? out : text;
}

// Uses the label itself for measuring, so its text and dimensions are saved first and put back at
// the end. Text that fits the label's width on one line comes back unchanged.
std::string TextLabelUtil::getEllipsisString(engine::Label* label, const std::string& text, int maxLines) {
    if (!label) return text;
    const std::string saved = label->getString();
    const engine::Size dims = label->getDimensions();
    const float W = dims.width;
    label->setDimensions(0, 0);
    label->setString(text);
    std::string result = text;
    if (W < widthOf(label)) {
        // Measured up front, as the last line must keep this much room free.
        label->setString("\xE2\x80\xA6");
        float e = widthOf(label);
        std::vector<std::pair<std::string, float>> pieces;
        pieces.reserve(1024);
        auto firstUnit = [](const std::string& piece) {
            std::u16string u;
            return engine::StringUtils::UTF8ToUTF16(piece, u) && !u.empty() ? u[0] : char16_t(0);
        };
        int line = 1;
        float v = 0;
        for (const std::string& c : StrUtil::componentsSeparatedByString(text, "")) {
            label->setString(c);
            float f = widthOf(label);
            v += f;
            if (line == maxLines) {
                // With W 100 and an ellipsis 10 wide, the piece that takes the last line past 90
                // is replaced by the ellipsis and the rest is dropped.
                if (v > W - e) {
                    pieces.emplace_back("\xE2\x80\xA6", f);
                    break;
                }
                pieces.emplace_back(c, f);
            } else if (v > W) {
                ++line;
                // The line feed goes in at p; pieces from p on move to the new line together with
                // c.
                size_t p = pieces.size();
                // Not before the start: a first piece too wide on its own would be inserted out of range.
                if (p > 0 && isNoLineStart(firstUnit(c))) --p;
                // Steps back until the piece before p may end a line and the piece at p may begin
                // one. When p is at the end, c itself begins the line and was tested above.
                while (p > 0) {
                    if (isNoLineEnd(firstUnit(pieces[p - 1].first))) {
                        --p;
                        continue;
                    }
                    if (p == pieces.size()) break;
                    if (isNoLineStart(firstUnit(pieces[p].first))) {
                        --p;
                        continue;
                    }
                    break;
                }
                pieces.insert(pieces.begin() + static_cast<long>(p), {"\n", 0.f});
                // The new line already holds c and the moved pieces, so its width is summed again:
                // c and one moved piece of 20 each give 40.
                v = f;
                for (size_t k = p + 1; k < pieces.size(); ++k)
                    v += pieces[k].second;
                pieces.emplace_back(c, f);
            } else {
                pieces.emplace_back(c, f);
            }
        }
        result.clear();
        for (const auto& piece : pieces)
            result += piece.first;
    }
    label->setString(saved);
    label->setDimensions(dims.width, dims.height);
    return result;
}

// Picks an index with a chance proportional to its weight. Weights 1, 3 and 6 total 10: a draw of
// 0 gives index 0, 1 to 3 give index 1 and 4 to 9 give index 2. A weight of zero is never picked,
// as it does not raise the running sum.
int ProbabilityUtility::getRandomIndexFromVectorInt(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // Summed in 64 bits, since a few large int weights could overflow an int.
    std::int64_t total = 0;
    for (int w : weights)
        total += w;
    // Also keeps the range below valid, whose upper bound must not be under 0.
    if (total <= 0) return -1;
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    std::int64_t r = pick(engine::random::shared());
    std::int64_t sum = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
        sum += weights[k];
        if (r < sum) return static_cast<int>(k);
    }
    return -1;
}
