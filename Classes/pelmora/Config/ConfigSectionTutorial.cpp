/*
 * Sends the start, finish and skip-all tutorial requests through one shared instance and applies
 * their replies to the stored tutorial and account rows. A scheduled send has two stages:
 * sendByMasterId checks the id and stores it with the listener, then schedule has sendTo run a
 * moment later. sendTo sets the two request flags, which putBack reads to shape the body and setup
 * reads again to interpret the reply. Id, card and flags are single shared fields, so they
 * describe one request at a time. A separate part looks up story units.
 */
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

const std::string& ConfigSectionTutorial::kStartPath = reqpath::ConfigSectionTutorial::start;
const std::string& ConfigSectionTutorial::kFinishPath = reqpath::ConfigSectionTutorial::finish;
const std::string& ConfigSectionTutorial::kSkipAllPath = reqpath::ConfigSectionTutorial::skipAll;

namespace {
ConfigSectionTutorial* s_instance = nullptr;

constexpr const char* kStoryUnitFile = "pelmora/data/sectionTutorialUnitId.plist";

// Null means the key is absent, which callers tell apart from a zero or empty value; the pointer
// leads into the map and lasts only as long as it does.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

const engine::ValueMap* findMap(const engine::ValueMap& map, const char* key) {
    const engine::Value* v = find(map, key);
    return v && v->getType() == engine::Value::Type::MAP ? &v->asValueMap() : nullptr;
}

// Scene keys of the story-unit file: one key for every option, or one per option.
struct SceneKeyRow {
    int sceneType;
    const char* single; // a row with one key gives it for every option code
    const char* keys[4];
};
// The first row with the scene is used, so a scene belongs in one row. A row without a single key
// has to fill all four slots, because a null slot would be turned into a std::string. The {} rows
// do leave nulls, but their single key is returned before the slots are looked at.
constexpr SceneKeyRow kSceneKeys[] = {
    {SCENE_TOP_PAGE,
     nullptr,
     {"SCENE_TOP_PAGE", "SCENE_TOP_PAGE_PARTY", "SCENE_TOP_PAGE_MEMOPI", "SCENE_TOP_PAGE_MISSION_PASS"}},
    {SCENE_QUEST_WORLDMAP, nullptr, {"SCENE_QUEST_WORLDMAP", "SCENE_QUEST_WORLDMAP_2_RELEASED", "", ""}},
    {SCENE_FRIEND, "SCENE_FRIEND", {}},
    {SCENE_PRESENT_TOP, "SCENE_PRESENT_TOP", {}},
    {SCENE_QUEST_LIST, nullptr, {"", "SCENE_FIRST_QUEST", "QUEST_BADGE_INFORMATION", ""}},
    {SCENE_SELECT_SUPPORTER, "SCENE_SELECT_SUPPORTER", {}},
    {SCENE_KEYQUEST_AREA, "SCENE_KEYQUEST_AREA", {}},
    {SCENE_PARTY_TOP, "SCENE_PARTY_TOP", {}},
    {SCENE_PARTY_ANIM, "SCENE_PARTY_ANIM", {}},
    {SCENE_GACHA_TOP,
     nullptr,
     {"SCENE_PRINCE_GACHA", "SCENE_FRIEND_GACHA", "SCENE_RING_GACHA", "SCENE_MEMORY_GACHA"}},
    {SCENE_GACHA_EXCHANGE, "SCENE_GACHA_EXCHANGE", {}},
    {SCENE_PRINCE_TOP,
     nullptr,
     {"SCENE_PRINCE_TOP", "", "SCENE_PRINCE_TOP_FAVORITE", "SCENE_PRINCE_TOP_ALL"}},
    {SCENE_PRINCE_TRAINING_TOP,
     nullptr,
     {"SCENE_PRINCE_TRAINING_TOP", "SCENE_PRINCE_TRAINING_TOP_MEMOPI_1", "SCENE_PRINCE_TRAINING_TOP_MEMOPI_2",
      ""}},
    {SCENE_PRINCE_EVOLUTION_INDEX, "SCENE_PRINCE_EVOLUTION_INDEX", {}},
    {SCENE_PRINCE_EVOLUTION_SHOW, "SCENE_PRINCE_EVOLUTION_SHOW", {}},
    {SCENE_PRINCE_LIST_ALL, nullptr, {"SCENE_PRINCE_LIST_ALL", "SCENE_PRINCE_LIST_ALL_MEMOPI", "", ""}},
    {SCENE_DECK_TOP, "SCENE_DECK_TOP", {}},
    {SCENE_PRINCE_CORRELATIVE_STORY, "SCENE_PRINCE_CORRELATIVE_STORY", {}},
    {SCENE_PRINCE_PRINCE_STORY, "SCENE_PRINCE_PRINCE_STORY", {}},
    {SCENE_PRINCE_GALLERY, "SCENE_PRINCE_GALLERY", {}},
    {SCENE_PLAYER_INFO, "SCENE_PLAYER_INFO", {}},
    {SCENE_SCORE_MODE_TOP, "SCENE_SCORE_MODE_TOP", {}},
    {SCENE_GUILD_ENTRANCE, "SCENE_GUILD_ENTRANCE", {}},
    // The story list keeps the key of the quest list it replaced.
    {SCENE_NEW_STORY_LIST, "SCENE_QUEST_LIST", {}},
    {SCENE_BEGINNER_LESSON_TOP, "SCENE_BEGINNER_LESSON_TOP", {}},
    {SCENE_PUZZLE_MISSION_SELECT, "SCENE_PUZZLE_MISSION_SELECT", {}},
    {SCENE_FAVORITE_PRINCE, "SCENE_FAVORITE_PRINCE", {}},
    {SCENE_PUZZLE_MISSION_MEMBER, "SCENE_PUZZLE_MISSION_MEMBER", {}},
    {SCENE_SUPPORTER_EDIT, "SCENE_SUPPORTER_EDIT", {}},
};
} // namespace

ConfigSectionTutorial* ConfigSectionTutorial::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigSectionTutorial();
        s_instance->init();
    }
    return s_instance;
}

void ConfigSectionTutorial::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigSectionTutorial::clearDelegate(INetworkManager* delegate) {
    // The comparison matters when a new screen has already taken over: the old one leaving must
    // not cut off the new one's reply. No instance is created just to clear it.
    if (s_instance && s_instance->getDelegate() == delegate) s_instance->setDelegate(nullptr);
}

void ConfigSectionTutorial::setTutorialId(int id) {
    tutorialId = id;
    // Without these the title would take a first-run tutorial's entry for a return from the
    // game, and the battle's automatic play would stay off after the tutorial until a restart.
    LoginManager* sdk = LoginManager::GetInstance();
    if (id <= TUTORIAL_FORCE_LAST_CHECK_POINT) {
        sdk->_bInTutorial = true;
    } else {
        sdk->_bGuildFinished = true;
    }
}

// Prepares a request without scheduling it, and without the table check that sendByMasterId makes;
// sending is left to the caller.
bool ConfigSectionTutorial::sendSectionTutorialReady(TutorialId id, INetworkManager* listener) {
    if (id == TUTORIAL_NONE) return false;
    setTutorialId(id);
    setDelegate(listener);
    return true;
}

void ConfigSectionTutorial::schedule(engine::Node* layer, bool finish) {
    if (!layer) {
        engine::log(engine::LogLevel::Error, "ConfigSectionTutorial: no screen to send tutorial %d from",
                    tutorialId);
        return;
    }
    // The request object stays alive until the call has run, whoever drops it meanwhile.
    engine::RefPtr<ConfigSectionTutorial> self(this);
    // The closure carries only the instance and the choice of start or finish. The tutorial id and
    // card id stay in the shared fields, where putBack picks them up, so they have to keep their
    // values until the send.
    ScheduleUtil::scheduleOne(
        layer, kSendDelay, finish ? "FinishSectionTutorial" : "StartSectionTutorial",
        [self, finish](float) { self->sendTo((finish ? kFinishPath : kStartPath).c_str()); });
}

bool ConfigSectionTutorial::hasMasterRow(int id, bool finish) {
    // The first-run check points have no tutorial table rows; only section tutorials need one.
    if ((id > TUTORIAL_NONE && id <= TUTORIAL_FORCE_LAST_CHECK_POINT) || MTutorialDao::isById(id))
        return true;
    engine::log(engine::LogLevel::Error,
                "ConfigSectionTutorial: tutorial %d has no MTutorial row; %s not sent", id,
                finish ? "finish" : "start");
    return false;
}

void ConfigSectionTutorial::sendByTutorialId(TutorialId id, INetworkManager* listener, engine::Node* screen,
                                             bool finish) {
    sendByMasterId(id, listener, screen, finish);
}

void ConfigSectionTutorial::sendByMasterId(int id, INetworkManager* listener, engine::Node* screen,
                                           bool finish) {
    if (id == TUTORIAL_NONE) return; // no tutorial: nothing to send and nothing wrong
    // Checked before anything is stored: a refused id leaves the current tutorial id, the delegate
    // and the login manager's flags as they were.
    if (!hasMasterRow(id, finish)) return;
    setTutorialId(id);
    setDelegate(listener);
    schedule(screen, finish);
}

bool ConfigSectionTutorial::sendTo(const char* path) {
    const std::string p = path ? path : "";
    // Both flags belong to this one send: a skip-all that failed must not leave the next
    // request without its body.
    isFinishRequest = p == kFinishPath;
    isSkipAllRequest = p == kSkipAllPath;
    return ConfigBase::sendTo(p, false, false);
}

// A start sends the tutorial id alone, a finish adds the chosen card, and skip-all has an empty
// body. sendTo must have set the flags first.
engine::ValueMap ConfigSectionTutorial::putBack() {
    engine::ValueMap body;
    if (isSkipAllRequest) return body;
    body["tutorialId"] = engine::Value(tutorialId);
    if (isFinishRequest) body["cardId"] = engine::Value(static_cast<double>(selectPrinceCardId));
    return body;
}

// Works by elimination: a failed status, a skip-all, a reply without a result and an unusable
// result each end it early; only a filled result reaches the row, account and reward updates.
void ConfigSectionTutorial::setup(const engine::ValueMap& reply) {
    const engine::Value* status = find(reply, "status");
    // A missing status counts as failure. Nothing is written, and the flags stay until the next
    // sendTo assigns both anew.
    if (!status || status->asInt() != 0) return;
    if (isSkipAllRequest) {
        isSkipAllRequest = false;
        return;
    }
    auto firstAccount = []() {
        auto all = TAccountDao::selectAll();
        TAccount first;
        // selectAll gives a begin and end pair; with an empty table the default account is used
        // instead of dereferencing the end.
        if (all.first != all.second) first = all.first->second;
        return first;
    };
    TAccount account = firstAccount();
    // Only an absent key counts as having no answer body; a result that is empty or no map falls
    // to the next check and changes nothing.
    if (!find(reply, "result")) {
        // No answer body: a finish marks the row this player already has, and only that one.
        if (isFinishRequest && TTutorialDao::isById(account.accountId, tutorialId)) {
            TTutorial row = TTutorialDao::selectById(account.accountId, tutorialId);
            row.tutorialStatus = ConfigTutorialState::kStatusFinished;
            TTutorialDao::updateEntity(row);
        }
        isFinishRequest = false;
        return;
    }
    const engine::ValueMap* result = findMap(reply, "result");
    if (!result || result->empty()) {
        isFinishRequest = false;
        return;
    }
    if (const engine::ValueMap* dto = findMap(*result, "tTutorialDto"); dto && !dto->empty()) {
        const engine::Value* id = find(*dto, "tutorialId");
        const engine::Value* st = find(*dto, "tutorialStatus");
        // One of the two fields is enough: a reply with only tutorialId 12 stores 12 as started.
        // The row is filed under the local account; no account id is read from the reply.
        if (id || st) {
            TTutorial row;
            row.accountId = account.accountId;
            row.tutorialId = id ? id->asInt() : 0;
            row.tutorialStatus = st ? st->asInt() : ConfigTutorialState::kStatusStarted;
            TTutorialDao::updateEntity(row);
        }
    }
    if (const engine::ValueMap* dto = findMap(*result, "tutorialAccountStatusDto"); dto && !dto->empty()) {
        if (const engine::Value* t = find(*dto, "tutorial")) {
            account.tutorial = t->asInt();
            TAccountDao::updateEntity(account);
        }
    }
    if (const engine::Value* rewards = find(*result, "tutorialRewardList");
        rewards && rewards->getType() == engine::Value::Type::VECTOR)
        tutorialRewardList = rewards->asValueVector();
    isFinishRequest = false;
}

void ConfigSectionTutorial::setStoryUnitIdByTutorialId(int id) {
    // Cleared first, so an id without a row gives 0 and not the unit of the previous lookup.
    storyUnitId = 0;
    if (MTutorialDao::isById(id)) storyUnitId = MTutorialDao::selectById(id).storyUnitId;
}

// Turns the screen into a key, then searches the file's entries for one whose sceneType equals it;
// the entries' own names play no part in the match. The first match ends the search, and no match
// leaves 0.
void ConfigSectionTutorial::setStoryUnitId(int sceneType, int option) {
    const std::string key = getSceneTypeString(sceneType, option);
    storyUnitId = 0;
    const engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(kStoryUnitFile);
    for (const auto& [name, entry] : file) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& e = entry.asValueMap();
        const engine::Value* scene = find(e, "sceneType");
        if (!scene || scene->asString() != key) continue;
        const engine::Value* unit = find(e, "storyUnitId");
        if (!unit) {
            engine::log(engine::LogLevel::Error, "ConfigSectionTutorial: %s has no storyUnitId for %s",
                        kStoryUnitFile, key.c_str());
            return;
        }
        storyUnitId = unit->asInt64();
        return;
    }
}

// SCENE_FRIEND gives its one key for any option. SCENE_QUEST_LIST gives "SCENE_FIRST_QUEST" for
// option 1 and "" for option 0. SCENE_GACHA_TOP falls back to "SCENE_MEMORY_GACHA" for an option
// outside 0 to 3, such as 7.
std::string ConfigSectionTutorial::getSceneTypeString(int sceneType, int option) {
    for (const SceneKeyRow& row : kSceneKeys) {
        if (row.sceneType != sceneType) continue;
        if (row.single) return row.single;
        if (option >= 0 && option <= 3) return row.keys[option];
        return sceneType == SCENE_GACHA_TOP ? "SCENE_MEMORY_GACHA" : "";
    }
    return "";
}

// True means the tutorial state has something to show, whichever branch ran; it is also returned
// when the tutorial was started before and showParts is empty.
bool ConfigSectionTutorial::startOrShowSectionTutorial(int sceneType, PelmoraCoreLayer* layer,
                                                       const std::function<void()>& showParts) {
    ConfigTutorialState* tutorials = ConfigTutorialState::getInstance();
    if (!tutorials->checkShowSectionTutorial(sceneType, 0)) return false;
    if (tutorials->notStartedSectionTutorial(sceneType, 0))
        sendStartSectionTutorial(sceneType, layer, 0);
    else if (showParts)
        showParts();
    return true;
}
