/*
 * Builds a nested map with the card's id, its flags and empty story and reward parts, and adds it
 * to ConfigGacha's shared result list.
 */
#include "Classes/pelmora/Scene/quest/QuestEndAnimDataSet.h"

#include "Classes/pelmora/Config/ConfigGacha.h"

void QuestEndAnimDataSet::setAnimData(int cardId, int, bool newFlg, bool sendPresentBoxFlg) {
    engine::ValueMap story{{"storyIds", engine::Value(engine::ValueVector{})},
                           {"welcomePartyRewardDto", engine::Value(engine::ValueMap{})}};
    engine::ValueMap entry{{"cardId", engine::Value(cardId)},
                           {"userCardId", engine::Value(741)},
                           {"newFlg", engine::Value(newFlg)},
                           {"sendPresentBoxFlg", engine::Value(sendPresentBoxFlg)},
                           {"cardStoryPartyResultDto", engine::Value(story)}};
    // Earlier entries stay in place, so a second call for the same card adds a second entry.
    ConfigGacha::getInstance()->getResultList().push_back(engine::Value(entry));
}
