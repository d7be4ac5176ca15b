#include "Classes/pelmora/parts/archive/story/PrinceStoryCellBase.h"

#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"

void PrinceStoryCellBase::applyCommonData(const CellQuestStory& row) {
    data = row;
    characterType = static_cast<int>(CharacterTypeUtil::getType(row.cardId));
    if (characterType == static_cast<int>(CharacterType::Twinkle))
        characterType = row.cardStorySeqNo <= 2 ? 1 : 2;
    const int sub = MCardStoryDao::selectById(row.cardId, row.cardStorySeqNo).cardStorySubType;
    isSecretStory = sub == 3;
    isSunMoonSecretStory = sub == 4 || sub == 5;
    setText("labelTitle", row.title);
    if (getObject("labelEpisodes")) setText("labelEpisodes", PelmoraFormat::format("%d", row.cardStorySeqNo));
    if (getObject("markSun")) setNodeVisible("markSun", characterType == 1);
    if (getObject("markMoon")) setNodeVisible("markMoon", characterType == 2);
    if (getObject("markStar")) setNodeVisible("markStar", characterType == 3);
    const bool secret = isSecretStory || isSunMoonSecretStory;
    if (getObject("frameNormal")) setNodeVisible("frameNormal", !secret);
    if (getObject("frameSecret")) setNodeVisible("frameSecret", secret);
    if (getObject("episodeBgNormal")) setNodeVisible("episodeBgNormal", !secret);
    if (getObject("episodeBgSecret")) setNodeVisible("episodeBgSecret", secret);
}

bool PrinceStoryCellBase::setBalancePoint(bool force) {
    if (!data.hasBalance || characterType != 0) return false;
    std::vector<int> types;
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(data.cardId))
        types.push_back(static_cast<int>(row.characterType));
    if (types.size() < 2) return false;
    const TUserCard& card = TUserCardDao::selectById(data.userCardId);
    const int first = CharacterTypeUtil::getBalancePoint(card, static_cast<CharacterType>(types[0]));
    const int second = CharacterTypeUtil::getBalancePoint(card, static_cast<CharacterType>(types[1]));
    if (first <= 0 && second <= 0 && !force) return false;
    setImg("iconBalance1", CharacterTypeUtil::getIconPath(static_cast<CharacterType>(types[0])));
    setImg("iconBalance2", CharacterTypeUtil::getIconPath(static_cast<CharacterType>(types[1])));
    setText("labelBalancePoint1", PelmoraFormat::format(":%d", first));
    setText("labelBalancePoint2", PelmoraFormat::format(":%d", second));
    return true;
}

void PrinceStoryCellBase::setNewIcon(bool shown) {
    auto* icon = getObjectAs<PartsBase>("iconNew");
    engine::Node* node = icon ? icon : getObject("iconNew");
    if (!node) return;
    node->setVisible(shown);
    if (!shown) {
        node->stopAllActions();
        return;
    }
    if (icon && icon->getAnimationManager()) icon->runAnimationsForSequenceNamed("idle", 0.0f);
}
