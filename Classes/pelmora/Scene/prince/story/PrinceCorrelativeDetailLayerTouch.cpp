// The touch side of the relation story detail: reading, the key-item unlock with coins standing
// in, the quest start checks with stamina recovery, the resumed quest, and their replies.
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Object type of a request in which coins stand in for the key item; planKeyUse puts it where the
// item's own expendType would otherwise go.
constexpr int kCoinObjectType = 5;
// useKeyItem gives the reminder popup this name and keyBackClicked searches for the same name, so
// the two must stay equal for the back key to close it.
constexpr const char* kRemindName = "pelmora-popup-CommonRemindPopup";
constexpr QuestStaminaRecovery::Texts kTexts{"01086", "01076", "01077", "01089"};

long long me() {
    return PlatformUtils::getAccountId<long long>();
}

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// An item outside its dates counts as no item: the player holds none of it.
MItem validItem(std::int64_t itemId) {
    const MItem& item = MItemDao::selectById(itemId);
    // The check runs only when both dates are filled: an item with just a start date, or just an
    // end date, is returned as valid. planKeyUse relies on the default MItem having itemId 0,
    // which makes the held count 0.
    if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
        !DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(), item.validStartDate,
                                   item.validEndDate))
        return MItem();
    return item;
}

// Depth-first search that tests the node itself before its children and returns the first match. A
// node with the right name that is not a popup does not end the search; its children are still
// looked at. Null in gives null out.
PelmoraPopupBase* findPopup(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name)
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(node)) return popup;
    for (engine::Node* child : node->getChildren())
        if (PelmoraPopupBase* found = findPopup(child, name)) return found;
    return nullptr;
}

} // namespace

// Only works out how the key would be paid and which text to show. Nothing is sent or stored here,
// so useKeyItem can still be cancelled without any effect on the player's items.
PrinceCorrelativeDetailLayer::KeyUse PrinceCorrelativeDetailLayer::planKeyUse(const MStory& story) {
    const MStoryExpend& expend = MStoryExpendDao::selectById(story.expendSerialId);
    const MItem item = validItem(expend.expendId);
    // The row is asked for with isById first, so a player who has no row for the item counts as
    // holding 0.
    const int held = item.itemId != 0 && TUserItemDao::isById(me(), item.itemId)
                         ? TUserItemDao::selectById(me(), item.itemId).num
                         : 0;
    KeyUse use;
    use.storyId = story.storyId;
    // Holding exactly the needed number is enough. With expendCount 3 and 5 held, the item branch
    // is taken with useCount 1 and the text gets 3 and 5; with 2 held, the coin branch below is
    // taken with useCount 3.
    if (held >= expend.expendCount) {
        use.itemId = expend.expendId;
        use.gameObjectType = expend.expendType;
        use.useCount = 1;
        use.message = PelmoraFormat::format(lang("10344"), expend.expendCount, item.itemName, held);
        return use;
    }
    const TCoin& coins = TCoinDao::selectById(me());
    use.withCoins = true;
    use.itemId = item.itemId;
    use.gameObjectType = kCoinObjectType;
    use.useCount = expend.expendCount;
    // The total decides in useKeyItem whether the player is sent to the coin shop. The text
    // receives both this total and the separate coin field.
    use.coins = coins.total();
    use.message = PelmoraFormat::format(lang("01078"), item.itemName, use.coins, coins.coin);
    return use;
}

// Pure decision without popups or scene changes; startQuest acts on the result. The order of the
// tests matters, because the first one that applies hides the later ones.
PrinceCorrelativeDetailLayer::QuestStart PrinceCorrelativeDetailLayer::planQuestStart(const MQuest& quest,
                                                                                      bool cardLimitChecked) {
    const MQuestGroup& group = MQuestGroupDao::selectById(quest.questGroupId);
    // The cost comes from the quest's group, not the quest, and passes through the term effects,
    // so it can differ from the group's playCost.
    const int cost = TermQuestEffectLogic::getQuestPlayCost(
        group.playCost, static_cast<QuestGroupType>(group.questGroupType));
    if (cardLimitChecked && PrinceWarehouseLogic::isOverCardLimit()) return QuestStart::CardLimit;
    const TAccount& account = TAccountDao::selectById(me());
    // Compares the maximum, not the current stamina: no recovery can help when the cost is above
    // it. With cost 30 and a limit of 25 the answer is StaminaLimit; with a limit of 40 and 10
    // left it is one of the recovery answers; with exactly 30 left the quest can start.
    if (account.staminaLimit < cost) return QuestStart::StaminaLimit;
    if (account.stamina < cost)
        return UserItemLogic::isHaveStaminaRecoveryItem() ? QuestStart::RecoverWithItem
                                                          : QuestStart::RecoverWithCoins;
    return QuestStart::Supporter;
}

bool PrinceCorrelativeDetailLayer::isCanPlay(QuestListItem* item) const {
    return item && isCanPlay(item->record);
}

void PrinceCorrelativeDetailLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The move flag is set as soon as this screen starts to leave, so a second tap during the
    // change is dropped without a sound.
    if (getIsMovePage() || !cell) return;
    playSE("11001");
    auto* item = dynamic_cast<QuestListItem*>(cell->getChildByTag(kItemTag));
    if (!item) return;
    const CellQuestStory& row = item->record;
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Tested before isCanPlay, so a battle left in this state can be closed even if its row could
    // not be started now. A row with questId 0 has no battle and skips the lookup.
    if (item->questId != 0 && TQuestStatusDao::selectById(me(), item->questId).playStatus == 3) {
        // A battle that ended without its finish: finish it, or read its closing story.
        quest->questId = item->questId;
        quest->questGroupId = row.questGroupId;
        quest->userCardId = 0;
        quest->setUserCardId(0);
        const MQuest& played = MQuestDao::selectById(item->questId);
        // With questAfterStoryId 0 the finish request goes out from here and questFinishReply
        // handles the answer. With 57, say, the scenario screen opens on story 57 instead and is
        // given the quest id.
        if (played.questAfterStoryId < 1) {
            quest->setDelegate(this);
            quest->sendApi(ConfigQuest::PLAY_FINISH);
            return;
        }
        ApplicationManager::getInstance()->changeScene(
            SCENE_SCENARIO_PLAY_TOP, ScenarioLayerParameter(0, SCENE_PRINCE_CORRELATIVE_DETAIL,
                                                            played.questAfterStoryId, item->questId));
        return;
    }
    if (!isCanPlay(row)) return;
    const ssize_t index = cell->getIdx();
    // The record on the row tells whether it may be played, but the story itself is found by cell
    // index, so an index outside stories is ignored.
    if (index < 0 || index >= static_cast<ssize_t>(stories.size())) return;
    const MStory& story = stories[static_cast<std::size_t>(index)];
    // The key is asked for only when the story has an expend entry and is still unread; reading it
    // again costs nothing.
    if (row.storyExpendId == 0 || row.isRead)
        playPath(story);
    else
        useKeyItem(story);
}

void PrinceCorrelativeDetailLayer::playPath(const MStory& story) {
    if (!ConfigPrinceStory::isCorrelativeSubQuest(story.storyId)) {
        readStory(story.storyId, 0);
        return;
    }
    // Filled by the clear check below and used only when that check returns false: it is then the
    // quest still to be played.
    MQuest open;
    if (ConfigPrinceStory::isCorrelativeStoryClear(story.storyId, open)) {
        readStory(story.storyId, ConfigPrinceStory::getFirstCorrelativeQuestData(story.storyId).questGroupId);
        return;
    }
    startQuest(open);
}

void PrinceCorrelativeDetailLayer::readStory(std::int64_t storyId, std::int64_t questGroupId) {
    // Set before the list hides, so that rows still sliding out cannot start a second scene
    // change.
    setIsMovePage(true);
    hideList();
    princestory::openScenario(storyId, 0, questGroupId, SCENE_PRINCE_CORRELATIVE_DETAIL);
}

void PrinceCorrelativeDetailLayer::startQuest(const MQuest& quest) {
    ConfigQuest* config = ConfigQuest::getInstance();
    // Stored before any check, because the recovery popups do not carry the quest along. After a
    // recovery, staminaRecovered calls goToSupporters without a quest, and these two ids are what
    // remains of the choice.
    config->questId = quest.questId;
    config->questGroupId = quest.questGroupId;
    // The card limit is only tested when an ExpandCardLimit part is attached to this layer. That
    // is why the CardLimit case can use the part without a null test.
    switch (planQuestStart(quest, ExpandCardLimit::findOn(this) != nullptr)) {
    case QuestStart::CardLimit:
        ExpandCardLimit::findOn(this)->showCardLimitOverPopup();
        return;
    case QuestStart::StaminaLimit:
        viewSingleButtonPopup(lang("01085"), lang("10001"),
                              engine::CallFunc::create([this] { hidePopup(false); }), "");
        return;
    case QuestStart::RecoverWithItem:
        // RecoverWithItem is returned only when the player has a recovery item, which front()
        // depends on. The first item of the list is offered, one piece of it.
        showStaminaRecoveryItemPopup(
            static_cast<long>(UserItemLogic::getStaminaRecoveryItems().front().itemId), 1);
        return;
    case QuestStart::RecoverWithCoins:
        showQuestListRecoverStaminaPopup();
        return;
    case QuestStart::Supporter:
        goToSupporters(false);
        return;
    }
}

// Last step of both ways into a quest: directly from startQuest with false, or with true once a
// recovery reply has succeeded.
void PrinceCorrelativeDetailLayer::goToSupporters(bool afterRecovery) {
    setIsMovePage(true);
    hideList();
    ConfigQuest* config = ConfigQuest::getInstance();
    config->setReturnSceneId(SCENE_PRINCE_CORRELATIVE_DETAIL);
    config->selectAreaId = 0;
    QuestSupporterListParameter parameter;
    parameter.previousSceneId = SCENE_PRINCE_CORRELATIVE_DETAIL;
    parameter.isPrinceStory = afterRecovery;
    ApplicationManager::getInstance()->changeScene(SCENE_SELECT_SUPPORTER, parameter);
}

// Shows the confirmation for the plan and sends only after the player agrees. With items that
// takes one popup; with coins a second one, the reminder, has to be confirmed as well.
void PrinceCorrelativeDetailLayer::useKeyItem(const MStory& story) {
    const KeyUse use = planKeyUse(story);
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    // The request is filled before the popup opens, since send only triggers the shared
    // ConfigPrinceStory and takes its values from there. Cancelling leaves these values in place
    // until the next key use overwrites them.
    config->setItemId(static_cast<long>(use.itemId));
    config->setGameObjectType(use.gameObjectType);
    config->setStoryId(static_cast<long>(use.storyId));
    config->setUseCount(use.useCount);
    auto hide = [this] { hidePopup(false); };
    // The key use spends items or coins: one send, answered before the rows take a touch again.
    auto send = [this] {
        ConfigPrinceStory* request = ConfigPrinceStory::getInstance();
        request->setDelegate(this);
        request->sendUseKeyItem();
    };
    if (!use.withCoins) {
        viewDoubleButtonPopup(use.message, lang("01076"), engine::CallFunc::create(hide), lang("01077"),
                              engine::CallFunc::create([hide, send] {
                                  send();
                                  hide();
                              }),
                              "");
        return;
    }
    // Copied out because the button callback runs long after the local plan is gone.
    const long long coins = use.coins;
    viewDoubleButtonPopup(use.message, lang("01076"), engine::CallFunc::create(hide), lang("01077"),
                          engine::CallFunc::create([this, hide, send, coins] {
                              // The first popup is closed before the next one is opened, be it the
                              // shop question or the reminder.
                              hide();
                              // Only a total of 0 leads to the shop question; any other total goes
                              // on to the reminder. The number is the one read when the first
                              // popup was built.
                              if (coins == 0) {
                                  viewDoubleButtonPopup(
                                      lang("01082"), lang("01076"), engine::CallFunc::create(hide),
                                      lang("01077"), engine::CallFunc::create([hide] {
                                          ApplicationManager::getInstance()->changeSceneExec(
                                              SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                                          hide();
                                      }),
                                      "");
                                  return;
                              }
                              CommonRemindPopup* remind = CommonRemindPopup::createPopup();
                              if (!remind) return;
                              remind->setName(kRemindName);
                              remind->setDisplayText(lang("01081"));
                              // The send happens here and not on the earlier button, so closing
                              // the reminder spends nothing.
                              remind->setCallbackOnSelect([send](CommonRemindPopup* chosen) {
                                  playSE("11001");
                                  chosen->close();
                                  send();
                              });
                              remind->setCallbackOnClose([](CommonRemindPopup* closed) {
                                  playSE("11002");
                                  closed->close();
                              });
                              remind->show(this);
                              remind->open();
                          }),
                          "");
}

void PrinceCorrelativeDetailLayer::showQuestListRecoverStaminaPopup() {
    // The request object is a member, because staminaRecovered later reads the result code from
    // that same object.
    QuestStaminaRecovery::showCoinRecovery(this, recoverStaminaRequest, kTexts);
}

void PrinceCorrelativeDetailLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, staminaItemRecoveryRequest, itemId, count);
}

// ---- replies

void PrinceCorrelativeDetailLayer::reloadKeepingOffset() {
    if (!tableView) return;
    // Saved before the reload and put back without animation, so the player stays at the same row
    // after a reply.
    const engine::Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(offset, false);
}

// Routes each reply by its path to a member function. A path that matches no row of the table is
// judged by the result of ConfigPrinceStory.
void PrinceCorrelativeDetailLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Held in a local so that the text outlives the table that refers to it.
    const std::string finish = ConfigQuest::pathOf(ConfigQuest::PLAY_FINISH);
    const replytable::Row<PrinceCorrelativeDetailLayer, const std::string&, engine::Ref*> rows[] = {
        {reqpath::Paying::shopRecoverStamina, &PrinceCorrelativeDetailLayer::recoverStaminaReply},
        {reqpath::ConfigStaminaItemRecovery::recover,
         &PrinceCorrelativeDetailLayer::staminaItemRecoveryReply},
        {finish, &PrinceCorrelativeDetailLayer::questFinishReply},
        {reqpath::ConfigPrinceStory::usekeyitem, &PrinceCorrelativeDetailLayer::useKeyItemReply},
    };
    if (!replytable::dispatch(*this, rows, apiPath, apiPath, request))
        storyReplied(apiPath, ConfigPrinceStory::getInstance());
}

void PrinceCorrelativeDetailLayer::recoverStaminaReply(const std::string& apiPath, engine::Ref* request) {
    staminaRecovered(apiPath, recoverStaminaRequest, request);
}

void PrinceCorrelativeDetailLayer::staminaItemRecoveryReply(const std::string& apiPath,
                                                            engine::Ref* request) {
    staminaRecovered(apiPath, staminaItemRecoveryRequest, request);
}

void PrinceCorrelativeDetailLayer::staminaRecovered(const std::string& apiPath, ConfigBase* own,
                                                    engine::Ref* request) {
    // The result is read from the layer's own request object. If that is null, the reply counts as
    // failed and the object that came with the callback is passed on to the error handling.
    if (!own || own->getResultCode() != 0) {
        eventConnectionError(apiPath, own ? own : request);
        return;
    }
    // The display data is refreshed first, then the quest stored by startQuest goes on to the
    // supporter choice without another tap.
    reloadSetDispData();
    goToSupporters(true);
}

// Each reply is judged by its own request: a failed quest finish is not a success because
// the last key use was, and its retry sends the finish again.
void PrinceCorrelativeDetailLayer::questFinishReply(const std::string& apiPath, engine::Ref*) {
    storyReplied(apiPath, ConfigQuest::getInstance());
}

void PrinceCorrelativeDetailLayer::useKeyItemReply(const std::string& apiPath, engine::Ref*) {
    // A successful key use changes what the rows may do, so the display data is rebuilt on top of
    // the reload in storyReplied. On failure the old rows stay.
    if (storyReplied(apiPath, ConfigPrinceStory::getInstance())) reloadSetDispData();
}

// Result code 0 is success: the rows and the key count are refreshed and true is returned. Any
// other code goes to the error handling, and the list is left as it was.
bool PrinceCorrelativeDetailLayer::storyReplied(const std::string& apiPath, ConfigBase* own) {
    if (own->getResultCode() != 0) {
        eventConnectionError(apiPath, own);
        return false;
    }
    reloadKeepingOffset();
    dispKeyCount();
    return true;
}

// ---- back key

void PrinceCorrelativeDetailLayer::keyBackClicked(engine::Event* event) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        // The name is read before hidePopup, after which the popup may no longer exist.
        const bool cardMax = popup->getName() == "prince-max-over";
        hidePopup(true);
        if (cardMax)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TOP, nullptr));
        return;
    }
    // From here on each part gets the key in turn, and the first that reports it as handled ends
    // the method. Leaving the screen is the last resort.
    if (auto* expand = ExpandCardLimit::findOn(this); expand && expand->keyBackClicked(event)) return;
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    // Climbs to the root of the node tree, because the popups searched for next need not be
    // children of this layer.
    engine::Node* top = this;
    while (top->getParent())
        top = top->getParent();
    PelmoraPopupBase* open = findPopup(top, "pelmora-popup-QuestListRecoverStaminaPopup");
    // Unlike the two searches from the root, this one looks at direct children only.
    if (!open)
        open = dynamic_cast<PelmoraPopupBase*>(getChildByName(QuestStaminaRecoverConfirmPopup::kPopupName));
    if (!open) open = findPopup(top, kRemindName);
    if (open) {
        playSE("11002");
        open->close();
        return;
    }
    pressedBack(nullptr);
}
