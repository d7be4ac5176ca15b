/*
 * Copies the nominated list's filter deeply and fills it from the options saved under one key.
 * Both constructors allocate searchParameter, so the other methods use it without a null test.
 * settingKey makes the string that loadSetting looks the saved values up by.
 */
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

PrinceAwardSearchParameter::PrinceAwardSearchParameter()
    : searchParameter(std::make_unique<CommonSearchParameter>()) {}

// Declaring the copy operations leaves the class without implicit moves. Even std::move therefore
// copies, and the source keeps its search parameter.
PrinceAwardSearchParameter::PrinceAwardSearchParameter(const PrinceAwardSearchParameter& other)
    : value1(other.value1), value2(other.value2),
      searchParameter(std::make_unique<CommonSearchParameter>(*other.searchParameter)),
      viewOnlyVotedFlg(other.viewOnlyVotedFlg) {}

PrinceAwardSearchParameter& PrinceAwardSearchParameter::operator=(const PrinceAwardSearchParameter& other) {
    if (this == &other) return *this;
    value1 = other.value1;
    value2 = other.value2;
    // The conditions are copied into the existing object rather than a new one, so a pointer to
    // this filter's search parameter stays valid across an assignment.
    searchParameter->copy(other.searchParameter);
    viewOnlyVotedFlg = other.viewOnlyVotedFlg;
    return *this;
}

std::string PrinceAwardSearchParameter::settingKey(int awardEventId, VotingType type, VotingSubType subType) {
    // Event 12 with type 1 and sub-type 3 gives "12-1-3".
    return PelmoraFormat::format("%d-%d-%d", awardEventId, static_cast<int>(type), static_cast<int>(subType));
}

void PrinceAwardSearchParameter::loadSetting(PelmoraOptionManager* options, const std::string& key) {
    // Without an option manager the filter keeps the values it had.
    if (!options) return;
    viewOnlyVotedFlg = options->getAwardViewOnlyVotedFlg(key);
    searchParameter->princeNameCondition =
        CardSelectLogic::findSelectedPrinceNameCondition(options->getAwardPrinceSetting(key), nullptr);
    searchParameter->actorNameCondition =
        CardSelectLogic::findSelectedCvNameCondition(options->getAwardActorSetting(key), nullptr);
    searchParameter->ageCondition =
        CardSelectLogic::findSelectedAgeCondition(options->getAwardAgeSetting(key));
    // Each of the five selected exactly when saved; saved values outside them are ignored.
    for (auto& [attr, on] : searchParameter->attributeSelection)
        on = false;
    for (CardAttr attr : options->getAwardAttributeSetting(key)) {
        auto it = searchParameter->attributeSelection.find(attr);
        if (it != searchParameter->attributeSelection.end()) it->second = true;
    }
}

bool PrinceAwardSearchParameter::isDefault() const {
    return searchParameter->isDefault() && !viewOnlyVotedFlg;
}
