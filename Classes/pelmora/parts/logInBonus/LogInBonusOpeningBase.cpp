/*
 * Shows the front event's background on entering and turns a tap on the skip button into a single
 * call of the skip function. Subclasses call runEnd themselves when their part is over.
 */
#include "Classes/pelmora/parts/logInBonus/LogInBonusOpeningBase.h"

#include <string_view>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

void LogInBonusOpeningBase::onEnter() {
    LogInBonusBaseNode::onEnter();
    const std::string& background = loginbonus::currentEvent(_logInBonusInfo).eventImageId;
    // Without an image id the layout's own picture stays.
    if (!background.empty()) setImg("imgBk", findWithoutExcludedPath(background));
}

engine::SEL_CCControlHandler LogInBonusOpeningBase::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* name) {
    static constexpr handlertable::Button<LogInBonusOpeningBase> kButtons[] = {
        // The only button selector these nodes answer.
        {"onClickedSkip:", &LogInBonusOpeningBase::onClickedSkip},
    };
    return handlertable::find(kButtons, name);
}

void LogInBonusOpeningBase::onClickedSkip(engine::Ref*, unsigned int) {
    if (_skipped) return;
    // Set before the callback, so a tap that arrives while it runs is ignored too.
    _skipped = true;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_skipCallback) _skipCallback();
}
