/*
 * Supplies the steps that differ per screen to the StoryOpeningLayer template, which is a friend
 * and so can call them although they are private: the story to open, the start part and its texts,
 * and the scene that follows. The story's data is read from _story, the opening arguments from
 * _sceneParameter, which may be null; ids then count as 0. At the end the arguments are copied
 * into a new reader parameter.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"

#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

ScenarioSecondLayer* ScenarioSecondLayer::create() {
    auto* layer = new ScenarioSecondLayer();
    // Until autorelease below, nothing else owns the layer, so a failed init must delete it here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::int64_t ScenarioSecondLayer::openingStoryId() const {
    return _sceneParameter ? _sceneParameter->storyId : 0;
}

std::string ScenarioSecondLayer::startPartFile() const {
    return ownStartPartFile(kDefaultStartPart);
}

void ScenarioSecondLayer::fillStartPart(PartsBase* part) {
    // A story with its own animation file brings its own part: for a nonzero storyType its title
    // is then the one text set, and no labels are switched or recoloured.
    const bool ownPart = !_story.animationCcbFile.empty();
    part->setText("txt_title", _story.storyTitle);
    if (_story.storyType != 0) {
        if (!ownPart) {
            part->setText("txt_ChapterNumber2", _story.storySubtitle);
            part->setNodeVisible("txt_ChapterNumber2", true);
            part->setNodeVisible("txt_ChapterNumber", false);
            part->setNodeVisible("txt_Episode", false);
            part->setTextColor("txt_title", engine::Color3B(255, 255, 255));
        }
    } else {
        // -1 leaves txt_Episode as the layout has it, while 0 is still written and shown.
        const int episode = episodeNumber();
        if (episode >= 0) {
            part->setText("txt_Episode", PelmoraFormat::format(
                                             CCINIParserManager::getInstance()->getCNLang("01347"), episode));
            part->setNodeVisible("txt_Episode", true);
        }
        part->setText("txt_ChapterNumber", _story.storySubtitle);
        part->setNodeVisible("txt_ChapterNumber2", false);
    }
}

int ScenarioSecondLayer::episodeNumber() const {
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    // The stories of quest 111 share that quest, so the number comes from the story id: 10000104
    // gives 2, 10000106 gives 3, any other 1.
    if (questId == 111) return _story.storyId == 10000104 ? 2 : _story.storyId == 10000106 ? 3 : 1;
    const std::int64_t groupId = MQuestDao::isById(questId) ? MQuestDao::selectById(questId).questGroupId : 0;
    const MQuestGroup& group = MQuestGroupDao::selectById(groupId);
    auto mainStory = [](int type) { return type == 0 || type == 17; };
    // Only group types 0 and 17 have an episode number; others leave before the table is searched.
    if (!mainStory(group.questGroupType)) return -1;
    auto [begin, end] = MQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.questRootId == group.questRootId && mainStory(it->second.questGroupType) &&
            it->second.questGroupId == groupId)
            return it->second.questRootSeqNo;
    return 0;
}

int ScenarioSecondLayer::readerReturnScene() const {
    return _sceneParameter ? _sceneParameter->nextSceneType : 0;
}

void ScenarioSecondLayer::changeToReader() {
    // Created even without arguments, so the reader gets a parameter object in either case.
    auto* next = new ScenarioLayerParameter();
    if (_sceneParameter) {
        next->userCardId = _sceneParameter->userCardId;
        next->nextSceneType = _sceneParameter->nextSceneType;
        next->campaignId = _sceneParameter->campaignId;
        next->storyId = _sceneParameter->storyId;
        next->questId = _sceneParameter->questId;
        next->questGroupId = _sceneParameter->questGroupId;
        next->cardStoryKind = _sceneParameter->cardStoryKind;
        next->cardId = _sceneParameter->cardId;
        next->cardStorySeqNo = _sceneParameter->cardStorySeqNo;
        next->cardStoryUserCardId = _sceneParameter->cardStoryUserCardId;
        next->isReadBack = _sceneParameter->isReadBack;
        next->storyIds = _sceneParameter->storyIds;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, next));
}
