/*
 * Builds two popups from layout files: one shows an input error in a frame that grows with the
 * text, the other is a notice with a single OK button. While a layout is read, the binding method
 * fills the members and the selector method supplies the button handlers, so disp() has something
 * to work on only after createFromFile(). The button handlers just call close(). Each popup leaves
 * its parent later, when a timeline named "end" reports that it has completed.
 */
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"

namespace {
// The height of the message's one line in the layout.
constexpr float kOneLineHeight = 31.f;
} // namespace

TakeoverInputErrorPopup* TakeoverInputErrorPopup::createFromFile() {
    return startuppopup::createFromLayout<TakeoverInputErrorPopup>(kLayout);
}

// The bound members are held with a reference of their own, so each one is given back here. A
// member added to the binding below needs its release in this list too.
TakeoverInputErrorPopup::~TakeoverInputErrorPopup() {
    startup::releaseMember(_frameImg);
    startup::releaseMember(_cautionLabel);
    startup::releaseMember(_titleNode);
    startup::releaseMember(_backBtnNode);
}

// A null message counts as empty text. The width is fixed and the height left at 0 so that the
// label wraps and its content height tells how much room the text takes. With a height of 93,
// extra is 62: the frame grows by 62, the title rises by 31 and the back button sinks by 31.
void TakeoverInputErrorPopup::disp(const char* message) {
    if (!_cautionLabel) return;
    _cautionLabel->setDimensions(kTextWidth, 0.f);
    _cautionLabel->setString(message ? message : "");
    const float height = _cautionLabel->getContentSize().height;
    // Text of one line or less, empty text included, leaves the layout as it was designed.
    if (height <= kOneLineHeight) return;
    const float extra = height - kOneLineHeight;
    if (_frameImg) {
        const engine::Size size = _frameImg->getContentSize();
        _frameImg->setPreferredSize(engine::Size(size.width, size.height + extra));
    }
    // Half the extra in each direction suits a frame that grows evenly around its centre, so title
    // and button keep their distance from its edges.
    if (_titleNode) _titleNode->setPositionY(_titleNode->getPositionY() + extra / 2);
    if (_backBtnNode) _backBtnNode->setPositionY(_backBtnNode->getPositionY() - extra / 2);
}

void TakeoverInputErrorPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
}

// Removal may drop the last reference to the popup, so the method returns at once and touches
// nothing of the object afterwards. Other sequence names, and null, go to the base class.
void TakeoverInputErrorPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::strcmp(sequence, "end") == 0) {
        removeFromParent();
        return;
    }
    PelmoraPopupBase::completedAnimationSequenceNamed(sequence);
}

// Only names meant for this popup itself are tried here. What is not taken goes on to the base
// class, which can then bind members of its own.
bool TakeoverInputErrorPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    using startuppopup::member;
    if (target == this && name &&
        startuppopup::bindMembers(name, node, {kSource, __func__, __LINE__}, member("_frameImg", _frameImg),
                                  member("_cautionLabel", _cautionLabel), member("_titleNode", _titleNode),
                                  member("_backBtnNode", _backBtnNode)))
        return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// The table is the whole answer: the base class is not asked about a name that is missing from it.
engine::SEL_CCControlHandler TakeoverInputErrorPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<TakeoverInputErrorPopup> kButtons[] = {
        {"onClickedBackButton", &TakeoverInputErrorPopup::onClickedBackButton},
    };
    return handlertable::find(kButtons, name);
}

IssuedPasswordPopup* IssuedPasswordPopup::createFromFile() {
    return startuppopup::createFromLayout<IssuedPasswordPopup>(kLayout);
}

// Closes without a sound, unlike the back button of the error popup.
void IssuedPasswordPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    close();
}

// Same rule as in the error popup: after removeFromParent() the object may be gone, so the base
// class is not called for "end".
void IssuedPasswordPopup::completedAnimationSequenceNamed(const char* sequence) {
    if (sequence && std::strcmp(sequence, "end") == 0) {
        removeFromParent();
        return;
    }
    PelmoraPopupBase::completedAnimationSequenceNamed(sequence);
}

engine::SEL_CCControlHandler IssuedPasswordPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    static constexpr handlertable::Button<IssuedPasswordPopup> kButtons[] = {
        {"onClickedOkButton", &IssuedPasswordPopup::onClickedOkButton},
    };
    return handlertable::find(kButtons, name);
}
