/*
 * Adapts the shared archive search to the award's search state. setDispData stores the event and
 * hands the parameters to the base class, which reaches the state through the overrides here:
 * toggles, conditions and the list filter. search() then resets a value and hands over to the OK
 * callback.
 */
#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"

void AwardEventCardSelectPopup::setDispData(const PrinceAwardSearchParameter& parameter, int eventId) {
    // Stored before the base call, so a filter that runs from there already tests against the new
    // event.
    awardEventId = eventId;
    ArchiveSearchPopup::setDispData(parameter);
}

const ArchiveSearchPopupBase::ToggleTable& AwardEventCardSelectPopup::toggles() const {
    return attributeToggles();
}

bool* AwardEventCardSelectPopup::toggleEntry(int value) {
    return attributeEntry(_parameter.searchParameter->attributeSelection, value);
}

CardSelectCondtion* AwardEventCardSelectPopup::condition(ArchiveSearchPopupBase::SelectType type) {
    CommonSearchParameter& common = *_parameter.searchParameter;
    switch (type) {
    case PRINCE:
        return &common.princeNameCondition;
    case ACTOR:
        return &common.actorNameCondition;
    case AGE:
        return &common.ageCondition;
    }
    // Any other type has no condition in this popup, so callers must expect null.
    return nullptr;
}

std::function<bool(const MCard&)> AwardEventCardSelectPopup::listFilter() const {
    // Reads the event when it runs, as the lists are built.
    return [this](const MCard& card) { return MNominatedCardDao::isById(awardEventId, card.cardId); };
}

bool AwardEventCardSelectPopup::search() {
    // Reset before callOk(), so the callback already finds 0.
    _parameter.value1 = 0;
    if (!hasOkCallback()) return false;
    callOk();
    return true;
}
