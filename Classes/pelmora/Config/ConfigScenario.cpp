/*
 * Collects the answers given while a story is read, sends them when it ends and writes the
 * server's reply into the local tables. The choice fields (card, story, unit, number) are shared
 * by all these steps: they form the key of the answer saved in the options, fill the request body,
 * and decide in setup whether the card part of the reply applies. So setup clears them only near
 * its end, through resetData, which also drops the saved answer. Answers are saved as text entries
 * "id-unit-answer,", card answers in one option and story answers in another.
 */
#include "Classes/pelmora/Config/ConfigScenario.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

const std::string& ConfigScenario::kFinishPath = reqpath::ConfigScenario::finish;

namespace {

ConfigScenario* s_instance = nullptr;

using R = PartsBaseReader;

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

std::int64_t ownAccountId() {
    return PlatformUtils::getAccountId<long long>();
}

// The entries of a saved-answer text, each without its closing ",".
std::vector<std::string> entriesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t comma = text.find(',', from);
        // An unclosed last entry still counts, with the end of the text taken as its comma. Empty
        // entries are dropped: "1-5-2,,3-4-1" gives "1-5-2" and "3-4-1".
        if (comma == std::string::npos) comma = text.size();
        if (comma > from) out.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

// Each entry gets its closing comma back, so a later answer can be appended to the text without a
// separator.
std::string joined(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& e : entries)
        text += e + ",";
    return text;
}

bool isStoryFinishStatusApplied(int status) {
    return status == 0;
}

} // namespace

ConfigScenario* ConfigScenario::getInstance() {
    // The reference from new is held here until destroyInstance; the check takes no lock, so use
    // it from one thread.
    if (!s_instance) {
        s_instance = new ConfigScenario();
        s_instance->init();
    }
    return s_instance;
}

void ConfigScenario::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

std::string ConfigScenario::choiceEntry(std::int64_t id, std::int64_t unitId, int answer) {
    // Two 64-bit numbers take at most 20 characters each and the answer 11; with three separators
    // and the closing zero that is 55, so 80 is enough.
    char entry[80];
    std::snprintf(entry, sizeof entry, "%lld-%lld-%d,", static_cast<long long>(id),
                  static_cast<long long>(unitId), answer);
    return entry;
}

// Gives the saved answer, or 0 when there is none. The head is an entry built with answer 0, less
// its last two characters: ids 234 and 56789 give "234-56789-0," and so "234-56789-". The first
// entry that starts with it decides.
int ConfigScenario::savedAnswerIn(const std::string& text, std::int64_t id, std::int64_t unitId) {
    // Whole entries only: "234-56789-" is no answer of card 234 inside "1234-56789-2,".
    const std::string head = choiceEntry(id, unitId, 0).substr(0, choiceEntry(id, unitId, 0).size() - 2);
    for (const std::string& e : entriesOf(text)) {
        // The entry must be longer than the head, or there would be no answer character to read
        // below.
        if (e.size() <= head.size() || e.compare(0, head.size(), head) != 0) continue;
        const char c = e[head.size()];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return 0;
}

// Puts the reading back to its start state, the sun and moon totals and the collected answers
// included. readOverFlg starts as true, unlike the other flag.
void ConfigScenario::resetChoiceInfo() {
    choiceUserCardId = 0;
    choiceStoryId = 0;
    choiceUnitId = 0;
    choiceNumber = 0;
    characterSun = 0;
    characterMoon = 0;
    choiceList.clear();
    isReadBackEndFlg = false;
    readOverFlg = true;
}

void ConfigScenario::setChoiceList() {
    // Number 0 means no answer was chosen, so nothing is added.
    if (choiceNumber == 0) return;
    engine::ValueMap answer;
    answer["textUnitId"] = engine::Value(std::to_string(choiceUnitId));
    // Answers count from 1 on the device and from 0 in the request: answer 2 is sent as index 1.
    answer["choiceIndex"] = engine::Value(choiceNumber - 1);
    choiceList.push_back(engine::Value(answer));
}

// Kind 0 adds to the sun total, any other kind to the moon total.
void ConfigScenario::choicePopupNambers(int amount, int kind) {
    // The answers' amounts are the reply's: the totals saturate.
    if (kind != 0)
        saturate::addTo(characterMoon, amount);
    else
        saturate::addTo(characterSun, amount);
}

// Saves the current answer on the device. Card and story answers go to separate texts, because a
// card and a story can share an id and an entry does not say which it belongs to.
void ConfigScenario::saveSelectInformation() {
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    const bool card = choiceUserCardId > 0;
    const std::string entry =
        choiceEntry(card ? choiceUserCardId : choiceStoryId, choiceUnitId, choiceNumber);
    std::string text = card ? options->getChoiceInfo() : options->getEventChoiceInfo();
    // Whole entries, not a substring: "1-5-2," inside "11-5-2," would drop card 1's answer.
    const std::string whole = entry.substr(0, entry.size() - 1);
    // Compared without the closing comma, as entriesOf returns entries without it. Saving the same
    // answer twice thus adds it once.
    for (const std::string& e : entriesOf(text))
        if (e == whole) return;
    text += entry;
    if (card)
        options->setChoiceInfo(text, true);
    else
        options->setEventChoiceInfo(text, true);
}

int ConfigScenario::getSaveChoiceNum(std::int64_t cardId, std::int64_t unitId) const {
    return savedAnswerIn(PelmoraOptionManager::getInstance()->getChoiceInfo(), cardId, unitId);
}

int ConfigScenario::getSaveEventChoiceNum(std::int64_t story, std::int64_t unitId) const {
    return savedAnswerIn(PelmoraOptionManager::getInstance()->getEventChoiceInfo(), story, unitId);
}

// Removes the current answer from the saved text, then clears the reading. The key is built from
// the choice fields, so resetChoiceInfo must come last; run earlier, it would leave an entry of
// zeros to look for.
void ConfigScenario::resetData() {
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    const bool card = choiceUserCardId != 0;
    const std::string entry =
        choiceEntry(card ? choiceUserCardId : choiceStoryId, choiceUnitId, choiceNumber);
    const std::string whole = entry.substr(0, entry.size() - 1);
    const std::string text = card ? options->getChoiceInfo() : options->getEventChoiceInfo();
    // The first whole entry: a substring match would cut a piece out of card 11's entry
    // when card 1's is removed.
    std::vector<std::string> entries = entriesOf(text);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (*it != whole) continue;
        entries.erase(it);
        if (card)
            options->setChoiceInfo(joined(entries), true);
        else
            options->setEventChoiceInfo(joined(entries), true);
        // erase has made the iterator invalid, so the loop must end here.
        break;
    }
    resetChoiceInfo();
}

std::string ConfigScenario::getUserName() const {
    return TMyAccountDao::selectMyTAccount().characterName;
}

// Hands out the queued rewards in the order they arrived, one per call. An empty queue gives
// STORY_REWARD_NONE, which tells the caller to stop.
ConfigScenario::CompleteReward ConfigScenario::popNextStoryCompleteReward() {
    if (storyCompleteRewards.empty()) return {STORY_REWARD_NONE, {}};
    CompleteReward next = std::move(storyCompleteRewards.front());
    storyCompleteRewards.pop_front();
    return next;
}

engine::ValueMap ConfigScenario::putBack() {
    engine::ValueMap body;
    body["storyId"] = engine::Value(std::to_string(choiceStoryId));
    // Sun and moon totals belong to a card, so a story read without one is sent without these
    // keys.
    if (choiceUserCardId != 0) {
        body["userCardId"] = engine::Value(std::to_string(choiceUserCardId));
        body["characterSun"] = engine::Value(characterSun);
        body["characterMoon"] = engine::Value(characterMoon);
    }
    body["choiceList"] = engine::Value(choiceList);
    body["readOverFlg"] = engine::Value(readOverFlg);
    body["isReadBackEndFlg"] = engine::Value(isReadBackEndFlg);
    return body;
}

// Until the forced tutorial is finished no request goes out: the tutorial scene is opened instead.
// The result is true in that case too, so true does not prove that a reply will come.
bool ConfigScenario::sendTo(const char* path) {
    if (ConfigTutorialState::getInstance()->isForceTutorialFinished())
        return ConfigBase::sendTo(path, false, false);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
    return true;
}

void ConfigScenario::setup(const engine::ValueMap& reply) {
    // The result is stored and the new-story flag lowered before the status check, so a refused
    // reading also replaces what the last reply left in them.
    valueMapResult = R::getDataMap(reply, "result");
    newUserCardStoryStatusFlg = false;
    // The reply's own status comes first; the request's result code is used only when the reply
    // has none.
    const int status = has(reply, "status") ? R::getDataInt(reply, "status") : getResultCode();
    if (!isStoryFinishStatusApplied(status)) {
        // The server did not take the reading: nothing is recorded, and the last answer
        // stays saved on the device for the next reading.
        engine::log(engine::LogLevel::Warn, "%s: status %d, the reading is not recorded", kFinishPath.c_str(),
                    status);
        return;
    }
    // A reference to the member, not a copy: valueMapResult must not be assigned again while this
    // method runs.
    const engine::ValueMap& result = valueMapResult;

    for (const engine::Value& v : R::getDataVec(result, "selectedChoiceList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        // A row is written only from a complete entry, so a missing key cannot store a made-up
        // flag over a real one. The other entries are still handled.
        if (!has(e, "accountId") || !has(e, "textUnitId") || !has(e, "selectedChoiceFlg1") ||
            !has(e, "selectedChoiceFlg2") || !has(e, "selectedChoiceFlg3")) {
            engine::log(engine::LogLevel::Warn, "%s: a selected choice without all its keys is skipped",
                        kFinishPath.c_str());
            continue;
        }
        TSelectedChoice row;
        row.accountId = R::getDataLL(e, "accountId");
        row.textUnitId = R::getDataLL(e, "textUnitId");
        row.selectedChoiceFlg1 = R::getDataInt(e, "selectedChoiceFlg1");
        row.selectedChoiceFlg2 = R::getDataInt(e, "selectedChoiceFlg2");
        row.selectedChoiceFlg3 = R::getDataInt(e, "selectedChoiceFlg3");
        TSelectedChoiceDao::updateEntity(row);
    }

    ConfigQuest::getInstance()->updateQuestStatusCommon(result);
    // Cleared after the quest update, so a value set during that update does not stay.
    ConfigQuest::getInstance()->newAreaPopupFlag = 0;

    if (has(result, "status") && has(result, "storyId")) {
        TStoryStatus row;
        row.accountId = ownAccountId();
        row.storyId = R::getDataLL(result, "storyId");
        // A story the master table does not know gets type 0 instead of being looked up.
        row.storyType = MStoryDao::isById(row.storyId) ? MStoryDao::selectById(row.storyId).storyType : 0;
        row.playStatus = R::getDataInt(result, "status");
        TStoryStatusDao::updateEntity(row);
    }

    for (const engine::Value& v : R::getDataVec(result, "stillIdList")) {
        TGetStill row;
        row.accountId = ownAccountId();
        row.stillId = v.asInt();
        TGetStillDao::updateEntity(row);
    }

    // Depends on the card id of this reading, so it has to run before resetData sets that id to 0.
    if (choiceUserCardId != 0) applyCardStory(result);

    for (const engine::Value& v : R::getDataVec(result, "releasedStyleIdList")) {
        const std::int64_t id = v.asInt64();
        // Ids are added to those of earlier replies; nothing here empties the list.
        releasedStyleIds.push_back(id);
        TUserPrinceStyle row;
        row.accountId = ownAccountId();
        row.princeStyleId = id;
        // A style the story releases is stored as seen and not worn (2): it shows no new mark,
        // unlike the table's 0.
        row.status = 2;
        row.ownUserCardId = 0;
        TUserPrinceStyleDao::updateEntity(row);
    }

    ConfigReward::getInstance()->setupQuestSendItem(result);
    // Comes after everything that reads the choice fields. The server has the reading now, so the
    // answer saved on the device is no longer needed.
    resetData();
}

// Applies the parts of the reply that concern a card story. Each part is optional and handled by
// itself, so a missing one does not stop those after it.
void ConfigScenario::applyCardStory(const engine::ValueMap& result) {
    const std::string account = std::to_string(ownAccountId());
    userCardStoryStatus = R::getDataMap(result, "userCardStoryStatus");
    if (!userCardStoryStatus.empty()) {
        if (has(userCardStoryStatus, "userCardId")) {
            const std::int64_t id = R::getDataLL(userCardStoryStatus, "userCardId");
            if (!has(result, "characterSun") || !has(result, "characterMoon")) {
                engine::log(engine::LogLevel::Warn, "%s: the card's sun and moon totals are missing",
                            kFinishPath.c_str());
            } else if (TUserCardDao::isById(id)) { // a card not held: no null row stored under id 0
                TUserCard card = TUserCardDao::selectById(id);
                card.characterSun = R::getDataInt(result, "characterSun");
                card.characterMoon = R::getDataInt(result, "characterMoon");
                TUserCardDao::updateEntity(card);
            }
        }
        // Card holder id, card id and episode number together name one status row. If the row
        // exists, only its play status is changed; otherwise a new one is built from the reply.
        const std::int64_t cardOwner = R::getDataLL(userCardStoryStatus, "userCardId");
        const std::int64_t cardId = R::getDataLL(userCardStoryStatus, "cardId");
        const int seqNo = R::getDataInt(userCardStoryStatus, "cardStorySeqNo");
        if (!has(userCardStoryStatus, "cardStorySeqNo")) {
            engine::log(engine::LogLevel::Warn, "%s: a card story status without its episode",
                        kFinishPath.c_str());
        } else if (TUserCardStoryStatusDao::isById(cardOwner, cardId, seqNo)) {
            if (has(userCardStoryStatus, "playStatus")) {
                cardStoryStatusRecord = TUserCardStoryStatusDao::selectById(cardOwner, cardId, seqNo);
                cardStoryStatusRecord.playStatus =
                    static_cast<PlayStatus>(R::getDataInt(userCardStoryStatus, "playStatus"));
                TUserCardStoryStatusDao::updateEntity(cardStoryStatusRecord);
            }
        } else {
            // The account id is put into the map before setup is given it, so the new row is made
            // for this device's account.
            userCardStoryStatus["accountId"] = engine::Value(account);
            cardStoryStatusRecord.setup(userCardStoryStatus);
            TUserCardStoryStatusDao::updateEntity(cardStoryStatusRecord);
        }
    }

    const engine::ValueMap& newStory = R::getDataMap(result, "newStoryStatus");
    if (!newStory.empty()) {
        TStoryStatus row;
        row.setup(newStory);
        TStoryStatusDao::updateEntity(row);
        // Set only when a new story came; otherwise the id from an earlier reply stays.
        newStoryId = row.storyId;
    }

    if (has(result, "newUserCardStoryStatus")) {
        newUserCardStoryStatus = R::getDataMap(result, "newUserCardStoryStatus");
        if (!newUserCardStoryStatus.empty()) {
            newUserCardStoryStatus["accountId"] = engine::Value(account);
            cardStoryStatusRecord.setup(newUserCardStoryStatus);
            TUserCardStoryStatusDao::updateEntity(cardStoryStatusRecord);
            // Raised only for a status that is not empty. As setup lowers it at the start, it
            // speaks for the latest reply alone.
            newUserCardStoryStatusFlg = true;
        }
    }

    const engine::ValueMap& newQuest = R::getDataMap(result, "newUserCardQuestStatus");
    if (!newQuest.empty()) {
        TUserCardQuestStatus row;
        row.setup(newQuest);
        // Set after setup, so the device's own account id holds whatever the reply says.
        row.accountId = ownAccountId();
        TUserCardQuestStatusDao::updateEntity(row);
    }

    for (const engine::Value& v : R::getDataVec(result, "meetStoryUserCardStoryStatusList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = v.asValueMap();
        const std::int64_t owner = R::getDataLL(e, "userCardId");
        const std::int64_t cardId = R::getDataLL(e, "cardId");
        const int seqNo = R::getDataInt(e, "cardStorySeqNo");
        TUserCardStoryStatus row;
        // A known row is loaded first and then given the reply's values; a new row gets the
        // account id before that.
        if (TUserCardStoryStatusDao::isById(owner, cardId, seqNo))
            row = TUserCardStoryStatusDao::selectById(owner, cardId, seqNo);
        else
            row.accountId = ownAccountId();
        row.setup(e);
        TUserCardStoryStatusDao::updateEntity(row);
    }

    const engine::ValueMap& complete = R::getDataMap(result, "storyComplete");
    if (has(complete, "type")) {
        const int type = R::getDataInt(complete, "type");
        if (type == STORY_REWARD_SECRET) showSecretStoryPopup = true;
        if (type == STORY_REWARD_SWEET) showSweetStoryPopup = true;
        // Any type but none is queued, even with no usable rewards, so the popup for the
        // completion itself can still follow. The two flags above are only raised here, never
        // lowered.
        if (type != STORY_REWARD_NONE) {
            std::vector<StoryCompleteRewardInfo> rewards;
            for (const engine::Value& v : R::getDataVec(complete, "rewards")) {
                if (v.getType() != engine::Value::Type::MAP) continue;
                const engine::ValueMap& r = v.asValueMap();
                StoryCompleteRewardInfo info;
                info.type = has(r, "type") ? R::getDataInt(r, "type") : 0;
                // A missing id becomes -1, which keeps it apart from a real 0; a missing type or
                // count becomes 0.
                info.id = has(r, "id") ? R::getDataInt(r, "id") : -1;
                info.num = has(r, "num") ? R::getDataInt(r, "num") : 0;
                rewards.push_back(info);
            }
            storyCompleteRewards.emplace_back(static_cast<StoryRewardType>(type), std::move(rewards));
        }
    }
    ConfigReward::getInstance()->setupCompFlg(result);
}
