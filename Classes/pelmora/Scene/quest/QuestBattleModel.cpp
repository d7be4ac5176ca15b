/*
 * Builds the battle's model in two steps: the constructor allocates the configuration, then init
 * fills it by one of two routes, chosen by whether quest save data exists, and adds the tutorial's
 * battle data on top for the two tutorial scenes.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleModel.h"

#include <new>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

std::unique_ptr<QuestBattleModel> QuestBattleModel::create(int sceneType) {
    std::unique_ptr<QuestBattleModel> model(new (std::nothrow) QuestBattleModel());
    if (model) model->init(sceneType);
    return model;
}

QuestBattleModel::QuestBattleModel() {
    ConfigQuestBattle* config = new (std::nothrow) ConfigQuestBattle();
    if (config) _config.reset(config);
}

QuestBattleModel::~QuestBattleModel() = default;

void QuestBattleModel::init(int sceneType) {
    // With no configuration the model still exists, so users of getConfig must test it for null.
    if (!_config) return;
    if (PelmoraSaveDataManager::getInstance()->isExistQuestSaveData()) {
        _config->setupQuestSetting();
        _config->setupPuzzleLib();
    } else {
        _config->setup();
    }
    if (sceneType == SCENE_TUTORIAL_QUEST_BATTLE) _config->setupTutorialBattleData(1);
    if (sceneType == SCENE_TUTORIAL_SECOND_QUEST_BATTLE) _config->setupTutorialBattleData(2);
}
