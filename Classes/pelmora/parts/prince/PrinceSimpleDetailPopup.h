#pragma once
// The short detail of one prince card that many lists open: picture, name, status with the
// dearness bonus, the battle and leader skills and the lock. The owner decides what its
// detail, skill and close buttons do and removes it when its closing timeline has ended.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ConfigSupporter;
class TUserCard;

class PrinceSimpleDetailPopup : public PartsBase {
public:
    using Callback = std::function<void(PrinceSimpleDetailPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceSimpleDetailPopup";
    static inline const std::string& kNodeName = names::PrinceListAllLayer::PRINCE_SIMPLE_DETAIL_POPUP;
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kLockedImage = "images/ui/ico_00081.png";
    static constexpr const char* kUnlockedImage = "images/ui/ico_00080.png";

    // Null when the layout does not yield this class.
    static PrinceSimpleDetailPopup* createPopup();
    static PrinceSimpleDetailPopup* createPopup(const TUserCard& card);
    // The player's row of that id.
    static PrinceSimpleDetailPopup* createPopup(long userCardId);
    static PrinceSimpleDetailPopup* createPopup(const ConfigSupporter& supporter);
    const char* getTypeName() const override { return "PrinceSimpleDetailPopup"; }

    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const TUserCard& card, bool isLove, int dearnessLevel);
    void setBtnProtectionExistsImg(const TUserCard& card);
    // The detail button and the lock together: another player's card offers neither.
    void setDetailButtonVisible(bool visible);
    void setLockButton(bool visible);
    // The back key acts as the close button.
    void keyBackClicked();
    std::int64_t getUserCardId() const { return _userCardId; }
    // Takes the popup off its parent at once, alive to the end of the frame: owners call it
    // from the popup's own button or timeline callbacks.
    void removeFromScreen();

private:
    std::int64_t _userCardId = 0;

public:
    Callback callbackOnDetail;
    Callback callbackOnSkillDetail;
    Callback callbackOnClose;
    Callback callbackOnEnd; // the timeline "end" has completed

private:
    void toggleLock();
};
