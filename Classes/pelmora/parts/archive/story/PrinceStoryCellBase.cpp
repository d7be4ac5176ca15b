/*
 * Does the part of filling a story row that comes before its buttons and conditions: form,
 * picture, marks, balloon and frames. applyCommonData copies the row and derives characterType and
 * the secret flags, which setBalancePoint and the derived cell rely on, so it has to run before
 * them. Nodes are set both for showing and for hiding, since a cell may be filled again with
 * another row.
 */
#include "Classes/pelmora/parts/archive/story/PrinceStoryCellBase.h"

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/SideFadeShader.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"

namespace {
using cnlang::lang;

// The form of a two-form card's secret story: the card before it on the story's side.
std::int64_t sideCardOf(std::int64_t cardId, CharacterType side) {
    std::int64_t found = cardId;
    // Goes back two steps: each row names a card that evolves into cardId, and the first evolution
    // that led to that card must be of the wanted side. If 10 becomes 20 by Sun and 20 becomes 30,
    // then 30 with Sun gives 20. The last match wins, and without a match the card itself is
    // returned.
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId)) {
        std::vector<MCardEvolution> before =
            MCardEvolutionCustomDao::selectByEvolutionedCardId(row.cardId).collectTo();
        if (!before.empty() && before.front().characterType == side) found = row.cardId;
    }
    return found;
}
} // namespace

void PrinceStoryCellBase::applyCommonData(const CellQuestStory& row) {
    // A copy, so later changes to the card id, user card or level leave the caller's row as it
    // was.
    data = row;
    characterType = CharacterTypeUtil::getType(data.cardId);
    // Looked up by the row's own card id, before a twinkle secret may swap data.cardId below.
    const MCardStory& story = MCardStoryDao::selectById(data.cardId, data.cardStorySeqNo);
    const int sub = story.cardStorySubType;
    isSecretStory = sub == 3;
    isSunMoonSecretStory = sub == 4 || sub == 5;
    // A twinkle card holds stories of both sides: numbers 1 and 2 count as Sun, 3 and 4 as Moon.
    // Other numbers keep Twinkle, for which none of the three marks shows.
    if (characterType == CharacterType::Twinkle) {
        const int seq = story.cardStorySeqNo;
        if (seq == 1 || seq == 2)
            characterType = CharacterType::Sun;
        else if (seq == 3 || seq == 4)
            characterType = CharacterType::Moon;
        // Needs the side chosen just above. From here on the picture and the last-story test use
        // the swapped card.
        if (sub >= 3 && sub <= 5) data.cardId = sideCardOf(data.cardId, characterType);
    }
    if (auto* thumbnail = getObjectAs<engine::Sprite>("imageThumbnail")) {
        const std::string path = PelmoraResourceUtil::getObjectImagePath(GameObjectType::Card, data.cardId);
        // If the image does not load, the sprite keeps the texture it had.
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
            thumbnail->setTexture(texture);
        if (engine::Node* mask = getObject("maskThumbnail")) {
            mask->setVisible(true);
            // Once: afterwards the mask is the clipping node's stencil and has no parent.
            if (mask->getParent()) createClipNode(mask, thumbnail, 0.01f);
        }
        SideFadeShader::applySideFade(thumbnail, SideFadeShader::RIGHT, 0.15f, 0.0f);
    }
    setText("labelTitle", data.title);
    setNodeVisible("markSun", characterType == CharacterType::Sun);
    setNodeVisible("markMoon", characterType == CharacterType::Moon);
    setNodeVisible("markStar", characterType == CharacterType::Star);
    const bool last = CardStoryLogic::isLastCardStory(data.cardId, data.cardStorySeqNo);
    // The last story shows the balloon while unread unless it is of subtype 3; sun and moon
    // secrets are not left out. A read-back or a reward still due shows it in any case.
    const bool balloon =
        (last && !isSecretStory && !data.isRead) || data.isReadBack || data.hasAdditionalReward;
    // A balloon that is a part has its own timeline, started when shown and stopped when hidden;
    // any other node is just shown or hidden.
    if (auto* stone = getObjectAs<PartsBase>("balloonStone")) {
        stone->setVisible(balloon);
        if (balloon)
            stone->runAnimationsForSequenceNamed("Default Timeline", 0.0f);
        else
            stone->stopAllActions();
    } else {
        setNodeVisible("balloonStone", balloon);
    }
    const bool secret = isSecretStory || isSunMoonSecretStory;
    setNodeVisible("frameNormal", !secret);
    setNodeVisible("episodeBgNormal", !secret);
    setNodeVisible("frameSecret", secret);
    setNodeVisible("episodeBgSecret", secret);
    if (secret) {
        setNodeOpacity("frameSecret", 76);
        setNodeOpacity("episodeBgSecret", 76);
        setText("labelEpisodes", lang("10512"));
    } else {
        setNodeOpacity("frameNormal", 178);
        setNodeOpacity("episodeBgNormal", 178);
        setText("labelEpisodes",
                last ? lang("10513") : PelmoraFormat::format(lang("10514"), story.cardStoryTotalSeqNo));
    }
}

bool PrinceStoryCellBase::setBalancePoint(bool force) {
    // Balance is for cards without a form, so characterType must already be set by
    // applyCommonData.
    if (!data.storyFlagC || characterType != CharacterType::None) return false;
    const std::vector<CharacterType> types = CharacterLogic::getEvolutionTypeList(data.cardId);
    // Two evolution types are needed, as both are indexed below; any beyond the second are not
    // shown.
    if (types.size() < 2) return false;
    const TUserCard& card = TUserCardDao::selectById(data.userCardId);
    const int first = CharacterTypeUtil::getBalancePoint(card, types[0]);
    const int second = CharacterTypeUtil::getBalancePoint(card, types[1]);
    // One point on either side is enough: 0 and 3 show as ":0" and ":3", while 0 and 0 hide the
    // balance unless forced.
    if (first < 1 && second < 1 && !force) return false;
    setImg("iconBalance1", CharacterTypeUtil::getIconPath(types[0]));
    setImg("iconBalance2", CharacterTypeUtil::getIconPath(types[1]));
    setText("labelBalancePoint1", PelmoraFormat::format(":%d", first));
    setText("labelBalancePoint2", PelmoraFormat::format(":%d", second));
    return true;
}

void PrinceStoryCellBase::setNewIcon(bool shown) {
    engine::Node* icon = getObject("iconNew");
    if (!icon) return;
    icon->setVisible(shown);
    // A hidden icon also stops its actions, so it does not go on animating unseen.
    if (!shown) {
        icon->stopAllActions();
        return;
    }
    // Just a part has a timeline to run; a plain node is simply visible.
    if (auto* part = dynamic_cast<PartsBase*>(icon)) part->runAnimationsForSequenceNamed("idle", 0.0f);
}
