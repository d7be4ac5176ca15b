#include "Classes/pelmora/Scene/tutorial/TutorialQuestBattle.h"

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

TutorialQuestBattleCommon::TutorialQuestBattleCommon(const tutorial::GuideRow* guide, std::size_t count)
    : _guide(guide), _guideCount(count) {}

TutorialQuestBattleCommon::~TutorialQuestBattleCommon() = default;

void TutorialQuestBattleCommon::onEnter() {
    // A resume file left by an earlier battle belongs to no tutorial battle: the scripted
    // battle always starts from its beginning.
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    if (saves->isExistQuestSaveData()) {
        engine::log(engine::LogLevel::Warn, "%s: a resume file was left; removed", getTypeName());
        saves->removeQuestSaveData();
    }
    QuestBattle::onEnter();
}

const tutorial::GuideRow* TutorialQuestBattleCommon::currentGuideRow() const {
    if (_guideRow < 0 || static_cast<std::size_t>(_guideRow) >= _guideCount) return nullptr;
    return &_guide[_guideRow];
}

int TutorialQuestBattleCommon::getGuideTargetCount() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row ? row->targets : 0;
}

engine::Vec2 TutorialQuestBattleCommon::getGuideFirstPosition() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row && row->targets > 0 ? row->positions[0] : engine::Vec2::ZERO;
}

bool TutorialQuestBattleCommon::isGuideSkipHidden() const {
    const tutorial::GuideRow* row = currentGuideRow();
    return row && row->skipHidden;
}

bool TutorialQuestBattleCommon::advanceGuideRow() {
    if (static_cast<std::size_t>(_guideRow) + 1 >= _guideCount) return false;
    ++_guideRow;
    return true;
}

void TutorialQuestBattleCommon::doResultJudge() {
    QuestBattle::doResultJudge();
    // Each traced chain is one step of the guide.
    advanceGuideRow();
}

int TutorialQuestBattleCommon::executeCommand(int command, void* argument) {
    // The tutorial's battles are local: their end reports nothing and goes back to the base.
    if (command == COMMAND_SEND_FINISH) {
        backToBase();
        return 0;
    }
    return QuestBattle::executeCommand(command, argument);
}

void TutorialQuestBattleCommon::backToBase() {
    if (_returnedToBase) return;
    _returnedToBase = true;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
}

TutorialQuestBattle* TutorialQuestBattle::create() {
    return engine::createAutoreleased<TutorialQuestBattle>();
}

TutorialQuestBattle::TutorialQuestBattle()
    : TutorialQuestBattleCommon(tutorial::kTutorialQuestBattleGuide.data(),
                                tutorial::kTutorialQuestBattleGuide.size()) {}

engine::NodeLoader* TutorialQuestBattle::getLoader() {
    return TutorialQuestBattleLoader::loader();
}

TutorialSecondQuestBattle* TutorialSecondQuestBattle::create() {
    return engine::createAutoreleased<TutorialSecondQuestBattle>();
}

TutorialSecondQuestBattle::TutorialSecondQuestBattle()
    : TutorialQuestBattleCommon(tutorial::kTutorialSecondQuestBattleGuide.data(),
                                tutorial::kTutorialSecondQuestBattleGuide.size()) {}

engine::NodeLoader* TutorialSecondQuestBattle::getLoader() {
    return TutorialSecondQuestBattleLoader::loader();
}
