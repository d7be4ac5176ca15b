// The party screen's leader skill of the shown deck, the bonus effects of the member cells
// and the page arrows.
#include <set>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"

namespace {

void changeScene(int type, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

} // namespace

// Shows the leader skill of the first slot flagged as leader. With no such slot the default card's
// id of 0 leads to the text for no skill.
void QuestMemberLayer::setLeaderSkill(const std::vector<TUserDeckCard>& slots) {
    TUserCard leader;
    for (const TUserDeckCard& slot : slots)
        if (slot.leaderFlg == 1) {
            leader = TUserCardDao::selectById(slot.userCardId);
            break;
        }
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const std::vector<TUserCardSkill> skills =
        leader.userCardId != 0 ? CardSkillLogic::findLeaderSkill(leader) : std::vector<TUserCardSkill>();
    if (skills.empty()) {
        setText("txt_leader_skill", texts->getCNLang("01228"));
        setText("txt_leader_skill_detail", "");
        // The button is hidden along with the texts, since _leaderSkillAction may still hold the
        // action set for a deck shown before.
        setNodeVisible("btn_leader_skill", false);
        return;
    }
    const MCardSkill& skill = MCardSkillDao::selectById(skills.front().skillId);
    setText("txt_leader_skill", PelmoraFormat::format(texts->getCNLang("01229"), skill.skillName));
    // Only the first skill found is shown. Its text is cut to fit one line.
    setEllipsisText("txt_leader_skill_detail", skill.skillDetail, 1);
    // The label is read back after the text was set: if it no longer equals the full text it was
    // cut, and only then is there more for the popup to show. These two steps cannot change
    // places.
    const bool shortened = getText("txt_leader_skill_detail") != skill.skillDetail;
    setNodeVisible("btn_leader_skill", shortened);
    if (!shortened) return;
    // The leader is captured by value, as the local card is gone by the time the button is tapped.
    _leaderSkillAction = [this, leader] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (PrinceSkillPopup* popup =
                PrinceSkillPopup::openOn(this, static_cast<long>(leader.cardId), leader, false))
            popup->dispOneData(PrinceSkillPopup::LeaderSkill);
    };
}

void QuestMemberLayer::showPrinceSimpleDetailPopup(long userCardId, bool supporter) {
    // An id the player lacks would show the table's empty card, and its detail button would
    // open the detail screen for a card that is not there.
    if (!TUserCardDao::isById(userCardId)) return;
    showPrinceSimpleDetailPopup(TUserCardDao::selectById(userCardId), supporter);
}

// Takes the card itself, so a card outside the player's own table can be shown too. The supporter
// flag removes the way to the detail screen, which is reached by the player's own card ids.
void QuestMemberLayer::showPrinceSimpleDetailPopup(const TUserCard& card, bool supporter) {
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(card);
    if (!popup) return;
    // The callbacks outlive the reference to the card, so they capture the id alone.
    const long userCardId = static_cast<long>(card.userCardId);
    popup->setName(kPrinceDetailPopupName);
    popup->setDetailButtonVisible(!supporter);
    if (!supporter)
        popup->callbackOnDetail = [this, userCardId](PrinceSimpleDetailPopup*) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            changeSceneToPrinceDetail(userCardId);
        };
    popup->callbackOnSkillDetail = [this, userCardId, supporter](PrinceSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // The skill popup opens before this one leaves the screen, so the captured values are used
        // while the popup holding this closure is still in place. For a supporter the id is passed
        // on but not read there.
        showPrinceSkillPopup(userCardId, supporter);
        shown->removeFromScreen();
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

// The supporter chosen for the quest has a popup built from its whole configuration, not only its
// card. It has no detail button, and its skill popup is asked for with the supporter flag set.
void QuestMemberLayer::showPrinceSimpleDetailPopup(const ConfigSupporter& supporter) {
    PrinceSimpleDetailPopup* popup = PrinceSimpleDetailPopup::createPopup(supporter);
    if (!popup) return;
    const long userCardId = static_cast<long>(supporter.supportCardDto.userCardId);
    popup->setName(kPrinceDetailPopupName);
    popup->setDetailButtonVisible(false);
    popup->callbackOnSkillDetail = [this, userCardId](PrinceSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        showPrinceSkillPopup(userCardId, true);
        shown->removeFromScreen();
    };
    popup->callbackOnEnd = [](PrinceSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

// For a supporter the id is ignored and the card comes from ConfigQuest, because the supporter's
// card is looked up there and not among the player's cards.
void QuestMemberLayer::showPrinceSkillPopup(long userCardId, bool isSupporter) {
    // As above: the table's empty card has no skills to show.
    if (!isSupporter && !TUserCardDao::isById(userCardId)) return;
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    popup->setName(PrinceSkillPopup::kNodeName);
    const TUserCard card = isSupporter ? ConfigQuest::getInstance()->configSupporter.supportCardDto
                                       : TUserCardDao::selectById(userCardId);
    popup->setupSkillInfo(static_cast<long>(card.cardId), card, isSupporter);
    // The challenge's screen shows one area by the card's own skills, the first test deciding.
    if (choosesSkillAreaByCard()) {
        // A card without a leader skill shows the battle skill area, even if it has no specific
        // skill either. One with a leader skill but no specific skill shows the leader area. A
        // card with both keeps what setupSkillInfo laid out.
        if (CardSkillLogic::findLeaderSkill(card).empty())
            popup->dispOneData(PrinceSkillPopup::BattleSkill);
        else if (CardSkillLogic::findSpecificSkill(card).empty())
            popup->dispOneData(PrinceSkillPopup::LeaderSkill);
    }
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        shown->close();
    });
    popup->open();
    addChild(popup, PrinceSkillPopup::kPopupZOrder);
}

void QuestMemberLayer::showMemopiSimpleDetailPopup(long userMemoryPieceId, bool isSupporter) {
    // An id the player lacks would show the table's empty piece, and its detail button would
    // open the detail screen for a piece that is not there.
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return;
    showMemopiSimpleDetailPopup(TUserMemoryPieceDao::selectById(userMemoryPieceId), isSupporter);
}

// The memory piece's counterpart of the card popup: the same rule hides the detail button for a
// supporter, and the callbacks capture the id because the reference may not last.
void QuestMemberLayer::showMemopiSimpleDetailPopup(const TUserMemoryPiece& piece, bool isSupporter) {
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup(piece);
    if (!popup) return;
    const long userMemoryPieceId = static_cast<long>(piece.userMemoryPieceId);
    popup->setName(kMemopiDetailPopupName);
    popup->setDetailButtonVisible(!isSupporter);
    if (!isSupporter)
        popup->callbackOnDetail = [this, userMemoryPieceId](MemopiSimpleDetailPopup*) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            // Set before the change of scene, so that thumbnailTouchAllowed turns down further
            // taps while the screen is being left.
            setIsMovePage(true);
            changeScene(SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByUserMemoryPiece(
                                                 userMemoryPieceId, false, false));
        };
    popup->callbackOnSkillDetail = [this, userMemoryPieceId, isSupporter](MemopiSimpleDetailPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // The supporter's piece is passed whole, because the overload taking an id returns early
        // for a piece that is not in the player's own table.
        if (isSupporter)
            showMemopiSkillPopup(ConfigQuest::getInstance()->configSupporter.supportMemoryPiece);
        else
            showMemopiSkillPopup(userMemoryPieceId);
        shown->removeFromScreen();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
}

void QuestMemberLayer::showMemopiSkillPopup(long userMemoryPieceId) {
    // An id the player lacks would show the skill of the table's empty piece.
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return;
    showMemopiSkillPopup(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

void QuestMemberLayer::showMemopiSkillPopup(const TUserMemoryPiece& piece) {
    MemopiSkillPopup::openOn(this, piece, kPopupZOrder);
}

// True only for an item on the page now in front. An item on a neighbouring page, or any item
// while there is no page view, gives false.
bool QuestMemberLayer::isCurrentThumbnailItem(const ThumbnailViewItem* item) const {
    if (!_pageView) return false;
    const engine::Layout* page = _pageView->getPage(_pageView->getCurPageIndex());
    if (!page) return false;
    // The rows of either mode, each asked by its own class: the light row is a kind of the
    // full one with its members built elsewhere.
    for (const engine::Node* child : page->getChildren()) {
        // The light row has to be tested first, since the cast to the full row would succeed for
        // it as well. Once recognised it is not asked a second time through the base class when it
        // lacks the item.
        if (const auto* light = dynamic_cast<const QuestMemberTableCellCN*>(child)) {
            if (light->existThumbnailItem(item)) return true;
        } else if (const auto* cell = dynamic_cast<const QuestMemberTableCell*>(child);
                   cell && cell->existThumbnailItem(item)) {
            return true;
        }
    }
    return false;
}

// Wires the thumbnails of the player's own memory pieces: a tap leaves for the deck selection, a
// long tap opens the simple popup. Both ignore items of another kind and touches that
// thumbnailTouchAllowed refuses.
ThumbnailViewItemDelegate* QuestMemberLayer::createMemberThumbnailDelegate() {
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->getPageView = [this]() -> ImprovedPageView* { return _pageView; };
    delegate->onTap = [this](ThumbnailViewItem* item, int, int) {
        auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item);
        if (!memopi || !thumbnailTouchAllowed(item)) return;
        setIsMovePage(true);
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // _shownDeckIndex counts from 0 and the deck number passed on from 1, so index 2 opens
        // deck 3. The slot number tells which place was tapped.
        changeScene(
            SCENE_DECK_SELECT_ATONCE,
            new DeckSelectAtOnceLayerParameter(_shownDeckIndex + 1, memopi->getStatus().slotNo, true, false));
    };
    delegate->onLongTap = [this](ThumbnailViewItem* item, int, int) {
        auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item);
        if (!memopi || !thumbnailTouchAllowed(item)) return;
        const std::int64_t id = memopi->getStatus().userMemoryPieceId;
        // The popup method makes the same test, but doing it here as well keeps the sound from
        // playing when no popup will follow, as for a slot with no piece.
        if (!TUserMemoryPieceDao::isById(id)) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        showMemopiSimpleDetailPopup(static_cast<long>(id), false);
    };
    return delegate;
}

// Sets no tap action, as the supporter's piece cannot be exchanged through this delegate. Only the
// long tap opens a popup.
ThumbnailViewItemDelegate* QuestMemberLayer::createSupporterThumbnailDelegate() {
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->getPageView = [this]() -> ImprovedPageView* { return _pageView; };
    delegate->onLongTap = [this](ThumbnailViewItem* item, int, int) {
        if (!dynamic_cast<MemopiThumbnailViewItem*>(item) || !thumbnailTouchAllowed(item)) return;
        const TUserMemoryPiece piece = ConfigQuest::getInstance()->configSupporter.supportMemoryPiece;
        // The supporter's piece is not looked up among the player's pieces, so its validity is
        // tested against the master table by memoryPieceId. An unknown piece gives neither sound
        // nor popup.
        if (!MMemoryPieceDao::isById(piece.memoryPieceId)) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        showMemopiSimpleDetailPopup(piece, true);
    };
    return delegate;
}

// One shared test for both delegates. It refuses while a page is moving, while a scene change has
// been flagged, and for items off the current page. A missing page view is refused too, through
// isCurrentThumbnailItem.
bool QuestMemberLayer::thumbnailTouchAllowed(const ThumbnailViewItem* item) const {
    // Not while the quest start is on its way (controls off): see the member cells' guard.
    return _controlsEnabled && !(_pageView && _pageView->isMovingPage()) && !_isPaging &&
           isCurrentThumbnailItem(item) && !getIsMovePage();
}

void QuestMemberLayer::changeSceneToPrinceDetail(long userCardId) {
    setIsMovePage(true);
    PrinceDetailLayerParameter::changeToOwnPrince(userCardId);
}

// Gives an index that moves on by one each day and differs between accounts. With a split count of
// 5, account 12 and day 11 it is (2 + 1) % 5 + 1 = 4. The next day gives 5, the one after that 1.
std::int64_t QuestMemberLayer::bonusRotationIndex(std::int64_t accountId, std::int64_t serverTime) {
    const std::int64_t m = PelmoraAppConfig::getAsInt(APP_CONFIG_ACCOUNT_SPLIT_COUNT, 0);
    const std::int64_t offset = PelmoraAppConfig::getAsInt(APP_CONFIG_SYSTEM_TIMEZONE_OFFSET, 32400);
    // The offset is added before the division, so the day turns at local midnight and not at
    // midnight UTC. The default of 32400 seconds is nine hours, which puts the turn at 15:00 UTC.
    const std::int64_t day = saturate::add(serverTime, offset) / 86400;
    // A split count of 0 has no modulus; -1 makes every remainder 0. Kept in 64 bits: an
    // account id past the int range would wrap into another (or a negative) index.
    if (m == 0) return saturate::add(saturate::add(accountId, day), 1);
    // Each part is reduced before adding, so the sum stays small whatever the account id. For a
    // positive split count m and values that are not negative the result lies between 1 and m.
    return ((accountId % m) + (day % m)) % m + 1;
}

// Lists the bonus effects that the quest group has now, looked up by the ids in its terms.
std::list<MBonusEffect> QuestMemberLayer::getBonusEffectList(std::int64_t accountId,
                                                             std::int64_t questGroupId) const {
    // The shared rule takes the index as an int (and does not read it): kept at its limits.
    const int k = saturate::clamp<int>(
        bonusRotationIndex(accountId, TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    std::list<MBonusEffect> effects;
    std::set<int> seen;
    for (const MQuestGroupBonusEffectTerm& term :
         QuestOpenConditionCheckLogic::getQuestBonusEffect(k, MQuestGroupDao::selectById(questGroupId), true))
        if (seen.insert(term.bonusEffectId).second)
            effects.push_back(MBonusEffectDao::selectById(term.bonusEffectId));
    return effects;
}

// The arrows are shown or hidden as a pair: two or more pages show both, one page or no page view
// hides both. If either node is missing, the other is left as it is.
void QuestMemberLayer::setSwipeBtn() {
    auto* left = getObjectAs<SwipeLeft>("ccb_left");
    auto* right = getObjectAs<SwipeRight>("ccb_right");
    if (!left || !right) return;
    const bool many = _pageView && _pageView->getPages().size() >= 2;
    left->setVisible(many);
    right->setVisible(many);
}
