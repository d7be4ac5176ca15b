/*
 * Fills one row of the new-story list and passes its two button taps to a delegate. createNode
 * loads the layout and sets the delegate, and applyData then writes one story into the nodes. As
 * applyData can run again on the same row with other data, both its secret and its ordinary branch
 * set the optional nodes to shown or hidden instead of relying on their former state. The button
 * handlers use the same data member that applyData reads.
 */
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {
using cnlang::lang;
} // namespace

PrinceNewStoryListItem* PrinceNewStoryListItem::create() {
    return engine::createAutoreleased<PrinceNewStoryListItem>();
}

PrinceNewStoryListItem* PrinceNewStoryListItem::createNode(PrinceNewStoryListItemDelegate* d) {
    auto* item = dynamic_cast<PrinceNewStoryListItem*>(PartsBase::loadUI(kLayout));
    if (!item) return nullptr;
    item->setName(NODE_NAME);
    item->setDelegate(d);
    return item;
}

engine::SEL_CCControlHandler PrinceNewStoryListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PrinceNewStoryListItem> kButtons[] = {
        {"onClickButtonStoryPast", &PrinceNewStoryListItem::onClickButtonStoryPast},
        {"onClickButtonRead", &PrinceNewStoryListItem::onClickButtonRead},
    };
    // Names bound to another target are refused outright; for this row its own two names come
    // before those of the base class.
    if (target != this || !name) return nullptr;
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceNewStoryListItem::applyData(const CellQuestStory& story) {
    // Has to come first: the lines below read the row's data member, not the story argument.
    applyCommonData(story);
    const MCard& card = MCardDao::selectById(data.cardId);
    setText("labelNickname", card.shortDetail);
    setText("labelName", CharacterLogic::removeEvolutionTypeNameFromPrinceName(card.name));
    // Measured once, before anything is moved. Reading the current position on each apply would
    // lower a row without a voice actor by 5 more every time: 40, 35, 30.
    if (infoPositionY == 0) infoPositionY = getNodePositionY("nodeInfo");
    std::vector<MCvInside> voices = MCvInsideCustomDao::selectByCardId(data.cardId).collectTo();
    if (!voices.empty()) {
        setText("labelCv", PelmoraFormat::format("CV:%s", MCvDao::selectById(voices.front().cvId).cvName));
        setNodeVisible("labelCv", true);
        setNodePositionY("nodeInfo", infoPositionY);
    } else {
        setNodeVisible("labelCv", false);
        setNodePositionY("nodeInfo", infoPositionY - 5);
    }
    // Number 1 has no earlier story to show, so the button is grey and disabled; from 2 on it
    // works.
    const bool past = data.rootOrTotalSeqNo > 1;
    const engine::Color3B& colour = past ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray;
    setBtnEnableWithColor("buttonStoryPast", past, colour);
    setTextColor("labelButtonStoryPast", colour);
    // Secret rows show neither form nor balance, and no notice even if the card's level would
    // allow one.
    if (isSecretStory || isSunMoonSecretStory) {
        setNodeVisible("nodeBalance", false);
        setNodeVisible("nodeCharacterType", false);
        setNodeVisible("nodeSecret", isSecretStory);
        setNodeVisible("nodeSweet", isSunMoonSecretStory);
        setNodeVisible("balloonNotice", false);
    } else {
        setNodeVisible("nodeSecret", false);
        setNodeVisible("nodeSweet", false);
        if (characterType != CharacterType::None) {
            setNodeVisible("nodeBalance", false);
            setNodeVisible("nodeCharacterType", true);
            setImg("iconCharacterType", CharacterTypeUtil::getIconPath(characterType));
            setText("labelCharacterType", CharacterTypeUtil::getName(characterType) + lang("10494"));
        } else {
            setNodeVisible("nodeCharacterType", false);
            // The result of setBalancePoint decides whether the balance is shown at all.
            setNodeVisible("nodeBalance", setBalancePoint(true));
        }
        const char* notice = nullptr;
        // Only one notice fits, so a possible evolution wins over the last story when the card's
        // level allows both.
        if (CardLogic::isCardLevelPossibleForEvo(data.userCardId))
            notice = "10518";
        else if (CardLogic::isCardLevelPossibleForLastStory(data.userCardId))
            notice = "10507";
        auto* balloon = getObjectAs<PartsBase>("balloonNotice");
        setNodeVisible("balloonNotice", notice != nullptr);
        if (notice) {
            // A balloon drawn in the row's own layout binds its label to the row.
            if (balloon)
                balloon->setText("txt_effect", lang(notice));
            else
                setText("txt_effect", lang(notice));
            // Only a balloon that is a part with its own animation manager has a timeline to
            // start; it starts again at each apply that has a notice.
            if (balloon && balloon->getAnimationManager())
                balloon->runAnimationsForSequenceNamed("Default Timeline", 0.0f);
        }
    }
    setNewIcon(true);
}

void PrinceNewStoryListItem::onClickButtonStoryPast(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The delegate may be null; the tap then only plays the sound.
    if (delegate) delegate->showStoryPast(static_cast<long>(data.userCardId));
}

void PrinceNewStoryListItem::onClickButtonRead(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (delegate) delegate->readStory(data);
}
