/*
 * Fills one prince page from the card tables and answers its two buttons. Loading the prince's
 * image also refreshes the status, so labels, skills and the small figure follow the card that
 * getCardId names. Button taps are resolved by name to handlers, which pass them on to stored
 * callbacks. The figure's callback is set on entering the page, while the OK callback comes from
 * outside.
 */
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"

#include <string_view>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"

namespace {
// The member names choose the labels, so one routine serves both the specific and the leader
// skill.
void fillSkill(TutorialPrinceSelectDetailPage& page, const MCardHaveSkill& row, const char* nameMember,
               const char* detailMember) {
    const MCardSkill& skill = MCardSkillDao::selectById(row.skillId);
    page.setText(nameMember, PelmoraFormat::format("%s", skill.skillName));
    page.setText(detailMember, skill.skillDetail);
}
} // namespace

TutorialPrinceSelectDetailPage* TutorialPrinceSelectDetailPage::create() {
    return engine::createAutoreleased<TutorialPrinceSelectDetailPage>();
}

TutorialPrinceSelectDetailPage::~TutorialPrinceSelectDetailPage() = default;

engine::SEL_CCControlHandler
TutorialPrinceSelectDetailPage::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<TutorialPrinceSelectDetailPage> kButtons[] = {
        {"onClickedSelfyButton", &TutorialPrinceSelectDetailPage::onClickedSelfyButton},
        {"onClickedOkButton", &TutorialPrinceSelectDetailPage::onClickedOkButton},
    };
    // Names this page doesn't know, and targets other than the page, fall through to the picker's
    // own lookup.
    if (target == this)
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PrincePickerDetailPage::onResolveCCBCCControlSelector(target, name);
}

void TutorialPrinceSelectDetailPage::onEnter() {
    PrincePickerDetailPage::onEnter();
    // The lambda reads the card id and _selfy at the moment of the tap, so it stays right after
    // the page changes prince. Each entry sets it anew, replacing a callback given before.
    setCallbackOnClickedSelfyBtn([this] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        const MVoice& voice =
            CardVoiceLogic::findVoiceAtRandom(getCardId(), static_cast<CardVoiceType>(kSelfyVoiceType));
        PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
        if (_selfy) _selfy->doAttackAction();
    });
}

void TutorialPrinceSelectDetailPage::onExit() {
    PrincePickerDetailPage::onExit();
}

void TutorialPrinceSelectDetailPage::setupContents(std::vector<PrincePickerInfo> candidates) {
    PrincePickerDetailPage::setupContents(candidates);
    // The base setup runs first, then the dots take the height of the layout's marker. Without
    // dots or a marker the position stays as it was.
    if (PageController* dots = getPageController()) {
        if (engine::Node* mark = getObject("_pageControllerNode")) dots->setPositionY(mark->getPositionY());
    }
}

void TutorialPrinceSelectDetailPage::onClickedSelfyButton(engine::Ref*, unsigned int) {
    if (_onClickedSelfyCallback) _onClickedSelfyCallback();
}

void TutorialPrinceSelectDetailPage::onClickedOkButton(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Disabled before the callback runs, so a second tap can't report the choice twice. The
    // callback gets the button and can enable it again; it gets null if the sender is of another
    // type.
    if (button) button->setEnabled(false);
    if (_onClickedOkCallback) _onClickedOkCallback(button);
}

void TutorialPrinceSelectDetailPage::loadPrinceImage() {
    PrincePickerDetailPage::loadPrinceImage();
    setPrinceStatus();
}

void TutorialPrinceSelectDetailPage::setPrinceStatus() {
    const long cardId = getCardId();
    const MCard& card = MCardDao::selectById(cardId);
    // With no valid card the labels keep their earlier text, but the figure below is still
    // replaced.
    if (card.cardId > 0) {
        setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1).c_str());
        if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("_rarityStars")))
            stars->setRarity(card.rare);
        // The page shows the prince at its maximum level.
        setText("_cardLvLabel", PelmoraFormat::format("%d/%d", card.maxCardLevel, card.maxCardLevel));
        setText("_cardCostLabel", PelmoraFormat::format("%d", card.cost));
        setText("_cardHpLabel", PelmoraFormat::format("%d", card.maxHp));
        setText("_cardAttackLabel", PelmoraFormat::format("%d", card.maxAttackPoint));
        setText("_cardRecoveryLabel", PelmoraFormat::format("%d", card.maxRecoveryPoint));
        // Emptied first, since a prince lacking one of the skills would otherwise show the
        // previous prince's text.
        for (const char* member :
             {"_specificSkillName", "_specificSkillDetail", "_leaderSkillName", "_leaderSkillDetail"})
            setText(member, "");
        // The table is ordered by card and sequence number.
        bool specific = false, leader = false;
        auto [it, end] = MCardHaveSkillDao::selectAll();
        for (; it != end; ++it) {
            const MCardHaveSkill& row = it->second;
            if (row.cardId != cardId) continue;
            // Division 1 fills the specific skill and 2 the leader skill, and the first row of
            // each wins: for divisions 1, 1, 2 the second row is passed over.
            if (row.skillDivision == 1 && !specific) {
                fillSkill(*this, row, "_specificSkillName", "_specificSkillDetail");
                specific = true;
            } else if (row.skillDivision == 2 && !leader) {
                fillSkill(*this, row, "_leaderSkillName", "_leaderSkillDetail");
                leader = true;
            }
        }
    }
    // The holder owns the figure and _selfy only points to it, so the pointer is cleared along
    // with the removal. If no new figure can be placed it stays null, and a tap then plays just
    // the sounds.
    if (_selfy) _selfy->removeFromParent();
    _selfy = nullptr;
    engine::Node* holder = getObject("_selfyNode");
    ChibiSelfy* selfy = ChibiSelfy::create();
    if (selfy && holder) {
        selfy->setPosition(engine::Vec2(0, 0));
        selfy->setupView(cardId);
        holder->addChild(selfy);
        holder->setVisible(true);
        _selfy = selfy;
    }
}
