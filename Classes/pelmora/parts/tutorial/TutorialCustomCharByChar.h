#pragma once
// The typing label of tutorial and guide texts: a character-by-character label that
// also draws colour runs marked in the text ("<RED>...</>" and the like). The marks
// are taken out of the text; the characters between them get the run's colour.
#include <string>
#include <vector>

#include "Classes/zelklib/widget/CharByCharLabel.h"

namespace testsupport {
struct TestAccess;
}

class TutorialCustomCharByChar : public CharByCharLabel {
public:
    static TutorialCustomCharByChar* createWithSysData(const std::string& text, const std::string& fontName,
                                                       float fontSize, const engine::Color4B& textColor,
                                                       const engine::Size& dimensions, float intervalTime,
                                                       engine::TextHAlignment hAlignment,
                                                       engine::TextVAlignment vAlignment);
    TutorialCustomCharByChar(engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment);
    const char* getTypeName() const override { return "TutorialCustomCharByChar"; }

    // The text with its colour marks; the label keeps it without the marks.
    void setString(const std::string& text) override;
    void createCharByCharSprite() override;

private:
    friend struct testsupport::TestAccess;
    // Splits a marked text into its plain text and one entry per drawn character;
    // characters outside every run keep the label's colour.
    struct Run {
        bool hasColour = false;
        engine::Color3B colour;
    };
    static std::string stripMarks(const std::string& text, std::vector<Run>& perCharacter);

    std::vector<Run> m_runs; // one per drawn character of the plain text
};
