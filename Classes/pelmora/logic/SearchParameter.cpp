#include "Classes/pelmora/logic/SearchParameter.h"

void SearchParameter::reset() {
    pageIndex = 0;
    pageCount = 0;
    rarity = CardSelectLogic::createDefaultCondition(CardSelectLogic::kRarityCaption);
    attr = CardSelectLogic::createDefaultCondition(CardSelectLogic::kAttrCaption);
    age = CardSelectLogic::createDefaultCondition(CardSelectLogic::kAgeCaption);
    cvName = CardSelectLogic::createDefaultCondition(CardSelectLogic::kCvNameCaption);
    princeName = CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
    galleryState = CardSelectLogic::createGalleryDefaultCondition(CardSelectLogic::kStoryStateCaption);
    storyState = CardSelectLogic::createDefaultCondition(CardSelectLogic::kStoryStateCaption);
    cardBookState = CardSelectLogic::createDefaultCondition(CardSelectLogic::kCardBookStateCaption);
    battleSkill = CardSelectLogic::createDefaultCondition(CardSelectLogic::kBattleSkillCaption);
    leaderSkill = LeaderSkillSelectCondition();
    leaderSkill.label = CardSelectLogic::kLeaderSkillCaption;
    leaderSkill.subLabel = CardSelectLogic::kLeaderSkillCaption;
    trailing = false;
}
