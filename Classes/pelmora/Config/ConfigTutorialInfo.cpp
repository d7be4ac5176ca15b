/*
 * Drives the first-run tutorial through a fixed step table, preparing local cards, deck, quest and
 * gacha data for each step. m_tutorialIndex names the row entered next, so "next" getters read
 * that row and "now" getters the row before it. setNextTutorialSceneData prepares the row, loads
 * its messages and then advances the index; getNextMStoryTextList afterwards hands the messages
 * out unit by unit. Resuming sets the index from a check point and rebuilds the deck, leaving the
 * step itself to be entered by setNextTutorialSceneData.
 */
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
ConfigTutorialInfo* s_configTutorialInfo = nullptr;
// Kept outside the instance, so the hook survives destroyInstance and resetInstance.
ConfigTutorialInfo::BattleLoaderHook s_battleLoaderHook = nullptr;

struct TutorialStepInfo {
    int sceneType;
    bool skipEnable;
    int checkPoint;
    bool hasMessages;
};
// The position of a row is its step number, and the switches, kResumeIndex and setTutorialDeck all
// use these numbers literally. Inserting or moving a row means renumbering them too. A checkPoint
// of 0 means the step has none.
constexpr TutorialStepInfo kSteps[ConfigTutorialInfo::kStepCount] = {
    {SCENE_SCENARIO_PLAY_TOP, true, 0, true},
    {SCENE_TUTORIAL_QUEST_BATTLE, true, 0, true},
    {SCENE_SCENARIO_PLAY_TOP, true, 1, true},
    {SCENE_TUTORIAL_REGIST_NAME, false, 0, false},
    {SCENE_SCENARIO_PLAY_TOP, true, 2, true},
    {SCENE_QUEST_MAP_DETAIL, true, 3, true},
    {SCENE_SCENARIO_PLAY_TOP, true, 0, true},
    {SCENE_TUTORIAL_SECOND_QUEST_BATTLE, true, 0, true},
    {SCENE_QUEST_RESULT, true, 4, false},
    {SCENE_SCENARIO_PLAY_TOP, true, 0, true},
    {SCENE_GACHA_ANIM, true, 0, false},
    {SCENE_SCENARIO_PLAY_TOP, true, 0, true},
    {SCENE_QUEST_MAP_DETAIL, true, 5, true},
    {SCENE_PRINCE_TOP, false, 0, false},
    {SCENE_DECK_TOP, false, 6, true},
    {SCENE_DECK_TOP, false, 0, false},
    {SCENE_DECK_TOP, false, 0, true},
    {SCENE_DECK_TOP, false, 0, false},
    {SCENE_DECK_TOP, false, 7, true},
    {SCENE_DECK_TOP, false, 0, false},
    {SCENE_PRINCE_TOP, false, 0, false},
    {SCENE_PRINCE_TRAINING_TOP, true, 8, true},
    {SCENE_SCENARIO_PLAY_TOP, true, 9, true},
    {SCENE_SCENARIO_PLAY_TOP, false, 0, true},
    {SCENE_TUTORIAL_PRINCE_SELECT, false, 10, false},
    {SCENE_TOP_PAGE, false, 0, false},
};

// The training material of step 21; the scripted gacha's princes are the shared tutorial ids.
constexpr long long kStarterCardId = 46;
// Granted as user card 4 when step 21 is entered.
constexpr long long kTrainingMaterialCardId = 71005;
// Steps 1 and 7 both set this quest id; what differs is the battle loader each registers.
constexpr int kTutorialQuestId = 111;

// The shared ids are text, which the gacha data takes as it is, while the card tables need
// numbers. Only 0 and 1 are passed here.
long long gachaCardId(int i) {
    return std::stoll(shared::kTutorialPrinceIds[i]);
}

std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

// Fills either the battle fields or the area fields and leaves the other group untouched. With
// battle set, the two area arguments are ignored, which is why those callers pass 0.
void setTutorialQuest(std::int64_t areaGroupId, std::int64_t selectAreaId, bool battle) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (battle) {
        quest->questId = kTutorialQuestId;
        quest->questGroupId = 0;
        quest->deckNo = 1;
        return;
    }
    quest->areaGroupId = areaGroupId;
    quest->selectAreaId = selectAreaId;
}

// userCardId points at a row of the player's cards, not at a master card: slot(2, 2, false) puts
// user card 2 in the second slot as a non-leader.
TUserDeckCard slot(int n, long long userCardId, bool leader) {
    TUserDeckCard s;
    s.slotNo = n;
    s.userCardId = userCardId;
    s.leaderFlg = leader ? 1 : 0;
    return s;
}

// Gives null outside the table, which callers turn into 0 or false. That covers row -1, asked for
// when the index is 0 and no step is on screen, and row 26, asked for after the last step.
const TutorialStepInfo* step(int row) {
    if (row < 0 || row >= ConfigTutorialInfo::kStepCount) return nullptr;
    return &kSteps[row];
}
} // namespace

void ConfigTutorialInfo::setBattleLoaderHook(BattleLoaderHook hook) {
    s_battleLoaderHook = hook;
}

// Without a hook the request is only logged, so the screens have to set one before step 1 or 7 is
// prepared.
void ConfigTutorialInfo::registerBattleLoader(BattleLoader which) {
    if (s_battleLoaderHook)
        s_battleLoaderHook(which);
    else
        engine::log(engine::LogLevel::Error, "ConfigTutorialInfo: no battle loader to register (%d)",
                    static_cast<int>(which));
}

// The texts are loaded here, before the first caller gets the pointer, because
// setNextTutorialSceneData copies its messages from them.
ConfigTutorialInfo* ConfigTutorialInfo::getInstance() {
    if (!s_configTutorialInfo) {
        s_configTutorialInfo = new ConfigTutorialInfo();
        s_configTutorialInfo->init();
        s_configTutorialInfo->loadTutorialStoryText();
    }
    return s_configTutorialInfo;
}

void ConfigTutorialInfo::destroyInstance() {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    resetInstance();
}

void ConfigTutorialInfo::resetInstance() {
    if (s_configTutorialInfo) s_configTutorialInfo->release();
    s_configTutorialInfo = nullptr;
}

ConfigTutorialInfo::ConfigTutorialInfo() = default;

// The list is cleared first because the loader only appends. Otherwise a second load would put its
// entries behind the old ones, and row lookups would still find the old texts.
void ConfigTutorialInfo::loadTutorialStoryText() {
    // The steps with messages take the file's elements in order; a missing or short file leaves
    // the later steps without messages.
    m_textLoad.sceneTextList.clear();
    m_textLoad.init();
    m_textLoad.loadTutorialStoryText();
}

int ConfigTutorialInfo::getNextTutorialSceneType() const {
    const TutorialStepInfo* s = step(m_tutorialIndex);
    return s ? s->sceneType : 0;
}

// Looks at the row on screen: with the index at 4 that is row 3, the name entry, which can't be
// skipped.
bool ConfigTutorialInfo::isNowSceneSkipEnable() {
    const TutorialStepInfo* s = step(m_tutorialIndex - 1);
    return s && s->skipEnable;
}

bool ConfigTutorialInfo::isMessageExistScene(int row) const {
    return stepHasMessages(row);
}

// Static, so the text loader can consult the table while the instance is still loading its texts.
bool ConfigTutorialInfo::stepHasMessages(int row) {
    return row >= 0 && row < kStepCount && kSteps[static_cast<std::size_t>(row)].hasMessages;
}

// With the index at 9 this reads row 9 and gives 0, while getTutorialNowCheckPointId reads row 8
// and gives 4.
int ConfigTutorialInfo::getTutorialCheckPointId() const {
    const TutorialStepInfo* s = step(m_tutorialIndex);
    return s ? s->checkPoint : 0;
}

int ConfigTutorialInfo::getTutorialNowCheckPointId() const {
    if (m_tutorialIndex > kStepCount) return 0;
    const TutorialStepInfo* s = step(m_tutorialIndex - 1);
    return s ? s->checkPoint : 0;
}

// Keyed by the step entered next, so it has to be asked before setNextTutorialSceneData advances
// the index: at 5 it gives 211, at 6 it gives 0.
int ConfigTutorialInfo::getQuestGroupId() const {
    switch (m_tutorialIndex) {
    case 1:
    case 3:
        return 111;
    case 5:
    case 7:
    case 10:
    case 12:
    case 23:
        return 211;
    default:
        return 0;
    }
}

std::string ConfigTutorialInfo::getTutorialQuestResultTitle() const {
    return m_tutorialIndex == 9 ? "新手引导2" : "";
}

std::int64_t ConfigTutorialInfo::getNextTutorialStoryId() const {
    // No step is on screen before the first one.
    if (m_tutorialIndex < 1 || m_tutorialIndex > m_textLoad.getTextListSize()) return 0;
    return m_textLoad.getStoryIdByIndex(m_tutorialIndex - 1);
}

// The index already points past the step on screen, so raising it drops rows that were still to
// come. From 13, rows 13 and 14 are never prepared and step 15 comes next; from 21, the training
// material isn't granted. Other values stay as they are.
void ConfigTutorialInfo::skipTutorialIndex() {
    switch (m_tutorialIndex) {
    case 13:
    case 14:
        m_tutorialIndex = 15;
        break;
    case 21:
        m_tutorialIndex = 22;
        break;
    case 23:
        m_tutorialIndex = 24;
        break;
    default:
        break;
    }
}

// Maps a check point to the row to enter: 7 gives kResumeIndex[6], which is row 18. Zero starts at
// row 0 without a log entry, unknown values do so with one. The resumed flag is set in each case
// and lasts until the first message unit is fetched.
bool ConfigTutorialInfo::setNextTutorialIndexByState(int checkPoint) {
    // Check point 4 is reached on the quest result but resumes on the step after it.
    static constexpr int kResumeIndex[] = {2, 4, 5, 9, 12, 14, 18, 21, 22, 24};
    const bool known = checkPoint >= 1 && checkPoint <= 10;
    if (!known && checkPoint != 0)
        engine::log(
            engine::LogLevel::Error,
            "ConfigTutorialInfo: check point %d is none of the tutorial's; starting from its first step",
            checkPoint);
    m_tutorialIndex = known ? kResumeIndex[checkPoint - 1] : 0;
    // Must follow the index assignment, since the deck is chosen by m_tutorialIndex.
    setTutorialDeck();
    m_resumedFromCheckPoint = true;
    return true;
}

// Call it once per step: a second call would prepare the following row. Steps without a case
// change no local data but still get their messages and advance the index.
void ConfigTutorialInfo::setNextTutorialSceneData() {
    const int k = m_tutorialIndex;
    m_nextSceneMessageList.clear();
    switch (k) {
    case 1:
        registerBattleLoader(BattleLoader::First);
        setTutorialQuest(0, 0, true);
        break;
    case 5:
        setTutorialQuest(1, 2, false);
        break;
    case 7:
        registerBattleLoader(BattleLoader::Second);
        // The index still equals k here, so the deck is built for the step being entered.
        setTutorialDeck();
        setTutorialQuest(0, 0, true);
        break;
    case 8:
        ConfigQuest::getInstance()->setupTutorialBattleResultData();
        break;
    case 9:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 22:
    case 25:
        setTutorialDeck();
        break;
    case 10: {
        // The scripted gacha hands out its two princes.
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(6));
        engine::ValueVector cards;
        for (int i = 0; i < 2; ++i)
            cards.push_back(engine::Value(engine::ValueMap{
                {"cardId", engine::Value(shared::kTutorialPrinceIds[i])},
                {"userCardId", engine::Value(i + 2)},
                {"newFlg", engine::Value(true)},
                {"sendPresentBoxFlg", engine::Value(false)},
            }));
        // User card ids 2 and 3 in the animation data must match the rows stored next, and
        // setTutorialDeck later uses the same ids for slots 2 and 3.
        gacha->setGachaAnimData(cards);
        for (int i = 0; i < 2; ++i)
            addTutorialPrinceData(i + 2, gachaCardId(i), 1, 0);
        break;
    }
    case 12:
        setTutorialQuest(1, 3, false);
        setTutorialDeck();
        break;
    case 21: {
        const MCard& master = MCardDao::selectById(kTrainingMaterialCardId);
        TUserCard material;
        // The chosen prince takes the same user card id, 4, at step 25.
        material.userCardId = 4;
        material.cardId = master.cardId;
        material.maxCardLevel = master.maxCardLevel;
        material.attackPoint = master.baseAttackPoint;
        material.hp = master.baseHp;
        material.recoveryPoint = master.baseRecoveryPoint;
        material.saleGold = master.baseSaleGold;
        material.cardLevel = 1;
        material.cardCount = 1;
        material.accountId = me();
        TUserCardDao::updateEntity(material);
        break;
    }
    default:
        break;
    }
    if (k >= 0 && k < m_textLoad.getTextListSize())
        m_nextSceneMessageList = m_textLoad.getStoryTextByIndex(k);
    // Advancing comes last because setTutorialDeck above reads the index. The unit counter
    // restarts so that the new step begins with its first message.
    m_tutorialIndex = k + 1;
    m_unitCounter = 0;
}

// With three units, the calls return units 0, 1 and 2 and leave the counter at 3; further calls
// return an empty unit and don't move it. Both flags are cleared even when nothing is left.
ConfigTutorialInfo::MessageUnit ConfigTutorialInfo::getNextMStoryTextList() {
    m_resumedFromCheckPoint = false;
    m_skipped = false;
    if (m_unitCounter < 0 || m_unitCounter >= static_cast<int>(m_nextSceneMessageList.size())) return {};
    return m_nextSceneMessageList[static_cast<std::size_t>(m_unitCounter++)];
}

// Call it after setNextTutorialSceneData, which resets the counter. With three units the counter
// becomes 2, so the next fetch gives the last unit and the one after it is empty.
void ConfigTutorialInfo::setTutorialLastScene() {
    m_unitCounter = m_nextSceneMessageList.empty() ? 0 : static_cast<int>(m_nextSceneMessageList.size()) - 1;
}

void ConfigTutorialInfo::setStepMessageUnits(int row, const std::vector<MessageUnit>& units) {
    if (row >= 0 && row < m_textLoad.getTextListSize())
        m_textLoad.sceneTextList[static_cast<std::size_t>(row)].units = units;
}

// Deletes the stored deck 1, then builds cards and slots by index range. Cards come before the
// deck in each range, since slots refer to them by user card id.
void ConfigTutorialInfo::setTutorialDeck() {
    const int k = m_tutorialIndex;
    const std::int64_t accountId = me();
    TUserDeck old;
    old.accountId = accountId;
    old.deckNo = 1;
    if (TUserDeckDao::isById(accountId, 1)) TUserDeckDao::deleteEntity(old);
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);

    TUserDeck deck;
    deck.accountId = accountId;
    deck.deckNo = 1;
    deck.deckName = CCINIParserManager::getInstance()->getCNLang("00240");
    deck.mainDeckFlg = 1;
    // Adds a prince only when its user card id is missing. A stored row keeps its level and
    // experience, and the values passed here then have no effect.
    auto prince = [this](long long userCardId, long long cardId, int level, int exp) {
        if (!TUserCardDao::isById(userCardId)) addTutorialPrinceData(userCardId, cardId, level, exp);
    };
    if (k >= 1 && k <= 7) {
        prince(1, kStarterCardId, 1, 0);
        deck.deckCardList = {slot(1, 1, true)};
    } else if (k >= 8 && k <= 10) {
        prince(1, kStarterCardId, 2, 10);
        deck.deckCardList = {slot(1, 1, true)};
    } else if (k >= 11 && k <= 16) {
        prince(1, kStarterCardId, 2, 10);
        deck.deckCardList = {slot(1, 1, true)};
        // The deck is stored with its one slot before the gacha princes come.
        TUserDeckDao::updateEntity(deck);
        prince(2, gachaCardId(0), 1, 0);
        prince(3, gachaCardId(1), 1, 0);
        return;
    } else if (k == 17 || k == 18 || k == 20 || k == 21) {
        prince(1, kStarterCardId, 2, 10);
        prince(2, gachaCardId(0), 1, 0);
        prince(3, gachaCardId(1), 1, 0);
        if (k == 17) {
            deck.deckCardList = {slot(1, 1, true), slot(2, 2, false)};
        } else {
            // The leader has learnt its one new skill by now.
            TUserCard leader = TUserCardDao::selectById(1);
            TUserCardSkill skill;
            skill.skillId = 200046;
            skill.skillLevel = 1;
            skill.skillDivision = 1;
            leader.skillJson = {skill};
            TUserCardDao::updateEntity(leader);
            deck.deckCardList = {slot(1, 1, true), slot(2, 2, false), slot(3, 3, false)};
        }
    } else if (k == 25) {
        prince(1, kStarterCardId, 4, 310);
        prince(2, gachaCardId(0), 2, 0);
        prince(3, gachaCardId(1), 2, 0);
        // The chosen prince, at its base stats.
        const MCard& master = MCardDao::selectById(m_selectPrinceCardId);
        TUserCard chosen;
        chosen.userCardId = 4;
        chosen.cardId = m_selectPrinceCardId;
        chosen.cardLevel = 1;
        chosen.maxCardLevel = master.maxCardLevel;
        chosen.attackPoint = master.baseAttackPoint;
        chosen.hp = master.baseHp;
        chosen.recoveryPoint = master.baseRecoveryPoint;
        chosen.saleGold = master.baseSaleGold;
        chosen.accountId = accountId;
        TUserCardDao::updateEntity(chosen);
        deck.deckCardList = {slot(1, 1, true), slot(2, 2, false), slot(3, 3, false), slot(4, 4, false)};
    } else {
        // Indexes such as 0, 19 and 22 end here with the old deck 1 already deleted and no new one
        // stored.
        return; // steps without a deck of their own
    }
    TUserDeckDao::updateEntity(deck);
}

// Scales each stat with CardLogic::statAtLevel for the given level. If the master row has no
// positive cardId, attack, hp and recovery stay at 1 instead. The row starts with one fixed skill.
void ConfigTutorialInfo::addTutorialPrinceData(long long userCardId, long long cardId, int level,
                                               int totalExp) {
    const MCard& master = MCardDao::selectById(cardId);
    int attack = 1, hp = 1, recovery = 1;
    if (master.cardId > 0) {
        auto at = [&](int base, int max) {
            return CardLogic::statAtLevel(base, max, master.maxCardLevel, level);
        };
        attack = at(master.baseAttackPoint, master.maxAttackPoint);
        hp = at(master.baseHp, master.maxHp);
        recovery = at(master.baseRecoveryPoint, master.maxRecoveryPoint);
    }
    TUserCard row;
    row.userCardId = userCardId;
    row.cardId = cardId;
    row.cardLevel = level;
    row.maxCardLevel = master.maxCardLevel;
    row.accountId = me();
    row.attackPoint = attack;
    row.hp = hp;
    row.recoveryPoint = recovery;
    row.totalExp = totalExp;
    row.saleGold = master.baseSaleGold;
    TUserCardSkill skill;
    skill.skillId = 100046;
    skill.skillLevel = 1;
    skill.skillDivision = 2;
    row.skillJson = {skill};
    TUserCardDao::updateEntity(row);
}
