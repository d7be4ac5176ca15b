/*
 * Shows a story's place among the chapters of its quest root, then moves on. onEnter fills the
 * chapter slots, either from the quest tables or from the fixed prologue stories. Afterwards one
 * of three things ends the screen: a timer, the end of the default timeline for designs that play
 * it in full, or the chapter clear effect when the story completes its quest. _isLeaving lets the
 * first of them change the scene and stops later ones. The clear effect runs later than the slot
 * filling and relies on _questRootId and _clearedEpisodeNo stored there.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"

#include <algorithm>

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/StoryOpeningLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr float kClearAnimDelay = 2.0f;
// The keys let a pending timer be addressed later: createScenarioTopParts cancels the first,
// completedAnimationSequenceNamed asks whether the second is still waiting.
constexpr const char* kNextSceneKey = "scenario-top-next";
constexpr const char* kClearAnimKey = "scenario-top-clear";

} // namespace

namespace {
// The prologue's quest: its stories open the first chapter.
constexpr std::int64_t kPrologueQuestId = 111;
// Counted in bytes, not characters.
constexpr std::size_t kNextChapterTextLimit = 127;
// In slot order: entry 0 belongs to slot 1, entry 2 to slot 3. setFirstChapterView relies on this.
const std::int64_t kPrologueStories[] = {10000101, 10000104, 10000106};

bool isMainChapter(const MQuestGroup& g) {
    return g.questGroupType == 0 || g.questGroupType == 17;
}

std::string episodeText(int episodeNo) {
    return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01349"), episodeNo);
}

void playSound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Cuts a text to the limit without splitting a UTF-8 character.
std::string fitText(std::string text) {
    if (text.size() <= kNextChapterTextLimit) return text;
    // text[end] is the first byte to be cut. While it is a continuation byte (10xxxxxx), the cut
    // would fall inside a character, so it moves back to the lead byte. A three-byte character at
    // bytes 126 to 128 has a continuation byte at 127, so the text ends at 126 bytes and the whole
    // character goes.
    std::size_t end = kNextChapterTextLimit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}
} // namespace

ScenarioTopLayer* ScenarioTopLayer::create() {
    return engine::createAutoreleased<ScenarioTopLayer>();
}

ScenarioTopLayer* ScenarioTopLayer::createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                                const engine::Size& size,
                                                                ScenarioTopLayerParameter* parameter) {
    std::string layout = file ? file : kLayout;
    // A positive storyId overrides even a file passed in, because the layout follows the story's
    // design version. The story is looked up here since the layer, and with it _story, does not
    // exist yet.
    if (parameter && parameter->storyId > 0)
        layout = StoryDesignVersionLogic::findScenarioTopLayerCcbFile(
            MStoryDao::selectById(parameter->storyId).designVersion);
    return screenlayout::read<ScenarioTopLayer>(layout.c_str(), owner, size, "ScenarioTopLayer");
}

ScenarioTopLayer::~ScenarioTopLayer() {
    // The scheduled callbacks hold a bare this, so none may run once the layer is gone.
    unscheduleAllCallbacks();
}

bool ScenarioTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void ScenarioTopLayer::startPreloadResource() {
    _story = MStoryDao::selectById(_sceneParameter ? _sceneParameter->storyId : 0);
    // A story without a start picture starts no download; setupBackground makes the same check and
    // leaves the background alone.
    if (_story.startBackgroundImageFile.empty()) return;
    if (ResourcePreloader* preloader = getResourcePreloader()) {
        preloader->registerBackgroundImage(_story.startBackgroundImageFile);
        preloader->download(nullptr, true, true);
    }
}

bool ScenarioTopLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // No preloader counts as finished, so a caller waiting on this is not held up for good.
    return !preloader || preloader->isFinished();
}

void ScenarioTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // startPreloadResource normally has loaded the story already; this covers an entry where it
    // did not.
    if (_story.storyId == 0) _story = MStoryDao::selectById(_sceneParameter ? _sceneParameter->storyId : 0);
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    const auto design = _story.designVersion;
    // Designs that play the full timeline get no timer and leave through
    // completedAnimationSequenceNamed. The timer has to be set before the slots are filled,
    // because createScenarioTopParts cancels it when a chapter clear is due; set afterwards, it
    // would leave the screen in the middle of the clear.
    if (!StoryDesignVersionLogic::needToRunScenarioTopFullAnimation(design))
        scheduleOnce([this](float dt) { goNextScene(dt); }, kNextSceneDelay, kNextSceneKey);
    setupBackground();
    if (_sceneParameter && _sceneParameter->questId == kPrologueQuestId)
        setFirstChapterView();
    else
        createScenarioTopParts();
    if (!getAnimationManager()) setAnimationManager();
    // Started last, so a chapter clear is already scheduled when the timeline's end is reported.
    if (engine::LayoutAnimationManager* animations = getAnimationManager())
        animations->runAnimationsForSequenceNamed("Default Timeline");
}

void ScenarioTopLayer::setupBackground() {
    if (!_story.startBackgroundImageFile.empty())
        storyopening::showStartPicture(*this, "background", _story.startBackgroundImageFile, getTypeName());
}

// Returns the root's main chapters that have a story, in ascending questGroupId. Groups of another
// type, or whose quests have neither a before nor an after story, are left out, so an index into
// this list is a place on the screen and not a questRootSeqNo.
std::vector<MQuestGroup> ScenarioTopLayer::storyChapters(std::int64_t questRootId) {
    std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByRootId(questRootId);
    std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questGroupId < b.questGroupId;
    });
    std::vector<MQuestGroup> out;
    for (const MQuestGroup& g : groups) {
        if (!isMainChapter(g)) continue;
        for (const MQuest& q : MQuestCustomDao::selectByQuestGroupId(g.questGroupId))
            if (q.questBeforeStoryId > 0 || q.questAfterStoryId > 0) {
                out.push_back(g);
                // One quest with a story is enough; going on would add the group once more for
                // each further one.
                break;
            }
    }
    return out;
}

// Picks the list index shown in slot 1. As long as current fits into the first kSlots entries the
// list starts at 0; beyond that the window slides so that current sits in the last slot. If kSlots
// were 4, count 6 and current 4 would give 4 - 4 + 1 = 1: indices 1 to 4 are shown. current must
// be below count.
int ScenarioTopLayer::firstShownIndex(int count, int current) {
    const int shown = std::min(count, kSlots);
    return current <= kSlots - 1 ? 0 : current - shown + 1;
}

void ScenarioTopLayer::placeChapterLabel(int slot, const std::string& name, int episodeNo, bool white) {
    const std::string file = StoryDesignVersionLogic::findChapterCellCcbFile(_story.designVersion);
    auto* label = dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()));
    engine::Node* holder = getObject((PelmoraFormat::format("node_choice%d", slot)).c_str());
    // A missing part or holder costs this slot its label; the other slots are still filled.
    if (!label || !holder) {
        engine::log(engine::LogLevel::Warn, "ScenarioTopLayer: no chapter label for slot %d", slot);
        return;
    }
    label->setText("txt_animation", name);
    if (white)
        if (auto* text = dynamic_cast<engine::Label*>(label->getObject("txt_animation")))
            text->setColor(engine::Color3B::WHITE);
    // A negative number means no episode text, as for the prologue; chapter cells without the
    // label are passed over too.
    if (episodeNo >= 0 && label->getObject("txt_episode"))
        label->setText("txt_episode", episodeText(episodeNo));
    // The label is moved to the mark's position but added to the holder, so the position is read
    // in the holder's coordinates. Without a mark it stays where its own layout puts it.
    if (engine::Node* mark = getObject((PelmoraFormat::format("img_active_talks%d", slot)).c_str()))
        label->setPosition(mark->getPosition());
    holder->addChild(label);
}

void ScenarioTopLayer::createScenarioTopParts() {
    const auto design = _story.designVersion;
    if (StoryDesignVersionLogic::isDefaultStartSeDesign(design)) playSound("14002");
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    const MQuest& quest = MQuestDao::selectById(questId);
    const MQuestGroup& currentGroup = MQuestGroupDao::selectById(quest.questGroupId);
    // Kept for setClearAnim, which runs from a timer after this method has returned.
    _questRootId = currentGroup.questRootId;
    const MQuestRoot& root = MQuestRootDao::selectById(_questRootId);
    setText("txt_Title", root.questRootName);

    const std::vector<MQuestGroup> chapters = storyChapters(_questRootId);
    const int count = static_cast<int>(chapters.size());
    // Stays 0 when the quest's group is not among the chapters, so the first chapter is then
    // treated as the current one.
    int current = 0;
    for (int i = 0; i < count; ++i)
        if (chapters[static_cast<std::size_t>(i)].questGroupId == currentGroup.questGroupId) current = i;
    const int shown = std::min(count, kSlots);
    const int first = firstShownIndex(count, current);
    for (int n = 1; n <= shown; ++n) {
        // Slots count from 1, list indices from 0: with first at 2, slot 1 shows index 2 and slot
        // 3 index 4.
        const int i = first + n - 1;
        const MQuestGroup& chapter = chapters[static_cast<std::size_t>(i)];
        auto member = [n](const char* pattern) { return PelmoraFormat::format(pattern, n); };
        setText(member("txt_talkTitle%d"), chapter.questGroupName);
        // Some members are optional in a layout, so they are looked up before use. Earlier
        // chapters show the plain label, later ones the nonactive one; for the current chapter
        // both conditions are false and both labels are hidden, leaving room for the label placed
        // below.
        if (getObject((member("txt_nonactive_talkTitle%d")).c_str())) {
            setNodeVisible(member("txt_talkTitle%d"), i < current);
            setNodeVisible(member("txt_nonactive_talkTitle%d"), i > current);
            setText(member("txt_nonactive_talkTitle%d"), chapter.questGroupName);
        }
        if (getObject((member("txt_episode%d")).c_str()))
            setText(member("txt_episode%d"), episodeText(chapter.questRootSeqNo));
        if (getObject((member("txt_nonactive_episode%d")).c_str())) {
            setNodeVisible(member("txt_episode%d"), i < current);
            setNodeVisible(member("txt_nonactive_episode%d"), i > current);
            setText(member("txt_nonactive_episode%d"), episodeText(chapter.questRootSeqNo));
        }
        setNodeVisible(member("img_active_talks%d"), i < current);
        setNodeVisible(member("img_non_active_talks%d"), i > current);
        // What follows is for the current chapter alone.
        if (i != current) continue;
        const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
        const bool storyOnly = _sceneParameter && _sceneParameter->isStoryOnlyQuest;
        // The chapter clear is due when the story shown is the quest's after story, or, for a
        // story-only quest, its before story.
        if (quest.questAfterStoryId == storyId || (storyOnly && quest.questBeforeStoryId == storyId)) {
            _clearedEpisodeNo = chapter.questRootSeqNo;
            // The clear replaces the normal way on: with the timer still running, goNextScene
            // could open the story screen before the effect starts.
            unschedule(kNextSceneKey);
            scheduleOnce([this](float dt) { setClearAnim(dt); }, kClearAnimDelay, kClearAnimKey);
        }
        // Hidden here as well for layouts without nonactive labels, where the title set above
        // would otherwise show beneath the animated one.
        setNodeVisible(member("txt_talkTitle%d"), false);
        if (getObject((member("txt_episode%d")).c_str())) setNodeVisible(member("txt_episode%d"), false);
        placeChapterLabel(n, chapter.questGroupName, chapter.questRootSeqNo, root.partNo != 3);
    }
    // Covers all slots, not just the filled ones: with two chapters, node_choice1 and node_choice2
    // are shown and the rest hidden.
    for (int j = 1; j <= kSlots; ++j)
        setNodeVisible(PelmoraFormat::format("node_choice%d", j), j <= shown);
}

// The prologue's variant of createScenarioTopParts: its three slots are stories of one quest, not
// chapters. It schedules no clear, so the screen leaves by the timer or the end of the timeline.
void ScenarioTopLayer::setFirstChapterView() {
    playSound("14002");
    setText("txt_Title", MQuestRootDao::selectById(1).questRootName);
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    // Story 10000104 gives 1: slot 1 is marked as passed, slot 2 gets the animated label and slot
    // 3 is marked as still to come. An unknown story counts as the first.
    const int current = storyId == kPrologueStories[1] ? 1 : storyId == kPrologueStories[2] ? 2 : 0;
    for (int n = 1; n <= 3; ++n) {
        const int i = n - 1;
        const std::string title = MStoryDao::selectById(kPrologueStories[i]).storyTitle;
        setText(PelmoraFormat::format("txt_talkTitle%d", n), title);
        setNodeVisible(PelmoraFormat::format("img_active_talks%d", n), i < current);
        setNodeVisible(PelmoraFormat::format("img_non_active_talks%d", n), i > current);
        if (i != current) continue;
        setNodeVisible(PelmoraFormat::format("txt_talkTitle%d", n), false);
        placeChapterLabel(n, title, -1, true);
    }
    for (int j = 1; j <= kSlots; ++j)
        setNodeVisible(PelmoraFormat::format("node_choice%d", j), j <= 3);
}

// Builds the line shown after a root's last chapter. The next root is taken to be the id after
// this one; if the table has none, text "01348" stands alone, otherwise it follows a part naming
// what comes next.
std::string ScenarioTopLayer::nextChapterText(std::int64_t questRootId) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const MQuestRoot& current = MQuestRootDao::selectById(questRootId);
    const MQuestRoot& next = MQuestRootDao::selectById(questRootId + 1);
    const std::string last = texts->getCNLang("01348");
    if (next.questRootId <= 0) return fitText(last);
    // Within one part the next root is named; across parts its part number is given. From a root
    // of part 1 to one of part 2, "01353" is filled with 2.
    if (next.partNo == current.partNo)
        return fitText(PelmoraFormat::format(texts->getCNLang("01352"), next.questRootName.c_str()) + last);
    return fitText(PelmoraFormat::format(texts->getCNLang("01353"), next.partNo) + last);
}

void ScenarioTopLayer::setClearAnim(float) {
    const auto design = _story.designVersion;
    const std::string file = StoryDesignVersionLogic::findMainStoryClearEffectFile(design);
    // The clear's end: a story-only quest leaves for its next scene, any other quest goes on
    // with its result steps.
    auto finishClear = [this] {
        // The effect may report more than one finished animation, and its callback ignores the
        // name, so repeated calls must do nothing.
        if (_isLeaving) return;
        _isLeaving = true;
        if (_sceneParameter && _sceneParameter->isStoryOnlyQuest)
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(_sceneParameter->nextSceneType, nullptr));
        else
            QuestResultSequenceManager::getInstance()->resumeSequence(this);
    };
    auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()));
    if (!effect) {
        // Without the effect the screen still moves on, as the effect's end would: opening the
        // story's own top again would have the story read twice and the result steps stop.
        engine::log(engine::LogLevel::Warn, "ScenarioTopLayer: %s could not be read", file.c_str());
        _isClearAnimSet = true;
        finishClear();
        return;
    }
    // Ordered by questRootSeqNo, unlike storyChapters, and not filtered: the next chapter text
    // appears when the cleared group is the last of the whole root.
    std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByRootId(_questRootId);
    std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questRootSeqNo < b.questRootSeqNo;
    });
    const std::int64_t cleared = _sceneParameter ? _sceneParameter->questGroupId : 0;
    const bool isDefaultSe = StoryDesignVersionLogic::isDefaultStartSeDesign(design);
    if (!groups.empty() && groups.back().questGroupId == cleared) {
        effect->setText("txt_nextChapter", nextChapterText(_questRootId));
        if (isDefaultSe) playSound("14004");
    } else {
        if (isDefaultSe) playSound("14003");
        effect->setNodeVisible("txt_nextChapter", false);
    }
    if (auto* chapter = dynamic_cast<PartsBase*>(effect->getObject("_chapterParts"))) {
        // The effects' layouts bind the chapter's labels to the effect itself: looked for in the
        // chapter part alone, the cleared chapter's name and episode would never show.
        PartsBase* labels = chapter->getObject("txt_animation") ? chapter : effect;
        labels->setText("txt_animation", MQuestGroupDao::selectById(cleared).questGroupName);
        if (labels->getObject("txt_episode")) labels->setText("txt_episode", episodeText(_clearedEpisodeNo));
    }
    // Cleared after use; the number was stored by createScenarioTopParts for this one effect.
    _clearedEpisodeNo = 0;
    // The effect is this screen's child: no reference back to the screen.
    effect->setAnimCallback([finishClear](const char*) { finishClear(); });
    if (engine::Node* position = getObject("node_position"))
        position->addChild(effect);
    else
        addChild(effect);
    // Takes over from the timer's key: isScheduled covers the wait before the effect, this flag
    // the time from here on, and completedAnimationSequenceNamed checks both.
    _isClearAnimSet = true;
    // A layout without a timeline of its own to start is given its default one.
    if (engine::LayoutAnimationManager* animations = effect->getAnimationManager())
        if (animations->getAutoPlaySequenceName().empty())
            animations->runAnimationsForSequenceNamed("Default Timeline");
}

void ScenarioTopLayer::completedAnimationSequenceNamed(const char* name) {
    // A chapter clear on its way decides the next step, whatever the timeline does.
    if (_isClearAnimSet || isScheduled(kClearAnimKey) || !name) return;
    // Other designs ignore the end of the timeline, as their timer from onEnter decides when to
    // leave.
    if (StoryDesignVersionLogic::needToRunScenarioTopFullAnimation(_story.designVersion) &&
        std::string(name) == "Default Timeline")
        goNextScene(0);
}

void ScenarioTopLayer::goNextScene(float) {
    if (_isLeaving) return;
    _isLeaving = true;
    // Drops the timers still pending, so nothing fires while the scene is being changed.
    unscheduleAllCallbacks();
    // A new object, so the next screen does not depend on this one's parameter. Fields not copied
    // below, such as campaignId, the card story fields and isReadBack, keep their defaults of 0
    // and false.
    auto* next = new ScenarioSecondLayerParameter();
    if (_sceneParameter) {
        next->userCardId = _sceneParameter->userCardId;
        next->questId = _sceneParameter->questId;
        next->storyId = _sceneParameter->storyId;
        next->questGroupId = _sceneParameter->questGroupId;
        next->nextSceneType = _sceneParameter->nextSceneType;
        next->storyIds = _sceneParameter->storyIds;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, next));
}
