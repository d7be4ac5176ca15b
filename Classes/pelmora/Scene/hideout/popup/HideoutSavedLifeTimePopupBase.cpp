/*
 * Fills the wake-up and bed time labels from HideoutWork, with the wording chosen by the subclass
 * through its two text ids.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutSavedLifeTimePopupBase.h"

#include <memory>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

void HideoutSavedLifeTimePopupBase::onNodeLoaded() {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // Each label is decided by itself: with a wake-up time saved and no bed time, the first shows
    // hour and minute and the second the missing text. The null check must come before the time is
    // read.
    const auto show = [&](const char* member, const std::shared_ptr<HideoutLifeTimeData>& time) {
        setText(member,
                time ? PelmoraFormat::format(texts->getCNLang(timeFormatId()), time->hour, time->minute)
                     : texts->getCNLang(missingTimeId()));
    };
    show("_wakeUpTimeLabel", HideoutWork::getWakeUpTime());
    show("_bedTimeLabel", HideoutWork::getBedTime());
}
