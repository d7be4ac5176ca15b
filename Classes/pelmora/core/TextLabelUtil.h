#pragma once
// Measuring and breaking texts for the engine's text labels: character counts,
// Japanese line-breaking rules (characters that may not begin or end a line), an
// ellipsis cut to a number of lines, line-count trimming, and rows of labels centred.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/Label.h"

class TextLabelUtil {
public:
    TextLabelUtil() = delete;

    // The value with thousands separators; above the reference it shrinks to the width
    // the reference would take.
    static void setProportionalNumText(engine::Label* label, std::int64_t value, std::int64_t reference);
    // Lays the labels side by side, centred on the parent's origin (nothing if one is null).
    static void centering(const std::vector<engine::Label*>& labels);
    // The same for the part's members of those names (a missing one or not a label: nothing);
    // any part with named members (PartsBaseObj).
    template <class Part> static void centering(Part* part, const std::vector<std::string>& names) {
        if (!part) return;
        std::vector<engine::Label*> labels;
        labels.reserve(names.size());
        for (const std::string& name : names)
            labels.push_back(dynamic_cast<engine::Label*>(part->getObject(name.c_str())));
        centering(labels);
    }
    static int utf8StrLength(const char* text);
    static int getStringBytesize(unsigned char lead);
    // Half-width units: one-byte characters count 1, longer ones 2.
    static int getStrLengthUTF8byHalfCharacter(const char* text);
    static std::string insertLinefeedOnWidth(const std::string& text, engine::Label* label);
    static std::string removeUndefinedCharacter(engine::Label* label, const std::string& text);
    static std::string trimLineCount(const std::string& text, int maxLines, char16_t replacement);
    static std::string convertLineBreakedString(const engine::Label* label, const std::string& text,
                                                bool forward);
    static std::string getEllipsisString(engine::Label* label, const std::string& text, int maxLines);

    // Taking each character as one font size wide, against a width.
    static std::string convertLineBreakedString(float width, float fontSize, const std::string& text,
                                                bool forward);

private:
    static bool isNoLineStart(char16_t c);
    static bool isNoLineEnd(char16_t c);
};

class ProbabilityUtility {
public:
    ProbabilityUtility() = delete;
    // An index drawn by integer weights; -1 for an empty list (or a total of 0 or less).
    static int getRandomIndexFromVectorInt(const std::vector<int>& weights);
};
