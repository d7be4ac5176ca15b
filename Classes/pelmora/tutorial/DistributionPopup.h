#pragma once
// The beginner-lesson item popups: one shows the items a lesson step hands out, the
// other that they were received before. Single-button popups; the screen sets the
// button and close callbacks, adds them and opens them.
#include <vector>

#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

class DistributionPopup : public PelmoraSingleButtonPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/beginnerLesson/DistributionPopup";
    static DistributionPopup* create();
    // Null when the layout cannot be read.
    static DistributionPopup* createPopup();
    const char* getTypeName() const override { return "DistributionPopup"; }

    // Takes the lesson's distributed items from the lesson repository.
    void setupPopup();

private:
    std::vector<BeginnerLessonInfoRepository::DistributionInformation> _dispList;
};

class DistributionReceivedPopup : public PelmoraSingleButtonPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/beginnerLesson/DistributionReceivedPopup";
    static DistributionReceivedPopup* create();
    // Null when the layout cannot be read.
    static DistributionReceivedPopup* createPopup();
    const char* getTypeName() const override { return "DistributionReceivedPopup"; }
};
