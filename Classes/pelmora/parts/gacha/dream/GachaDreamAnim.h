#pragma once
// A piece of the dream animation: the drawn prince's face in a mask, its voice line, and
// the timelines "rainbow" and "wait", whose keyframes play two sounds and the voice.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class GachaDreamAnim : public PartsBase {
public:
    static GachaDreamAnim* create();
    ~GachaDreamAnim() override;
    const char* getTypeName() const override { return "GachaDreamAnim"; }

    void setupPrinceAnimation(std::int64_t cardId);
    void setupPrince(std::int64_t cardId);
    void setupVoice(std::int64_t cardId);
    void setupSe();
    void runDreamAnimation();
    void runWaitAnimation();
    // The voice line broken after `positionNewline` + 21 characters when it is longer.
    static std::string voiceTextOf(const std::string& text, int positionNewline);
};
