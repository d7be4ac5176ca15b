/*
 * Turns a card's episodes into table rows and routes a touch on one either to the story reader or
 * to a quest start. onEnter loads the episodes and builds the table, and the rows are shown once
 * the enter transition has finished. A quest start writes the chosen quest into the shared
 * ConfigQuest first, so that a stamina recovery answered later can go on to the supporters without
 * the touch being repeated. Going back or picking a menu only hides the caption and the list; the
 * scene changes in notifyCaptionEndComplete, guided by _nextSceneType.
 */
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"

#include <list>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr QuestStaminaRecovery::Texts kTexts{"00930", "00931", "00932", "00933"};
constexpr const char* kRemindName = "pelmora-popup-CommonRemindPopup";

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Depth-first search that tests the node itself first. A node with the right name that is not a
// popup does not end the search; its children are still looked through.
PelmoraPopupBase* findPopup(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name)
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(node)) return popup;
    for (engine::Node* child : node->getChildren())
        if (PelmoraPopupBase* found = findPopup(child, name)) return found;
    return nullptr;
}

} // namespace

PrinceStoryListLayer* PrinceStoryListLayer::create() {
    return engine::createAutoreleased<PrinceStoryListLayer>();
}

// SCENE_LAST stands for "no menu scene chosen", which makes notifyCaptionEndComplete go back
// through the history instead.
PrinceStoryListLayer::PrinceStoryListLayer() : _nextSceneType(SCENE_LAST) {
    princestory::installQuestModules(this);
}

// Each delegate is cleared before its request is let go, so a late reply cannot call into the
// destroyed layer. One request is reference counted and released, the other is deleted outright;
// the two ways must not be swapped.
PrinceStoryListLayer::~PrinceStoryListLayer() {
    if (_recoverStaminaRequest) {
        _recoverStaminaRequest->setDelegate(nullptr);
        _recoverStaminaRequest->release();
    }
    if (_staminaItemRecoveryRequest) {
        _staminaItemRecoveryRequest->setDelegate(nullptr);
        delete _staminaItemRecoveryRequest;
    }
}

// The quest and the story may come from different entries. With a first quest that has no stories
// and a second with only an after story 52, quest is the first one and storyId is 52. A before
// story wins over an after story. On false, quest is left untouched but storyId has still been
// written, and openEpisode uses it.
bool PrinceStoryListLayer::firstQuestOf(std::int64_t questGroupId, MQuest& quest, std::int64_t& storyId) {
    const std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(questGroupId);
    storyId = 0;
    for (const MQuest& q : quests) {
        if (q.questBeforeStoryId == 0 && q.questAfterStoryId == 0) continue;
        storyId = q.questBeforeStoryId != 0 ? q.questBeforeStoryId : q.questAfterStoryId;
        break;
    }
    if (quests.empty() || quests.front().questId == 0) return false;
    quest = quests.front();
    return true;
}

CellQuestStory PrinceStoryListLayer::buildCell(const CardEpisodeInfo& episode,
                                               const CardEpisodeInfo* previous, const TUserCard& card) {
    const bool isStory = episode.cardStoryType == 0;
    MQuest quest;
    std::int64_t storyId = episode.cardStoryTypeParam;
    // For a plain story the && stops early, so storyId keeps the episode's own parameter. For a
    // chapter that parameter is a quest group id, and firstQuestOf replaces it with a story id or
    // 0.
    const bool hasQuest = !isStory && firstQuestOf(episode.cardStoryTypeParam, quest, storyId);
    const MStory& story = MStoryDao::selectById(storyId);

    CellQuestStory cell;
    const bool open = episode.status == CardEpisodeInfo::READ || episode.status == CardEpisodeInfo::OPEN;
    if (!isStory && episode.status == CardEpisodeInfo::OPEN && hasQuest) {
        // This replaces the whole cell, so it has to come before the episode's own fields are set
        // below. The time and play limits taken from the quest group are then cleared, leaving
        // none of them on the row.
        cell = CellQuestStory::mQuestToCell(MQuestGroupDao::selectById(quest.questGroupId));
        cell.remainTimeText.clear();
        cell.remainTimeProvider = nullptr;
        cell.remainingPlays = 0;
        cell.hasPlayLimit = false;
        cell.isQuestDisp = true;
    }
    cell.dispType = CellQuestStory::DISP_PRINCE_DETAIL_STORY;
    cell.title = isStory ? story.storyTitle : episode.title;
    cell.subtitle = story.correlationStoryText;
    cell.storySubtitle = story.storySubtitle;
    cell.isRead = episode.status == CardEpisodeInfo::READ;
    cell.openFlagSub = previous == nullptr;
    // True for the first row or when the episode before it has been read; an episode that is
    // merely open does not count.
    cell.openFlagB = !previous || previous->status == CardEpisodeInfo::READ;
    cell.openFlagA = open;
    // Zero means no level is asked for. A locked episode with param 30 gives 30 for a card at
    // level 20 and 0 for one at level 30; an open or read episode gives 0 at any level.
    cell.requiredLevel = open || card.cardLevel >= episode.param ? 0 : episode.param;
    cell.cardId = episode.cardId;
    cell.cardStorySeqNo = episode.cardStorySeqNo;
    cell.levelValue = card.cardLevel;
    return cell;
}

void PrinceStoryListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // onEnter can run more than once for the same layer; with a root node already present, nothing
    // is built a second time.
    if (m_rootNode) return;
    // A menu choice only records its scene type here; the change itself waits for
    // notifyCaptionEndComplete.
    princestory::showMenusHidingList(
        this, [this](int type) { _nextSceneType = type; }, [this] { hideList(); });
    setCaption(SCENE_PRINCE_STORY_LIST, true, this);
    const std::int64_t userCardId = ConfigPrinceStory::getInstance()->getUserCardId();
    const std::list<CardEpisodeInfo> episodes =
        CardEpisodeLogic::findUserCardEpisodeList(TUserCardDao::selectById(userCardId), true);
    // Copied from the list into a vector because the table and the touches reach episodes by
    // index, and a row also needs its predecessor.
    _episodes.assign(episodes.begin(), episodes.end());
    createTableView();
    trimHistory();
    dispPopup();
}

void PrinceStoryListLayer::trimHistory() {
    // Back leads to the prince's detail or evolution screen; what lies between goes.
    ApplicationManager* app = ApplicationManager::getInstance();
    // Drops entries from the newest backwards. With detail, A, B in the history, B and A go and
    // detail stays. If neither target screen is found the history ends up empty, and leaving then
    // falls through to SCENE_PRINCE_TOP.
    while (app->hasPreviousScene()) {
        const int previous = app->getPreviousSceneId();
        if (previous == SCENE_PRINCE_DETAIL || previous == SCENE_PRINCE_EVOLUTION_SHOW) break;
        app->deleteBackScene();
    }
}

void PrinceStoryListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
}

void PrinceStoryListLayer::createTableView() {
    if (_tableView) return;
    _tableView = princestory::createListTable(*this, this, this, "PrinceStoryListTable", _scrollBar,
                                              princestory::ListY::OfScroll);
}

engine::TableViewCell* PrinceStoryListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    QuestListItem* item = nullptr;
    engine::TableViewCell* cell = princestory::questRowCell(table, kItemTag, _listItems, item);
    // Without an item or with an index outside the episodes, the cell is handed back unfilled,
    // since the table still needs a cell to place.
    if (!item || idx < 0 || static_cast<std::size_t>(idx) >= _episodes.size()) return cell;
    const TUserCard& card = TUserCardDao::selectById(ConfigPrinceStory::getInstance()->getUserCardId());
    // The first row passes null as its predecessor, which buildCell treats as having nothing
    // before it to read.
    item->setQuestGroup(buildCell(_episodes[idx], idx > 0 ? &_episodes[idx - 1] : nullptr, card));
    item->onQuestInfoLoaded(table);
    return cell;
}

void PrinceStoryListLayer::showList() {
    princestory::showQuestRows(_listItems, _tableView);
}

void PrinceStoryListLayer::hideList() {
    princestory::hideQuestRows(_listItems);
}

void PrinceStoryListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    auto* item = dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag));
    // Inactive rows swallow the touch here, so openEpisode does not check the unlock state itself.
    if (!item || !item->isActive()) return;
    openEpisode(static_cast<std::size_t>(cell->getIdx()));
}

bool PrinceStoryListLayer::openEpisode(std::size_t index) {
    // The move flag is set once the screen is on its way out, so a second quick touch cannot start
    // another scene change.
    if (getIsMovePage() || index >= _episodes.size()) return false;
    playSE("11001");
    const CardEpisodeInfo& episode = _episodes[index];
    const std::int64_t userCardId = ConfigPrinceStory::getInstance()->getUserCardId();
    if (episode.cardStoryType == 0) {
        // The card id goes along only for an episode that is open and not yet read; any other
        // status passes 0.
        openReader(episode.status == CardEpisodeInfo::OPEN ? userCardId : 0, episode.cardStoryTypeParam);
        return true;
    }
    MQuest quest;
    std::int64_t storyId = 0;
    // firstQuestOf has to stand first in this test: it fills storyId even when the chapter is not
    // open. With the order reversed, a chapter already read would reach openReader below with
    // story 0.
    if (firstQuestOf(episode.cardStoryTypeParam, quest, storyId) && episode.status == CardEpisodeInfo::OPEN) {
        ConfigQuest* config = ConfigQuest::getInstance();
        // Set before startQuest because each path out of it, including a stamina recovery that is
        // answered much later, relies on the quest chosen here.
        config->questId = quest.questId;
        config->questGroupId = quest.questGroupId;
        config->setUserCardId(userCardId);
        startQuest(quest);
        return true;
    }
    openReader(0, storyId);
    return true;
}

void PrinceStoryListLayer::openReader(std::int64_t userCardId, std::int64_t storyId) {
    // Never cleared here: the screen leaves with this touch.
    setIsMovePage(true);
    hideList();
    princestory::openScenario(storyId, userCardId, 0, SCENE_PRINCE_STORY_LIST);
}

void PrinceStoryListLayer::startQuest(const MQuest& quest) {
    using Start = princestory::QuestStart;
    // The plan is told whether the card limit module is present because the CardLimit branch calls
    // into it without a null test.
    const Start start = princestory::planQuestStart(quest, ExpandCardLimit::findOn(this) != nullptr);
    if (start == Start::CardLimit) {
        ExpandCardLimit::findOn(this)->showCardLimitOverPopup();
    } else if (start == Start::StaminaLimit) {
        // This branch and the recovery offer leave the move flag unset, since the screen stays in
        // use and must go on taking touches.
        viewSingleButtonPopup(lang("00929"), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
    } else if (start == Start::Supporter) {
        goToSupporters();
    } else {
        // Short of stamina: an owned recovery item first, else coins.
        QuestStaminaRecovery::offerRecovery(this, _staminaItemRecoveryRequest, _recoverStaminaRequest,
                                            kTexts);
    }
}

void PrinceStoryListLayer::goToSupporters() {
    setIsMovePage(true);
    hideList();
    ConfigQuest::getInstance()->setReturnSceneId(SCENE_PRINCE_STORY_LIST);
    QuestSupporterListParameter parameter;
    // The return scene is given twice, once in the quest state and once in the parameter; keep the
    // two the same.
    parameter.previousSceneId = SCENE_PRINCE_STORY_LIST;
    parameter.isPrinceStory = true;
    ApplicationManager::getInstance()->changeScene(SCENE_SELECT_SUPPORTER, parameter);
}

void PrinceStoryListLayer::showQuestListRecoverStaminaPopup() {
    QuestStaminaRecovery::showCoinRecovery(this, _recoverStaminaRequest, kTexts);
}

void PrinceStoryListLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, _staminaItemRecoveryRequest, itemId, count);
}

void PrinceStoryListLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PrinceStoryListLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Paying::shopRecoverStamina, &PrinceStoryListLayer::recoverStaminaReply},
        {reqpath::ConfigStaminaItemRecovery::recover, &PrinceStoryListLayer::staminaItemRecoveryReply},
    };
    // The path is passed twice: first as the key that picks the row, then as the argument handed
    // to the chosen method.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void PrinceStoryListLayer::recoverStaminaReply(const std::string& apiPath, engine::Ref* request) {
    // Hands on the layer's own request, whose result code decides the outcome, together with the
    // reference that came with the reply.
    staminaRecovered(apiPath, _recoverStaminaRequest, request);
}

void PrinceStoryListLayer::staminaItemRecoveryReply(const std::string& apiPath, engine::Ref* request) {
    staminaRecovered(apiPath, _staminaItemRecoveryRequest, request);
}

void PrinceStoryListLayer::staminaRecovered(const std::string& apiPath, ConfigBase* own,
                                            engine::Ref* request) {
    // A missing request counts as a failure too. The error handler then gets the reply's
    // reference, as there is no request of the layer's own to pass.
    if (!own || own->getResultCode() != 0) {
        eventConnectionError(apiPath, own ? own : request);
        return;
    }
    reloadSetDispData();
    // The quest the touch chose is still the one set in the quest state.
    goToSupporters();
}

// Shows one popup at a time, in the order story completion, style release, reward. Each gets
// dispPopup as its callback, so the search starts again from the top; two waiting completion
// rewards both come before a style release. The chain ends when none of the three has anything to
// show.
void PrinceStoryListLayer::dispPopup() {
    if (showStoryCompPopup()) return;
    if (CardStyleLogic::showStyleReleasePopup(this, [this] { dispPopup(); })) return;
    showRewardPopup();
}

bool PrinceStoryListLayer::showStoryCompPopup() {
    return PrinceStoryRewardPopup::showNextStoryCompleteReward(this, [this] { dispPopup(); });
}

bool PrinceStoryListLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

// Offers the key to whatever may lie on top, one after another, and stops at the first that takes
// it. Only when no popup or module wants it does the key act as the screen's own back button.
void PrinceStoryListLayer::keyBackClicked(engine::Event* event) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    engine::Node* top = this;
    // Climbs to the root of the node tree because the remind popup is looked for in the whole
    // tree, whereas the recovery confirm popup is a direct child of this layer.
    while (top->getParent())
        top = top->getParent();
    PelmoraPopupBase* open =
        dynamic_cast<PelmoraPopupBase*>(getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
    if (!open) open = findPopup(top, kRemindName);
    if (open) {
        playSE("11002");
        open->close();
        return;
    }
    // No caption is at hand for a key press, and pressedBack does not use its argument.
    pressedBack(nullptr);
}

// Only starts the way out. _nextSceneType is left alone, so without an earlier menu choice the end
// of the caption leads back.
void PrinceStoryListLayer::pressedBack(Caption*) {
    playSE("11002");
    hideCaption();
    hideList();
}

// A menu choice wins over the history; with neither, the prince top is opened so that the screen
// still has somewhere to go.
void PrinceStoryListLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_nextSceneType != SCENE_LAST)
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
    else if (app->hasPreviousScene())
        app->changePreviousScene();
    else
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TOP, nullptr));
}
