#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"

void AwardEventCardSelectPopup::setDispData(const PrinceAwardSearchParameter& parameter, int eventId) {
    awardEventId = eventId;
    ArchiveSearchPopup::setDispData(parameter);
}

const std::vector<ArchiveSearchPopupBase::Toggle>& AwardEventCardSelectPopup::toggles() const {
    static const std::vector<Toggle> kToggles = {
        {"_btnPassion", 1}, {"_btnCool", 2}, {"_btnGentle", 3}, {"_btnCute", 4}, {"_btnSexy", 5}};
    return kToggles;
}

bool* AwardEventCardSelectPopup::toggleEntry(int value) {
    auto& map = _parameter.searchParameter->attributeSelection;
    auto it = map.find(static_cast<CardAttr>(value));
    return it == map.end() ? nullptr : &it->second;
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
    return nullptr;
}

std::function<bool(const MCard&)> AwardEventCardSelectPopup::listFilter() const {
    // Reads the event when it runs, as the lists are built.
    return [this](const MCard& card) { return MNominatedCardDao::isById(awardEventId, card.cardId); };
}

bool AwardEventCardSelectPopup::search() {
    _parameter.value1 = 0;
    if (!hasOkCallback()) return false;
    callOk();
    return true;
}
