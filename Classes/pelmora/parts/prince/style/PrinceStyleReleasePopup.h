#pragma once
// Announces one or two newly released styles (outfits) with a single button.
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class PrinceStyleReleasePopup : public PelmoraSingleButtonPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/style/PrinceStyleReleasePopup";
    static constexpr const char* kNodeName = "pelmora-popup-StyleReleasePopup";
    static constexpr int kZOrder = 2147483646;

    static PrinceStyleReleasePopup* create();
    // Null when the layout cannot be read.
    static PrinceStyleReleasePopup* createPopup();
    const char* getTypeName() const override { return "PrinceStyleReleasePopup"; }

    // One id fills the single layout; two or more the double one, every id after the first
    // landing in the second slot.
    void setDispData(std::list<std::int64_t> styleIds);

    // The styles the last story released, announced once on parent for the story reader (the
    // list is emptied): onClose runs once the popup has closed, and no jingle.
    static PrinceStyleReleasePopup* openReleasedInReader(engine::Node* parent,
                                                         const std::function<void()>& onClose);
    // Fills CardStyleLogic's hook, which the rules floor cannot fill itself.
    static void installStyleLogicHook();

private:
    friend struct testsupport::TestAccess;

    // The styles the last story released, announced once on parent (the list is emptied):
    // the button plays "11001", closes the popup and runs onClose. Null when none wait.
    static PrinceStyleReleasePopup* openReleased(engine::Node* parent, const std::function<void()>& onClose);
    static PrinceStyleReleasePopup* openOn(engine::Node* parent);
    std::set<std::string> _movedBackgrounds; // a background moves by half its size once
};
