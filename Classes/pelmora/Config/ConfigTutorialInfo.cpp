#include "Classes/pelmora/Config/ConfigTutorialInfo.h"

#include <cjson/cJSON.h>

#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
ConfigTutorialInfo* s_configTutorialInfo = nullptr;

constexpr const char* kStoryTextFile = "pelmora/data/tutorialStoryText.json";

struct TutorialStepInfo {
    int sceneType;
    bool skipEnable;
    int checkPoint;
    bool hasMessages;
};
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

const TutorialStepInfo* step(int row) {
    if (row < 0 || row >= ConfigTutorialInfo::kStepCount) return nullptr;
    return &kSteps[row];
}
} // namespace

ConfigTutorialInfo* ConfigTutorialInfo::getInstance() {
    if (!s_configTutorialInfo) s_configTutorialInfo = new ConfigTutorialInfo();
    return s_configTutorialInfo;
}

void ConfigTutorialInfo::destroyInstance() {
    delete s_configTutorialInfo;
    s_configTutorialInfo = nullptr;
}

ConfigTutorialInfo::ConfigTutorialInfo() : m_stepUnits(kStepCount) {
    loadTutorialStoryText();
}

void ConfigTutorialInfo::loadTutorialStoryText() {
    // The steps with messages take the file's elements in order; a missing or short
    // file leaves the later steps without messages.
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(
        engine::FileUtils::getInstance()->fullPathForFilename(kStoryTextFile));
    if (text.empty()) return;
    cJSON* root = cJSON_Parse(text.c_str());
    if (!root) {
        engine::log(engine::LogLevel::Error, "ConfigTutorialInfo: %s is not JSON; no tutorial messages",
                    kStoryTextFile);
        return;
    }
    const cJSON* steps = cJSON_GetObjectItemCaseSensitive(root, "storyMessageInfo");
    const cJSON* element = cJSON_IsArray(steps) ? steps->child : nullptr;
    for (int i = 0; i < kStepCount && element; ++i) {
        if (!kSteps[i].hasMessages) continue;
        const cJSON* units = cJSON_GetObjectItemCaseSensitive(element, "sceneMessageList");
        for (const cJSON* unit = cJSON_IsArray(units) ? units->child : nullptr; unit; unit = unit->next) {
            MessageUnit lines;
            const cJSON* list = cJSON_GetObjectItemCaseSensitive(unit, "storyTextList");
            for (const cJSON* line = cJSON_IsArray(list) ? list->child : nullptr; line; line = line->next) {
                MStoryText t;
                if (cJSON_IsObject(line)) t.setup(line);
                lines.push_back(t);
            }
            m_stepUnits[static_cast<std::size_t>(i)].push_back(std::move(lines));
        }
        element = element->next;
    }
    cJSON_Delete(root);
}

int ConfigTutorialInfo::getNextTutorialSceneType() const {
    const TutorialStepInfo* s = step(m_tutorialIndex);
    return s ? s->sceneType : 0;
}

bool ConfigTutorialInfo::isNowSceneSkipEnable() {
    const TutorialStepInfo* s = step(m_tutorialIndex - 1);
    return s && s->skipEnable;
}

bool ConfigTutorialInfo::isMessageExistScene(int row) const {
    const TutorialStepInfo* s = step(row);
    return s && s->hasMessages;
}

int ConfigTutorialInfo::getTutorialCheckPointId() const {
    const TutorialStepInfo* s = step(m_tutorialIndex);
    return s ? s->checkPoint : 0;
}

int ConfigTutorialInfo::getTutorialNowCheckPointId() const {
    if (m_tutorialIndex > kStepCount) return 0;
    const TutorialStepInfo* s = step(m_tutorialIndex - 1);
    return s ? s->checkPoint : 0;
}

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

bool ConfigTutorialInfo::setNextTutorialIndexByState(int checkPoint) {
    // Check point 4 is reached on the quest result but resumes on the step after it.
    static constexpr int kResumeIndex[] = {2, 4, 5, 9, 12, 14, 18, 21, 22, 24};
    const bool known = checkPoint >= 1 && checkPoint <= 10;
    m_tutorialIndex = known ? kResumeIndex[checkPoint - 1] : 0;
    // waits for ConfigTutorialInfo::setTutorialDeck (tutorial and lessons): the tutorial
    // princes and deck of the resumed step.
    m_resumedFromCheckPoint = true;
    return true;
}

void ConfigTutorialInfo::setNextTutorialSceneData() {
    const int k = m_tutorialIndex;
    // waits for ConfigTutorialInfo::setTutorialDeck (tutorial and lessons): the local
    // princes, deck, quest and scripted gacha of step k.
    m_nextSceneMessageList.clear();
    if (k >= 0 && k < kStepCount) m_nextSceneMessageList = m_stepUnits[static_cast<std::size_t>(k)];
    m_tutorialIndex = k + 1;
    m_unitCounter = 0;
}

ConfigTutorialInfo::MessageUnit ConfigTutorialInfo::getNextMStoryTextList() {
    m_resumedFromCheckPoint = false;
    m_skipped = false;
    if (m_unitCounter < 0 || m_unitCounter >= static_cast<int>(m_nextSceneMessageList.size())) return {};
    return m_nextSceneMessageList[static_cast<std::size_t>(m_unitCounter++)];
}

void ConfigTutorialInfo::setTutorialLastScene() {
    m_unitCounter = m_nextSceneMessageList.empty() ? 0 : static_cast<int>(m_nextSceneMessageList.size()) - 1;
}

void ConfigTutorialInfo::setStepMessageUnits(int row, const std::vector<MessageUnit>& units) {
    if (row >= 0 && row < kStepCount) m_stepUnits[static_cast<std::size_t>(row)] = units;
}
