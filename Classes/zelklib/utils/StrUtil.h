#pragma once
// Text operations shared all over the system. Texts are UTF-8 byte strings; a
// character's length comes from its lead byte alone and no walk reads past the end.
#include <string>
#include <vector>

class StrUtil {
public:
    enum KanaRowType {
        KANA_ROW_A = 0,
        KANA_ROW_KA,
        KANA_ROW_SA,
        KANA_ROW_TA,
        KANA_ROW_NA,
        KANA_ROW_HA,
        KANA_ROW_MA,
        KANA_ROW_YA,
        KANA_ROW_RA_WA,
    };

    // Path pieces
    static std::string getFileName(const std::string& path);
    static std::string getBaseName(const std::string& path);
    static std::string getExtension(const std::string& path);

    // Number tests and digits
    static bool isInteger(const std::string& text);
    static bool isNumeric(const std::string& text);
    static bool isIntegerChar(char c);
    static int charToInt(char c);
    static int xcharToInt(char c);

    // Editing in place and searching
    static void strReplace(std::string& text, const std::string& search, const std::string& replacement);
    static bool appendString(std::string& text, const std::string& piece);
    static bool removeString(std::string& text, const std::string& piece);
    static std::string replaceSpecifiedStringBetween(std::string text, const std::string& start,
                                                     const std::string& end, const std::string& replacement);
    static std::string getUserNameReplacedText(const std::string& text, const std::string& placeholder);

    // URL encoding
    static std::string urlencode(const std::string& text);
    static std::string urldecode(const std::string& text);

    // Trimming
    static std::string trim(const std::string& text, const char* set);
    static std::string trimFirstLastSpace(const std::string& text);

    // UTF-8 characters
    static int getUtf8CharSize(unsigned char lead);
    static int utf8StringLength(const std::string& text);
    static std::string substringUTF8(const std::string& text, int first, int end);
    static std::string toShortNameString(const std::string& text, int maxChars);
    static std::string strInsertUTF8(const std::string& text, const std::string& insert, int interval);
    static std::string replaceLineFeed(const std::string& text, int charsPerLine);
    // Each written "\n" (a backslash and an n) becomes a line break; nothing else changes.
    static std::string expandLineBreaks(const std::string& text);
    static std::vector<std::string> componentsSeparatedByString(const std::string& text,
                                                                const std::string& separators);

    // Japanese text: kana rows and width, case and symbol normalisation
    static std::string getPureText(const std::string& text);
    static KanaRowType getFirstCharKanaRowType(const std::string& text);
    static bool isFirstCharContainsKanaRow(int row, const std::string& text);
    static void convertNumberFullToHalf(std::string& text);
    static void convertAlphabetFullToHalf(std::string& text);
    static void convertAlphabetUpperToLower(std::string& text);
    static void removeHalfAndFullSymbol(std::string& text);
};
