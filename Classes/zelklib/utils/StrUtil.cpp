/*
 * Edits, measures, splits and normalises UTF-8 text, mostly without state of its own. Loops that
 * go by character step with charSizeAt or getUtf8CharSize, while searching and replacing work on
 * plain bytes. The Japanese part rests on one set of tables, built once and then only read: the
 * conversions run their pairs through strReplace, and getPureText maps character by character.
 * Functions that take a non-const reference change the caller's string; the others return a new
 * one.
 */
#include "Classes/zelklib/utils/StrUtil.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The size of the character at i, cut at the text's end.
size_t charSizeAt(const std::string& text, size_t i) {
    // The cut matters for a text that breaks off inside a character: a lead byte 0xE3 as the last
    // byte counts as 1, not 3. With i inside the text the result is at least 1, so loops that add
    // it always advance.
    size_t n = static_cast<size_t>(StrUtil::getUtf8CharSize(static_cast<unsigned char>(text[i])));
    return std::min(n, text.size() - i);
}

// Looks at which bytes occur, not at their order or number, so an empty text passes and so does
// "1-2" in isInteger. The test for 0 is needed because strchr also finds the terminator of
// `allowed`.
bool onlyBytesOf(const std::string& text, const char* allowed) {
    for (char c : text)
        if (!std::strchr(allowed, c) || c == 0) return false;
    return true;
}

} // namespace

// ---- path pieces

std::string StrUtil::getFileName(const std::string& path) {
    // A backslash takes precedence over a slash: the slash is searched for only when there is no
    // backslash at all.
    size_t p = path.rfind('\\');
    if (p != std::string::npos) return path.substr(p + 1);
    p = path.rfind('/');
    if (p != std::string::npos) return path.substr(p + 1);
    return path;
}

// Cuts after the last backslash, then after the last slash of what is left, and only then at the
// last dot, so dots in directory names do no harm. "a.b/c.tar.gz" gives "c.tar", and a name whose
// only dot comes first gives an empty text.
std::string StrUtil::getBaseName(const std::string& path) {
    std::string rest = path;
    size_t p = rest.rfind('\\');
    if (p != std::string::npos) rest = rest.substr(p + 1);
    p = rest.rfind('/');
    if (p != std::string::npos) rest = rest.substr(p + 1);
    p = rest.rfind('.');
    if (p != std::string::npos) rest = rest.substr(0, p);
    return rest;
}

std::string StrUtil::getExtension(const std::string& path) {
    size_t p = path.rfind('.');
    return p == std::string::npos ? std::string() : path.substr(p + 1);
}

// ---- number tests

bool StrUtil::isInteger(const std::string& text) {
    return onlyBytesOf(text, "-0123456789 \t");
}
bool StrUtil::isNumeric(const std::string& text) {
    return onlyBytesOf(text, "-0123456789. Ee\t");
}
bool StrUtil::isIntegerChar(char c) {
    return c >= '0' && c <= '9';
}
int StrUtil::charToInt(char c) {
    return isIntegerChar(c) ? c - '0' : 0;
}

// Any character that is no hex digit gives 0, the same answer as for '0', so a caller that must
// tell them apart has to test first.
int StrUtil::xcharToInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// ---- editing

void StrUtil::strReplace(std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text is found at every position, and the loop below would never end.
    if (search.empty()) return;
    size_t p = text.find(search);
    while (p != std::string::npos) {
        text.replace(p, search.size(), replacement);
        // The search resumes behind the inserted text, so a replacement that contains the search
        // text is not replaced again: "a" to "aa" turns "aba" into "aabaa".
        p = text.find(search, p + replacement.size());
    }
}

bool StrUtil::appendString(std::string& text, const std::string& piece) {
    // The piece counts as present wherever it occurs, not just at the end. An empty text accepts
    // any piece, even an empty one.
    if (!text.empty() && text.find(piece) != std::string::npos) return false;
    text += piece;
    return true;
}

bool StrUtil::removeString(std::string& text, const std::string& piece) {
    if (text.empty()) return false;
    size_t p = text.find(piece);
    if (p == std::string::npos) return false;
    // Only the first occurrence goes; later ones stay.
    text.erase(p, piece.size());
    return true;
}

std::string StrUtil::replaceSpecifiedStringBetween(std::string text, const std::string& start,
                                                   const std::string& end, const std::string& replacement) {
    // Both markers stay and only what lies between them is exchanged: "a[b]c" with "[", "]" and
    // "x" gives "a[x]c". The end marker is searched for behind the start marker, so the two may be
    // the same text. If either is absent the text comes back unchanged.
    size_t s = text.find(start);
    if (s == std::string::npos) return text;
    size_t from = s + start.size();
    size_t e = text.find(end, from);
    if (e == std::string::npos) return text;
    text.replace(from, e - from, replacement);
    return text;
}

std::string StrUtil::getUserNameReplacedText(const std::string& text, const std::string& placeholder) {
    if (text.empty()) return text;
    // The hook may be unset; the name is then empty and the placeholder simply disappears from the
    // text.
    const auto& nameOf = GameHooks::get().characterName;
    std::string name = nameOf ? nameOf(PlatformUtils::getAccountId<long>()) : std::string();
    std::string out = text;
    strReplace(out, placeholder, name);
    return out;
}

// ---- URL encoding

std::string StrUtil::urlencode(const std::string& text) {
    static const char* keep = "-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    std::string out;
    out.reserve(text.size() * 3);
    // The byte has to be unsigned: a negative char would be widened to an int and print as more
    // than two hex digits. As it is, esc holds exactly '%', two digits and the terminator, for
    // example "%20" for a space.
    for (unsigned char c : text) {
        if (c != 0 && std::strchr(keep, c)) {
            out.push_back(static_cast<char>(c));
        } else {
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02X", c);
            out += esc;
        }
    }
    return out;
}

std::string StrUtil::urldecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
            ++i;
        } else if (c == '%') {
            // The (at most) two characters that follow, read by a "%x" scan (a leading blank
            // or sign included); the low 8 bits count, nothing converted gives 0.
            char field[3] = {0, 0, 0};
            // At the end of the text fewer than two characters may be left; the zeros in `field`
            // then end the scan early, so "%4" gives byte 4. The step of 3 can pass the end, which
            // just ends the outer loop.
            for (size_t k = i + 1, n = 0; k < i + 3 && k < text.size(); ++k, ++n)
                field[n] = text[k];
            unsigned value = 0;
            if (std::sscanf(field, "%x", &value) != 1) value = 0;
            out.push_back(static_cast<char>(value & 0xff));
            i += 3;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// ---- trimming

std::string StrUtil::trim(const std::string& text, const char* set) {
    // A null set means nothing is trimmed: no character belongs to the empty set, so the first and
    // last characters are both kept.
    std::string chars = set ? set : "";
    size_t b = text.find_first_not_of(chars);
    if (b == std::string::npos) return {};
    size_t e = text.find_last_not_of(chars);
    return text.substr(b, e - b + 1);
}

std::string StrUtil::trimFirstLastSpace(const std::string& text) {
    // The ideographic space U+3000 takes three bytes, so it is compared and skipped as a unit.
    // Each e - b >= 3 test keeps that comparison inside the part not yet trimmed.
    static const std::string ideographic = "\xE3\x80\x80";
    size_t b = 0, e = text.size();
    while (b < e) {
        if (text[b] == ' ')
            ++b;
        else if (e - b >= 3 && text.compare(b, 3, ideographic) == 0)
            b += 3;
        else
            break;
    }
    while (e > b) {
        if (text[e - 1] == ' ')
            --e;
        else if (e - b >= 3 && text.compare(e - 3, 3, ideographic) == 0)
            e -= 3;
        else
            break;
    }
    return text.substr(b, e - b);
}

// ---- UTF-8 characters

int StrUtil::getUtf8CharSize(unsigned char lead) {
    // Sorts by value alone and does not validate: a stray continuation byte (0x80 to 0xBF) counts
    // as the start of two bytes.
    if (lead < 0x80) return 1;
    if (lead <= 0xDF) return 2;
    if (lead <= 0xEF) return 3;
    return 4;
}

int StrUtil::utf8StringLength(const std::string& text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); i += charSizeAt(text, i))
        ++n;
    return n;
}

std::string StrUtil::substringUTF8(const std::string& text, int first, int end) {
    // The text counts as ending at its first zero byte, if it has one. L also serves as the "not
    // found" start, so a `first` behind the last character gives an empty result.
    const size_t L = ::strnlen(text.c_str(), text.size());
    if (L == 0) return {};
    size_t start = L;
    size_t offset = 0;
    // Takes the characters from `first` up to but not including `end`: for "héllo", 1 and 3 give
    // bytes 1 to 3, "él". An `end` that is never reached, such as -1, takes the rest of the text.
    // The check after each step keeps the next read of text[offset] before L.
    for (int i = 0;; ++i) {
        if (i == first) {
            start = offset;
        } else if (i == end) {
            return start < offset ? text.substr(start, offset - start) : std::string();
        }
        offset += static_cast<size_t>(getUtf8CharSize(static_cast<unsigned char>(text[offset])));
        if (offset >= L) return start < L ? text.substr(start, L - start) : std::string();
    }
}

std::string StrUtil::toShortNameString(const std::string& text, int maxChars) {
    unsigned count = static_cast<unsigned>(utf8StringLength(text));
    // Compared as unsigned, so a negative maxChars becomes a huge limit and the text is returned
    // whole. The ellipsis comes on top of maxChars: "abcdef" with 3 gives "abc…", four characters.
    if (count <= static_cast<unsigned>(maxChars)) return text;
    size_t bytes = 0;
    for (int i = 0; i < maxChars && bytes < text.size(); ++i)
        bytes += charSizeAt(text, bytes);
    return text.substr(0, bytes) + "\xE2\x80\xA6";
}

std::string StrUtil::strInsertUTF8(const std::string& text, const std::string& insert, int interval) {
    if (interval < 1) return text;
    int n = utf8StringLength(text);
    int k = n / interval;
    std::string out;
    // Each full group is followed by the insert, even when nothing comes after it: "abcde" with
    // "-" and 2 gives "ab-cd-e", while "abcd" gives "ab-cd-". The remainder appended after the
    // loop may be empty.
    for (int j = 0; j < k; ++j) {
        out += substringUTF8(text, j * interval, (j + 1) * interval);
        out += insert;
    }
    out += substringUTF8(text, k * interval, k * interval + interval);
    return out;
}

std::string StrUtil::expandLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string StrUtil::replaceLineFeed(const std::string& text, int limit) {
    std::string out;
    out.reserve(text.size() + 1);
    int c = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Both spellings, "/n" and "\n" written as two characters, become a line break and restart
        // the count.
        if (i + 1 < text.size() && (text[i] == '/' || text[i] == '\\') && text[i + 1] == 'n') {
            out.push_back('\n');
            i += 2;
            c = 0;
            continue;
        }
        // The break goes in only when another character is about to follow, so a text that exactly
        // fills its line gets none at the end: with limit 2, "abcd" gives "ab", "cd" and "abcde"
        // gives "ab", "cd", "e". A limit of 0 or less turns this off.
        if (limit > 0 && c >= limit) {
            out.push_back('\n');
            c = 0;
        }
        size_t n = charSizeAt(text, i);
        out.append(text, i, n);
        i += n;
        ++c;
    }
    return out;
}

std::vector<std::string> StrUtil::componentsSeparatedByString(const std::string& text,
                                                              const std::string& separators) {
    std::vector<std::string> out;
    // Without separators the text is split into its characters, which is what KanaTables::chars
    // relies on.
    if (separators.empty()) {
        for (size_t i = 0; i < text.size();) {
            size_t n = charSizeAt(text, i);
            out.push_back(text.substr(i, n));
            i += n;
        }
        return out;
    }
    size_t start = 0;
    while (start <= text.size()) {
        // Each byte of `separators` ends a piece by itself; they are not matched as one string.
        // Empty pieces are dropped, so ",a,,b" split at "," gives "a" and "b".
        size_t p = text.find_first_of(separators, start);
        if (p == std::string::npos) {
            if (start < text.size()) out.push_back(text.substr(start));
            break;
        }
        if (p > start) out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
    return out;
}

// ---- Japanese text

namespace {

// Holds the lookup data of the Japanese functions, filled by the constructor. Keys and values are
// whole UTF-8 characters, so they can be compared with the slices that charSizeAt yields.
// pureTextSource and pureTextTarget form one mapping by position.
struct KanaTables {
    std::map<StrUtil::KanaRowType, std::vector<std::string>> kanaRowTable;
    std::map<std::string, std::string> fullToHalfNumberTable;
    std::map<std::string, std::string> fullToHalfAlphabetTable;
    std::map<std::string, std::string> upperToLowerTable;
    std::map<std::string, std::string> fullToHalfSymbolTable;
    std::vector<std::string> symbolRemovalList;
    std::string pureTextSource;
    std::string pureTextTarget;

    // Encodes code points up to 0xFFFF, which covers those used here; there is no four-byte form.
    // 0x3042 becomes E3 81 82.
    static std::string utf8(unsigned cp) {
        std::string s;
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        return s;
    }

    static std::vector<std::string> chars(const std::string& text) {
        return StrUtil::componentsSeparatedByString(text, "");
    }

    KanaTables() {
        const char* rows[] = {"アイウエオ", "カキクケコ", "サシスセソ", "タチツテト",      "ナニヌネノ",
                              "ハヒフヘホ", "マミムメモ", "ヤユヨ",     "ラリルレロワヲン"};
        // The row's index becomes its enum value, so the order of `rows` must follow KanaRowType.
        for (int r = 0; r < 9; ++r)
            kanaRowTable[static_cast<StrUtil::KanaRowType>(r)] = chars(rows[r]);
        // The full-width forms of ASCII 0x21 to 0x7E lie 0xFEE0 higher: '0' is 0x30 and its wide
        // form 0xFF10. The tables below use the same offset; the space is the exception, with its
        // wide form at 0x3000, and is added separately.
        for (unsigned c = '0'; c <= '9'; ++c)
            fullToHalfNumberTable[utf8(c + 0xFEE0)] = utf8(c);
        for (unsigned c = 'A'; c <= 'Z'; ++c)
            fullToHalfAlphabetTable[utf8(c + 0xFEE0)] = utf8(c);
        for (unsigned c = 'a'; c <= 'z'; ++c)
            fullToHalfAlphabetTable[utf8(c + 0xFEE0)] = utf8(c);
        for (unsigned c = 'A'; c <= 'Z'; ++c)
            upperToLowerTable[utf8(c)] = utf8(c + 32);
        std::vector<unsigned> symbols;
        for (unsigned c = 0x21; c <= 0x7E; ++c) {
            bool punct = c <= 0x2F || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || c >= 0x7B;
            if (!punct) continue;
            symbols.push_back(c);
            fullToHalfSymbolTable[utf8(c + 0xFEE0)] = c == '%' ? "%%" : utf8(c);
        }
        fullToHalfSymbolTable[utf8(0x3000)] = " ";
        for (unsigned c : symbols)
            symbolRemovalList.push_back(utf8(c + 0xFEE0));
        for (unsigned cp : {0x3000u, 0x3001u, 0x3002u, 0x30FBu, 0x300Cu, 0x300Du, 0x3008u, 0x3009u, 0x3010u,
                            0x3011u, 0x00D7u})
            symbolRemovalList.push_back(utf8(cp));
        pureTextSource = std::string("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"
                                     "やゆよらりるれろわをんぁぃぅぇぉゃゅょっゎ") +
                         "ゔがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ" +
                         "ヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ" + "ァィゥェォャュョッヮ";
        const std::string voiced = "ウカキクケコサシスセソタチツテトハヒフヘホハヒフヘホ";
        // Must match pureTextSource character for character: an entry added to only one of them
        // would shift every later pair. `voiced` appears twice, once for the hiragana and once for
        // the katakana with sound marks.
        pureTextTarget = std::string("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
                                     "ヤユヨラリルレロワヲンアイウエオヤユヨツワ") +
                         voiced + voiced + "アイウエオヤユヨツワ";
    }
};

// Built before the first use of StrUtil by static construction, never changed.
const KanaTables& kana() {
    static const KanaTables tables;
    return tables;
}
const KanaTables& s_kanaAtStart = kana();

void applyTable(std::string& text, const std::map<std::string, std::string>& table) {
    if (text.empty()) return;
    // One pass over the text per pair. No result is itself a key in the tables used here, so the
    // order of the pairs makes no difference.
    for (const auto& [from, to] : table)
        StrUtil::strReplace(text, from, to);
}

} // namespace

// Brings kana to plain full-size katakana so that spellings can be compared: "がっこう" and "ガッコウ"
// both give "カツコウ". Characters not in the source list, plain katakana among them, pass through
// unchanged.
std::string StrUtil::getPureText(const std::string& text) {
    const KanaTables& t = kana();
    static const std::vector<std::string> source = KanaTables::chars(t.pureTextSource);
    static const std::vector<std::string> target = KanaTables::chars(t.pureTextTarget);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = charSizeAt(text, i);
        std::string ch = text.substr(i, n);
        for (size_t k = 0; k < source.size() && k < target.size(); ++k) {
            if (source[k] == ch) {
                ch = target[k];
                break;
            }
        }
        out += ch;
        i += n;
    }
    return out;
}

StrUtil::KanaRowType StrUtil::getFirstCharKanaRowType(const std::string& text) {
    if (text.empty()) return KANA_ROW_RA_WA;
    // The rows hold only plain full-size katakana. Hiragana or a voiced kana such as ガ matches
    // none and falls to KANA_ROW_RA_WA, unless the text went through getPureText first.
    std::string first = text.substr(0, charSizeAt(text, 0));
    for (const auto& [row, list] : kana().kanaRowTable)
        for (const auto& k : list)
            if (k == first) return row;
    return KANA_ROW_RA_WA;
}

bool StrUtil::isFirstCharContainsKanaRow(int row, const std::string& text) {
    static const char* letters[] = {"a", "bcde", "fgh", "ijk", "l", "mnopq", "rst", "uvwx", "yz"};
    // The range test protects the index into `letters`, and the test for 0 keeps strchr from
    // matching the terminator. The groups are lower case, so "C" belongs to row 1 only after
    // convertAlphabetUpperToLower.
    if (text.empty() || row < 0 || row > 8 || text[0] == 0) return false;
    return std::strchr(letters[row], text[0]) != nullptr;
}

void StrUtil::convertNumberFullToHalf(std::string& text) {
    applyTable(text, kana().fullToHalfNumberTable);
}
void StrUtil::convertAlphabetFullToHalf(std::string& text) {
    applyTable(text, kana().fullToHalfAlphabetTable);
}
void StrUtil::convertAlphabetUpperToLower(std::string& text) {
    applyTable(text, kana().upperToLowerTable);
}

void StrUtil::removeHalfAndFullSymbol(std::string& text) {
    if (text.empty()) return;
    // Half-width symbols are widened first, since the removal list below knows only the wide
    // forms: "a!b" becomes "a！b" and then "ab". Swapping the loops would leave the widened symbols
    // in the text.
    for (const auto& [full, half] : kana().fullToHalfSymbolTable)
        strReplace(text, half, full);
    for (const auto& symbol : kana().symbolRemovalList)
        strReplace(text, symbol, "");
}
