// What the story list does with a touched row, its popups and its requests: reading,
// key items, story-only quests, stamina, the popup chain, the request frame and back.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

namespace {
using cnlang::lang;
constexpr const char* kEmptyStoryPopupName = "empty-new-story";
// Bound by reference instead of copied, because a copy made during static initialization could
// read a string from another source file before it is built.
const std::string& kMemoryStoryConfirmPopupName = names::MemopiDetailLayer::SCENARIO_PLAY_CONFIRM_POPUP;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// The two delayed calls have separate scheduler keys, so scheduling one does not replace or cancel
// the other.
constexpr const char* kShowLoadingKey = "story_list_show_loading";
constexpr const char* kConnectionEndKey = "story_list_connection_end";
const std::string& kTutorialStartPath = reqpath::ConfigSectionTutorial::start;
const std::string& kTutorialFinishPath = reqpath::ConfigSectionTutorial::finish;
const std::string& kGuideSeqPath = reqpath::ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ;
// Three below kPopupZOrder, which leaves room for a popup to lie above the tutorial overlay.
constexpr int kOverlayZOrder = 2147483643;
constexpr QuestStaminaRecovery::Texts kStaminaRecoveryTexts{"00748", "00748", "00749", "00760", "00757"};

// True for rows that skip the card-limit and stamina checks. A display type not listed here gets
// the checks, so a newly added type is checked until someone exempts it. DISP_CORRELATIVE_QUEST is
// absent on purpose of the switch: it leads to a quest and is checked like one.
bool skipsPlayChecks(int dispType) {
    switch (dispType) {
    case CellQuestStory::DISP_CARD_STORY:
    case CellQuestStory::DISP_CORRELATIVE_STORY:
    case CellQuestStory::DISP_INVALID:
    case CellQuestStory::DISP_PRINCE_DETAIL_STORY:
    case CellQuestStory::DISP_MEMORY_STORY:
        return true;
    default:
        return false;
    }
}

// Climbs to the root of the tree this node hangs in. It gives null only for a null argument; a
// node without a parent is its own top.
engine::Node* topOf(engine::Node* node) {
    while (node && node->getParent())
        node = node->getParent();
    return node;
}

// The first node of that name anywhere under `node`.
engine::Node* findUnder(engine::Node* node, const std::string& name) {
    // The search goes depth first and does not test the starting node itself. A null start is
    // allowed, so the result of topOf can be passed straight in.
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findUnder(child, name)) return found;
    }
    return nullptr;
}
} // namespace

// ---- row touch

void NewStoryListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The request singletons filled below are read again when a reply arrives; onQuestFinishReply,
    // for one, takes its quest from ConfigQuest. A second touch during a request would change
    // those values under it.
    if (_isConnecting) return;
    auto* item = cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) {
        _isLeaving = false;
        return;
    }
    playSE("11001");
    _selectedCell = item->record;
    // Taken from the cell because the record does not carry its position. The correlative branch
    // needs it to find the matching entry pair.
    const ssize_t index = cell->getIdx();
    const std::int64_t questId = item->questId;
    const MQuest& quest = MQuestDao::selectById(questId);
    ConfigQuest* config = ConfigQuest::getInstance();
    config->questId = questId;
    config->questGroupId = _selectedCell.questGroupId;
    // The isById test comes first, so a quest without a status row is never looked up. A row with
    // playStatus 3 skips the supporter choice: it plays the after story if the quest has one, and
    // otherwise sends the finish request, whose reply ends in onQuestFinishReply.
    if (TQuestStatusDao::isById(_accountId, questId) &&
        TQuestStatusDao::selectById(_accountId, questId).playStatus == 3) {
        config->userCardId = 0;
        config->setUserCardId(0);
        if (quest.questAfterStoryId > 0) {
            QuestResultSequenceManager::getInstance()->startAfterStoryOnlySequence(this);
            return;
        }
        // The delegate has to be set before sending, since the reply comes back through this
        // screen's eventConnection members.
        config->setDelegate(this);
        config->sendApi(ConfigQuest::PLAY_FINISH);
        return;
    }
    const TAccount& account = TAccountDao::selectById(_accountId);
    const int dispType = item->currentDispType;
    if (!skipsPlayChecks(dispType)) {
        // Only a screen with the card-limit module stops here: it offers the way out.
        if (ExpandCardLimit* expand = ExpandCardLimit::findOn(this);
            expand && PrinceWarehouseLogic::isOverCardLimit()) {
            expand->showCardLimitOverPopup();
            return;
        }
        const int cost = item->displayedCost;
        // The limit is tested before the current stamina because recovery cannot help here. With a
        // limit of 20 and a cost of 25 the player gets a notice only; with a limit of 30, stamina
        // 10 and cost 25 the next test offers recovery.
        if (account.staminaLimit < cost) {
            viewSingleButtonPopup(lang("00746"), lang("10001"), closeAction(), "");
            return;
        }
        // A row that costs nothing passes even if the stored stamina were below zero. When the
        // cost equals the stamina the row also passes.
        if (cost > account.stamina && cost != 0) {
            // The front() call relies on this test: it is reached only when at least one recovery
            // item is reported. Without an item the coin popup is offered instead.
            if (UserItemLogic::isHaveStaminaRecoveryItem())
                showStaminaRecoveryItemPopup(
                    static_cast<long>(UserItemLogic::getStaminaRecoveryItems().front().itemId), 1);
            else
                showQuestListRecoverStaminaPopup();
            return;
        }
    }
    // Clears a key quest left in the shared config by an earlier choice, so it does not travel
    // along with this row.
    config->keyquestId = 0;
    switch (dispType) {
    case CellQuestStory::DISP_CORRELATIVE_STORY:
    case CellQuestStory::DISP_CORRELATIVE_QUEST:
        // A row with no cost entry, or one already read, opens without payment. The others go to
        // useStoryKeyItem first, and the story is not opened by that same touch.
        if (_selectedCell.storyExpendId == 0 || _selectedCell.isRead) {
            if (dispType == CellQuestStory::DISP_CORRELATIVE_QUEST) {
                moveToSupporterChoice();
                return;
            }
            // Undoes the ids written at the start of the touch, because a plain story belongs to
            // no quest.
            config->questId = 0;
            config->questGroupId = 0;
            moveToScenario(static_cast<long>(_selectedCell.storyId), 0, 0, 0, {}, 0, 0, false);
            return;
        }
        // The correlative rows and the entry's pairs correspond one to one.
        useStoryKeyItem(index >= 0 && static_cast<std::size_t>(index) < _correlativeStoryData.size()
                            ? _correlativeStoryData[static_cast<std::size_t>(index)].second
                            : MStoryDao::selectById(_selectedCell.storyId));
        return;
    case CellQuestStory::DISP_MEMORY_STORY:
        showMemoryStoryConfirmPopup(_selectedCell.memoryPieceId, _selectedCell.storyId);
        return;
    default:
        moveToSupporterChoice();
    }
}

// Asks for payment in one of two ways and sends nothing until the player agrees. The story id,
// item, type and count are written into the ConfigPrinceStory singleton before the popup opens,
// and the send step reads them from there, so nothing may overwrite them while the popup is up.
void NewStoryListLayer::useStoryKeyItem(const MStory& story) {
    const MStoryExpend& expend = MStoryExpendDao::selectById(story.expendSerialId);
    // Copied by value, because an expired item is replaced with an empty one below and the master
    // row must stay as it is.
    MItem item = MItemDao::selectById(expend.expendId);
    // An item outside its period is none: its keys count as not owned.
    if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
        !DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(), item.validStartDate,
                                   item.validEndDate))
        item = MItem();
    // After that replacement the lookup uses the empty item's id instead of the real one, so the
    // keys of an expired item do not count towards the price.
    const int owned = TUserItemDao::selectById(_accountId, item.itemId).num;
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    config->setStoryId(static_cast<long>(story.storyId));
    // Spends keys or coins: sent once (the request refuses a second send while one is on its way).
    auto send = [this] {
        ConfigPrinceStory* request = ConfigPrinceStory::getInstance();
        request->setDelegate(this);
        request->sendUseKeyItem();
    };
    // With a price of 3, owning 5 or exactly 3 keys leads to the key popup, while owning 2 falls
    // through to the coin popup. A price of 0 is met even with no keys.
    if (owned >= expend.expendCount) {
        config->setItemId(expend.expendId);
        config->setGameObjectType(expend.expendType);
        config->setUseCount(expend.expendCount);
        viewDoubleButtonPopup(PelmoraFormat::format(lang("00747"), item.itemName, expend.expendCount, owned),
                              lang("00748"), closeAction(), lang("00749"),
                              engine::CallFunc::create([this, send] {
                                  send();
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    // Too few keys: the story is paid with coins.
    config->setItemId(0);
    config->setGameObjectType(5);
    config->setUseCount(1);
    const TCoin& wallet = TCoinDao::selectById(_accountId);
    // The total is copied here so that the button's action holds a plain number and not a
    // reference into the wallet table. The popup shows both this total and the coin field alone.
    const long long coins = wallet.total();
    viewDoubleButtonPopup(
        PelmoraFormat::format(lang("00750"), item.itemName, coins, static_cast<long long>(wallet.coin)),
        lang("00748"), closeAction(), lang("00749"), engine::CallFunc::create([this, send, coins] {
            // Closed before the next popup opens; hiding afterwards could close the new popup
            // instead of this one.
            hidePopup(false);
            // With no coins at all nothing is sent, and the player is offered the way to the coin
            // shop. With a balance, the spending reminder comes in between and sends only when it
            // is confirmed.
            if (coins == 0) {
                viewDoubleButtonPopup(lang("00754"), lang("00748"), closeAction(), lang("00749"),
                                      engine::CallFunc::create([this] {
                                          ApplicationManager::getInstance()->changeSceneExec(
                                              SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                                          hidePopup(false);
                                      }),
                                      "");
                return;
            }
            CommonRemindPopup::openBeforeSpending(this, lang("00753"), send);
        }),
        "");
}

// The quest itself is not passed here: tableCellTouched has already put its id and group into
// ConfigQuest. The return scene is given both to that config and to the scene parameter.
void NewStoryListLayer::moveToSupporterChoice() {
    ConfigQuest* config = ConfigQuest::getInstance();
    config->setReturnSceneId(_sceneType);
    config->selectAreaId = 0;
    QuestSupporterListParameter parameter;
    parameter.previousSceneId = _sceneType;
    ApplicationManager::getInstance()->changeScene(SCENE_SELECT_SUPPORTER, parameter);
}

void NewStoryListLayer::showMemoryStoryConfirmPopup(std::int64_t memoryPieceId, std::int64_t storyId) {
    ScenarioMemoryPlayConfirmPopup::openOn(
        this, kMemoryStoryConfirmPopupName, memoryPieceId, storyId, [this, memoryPieceId, storyId] {
            // Noted before leaving and only once the player has agreed. The parameter is not owned
            // by this screen, so the value is not lost when the screen is destroyed.
            if (_sceneParameter) _sceneParameter->startTab = 2;
            // The inner action captures the two ids by value and not the screen, so it does not
            // depend on the screen still being there when it runs.
            changeSceneWithRotation([memoryPieceId, storyId] {
                ApplicationManager::getInstance()->changeScene(
                    SCENE_MEMOPI_SCENARIO_TOP,
                    MemopiScenarioTopLayerParameter(storyId, memoryPieceId, SCENE_NEW_STORY_LIST));
            });
        });
}

// Turns a row into the scenario arguments. The row's spareId goes in the quest id's place, and the
// story list and past card are left empty because the row stands for a single unread story.
void NewStoryListLayer::readStory(const CellQuestStory& row) {
    moveToScenario(static_cast<long>(row.storyId), static_cast<long>(row.spareId),
                   static_cast<long>(row.userCardId), static_cast<long>(row.cardId), {}, row.cardStorySeqNo,
                   0, row.isReadBack);
}

// The single way from this screen into the second scenario scene. It sets this list's scene id as
// the next scene, so the reader comes back here.
void NewStoryListLayer::moveToScenario(long storyId, long questId, long userCardId, long cardId,
                                       std::vector<long> storyIdList, int cardStorySeqNo, long pastUserCardId,
                                       bool isReadBack) {
    ScenarioSecondLayerParameter parameter;
    parameter.userCardId = userCardId;
    parameter.questId = questId;
    parameter.storyId = storyId;
    parameter.nextSceneType = _sceneType;
    // A story read without an owned copy is a prince's card story: the reader offers the next.
    parameter.cardStoryKind = userCardId < 1 ? 1 : 0;
    // For example, userCardId 0 gave kind 1 above and userCardId 57 gave kind 0. A past episode
    // also gets kind 1, because showStoryPast passes 0 there and puts the card in pastUserCardId.
    parameter.cardId = cardId;
    parameter.cardStorySeqNo = cardStorySeqNo;
    parameter.cardStoryUserCardId = pastUserCardId;
    parameter.isReadBack = isReadBack;
    parameter.storyIds.assign(storyIdList.begin(), storyIdList.end());
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
}

// Scans the whole item table and keeps the lowest id, so the result does not depend on the table's
// order. If items 12, 15 and 20 have the right type and 12 has expired, the answer is 15. The
// pointer refers into that table; use it at once and do not store it.
const MItem* NewStoryListLayer::findKeyItem() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const MItem* best = nullptr;
    auto [begin, end] = MItemDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MItem& item = it->second;
        if (item.itemType != 4) continue;
        // The period counts only when both dates are filled in. An item with either date empty is
        // taken as valid without a time limit.
        if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
            !DateUtil::isStillValidNow(now, item.validStartDate, item.validEndDate))
            continue;
        if (!best || item.itemId < best->itemId) best = &item;
    }
    return best;
}

void NewStoryListLayer::setKeyLabel() {
    const MItem* key = findKeyItem();
    if (!key) {
        putText(_keyLabel.get(), lang("00769"));
        return;
    }
    // A player who has never held the key may have no item row, so its presence is tested first
    // and a missing row counts as 0.
    const int owned = TUserItemDao::isById(_accountId, key->itemId)
                          ? TUserItemDao::selectById(_accountId, key->itemId).num
                          : 0;
    putText(_keyLabel.get(), PelmoraFormat::format(lang("00768"), owned));
}

void NewStoryListLayer::onUseKeyItemReply() {
    viewSingleButtonPopup(lang("00767"), lang("10001"), closeAction(), "");
    // Read before the rows are rebuilt, because the reload below can move the table. Setting it
    // again afterwards keeps the player at the row just unlocked.
    const engine::Vec2 offset = _tableView ? _tableView->getContentOffset() : engine::Vec2::ZERO;
    // The rows must be built anew before reloadData, since the table asks this screen for its
    // cells and would otherwise show the story as still locked.
    createCorrelationStoryList();
    setPartsView();
    localSaveCurrentTabNewIds(false);
    if (_tableView) {
        _tableView->reloadData();
        _tableView->setContentOffset(offset);
    }
    // The payment may have used up keys, so the shown count is read again from the item table.
    setKeyLabel();
    reloadSetDispData();
}

// The quest is the one tableCellTouched left in ConfigQuest; the reply itself is not consulted for
// it.
void NewStoryListLayer::onQuestFinishReply() {
    const MQuest& quest = MQuestDao::selectById(ConfigQuest::getInstance()->questId);
    // Copied so that the button's action needs no access to the screen. It enters this same scene
    // again, which builds the list afresh with the finished quest taken into account.
    const int back = _sceneType;
    viewSingleButtonPopup(PelmoraFormat::format(lang("00766"), quest.questName), lang("10001"),
                          engine::CallFunc::create([back] {
                              playSE("11001");
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(back, nullptr));
                          }),
                          "");
}

// ---- popups

void NewStoryListLayer::dispPopup() {
    // The order sets the priority, and at most one of the returning steps shows something per
    // pass. The reward steps get dispPopup as their closing callback: with two quest rewards and
    // one story reward waiting, the first pass opens a quest reward, its closing starts the second
    // pass, and the story reward gets its turn in the third.
    if (showQuestCompPopup()) return;
    if (showStoryCompPopup()) return;
    if (CardStyleLogic::showStyleReleasePopup(this, [this] { dispPopup(); })) return;
    if (showRewardPopup()) return;
    if (showEmtpyNewStoryPopup()) return;
    // The check waits until the entry transition has finished, and a true result ends the chain.
    if (_isEnterFinished && DateBoundaryLogic::checkChangeDate()) return;
    // The row must still be in the prince tab. If the card's last unread story has gone since, the
    // popup is not opened again.
    if (s_currentStoryMode == STORY_MODE_PRINCE && s_pastPopupUserCardId > 0 &&
        std::any_of(_princeRows.begin(), _princeRows.end(),
                    [](const CellQuestStory& row) { return row.userCardId == s_pastPopupUserCardId; }))
        showStoryPast(static_cast<long>(s_pastPopupUserCardId));
    dispAdditionalPopup();
}

bool NewStoryListLayer::showQuestCompPopup() {
    // Taken by reference, not copied, so the helper works on the shared reward list itself.
    engine::ValueVector& rewards = ConfigQuest::getInstance()->compRewardList;
    return questrewardbox::showFirstOf(
               this, rewards, "pelmora-popup-QuestRoadBonus", [this](QuestRoadBonus*) { dispPopup(); },
               true) != nullptr;
}

bool NewStoryListLayer::showStoryCompPopup() {
    return PrinceStoryRewardPopup::showNextStoryCompleteReward(this, [this] { dispPopup(); });
}

bool NewStoryListLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

bool NewStoryListLayer::showEmtpyNewStoryPopup() {
    // A tab with rows needs no notice, so the chain simply goes on.
    if (!isEmptyStoryModeCellQuestStory(s_currentStoryMode)) return false;
    if (_isReturnToPrince) {
        // Cleared before anything is shown: the closing popup runs the chain again, and with the
        // flag still set it would open the same notice without end.
        _isReturnToPrince = false;
        if (s_currentStoryMode == STORY_MODE_MEMOPI) {
            showNode(_nodeMsgCorrelation.get(), false);
            showNode(_nodeMsgSideStory.get(), false);
            showNode(_nodeMsgMemory.get(), true);
            return true;
        }
        const char* message = s_currentStoryMode == STORY_MODE_CORRELATIVE ? "00776"
                              : s_currentStoryMode == STORY_MODE_SIDE      ? "00775"
                                                                           : "00777";
        // The name matters here. keyBackClicked recognises this popup by it and carries the chain
        // on, as the button's own action does.
        viewSingleButtonPopup(lang("00778"), lang(message), lang("10001"), closeAndContinue(),
                              kEmptyStoryPopupName, PartsBaseObj::_color3BMain);
        return true;
    }
    // All three hints are hidden first and then at most the current tab's is shown, so a hint from
    // the tab left before does not remain.
    setEmptyStoryLabel(lang("00778"));
    showNode(_nodeMsgCorrelation.get(), false);
    showNode(_nodeMsgSideStory.get(), false);
    showNode(_nodeMsgMemory.get(), false);
    if (s_currentStoryMode == STORY_MODE_CORRELATIVE) showNode(_nodeMsgCorrelation.get(), true);
    if (s_currentStoryMode == STORY_MODE_SIDE) showNode(_nodeMsgSideStory.get(), true);
    if (s_currentStoryMode == STORY_MODE_MEMOPI) showNode(_nodeMsgMemory.get(), true);
    // Only a label and a hint have changed and nothing waits to be closed, so the later steps may
    // still run.
    return false;
}

void NewStoryListLayer::showStoryPast(long userCardId) {
    PrinceFinishedStoryPopup* popup = PrinceFinishedStoryPopup::createFromFile(userCardId);
    if (!popup) return;
    popup->setName(PrinceFinishedStoryPopup::kNodeName);
    // Choosing an episode notes the card in the static before the scene changes. This screen is
    // gone by the time the player returns, and the static lets the new one open the same popup.
    // The one story is also passed as a list of its own.
    popup->setCallbackOnClick([this, userCardId](long storyId, long cardId, int cardStorySeqNo) {
        s_pastPopupUserCardId = userCardId;
        moveToScenario(storyId, 0, 0, cardId, {storyId}, cardStorySeqNo, userCardId, false);
    });
    addChild(popup, kPopupZOrder);
}

// The request member is handed over along with the screen, so the helper can use the same object
// each time the popup is shown.
void NewStoryListLayer::showQuestListRecoverStaminaPopup() {
    QuestStaminaRecovery::showCoinRecovery(this, _recoverStaminaApi, kStaminaRecoveryTexts);
}

// The touch handler passes the first recovery item and a count of 1. The request object has its
// own member, apart from the coin recovery's.
void NewStoryListLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, _staminaItemApi, itemId, count);
}

// ---- tutorials

void NewStoryListLayer::setupTutorialParts(float) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // A scene without a tutorial row would send a start request for no tutorial and keep the
    // list locked waiting for its overlay.
    if (state->isSectionTutorialFinished(_sceneType, 0) ||
        ConfigTutorialState::getTutorialIdBySceneType(_sceneType, 0) == TUTORIAL_NONE) {
        dispPopup();
        return;
    }
    // Locks the list before the request or the overlay begins, so no row can be touched in
    // between.
    _isReady = false;
    // A tutorial not yet started needs the server's answer first, and the reply to that path calls
    // setCardStorySectionParts. One that was started but left unfinished shows its overlay
    // directly.
    if (state->notStartedSectionTutorial(_sceneType, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(_sceneType, this, 0);
    else
        setCardStorySectionParts();
}

void NewStoryListLayer::setCardStorySectionParts() {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Warn,
                    "NewStoryListLayer: no tutorial overlay; the list opens without it");
        _isReady = true;
        return;
    }
    // The window stays hidden until the section's texts have been set up.
    parts->setWindowVisible(false);
    parts->setWaitManager(this);
    parts->setTag(kSectionTutorialTag);
    addChild(parts, kOverlayZOrder);
    // If the texts cannot be set up, the overlay goes away and the list is unlocked, so the player
    // is not left behind an empty overlay.
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* p) {
        if (p) p->removeFromParent();
        _isReady = true;
    });
    // Only the window is hidden here. The overlay itself is removed by the reply to the finish
    // request, or by tutorialFinishFailed when that request fails.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(_sceneType, this, 0);
        _isReady = true;
    });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* p) { p->setNextStoryImage(); });
    // Called last, when the callbacks are in place, so that an error during the set-up finds its
    // handler.
    parts->initializeSectionParts(this, _sceneType, 0, 0);
}

// Shows one guide of the beginner lesson and calls itself when the guide is done, until no guide
// for this scene is found. Removing the old overlay first keeps two of them from lying on top of
// each other.
void NewStoryListLayer::setupBeginnerLesson() {
    if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kBeginnerLessonTag)))
        overlay->removeFromParent();
    const BeginnerLessonInfoRepository::LessonGuideInformation guide =
        BeginnerLessonInfoRepository::getInstance()->findNowTargetGuideInfo("SCENE_NEW_STORY_LIST", false);
    if (guide.isEmpty()) return;
    // Only text guides with a text id are shown here. Others end the sequence on this screen
    // without a message.
    if (guide.guideType != BeginnerLessonInfoRepository::kGuideTypeText || guide.guideParam == 0) return;
    // The loader is made once and then reused, with its callbacks set again for every guide.
    if (!_lessonTextLoader) _lessonTextLoader = MStoryTextLoader::create();
    if (!_lessonTextLoader) return;
    _lessonTextLoader->setCallbackOnError(nullptr);
    _lessonTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
        _lessonLines.assign(lines.begin(), lines.end());
        // An empty text would make the front() call below invalid, so no overlay is made for it.
        if (_lessonLines.empty()) return;
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setupMsgPartsForBeginnerLesson(_lessonLines.front(), this, kBeginnerLessonTag);
        _lessonLines.pop_front();
        parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
            // With three lines, the first is shown at set-up, the next two finishes show the
            // second and third, and the finish after that finds the list empty and reports the
            // guide.
            if (!_lessonLines.empty()) {
                p->setMessageWindow(_lessonLines.front());
                _lessonLines.pop_front();
                return;
            }
            BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
            // The progress is reported before the next guide is looked up. Nothing waits for the
            // answer: executeEventConnectionEnd ignores that path.
            if (_beginnerLessonApi)
                _beginnerLessonApi->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(),
                                                      false);
            setupBeginnerLesson();
        });
        addChild(parts, kOverlayZOrder);
    });
    // Started only after both callbacks are set, because the lines are delivered through them.
    _lessonTextLoader->loadTextUnit(guide.guideParam);
}

// ---- requests

void NewStoryListLayer::eventConnectionStart(std::string) {
    // The flag is raised at once, but the loading layer waits 0.2 seconds. A reply after 0.1
    // seconds therefore causes no flicker: the delayed call finds the flag down and does nothing.
    _isConnecting = true;
    scheduleOnce([this](float dt) { showLoadingConnectLayerIfNeeded(dt); }, 0.2f, kShowLoadingKey);
}

void NewStoryListLayer::showLoadingConnectLayerIfNeeded(float) {
    if (!_isConnecting) return;
    // Noted at the moment the layer appears, not when the request began, because the minimum
    // display time is counted from here.
    _loadingShownTime = TimeUtil::getMSecTime();
    _isLoadingShown = true;
    showLoadingConnect();
}

void NewStoryListLayer::hideLoadingConnectLayerIfNeeded() {
    // Without this test a request that never showed the layer would still try to hide it.
    if (!_isLoadingShown) return;
    hideLoadingLayer(0, 0);
    _isLoadingShown = false;
}

// Decides when the reply is handled. If the loading layer is up, it stays for at least one second:
// shown for 0.3 seconds, the handling is put off by 0.7; shown for 1.4 seconds, it happens now.
void NewStoryListLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    _isConnecting = false;
    _lastApiPath = apiPath;
    if (!_isLoadingShown) {
        executeEventConnectionEnd(0);
        return;
    }
    const double shown = (TimeUtil::getMSecTime() - _loadingShownTime) / 1000.0;
    // A negative value means the clock was set back. Handling the reply at once avoids a wait that
    // could be as long as the clock change.
    if (shown < 0 || shown > 1) {
        executeEventConnectionEnd(0);
        return;
    }
    scheduleOnce([this](float dt) { executeEventConnectionEnd(dt); }, static_cast<float>(1 - shown),
                 kConnectionEndKey);
}

// Hides the loading layer first, because most branches below open a popup or an overlay that would
// otherwise share the screen with it.
void NewStoryListLayer::executeEventConnectionEnd(float) {
    hideLoadingConnectLayerIfNeeded();
    const std::string& path = _lastApiPath;
    if (path == reqpath::ConfigEventQuestList::url || path == kGuideSeqPath) return;
    if (path == kTutorialStartPath) {
        setCardStorySectionParts();
        return;
    }
    if (path == kTutorialFinishPath) {
        if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
            overlay->removeFromParent();
        // The popups held back by the tutorial get their turn now that its overlay is gone.
        dispPopup();
        return;
    }
    if (path == ConfigQuest::pathOf(ConfigQuest::PLAY_FINISH)) {
        onQuestFinishReply();
        return;
    }
    if (path == reqpath::ConfigPrinceStoryList::cardStory) {
        onCardStoryLoaded();
        return;
    }
    if (path == reqpath::ConfigPrinceStory::usekeyitem) {
        onUseKeyItemReply();
        return;
    }
    // Every path not named above ends here, with the shown data refreshed and the supporter choice
    // opened. A new request that should do something else needs its own branch before this line.
    reloadSetDispData();
    moveToSupporterChoice();
}

// Clears the request state before the base class acts on the error. The table adds a step for the
// two tutorial paths only; the base handling follows for those paths too.
void NewStoryListLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    _isConnecting = false;
    hideLoadingConnectLayerIfNeeded();
    static const replytable::Row<NewStoryListLayer> kRows[] = {
        {kTutorialFinishPath, &NewStoryListLayer::tutorialFinishFailed},
        {kTutorialStartPath, &NewStoryListLayer::tutorialFinishFailed},
    };
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Serves a failed start as well as a failed finish. After a failed start there is no overlay yet,
// which the cast's null result covers.
void NewStoryListLayer::tutorialFinishFailed() {
    if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
        overlay->removeFromParent();
    // A tutorial that cannot start must not leave the list refusing every touch.
    _isReady = true;
}

// This and the four handlers after it follow one pattern: end the connecting state, hide the
// loading layer, and leave the actual response to the base class. The flag goes down first, so a
// delayed call that would show the layer does nothing.
void NewStoryListLayer::eventConnectionMaintenance(const engine::ValueMap& reply) {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionMaintenance(reply);
}

void NewStoryListLayer::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionRetryNotify(request, flag);
}

void NewStoryListLayer::eventConnectionUpdateMaster(bool flag) {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionUpdateMaster(flag);
}

void NewStoryListLayer::eventConnectionUpdateResource() {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionUpdateResource();
}

void NewStoryListLayer::eventConnectionUpdateApplication() {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionUpdateApplication();
}

void NewStoryListLayer::eventConnectionReview() {
    _isConnecting = false;
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionReview();
}

// ---- back and touch

void NewStoryListLayer::keyBackClicked(engine::Event* event) {
    // The branches run from the popup that should react first to the list itself, and each one
    // that uses the key returns. A new popup needs its place in this order, or the key will leave
    // the screen while that popup is open.
    if (auto* search =
            dynamic_cast<PrinceNameSearchPopup*>(getChildByName(PrinceNameSearchPopup::kNodeName))) {
        playSE("11002");
        search->hide(0);
        return;
    }
    // A popup already closing takes no key: the key goes on down the list.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        // The name is copied because the popup may no longer exist after hidePopup.
        const std::string name = popup->getName();
        hidePopup(true);
        if (name == kEmptyStoryPopupName) dispPopup();
        return;
    }
    // The modules decide for themselves whether they take the key; if they report false, the
    // search goes on.
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    if (auto* past =
            dynamic_cast<PrinceFinishedStoryPopup*>(getChildByName(PrinceFinishedStoryPopup::kNodeName))) {
        // While a page move is under way the key is used up without effect. Setting the same flag
        // after hide makes a second quick press do nothing.
        if (past->getIsMovePage()) return;
        playSE("11002");
        past->hide(0);
        past->setIsMovePage(true);
        return;
    }
    // Searched from the top of the scene, since this popup need not be a direct child of the list.
    if (auto* bonus = dynamic_cast<QuestRoadBonus*>(findUnder(topOf(this), "pelmora-popup-QuestRoadBonus"))) {
        // Goes through the same handler as a tap, so the popup ends the way its button ends it.
        bonus->pressedBonus(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    // These are looked up by name among the direct children, as getCurrentPopup did not report
    // them above.
    for (const char* name :
         {"pelmora-popup-QuestListRecoverStaminaPopup", QuestStaminaRecoverConfirmPopup::kPopupName}) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name))) {
            playSE("11002");
            popup->close();
            return;
        }
    }
    if (auto* remind =
            dynamic_cast<CommonRemindPopup*>(findUnder(topOf(this), "pelmora-popup-CommonRemindPopup"))) {
        playSE("11002");
        remind->close();
        return;
    }
    if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(PrinceStyleReleasePopup::kNodeName))) {
        playSE("11002");
        popup->close();
        return;
    }
    if (auto* confirm =
            dynamic_cast<ScenarioMemoryPlayConfirmPopup*>(getChildByName(kMemoryStoryConfirmPopupName))) {
        playSE("11002");
        confirm->close();
        return;
    }
    if (auto* list =
            dynamic_cast<PartsBase*>(getChildByName(PrinceNewStorySearchTypePopup::kListPopupName))) {
        engine::LayoutAnimationManager* manager = list->getAnimationManager();
        if (!manager || !manager->getRunningSequenceName()) {
            // A list without that button takes the key with nothing done; its own buttons close it.
            list->invokeButtonEvent("btn_dummy");
            return;
        }
    }
    pressedBack(nullptr);
}

// The target is set before the leaving steps start, because notifyCaptionEndComplete reads it. The
// table may not exist yet when the player leaves early, hence the test before hiding it.
void NewStoryListLayer::pressedBack(Caption*) {
    playSE("11002");
    _nextSceneType = getBeforeSceneId();
    leaveByCaption();
    if (_tableView) hideList();
}

// Chooses between three ways out. A target other than the previous scene is a move onward.
// Otherwise it is a way back: to the prince detail through the previous scene, and to the rest
// through the parent scene. A move onward whose target equals the previous scene is therefore also
// handled as going back.
void NewStoryListLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_nextSceneType != getBeforeSceneId())
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
    else if (_nextSceneType == SCENE_PRINCE_DETAIL)
        app->changePreviousScene();
    else
        app->backToParentSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

bool NewStoryListLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* scene = topOf(this);
    // The effect is added to the top node, so the touch position is converted into that node's
    // space and not this layer's.
    if (touch && scene) showParticle(kTouchParticle, scene->convertToNodeSpace(touch->getLocation()), scene);
    // The touch is accepted even when no effect could be shown.
    return true;
}
