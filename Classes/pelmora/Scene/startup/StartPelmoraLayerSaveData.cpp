// The title's saved-battle check: an interrupted battle is offered for resumption,
// announced as discarded, or dropped, before the login sequence.
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestCalculateTmpDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {
// Decides what becomes of a battle save found during login, and every outcome ends either in the
// login sequence or in the battle scene. The check reads the save, compares it with the master and
// player tables, then starts the login sequence, shows a discard notice or opens a two-button
// question. The question flips between resuming and discarding inside one popup until the player
// confirms. Both confirmed paths run on server replies: each stores its next step with
// setEventConnectionCallback before it sends its request. The popup, the saved event id, the
// facility bonus mark and the owned _questBattle carry state between these steps. This value lies
// 100 below the largest 32-bit signed int, which leaves room to draw above the cover.
constexpr int kSaveDataCoverZOrder = 2147483547;
// Popup names tell the states of the question apart: this one for the first showing, the next when
// the player comes back from the discard question.
constexpr const char* kRestoreFirst = "save-restore-confirm";
constexpr const char* kRestoreAgain = "data-restore-confirm";
constexpr const char* kDiscard = "data-discard-confirm";

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// Returns a pointer into the given map, not a copy, so it is valid only while that map lives
// unchanged. A missing key and a value of another type both give null.
const engine::ValueMap* mapAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP ? &it->second.asValueMap()
                                                                               : nullptr;
}

// Goes through the string form, so a number saved as text reads the same as one saved as a number.
// Missing, null and non-numeric values all give 0, and callers can't tell these from a saved 0.
std::int64_t int64At(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.isNull()) return 0;
    return std::strtoll(it->second.asString().c_str(), nullptr, 10);
}
} // namespace

// Runs from the cheapest test to the most specific: no save, unreadable save, unknown quest, then
// the player's rows. Each branch must either start the login sequence or put up a popup that leads
// on, otherwise the title stops here.
void StartPelmoraLayer::checkQuestSaveData() {
    _loginSequence = CHECK_QUEST_SAVE_DATA;
    ConfigQuest::getInstance()->isResumedFromSaveData = false;
    // A resumed battle left for the title keeps its flag; a discard would strip the next battle's bonus
    // rates.
    ConfigQuest::getInstance()->sendPointBonusRates = true;
    // Stands as the answer when the save has no usable stage list; only a first stage that lacks
    // the bonus entry turns it false.
    _hasFacilityBonus = true;
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    if (!saves->isExistQuestSaveData()) {
        startLoginSequence();
        return;
    }
    engine::ValueMap data;
    // Points into data, which is why data is declared in this scope and outlives each use of it.
    const engine::ValueMap* quest = nullptr;
    if (saves->loadQuestData(data) == PelmoraSaveDataManager::RESULT_SUCCESS)
        quest = mapAt(data, "configQuest");
    if (!quest || quest->count("questId") == 0) {
        engine::log(engine::LogLevel::Warn, "StartPelmoraLayer: the saved battle is unreadable; dropped");
        saves->removeQuestSaveData();
        startLoginSequence();
        return;
    }
    ConfigQuest::getInstance()->setAutoplayCount(data.count("cn_ai") ? int64At(data, "cn_ai") : 0);
    const std::int64_t questId = int64At(*quest, "questId");
    // Must come before selectById, which needs an existing row. A quest gone from the master data
    // can't be rebuilt or named, so the save is dropped without a notice.
    if (!MQuestDao::isById(questId)) {
        removeQuestSaveData();
        startLoginSequence();
        return;
    }
    const std::string questName = MQuestDao::selectById(questId).questName;
    // Stays 0 when the save has no event, and resumeSavedBattle then skips the event request.
    _savedEventId = int64At(data, "eventId");
    ConfigQuest::getInstance()->setupAll(*quest);
    auto stages = quest->find("stageList");
    if (stages != quest->end() && stages->second.getType() == engine::Value::Type::VECTOR &&
        !stages->second.asValueVector().empty()) {
        // Only the first stage is examined. For example, a first stage that is a map without
        // "facilityBonus" gives false, and a later resume then sets sendPointBonusRates to false.
        const engine::Value& first = stages->second.asValueVector().front();
        _hasFacilityBonus =
            first.getType() == engine::Value::Type::MAP && first.asValueMap().count("facilityBonus") != 0;
    }

    const std::int64_t accountId = PlatformUtils::getAccountId<long long>();
    const bool pending = TQuestCalculateTmpDao::isById(accountId, questId);
    // Without a valid account the status row is not consulted, so the choice is left to the
    // player.
    if (!isValidAccount(accountId)) {
        offerResume();
        return;
    }
    // The playing flag decides first. With 1 the battle is offered again. With 0 it is never
    // offered: playStatus 3 and no pending calculation row gives the notice, anything else drops
    // the save silently. Any other flag value, or no status row, falls through to the pending row
    // below.
    if (TQuestStatusDao::isById(accountId, questId)) {
        const TQuestStatus& status = TQuestStatusDao::selectById(accountId, questId);
        if (status.battlePlayingFlg == 1) {
            offerResume();
            return;
        }
        if (status.battlePlayingFlg == 0) {
            if (!pending && status.playStatus == 3) {
                announceDiscard(questName);
            } else {
                saves->removeQuestSaveData();
                startLoginSequence();
            }
            return;
        }
    }
    if (pending)
        offerResume();
    else
        announceDiscard(questName);
}

// The save is removed before the notice is shown, so closing the app while it is open doesn't
// bring the battle back at the next start.
void StartPelmoraLayer::announceDiscard(const std::string& questName) {
    PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile((std::string(QuestSaveDataDiscardPopup::kLayout) + ".ccbi").c_str(),
                                      nullptr, engine::Director::getInstance()->getWinSize());
    reader->release();
    auto* popup = dynamic_cast<QuestSaveDataDiscardPopup*>(root);
    if (!popup) {
        // Without its notice the player still goes on.
        startLoginSequence();
        return;
    }
    popup->initPopup();
    // The login sequence waits for this callback, so the road continues only when the player
    // closes the notice.
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                           popup->removeFromParent();
                           startLoginSequence();
                       }));
    popup->setQuestName(questName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void StartPelmoraLayer::offerResume() {
    engine::Director* director = engine::Director::getInstance();
    auto* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    cover->setContentSize(director->getVisibleSize());
    cover->setAnchorPoint(engine::Vec2(0, 0));
    cover->setPosition(director->getVisibleOrigin());
    addChild(cover, kSaveDataCoverZOrder);
    // The cover starts at alpha 0 and reaches opaque black in 0.3 seconds.
    cover->runAction(engine::FadeTo::create(0.3f, 255));
    _saveDataCover = cover;
    // A popup still open would refuse the offer (the base makes no second popup), leaving the
    // cover up with nothing to tap: the title would be stuck.
    if (getCurrentPopup()) hidePopup(false);
    // The first button leads to the discard question and the second resumes at once.
    viewDoubleButtonPopup(text("01441"), text("01448"), questionAction(false, true), text("01449"),
                          questionAction(false, false), kRestoreFirst);
}

// Here discard names the question on screen, not the result, and first names the button. The first
// button switches to the other question, the second confirms the current one. For example, (true,
// true) goes back to the resume question, while (true, false) discards the battle.
engine::CallFunc* StartPelmoraLayer::questionAction(bool discard, bool first) {
    return engine::CallFunc::create([this, discard, first] {
        if (first && discard)
            saveDataRestoreConfirm();
        else if (first)
            saveDataDiscardConfirm();
        else if (discard)
            discardSavedBattle();
        else
            resumeSavedBattle();
    });
}

// The two questions share the open popup: its name, message and button actions change,
// its button texts stay.
void StartPelmoraLayer::showSaveDataQuestion(bool discard) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!popup) return;
    popup->setName(discard ? kDiscard : kRestoreAgain);
    popup->setItemStringAt(0, text(discard ? "01442" : "01441"));
    // Both actions must be replaced along with the message; otherwise the second button would
    // still confirm the previous question.
    popup->setButtonCallback(questionAction(discard, true), questionAction(discard, false));
}

void StartPelmoraLayer::saveDataRestoreConfirm() {
    // Checked before the sound, so a late tap with no popup open stays silent.
    if (!getCurrentPopup()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    showSaveDataQuestion(false);
}

void StartPelmoraLayer::saveDataDiscardConfirm() {
    if (!getCurrentPopup()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    showSaveDataQuestion(true);
}

void StartPelmoraLayer::resumeSavedBattle() {
    startup::playConfirmSound();
    // Held back as a function because it runs either at once or after the event reply. The quest
    // flags set at the start of the check change only here, when the battle really resumes.
    auto resume = [this] {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->isResumedFromSaveData = true;
        quest->sendPointBonusRates = _hasFacilityBonus;
        prepareToMoveToQuestBattle();
    };
    if (_savedEventId != 0) {
        // The event's state is refreshed before the battle resumes.
        setEventConnectionCallback(resume, nullptr);
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setDelegate(this);
        event->setEventId(_savedEventId);
        event->sendTo(reqpath::ConfigEvent::top, false, false);
    } else {
        resume();
    }
    hidePopup(false);
}

// Requests the home data first and leaves for the battle only on its reply. The callback set here
// replaces the one that may have led here from the event request.
void StartPelmoraLayer::prepareToMoveToQuestBattle() {
    setEventConnectionCallback(
        [this] {
            // Interval, repeat and delay are all 0, so the step runs once from the scheduler and
            // the scene doesn't change inside the reply callback.
            getScheduler()->schedule([this](float dt) { nextSceneToQuestBattle(dt); }, this, 0.f, 0, 0.f,
                                     false, "nextSceneToQuestBattle");
        },
        nullptr);
    ConfigMypage* top = ConfigMypage::getInstance();
    top->setDelegate(this);
    top->sendToTop();
}

void StartPelmoraLayer::nextSceneToQuestBattle(float) {
    bindArchivesBeforeLeaving();
    // Goes to the loading scene first; its parameter carries the battle scene as the destination.
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", SCENE_QUEST_BATTLE)));
}

void StartPelmoraLayer::discardSavedBattle() {
    startup::playConfirmSound();
    hidePopup(false);
    // The pointer is owned and sendSavedBattleClosing assigns a new object, so an earlier one has
    // to be freed first. Deleting null does nothing.
    delete _questBattle;
    _questBattle = nullptr;
    // The black cover stays: it goes with the title when the login road leaves it.
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    engine::ValueMap data;
    // The save is read again because the map read by the check was local to it. If it can't be
    // read now, there is nothing to build a closing request from, so it is dropped and login goes
    // on.
    if (saves->loadQuestData(data) != PelmoraSaveDataManager::RESULT_SUCCESS) {
        saves->removeQuestSaveData();
        startLoginSequence();
        return;
    }
    sendSavedBattleClosing(data);
}

void StartPelmoraLayer::sendSavedBattleClosing(const engine::ValueMap& data) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setAutoplayCount(data.count("cn_ai") ? int64At(data, "cn_ai") : 0);
    _questBattle = new ConfigQuestBattle();
    // A battle that does not rebuild is still closed on the server, as a plain quest.
    if (!_questBattle->loadFromData(data))
        engine::log(engine::LogLevel::Warn, "StartPelmoraLayer: the saved battle does not rebuild; retired");
    // The saved data goes only once the server has closed the battle.
    setEventConnectionCallback(
        [this] {
            removeQuestSaveData();
            startLoginSequence();
        },
        nullptr);
    quest->setDelegate(this);
    // Retiring is the default, and the modes below replace it with their own finishing request.
    // Score mode is tested first, so it wins over the other two. For example, an ultimate score
    // battle sends ULTIMATE_FINISH with score, skill count and panel count at 0 and the discard
    // flag set.
    ConfigQuest::ApiType request = ConfigQuest::BATTLE_RETIRE;
    if (_questBattle->isScoreMode()) {
        quest->setScore(0);
        if (data.count("goldNum")) quest->setObtainGold(0);
        quest->setUseSkillCnt(0);
        quest->setPanelCnt(0);
        quest->setDiscardFlg(true);
        request =
            _questBattle->isScoreModeUltimate ? ConfigQuest::ULTIMATE_FINISH : ConfigQuest::SCOREMODE_FINISH;
    } else if (_questBattle->isRankingEventBattle()) {
        quest->setPoint(0);
        request = ConfigQuest::RANKING_BATTLE_RESULT;
    } else if (_questBattle->isPuzzleMissionMode()) {
        quest->setDiscardFlg(true);
        request = ConfigQuest::PUZZLE_MISSION_FINISH;
    }
    quest->sendApi(request);
}

// Unlike the save manager's method of the same name, this also resets the quest state that closing
// a battle changes, such as the discard flag and the delegate. It also works when no battle was
// built, as for an unknown quest id.
void StartPelmoraLayer::removeQuestSaveData() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->isRankingEvent = false;
    quest->setPoint(0);
    quest->setDelegate(nullptr);
    quest->setDiscardFlg(false);
    delete _questBattle;
    _questBattle = nullptr;
    PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
    DateBoundaryLogic::setPreviousCheckTime(static_cast<long>(_loginServerTime));
}
