/*
 * Puts each search condition back to the default for its caption and the page numbers to 0. The
 * constructor runs the same function, so a new object and a reset one start alike.
 */
#include "Classes/pelmora/logic/SearchParameter.h"

void SearchParameter::reset() {
    pageIndex = 0;
    pageCount = 0;
    rarityCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kRarityCaption);
    attributeCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kAttrCaption);
    ageCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kAgeCaption);
    voiceActorCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kCvNameCaption);
    princeNameCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
    // This row shares its caption with princeStatusCondition but has a condition type of its own,
    // hence the separate factory.
    galleryStatusCondition =
        CardSelectLogic::createGalleryDefaultCondition(CardSelectLogic::kStoryStateCaption);
    princeStatusCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kStoryStateCaption);
    statusCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kCardBookStateCaption);
    battleSkillCondition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kBattleSkillCaption);
    // The fresh object drops the earlier choice; it must come before the two labels, which it
    // would otherwise wipe.
    leaderSkillCondition = LeaderSkillSelectCondition();
    leaderSkillCondition.label = CardSelectLogic::kLeaderSkillCaption;
    leaderSkillCondition.subLabel = CardSelectLogic::kLeaderSkillCaption;
}
