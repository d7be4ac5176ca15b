/*
 * Runs the story reader: loads a unit of text lines, presents them one by one and moves on to the
 * next unit, the next story of a group or the finish. playScenario picks the tutorial lines or the
 * requested story, and showStoryTextLine hands a line to the fader. When the fades end,
 * onFaderAnimationEnd loads a still if there is one, and onFinishedLoadingStillImage updates text,
 * sound, windows and effects. The steps share _currentTextIndex, the line being read, and
 * _shownSeqNo, which keeps the number of the line presented before until the new one is fully set
 * up. Story animations and the send item depend on that lag.
 */
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/scenario/ScenarioFader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerSlots.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTextUnit.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/logic/ScenarioLogic.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/CommonAnimation.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/scenario/ScenarioAnimation.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "Classes/pelmora/resource/ResourceLogger.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr int kStoryAnimationTagBase = 100000;
constexpr int kSendItemTag = 91;

} // namespace

namespace names::ScenarioLayer {
const std::string USER_NAME_PLACEHOLDER = "${USER_NAME}";
} // namespace names::ScenarioLayer

namespace {

constexpr const char* kMessageFont = "fonts/ModeMinAStd-B.ttf";
constexpr const char* kBackgroundFolder = "images/backgrounds/";
constexpr int kMessageLabelTag = 23;

using cnlang::lang;

// The result is the pause in seconds between the end of a text and the automatic step to the next
// line. A value outside the three speeds gets the normal 3 seconds.
float autoPlayIntervalOf(ScenarioAutoPlaySpeed speed) {
    switch (speed) {
    case SCENARIO_AUTO_PLAY_SPEED_SLOW:
        return 5.f;
    case SCENARIO_AUTO_PLAY_SPEED_FAST:
        return 2.f;
    case SCENARIO_AUTO_PLAY_SPEED_NORMAL:
        break;
    }
    return 3.f;
}

DesignVersion designOf(const MStory& story) {
    return story.designVersion;
}

} // namespace

ScenarioLayer* ScenarioLayer::create() {
    auto* layer = new ScenarioLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScenarioLayer* ScenarioLayer::createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                          const engine::Size& size,
                                                          ScenarioLayerParameter* parameter) {
    std::string path = file ? file : kLayout;
    // A parameter with a positive story id overrides the file passed in, because the layout has to
    // match that story's design version. Without one, a null file falls back to kLayout.
    if (parameter && parameter->storyId > 0)
        path = StoryDesignVersionLogic::findScenarioLayerCcbFile(
            designOf(MStoryDao::selectById(parameter->storyId)));
    return screenlayout::read<ScenarioLayer>(path.c_str(), owner, size, "ScenarioLayer");
}

ScenarioLayer::ScenarioLayer() : _stillLoader(std::make_unique<ScenarioStillLoader>()) {
    // The device's turns, which a movie's notice follows.
    if (layerModules.find(kOrientationModuleName) == layerModules.end()) {
        auto* orientation = new ScreenOrientation();
        layerModules[kOrientationModuleName] = orientation;
        orientation->init(this);
    }
}

ScenarioLayer::~ScenarioLayer() {
    unscheduleAllCallbacks();
    // These config singletons outlive the reader, so their hooks to it have to go before it does.
    // The preloader is destroyed along with the reader, which means the next one starts with a
    // fresh instance.
    replytable::unhook(this, {ConfigQuest::getInstance(), ConfigScenario::getInstance(),
                              ConfigPrinceStory::getInstance(), ConfigPrinceStoryList::getInstance(),
                              _facilityVisitConfirm.get()});
    ScenarioLayerResourcePreloader::destroyInstance();
    PurgeUtil::purgeCachedDataWithoutFont();
}

bool ScenarioLayer::init() {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // The flag is a one-time request: it is read and cleared before the base init, so it cannot
    // whiten a later reader even if this init fails.
    const bool white = scenario->whiteStartFlg;
    scenario->whiteStartFlg = false;
    if (!PelmoraCoreLayer::init()) return false;
    if (white) {
        setColor(engine::Color3B(255, 255, 255));
        setOpacity(255);
    }
    return true;
}

void ScenarioLayer::buildViews() {
    _configScenario = ConfigScenario::getInstance();
}

// Builds the run of stories to read in sequence. A quest group takes precedence over an explicit
// id list, which in turn comes before the two fixed runs of quest 111. An empty result means a
// single story, the one in the parameter. The index into the run is not reset here.
void ScenarioLayer::setSceneParameter(ScenarioLayerParameter* parameter) {
    _sceneParameter = parameter;
    _groupStoryIds.clear();
    if (!parameter) return;
    if (parameter->questGroupId != 0) {
        std::vector<MQuest> quests = MQuestCustomDao::selectByQuestGroupId(parameter->questGroupId);
        // Stories follow quest order, the one before a quest ahead of the one after it, and zero
        // ids are skipped. Quest 2 with stories 20 and 0 and quest 1 with stories 10 and 11 give
        // the run 10, 11, 20.
        std::stable_sort(quests.begin(), quests.end(),
                         [](const MQuest& a, const MQuest& b) { return a.questId < b.questId; });
        for (const MQuest& quest : quests) {
            if (quest.questBeforeStoryId != 0) _groupStoryIds.push_back(quest.questBeforeStoryId);
            if (quest.questAfterStoryId != 0) _groupStoryIds.push_back(quest.questAfterStoryId);
        }
    } else if (!parameter->storyIds.empty()) {
        _groupStoryIds = parameter->storyIds;
    } else if (parameter->questId == 111) {
        if (parameter->storyId == 10000101) _groupStoryIds = {10000101, 10000102, 10000103};
        if (parameter->storyId == 10000104) _groupStoryIds = {10000104, 10000105};
    }
}

bool ScenarioLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    if (!node) {
        layoutmembers::reportAssertion("Classes/pelmora/Scene/scenario/ScenarioLayer", __LINE__);
        return false;
    }
    // The listed member is assigned first and its result kept, because the reader's own fields
    // below must still get the node under the same name. A name counts as handled if either side
    // took it.
    const bool taken = assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    using layoutmembers::takeField;
    for (int slot = 0; slot < 3; ++slot)
        if (takeField(name, ("_characterNode[" + std::to_string(slot) + "]").c_str(), _characterNode[slot],
                      node))
            return true;
    return takeField(name, "_characterBaseNode", _characterBaseNode, node) ||
           takeField(name, "_stillBalloon", _stillBalloon, node) ||
           takeField(name, "_stillTextArea", _stillTextArea, node) ||
           takeField(name, "_textPlayNode", _textPlayNode, node) ||
           takeField(name, "_stillImage", _stillImage, node) ||
           takeField(name, "_logButtonNode", _logButtonNode, node) ||
           takeField(name, "_cutinPartsAddNode", _cutinPartsAddNode, node) ||
           takeField(name, "_frontCutinPartsAddNode", _frontCutinPartsAddNode, node) ||
           takeField(name, "_frontSendItemEffectNode", _frontSendItemEffectNode, node) ||
           takeField(name, "_frontStoryAnimationNode", _frontStoryAnimationNode, node) ||
           takeField(name, "_bgLongEffectAddNode", _bgLongEffectAddNode, node) || taken;
}

// The reader's own layout members: a later binding of one replaces the earlier node, and
// "_stillImage" takes only a sprite.
static const layoutmembers::Contract* membersOfScenarioLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER_OPTIONAL("_characterBaseNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_characterNode[0]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_characterNode[1]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_characterNode[2]", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_stillBalloon", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_stillTextArea", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_textPlayNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_stillImage", engine::Sprite),
        LAYOUT_MEMBER_OPTIONAL("_logButtonNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_cutinPartsAddNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_frontCutinPartsAddNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_frontSendItemEffectNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_frontStoryAnimationNode", engine::Node),
        LAYOUT_MEMBER_OPTIONAL("_bgLongEffectAddNode", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/scenario/ScenarioLayer", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kScenarioLayerRegistered =
    registerMemberContract<ScenarioLayer>(&membersOfScenarioLayer);

engine::SEL_CCControlHandler ScenarioLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<ScenarioLayer> kButtons[] = {
        {"onClickedMenuOpenButton", &ScenarioLayer::onClickedMenuOpenButton},
        {"onClickedMenuCloseButton", &ScenarioLayer::onClickedMenuCloseButton},
        {"onClickedHideButton", &ScenarioLayer::onClickedHideButton},
        {"onClickedLogButton", &ScenarioLayer::onClickedLogButton},
        {"onClickedAutoButton", &ScenarioLayer::onClickedAutoButton},
        {"onClickedSkipButton", &ScenarioLayer::onClickedSkipButton},
    };
    // Handlers are handed out just for controls that target the reader itself; a control aimed at
    // another object gets null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ScenarioLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    _autoPlayInterval = autoPlayIntervalOf(PelmoraOptionManager::getInstance()->getAutoPlaySpeed());
    // Each slot holds three siblings, added in drawing order: back effect, picture, front effect.
    // updateCharacter later reaches the slot's holder through the picture's parent, so the picture
    // has to remain its direct child.
    for (int slot = 0; slot < 3; ++slot) {
        engine::Node* holder = _characterNode[slot].get();
        // Without its slot node nothing would hold them: the slot stays empty.
        if (!holder) continue;
        engine::Node* back = engine::Node::create();
        back->setTag(10001);
        holder->addChild(back);
        EmotionalPrince* picture = EmotionalPrince::create(CardViewSituationType(1400));
        if (picture) {
            picture->setVisible(false);
            picture->setScale(0.75f);
            holder->addChild(picture);
        }
        engine::Node* front = engine::Node::create();
        front->setTag(10002);
        holder->addChild(front);
        _princeBackEffects[static_cast<std::size_t>(slot)] = back;
        _emotionalPrinces[static_cast<std::size_t>(slot)] = picture;
        _princeFrontEffects[static_cast<std::size_t>(slot)] = front;
    }
    // The fader gets its nodes once, after the slots are filled. A picture that could not be
    // created is passed as null, and so is an absent mist in effect, since setMoya is not called;
    // the fader then runs their calls without animation.
    _fader.reset(ScenarioFader::create());
    _fader->setBackground(getObject("_backgroundImage"));
    if (engine::Node* mist = getObject("_moyaImage")) {
        if (DefineFunc::getInstance()->isFullScreen()) mist->setScale(1.2f);
        _fader->setMoya(mist);
    }
    _fader->setEmotionalPrinces({_emotionalPrinces[0], _emotionalPrinces[1], _emotionalPrinces[2]});
    _fader->setPrinceBackEffects(_princeBackEffects);
    _fader->setPrinceFrontEffects(_princeFrontEffects);
    setAutoButtonLabel();
    if (engine::Node* log = _logButtonNode.get()) log->setName("_logButtonNode");
}

void ScenarioLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setNodeVisible("_menuButton", true);
    setNodeVisible("_menuBaseNode", false);
    setNodeVisible("_menuTopBaseNode", false);
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    // An unknown id gives an empty MStory instead of a lookup of a row that does not exist. The
    // story is needed this early because the message labels below are built from its design
    // version.
    _story = MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId) : MStory();
    if (_fader) _fader->setStoryDesignVersion(designOf(_story));
    if (StoryDesignVersionLogic::isMessageWindowScalingDesign(designOf(_story), 0) || isBeforeDateStory())
        showNode(_textPlayNode.get(), false);
    // The labels must exist before playScenario, which can show the first line before it returns:
    // in the tutorial, or when the text is delivered at once.
    setupMainMessage();
    playScenario();
    // After playScenario's purge: the line effects 15 and 16 take their frames from these sheets.
    for (int kind : {4, 5, 6})
        EffectObject::preloadSpriteSheet(kind);
    _configScenario->resetChoiceInfo();
    // The story playScenario put in place: the opener's id may not be the run's first story,
    // and the finish report would go out under it.
    _configScenario->choiceStoryId = _sceneParameter ? _sceneParameter->storyId : 0;
    _configScenario->choiceUserCardId = _sceneParameter ? _sceneParameter->userCardId : 0;
    _configScenario->isReadBackEndFlg = _sceneParameter && _sceneParameter->isReadBack;
    fitMessageWindowsToScreen();
    if (engine::Node* text = _textPlayNode.get()) _textPlayNodePosition = text->getPosition();
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    // For destinations other than these, the story-only id is cleared here and does not carry over
    // into the next scene.
    if (next != 1 && next != 32 && next != 47 && next != 223 && next != 263)
        ConfigQuest::getInstance()->setStoryOnlyStoryId(0);
    // The text may still be loading at this point, so there may be no line. The window style then
    // follows the story's own design, with 0 standing for no override by a line.
    const MStoryText* line = currentLine();
    const bool reminiscence = StoryDesignVersionLogic::isDesignVersionReminiscence(
        designOf(_story), line ? line->forceDesignVersion : 0);
    setNodeVisible("_messageWindowReminiscence", reminiscence);
    setNodeVisible("_speakerNameReminiscence", reminiscence);
    setNodeVisible("_messageWindowNormal", !reminiscence);
    setNodeVisible("_speakerNameBackground", !reminiscence);
    ResourceLogger::getInstance()->sendLogToServer();
}

void ScenarioLayer::fitMessageWindowsToScreen() {
    engine::Node* text = _textPlayNode.get();
    if (!text) return;
    const float width = engine::Director::getInstance()->getWinSize().width;
    // A margin of 3 is kept free. With a text node 320 wide, a screen of 323 or more leaves the
    // windows as laid out, while a screen of 320 makes them 317 wide. The height stays as it is.
    if (width >= text->getContentSize().width + 3.f) return;
    const engine::Size size(width - 3.f, text->getContentSize().height);
    for (const char* name : {"_messageWindowNormal", "_messageWindowPrince", "_messageWindowPlayer",
                             "_messageWindowReminiscence"})
        if (auto* window = dynamic_cast<engine::Scale9Sprite*>(getObject(name)))
            window->setPreferredSize(size);
}

void ScenarioLayer::onExitTransitionDidStart() {
    // Delayed sounds and face changes are cancelled by their tags, so that none of them fires once
    // the reader is leaving. The sound stops come after that, and the hold on the screen's sleep
    // is released last.
    stopActionByTag(kDelayedSeTag);
    for (EmotionalPrince* picture : _emotionalPrinces)
        if (picture) picture->stopActionByTag(kFaceChangeTag);
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->stopVOICENoWait(true);
    sound->stopSENoWait(true);
    Screen::keepScreen(false);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// The pointer goes into _storyTexts and is good until that list is replaced by the next unit.
// Callers have to test for null, which they get before the text has arrived, and copy the line if
// it must last longer.
const MStoryText* ScenarioLayer::currentLine() const {
    if (_currentTextIndex < 0 || _currentTextIndex >= static_cast<int>(_storyTexts.size())) return nullptr;
    return &_storyTexts[static_cast<std::size_t>(_currentTextIndex)];
}

// A run opened with an explicit list of story ids counts as reading again; hasSendItemEffect then
// suppresses the item effect.
bool ScenarioLayer::isReadOver() const {
    return _sceneParameter && !_sceneParameter->storyIds.empty();
}

// True while the account's date status is 0 and the current story is its pre-date story. The id is
// read from the scene parameter, which playScenario rewrites for each story of a group, so the
// answer follows the run. isAfterDateStory works the same way with status 2 and the date story's
// id.
bool ScenarioLayer::isBeforeDateStory() const {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (!TAccountDateStatusDao::isById(account)) return false;
    const TAccountDateStatus& date = TAccountDateStatusDao::selectById(account);
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    return date.dateStatus == 0 && date.preDateStoryId == storyId;
}

bool ScenarioLayer::isAfterDateStory() const {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (!TAccountDateStatusDao::isById(account)) return false;
    const TAccountDateStatus& date = TAccountDateStatusDao::selectById(account);
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    return date.dateStatus == 2 && date.dateStoryId == storyId;
}

bool ScenarioLayer::isFirstChapterStory() const {
    const std::int64_t id = _sceneParameter ? _sceneParameter->storyId : 0;
    return id >= 10000101 && id <= 10000106;
}

// Holds only until the choices popup exists. Touch stays off in that time, so a tap cannot carry
// the reader past the choice.
bool ScenarioLayer::isChoiceScene() const {
    const MStoryText* line = currentLine();
    return line && line->choicePointFlg >= 1 && line->choicePointFlg <= 3 && !_choicesPopup;
}

// ---- loading and stepping

void ScenarioLayer::playScenario() {
    // Actions of the previous story are stopped first, since in a group run this method is called
    // again on the same reader. That also drops a presentation step that the fader's end has
    // already queued.
    stopAllActions();
    PurgeUtil::purgeCachedDataWithoutFont();
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        _storyTexts = ConfigTutorialInfo::getInstance()->getNextMStoryTextList();
        if (_storyTexts.empty()) {
            // Nothing to read: the player is told, and only the title remains; a retry
            // would only load the same empty story again.
            engine::log(engine::LogLevel::Warn, "ScenarioLayer: the tutorial story has no lines");
            showEmptyUnitPopup(0, nullptr, false, false);
            return;
        }
        for (const MStoryText& line : _storyTexts)
            getAppearedCharaIds(line);
        // The unit id is taken from the first line after sorting, and the faces of all three slots
        // are registered under it before the cache load is started. The first line is shown right
        // away, without a loading cover.
        scenariotext::sortBySeqNo(_storyTexts);
        _userName = _configScenario->getUserName();
        _story.storyType = 0;
        setTutorialSkipButton();
        ScenarioLayerResourcePreloader* preloader = ScenarioLayerResourcePreloader::getInstance();
        preloader->setConnectionEventLister(this);
        preloader->setWaitEventListener(this);
        const std::int64_t unit = _storyTexts.front().unitId;
        for (const MStoryText& line : _storyTexts) {
            preloader->tutorialAddCharacterCacheInfo(
                unit, gamedata::parseDecimal(line.leftCharaImageId.c_str()), line.leftCharaFaceId);
            preloader->tutorialAddCharacterCacheInfo(
                unit, gamedata::parseDecimal(line.centerCharaImageId.c_str()), line.centerCharaFaceId);
            preloader->tutorialAddCharacterCacheInfo(
                unit, gamedata::parseDecimal(line.rightCharaImageId.c_str()), line.rightCharaFaceId);
        }
        preloader->tutorialLoadCharacterCache(unit);
        _currentTextIndex = 0;
        showStoryTextLine(_storyTexts.front());
        return;
    }
    if (!_groupStoryIds.empty() && _groupStoryIndex < static_cast<int>(_groupStoryIds.size()) &&
        _sceneParameter)
        _sceneParameter->storyId = _groupStoryIds[static_cast<std::size_t>(_groupStoryIndex)];
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    _story = MStoryDao::isById(storyId) ? MStoryDao::selectById(storyId) : MStory();
    _userName = _configScenario->getUserName();
    setupQuestClearMark();
    // Both flags are cleared before the request because it may be answered inside the call. In
    // that case _isTextLoaded is already true below, and the story starts with no cover; otherwise
    // a cover goes up and checkFinishPreload polls.
    _isTouchEnabled = false;
    _isTextLoaded = false;
    loadStoryTextMaster(
        _story.firstTextUnitId, [this] { _isTextLoaded = true; }, false);
    if (_isTextLoaded) {
        startPlayScenario();
        return;
    }
    if (isBeforeDateStory()) {
        const engine::Color4B white(255, 255, 255, 255);
        // The story before a date waits behind a door. _isDoorLoading keeps checkFinishPreload
        // from starting the story while the door is still opening, even when the text has already
        // arrived.
        showDoorLoadingLayer();
        const LoadingLayerModule* loading = getLoadingLayerModule();
        if (loading && loading->getLoadingPart()) {
            _isDoorLoading = true;
            openDoorLoadingLayer([this, white] {
                _isDoorLoading = false;
                if (_isTextLoaded) return;
                // The door stands open; the rest of the wait is on white.
                hideLoadingLayer(0.f, 0.f);
                showLoadingConnectLayerWithBackGroundColor(white, 0.2f, 0.2f);
            });
        } else {
            // Without the door's layout there is no door to wait for.
            showLoadingConnectLayerWithBackGroundColor(white, 0.2f, 0.2f);
        }
    } else {
        showPrinceLoadingLayerWithTipsCategory(
            TIPS_PLACE_STORY, [] { return ScenarioLayerResourcePreloader::getInstance()->getProgress(); },
            0.f, 0.2f);
    }
    schedule(schedule_selector(ScenarioLayer::checkFinishPreload), kPreloadPoll, engine::kRepeatForever, 0.f);
}

void ScenarioLayer::checkFinishPreload(float) {
    // Both conditions are needed: text that arrives early waits for the door, and an open door
    // waits for the text. The polling ends before the cover is hidden, so the story is started
    // once.
    if (!_isTextLoaded || _isDoorLoading) return;
    unschedule(schedule_selector(ScenarioLayer::checkFinishPreload));
    scenariotext::hideCoverAfterLoad(
        this, [this] { startPlayScenario(); }, isBeforeDateStory() ? 0.f : 0.2f);
}

// Replaces the current unit's lines and runs onLoaded only when there is at least one, so a
// completion may use _storyTexts.front(). For an empty unit onLoaded is handed to the popup
// instead, whose retry calls this method again with the same arguments.
void ScenarioLayer::loadStoryTextMaster(std::int64_t unitId, std::function<void()> onLoaded, bool textOnly) {
    scenariotext::request(this, _story.storyId, unitId, textOnly,
                          [this, unitId, onLoaded, textOnly](const std::vector<MStoryText>& lines) {
                              _storyTexts = lines;
                              for (const MStoryText& line : _storyTexts)
                                  getAppearedCharaIds(line);
                              if (_storyTexts.empty()) {
                                  showEmptyUnitPopup(unitId, onLoaded, textOnly, true);
                                  return;
                              }
                              // The new unit starts with number 0, which lets an animation keyed
                              // to 0 play ahead of the first line and keeps the last number of the
                              // previous unit from matching.
                              _shownSeqNo = 0;
                              scenariotext::sortBySeqNo(_storyTexts);
                              // The unit's rows are taken before the completion: it shows the first
                              // line, which would otherwise read the previous unit's send item and
                              // animations.
                              ScenarioLayerResourcePreloader* loaded =
                                  ScenarioLayerResourcePreloader::getInstance();
                              _sendItem = loaded->getMStoryTextSendItem(unitId);
                              _storyAnimations = loaded->getMStoryTextAnimation(unitId);
                              if (onLoaded) onLoaded();
                          });
}

void ScenarioLayer::showEmptyUnitPopup(std::int64_t unitId, std::function<void()> onLoaded, bool textOnly,
                                       bool retryAllowed) {
    auto toTitle = [this] {
        hidePopup(false);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
    };
    // Without a retry the unit id, the completion and textOnly go unused, which is why the
    // tutorial can pass 0 and null for them.
    if (!retryAllowed) {
        viewSingleButtonPopup(lang("01332"), lang("01333"), engine::CallFunc::create([toTitle] {
                                  PelmoraSoundManager::getInstance()->playSE("11002", false);
                                  toTitle();
                              }),
                              "ScenarioEmptyUnitPopup");
        return;
    }
    scenariotext::showEmptyUnitPopup(
        this, {nullptr, "01332", "01333", "01334"}, toTitle,
        [this, unitId, onLoaded, textOnly] { loadStoryTextMaster(unitId, onLoaded, textOnly); });
}

void ScenarioLayer::startPlayScenario() {
    _currentTextIndex = 0;
    // An animation that starts at number 0 takes the place of the first line for now. State 1
    // tells nextBtnGo that the animation has been started, so the next step ends it and goes on.
    if (checkStartStoryAnimation(_shownSeqNo)) {
        _storyAnimationState = 1;
    } else if (!_storyTexts.empty()) {
        showStoryTextLine(_storyTexts.front());
    }
    setSkipButtonEnable(true);
    setUnDisplayButtonEnable(true);
}

void ScenarioLayer::nextBtnGo() {
    if (_storyAnimationState == 0) {
        _storyAnimationState = 1;
        if (checkStartStoryAnimation(_shownSeqNo)) return;
    }
    if (_storyAnimationState == 1) {
        _storyAnimationState = 0;
        checkEndStoryAnimation(_shownSeqNo);
        nextStoryText();
    }
}

void ScenarioLayer::nextStoryText() {
    const MStoryText* line = currentLine();
    if (!line) return;
    // The line goes into the log as it is left, not when it is shown, so the log does not yet
    // contain the line on screen.
    _logTexts.push_back(*line);
    if (_currentTextIndex + 1 < static_cast<int>(_storyTexts.size())) {
        ++_currentTextIndex;
        showStoryTextLine(_storyTexts[static_cast<std::size_t>(_currentTextIndex)]);
        return;
    }
    // The link to the next unit is read from the last line of this one. An id of 0 ends the story;
    // otherwise the index goes back to 0, but not before the new lines are in place.
    if (line->nextUnitId != 0) {
        loadStoryTextMaster(
            line->nextUnitId,
            [this] {
                _currentTextIndex = 0;
                showStoryTextLine(_storyTexts.front());
            },
            false);
        return;
    }
    storyFinishedFunction();
}

bool ScenarioLayer::moveNextGroupScenario() {
    if (_groupStoryIds.empty()) return false;
    // With a run of two stories the first call plays the second one and returns true; the next
    // call moves the index to 2 and returns false. A story outside a run returns false at once.
    ++_groupStoryIndex;
    if (_groupStoryIndex >= static_cast<int>(_groupStoryIds.size())) return false;
    playScenario();
    return true;
}

// The skip button exists in both the ordinary menu and the top one used over stills; the two are
// switched together, so changing menus cannot bring up one in the wrong state.
void ScenarioLayer::setSkipButtonEnable(bool enable) {
    setBtnEnable("_skipButton", enable);
    setBtnEnable("_topSkipButton", enable);
}

// Polled while the item effect or a story animation has running actions. When the last one is done
// the polling stops, and auto-play gets its usual pause before the next line; without auto-play
// nothing else happens and the reader waits for a tap.
void ScenarioLayer::waitAnimationEnd(float) {
    if (_sendItemEffectPart && _sendItemEffectPart->getNumberOfRunningActions() > 0) return;
    for (engine::Node* part : _playingAnimationParts)
        if (part->getNumberOfRunningActions() > 0) return;
    unschedule(schedule_selector(ScenarioLayer::waitAnimationEnd));
    if (_isAutoPlay) scheduleOnce(schedule_selector(ScenarioLayer::autoNextTalk), _autoPlayInterval);
}

// ---- story animations and the send item

std::vector<MStoryTextAnimation> ScenarioLayer::getStoryAnimation(int seqNo) const {
    std::vector<MStoryTextAnimation> out;
    for (const MStoryTextAnimation& a : _storyAnimations)
        if (a.startSeqNo == seqNo || a.endSeqNo == seqNo) out.push_back(a);
    return out;
}

bool ScenarioLayer::hasStoryAnimation(int seqNo) const {
    for (const MStoryTextAnimation& a : _storyAnimations)
        if (a.startSeqNo == seqNo) return true;
    return false;
}

bool ScenarioLayer::checkStartStoryAnimation(int seqNo) {
    bool started = false;
    engine::Node* holder = _frontStoryAnimationNode.get();
    for (const MStoryTextAnimation& a : getStoryAnimation(seqNo)) {
        // Animations that merely end at this line are in the list too and must not be started
        // again.
        if (a.startSeqNo != seqNo) continue;
        // A part with no node to stand in would be freed while the list still names it.
        if (!holder) {
            engine::log(engine::LogLevel::Error, "ScenarioLayer: no node for the story animations");
            break;
        }
        PartsBase* part = CommonAnimation::load(a.animationId);
        if (!part) {
            engine::log(engine::LogLevel::Warn, "ScenarioLayer: story animation %lld could not be read",
                        static_cast<long long>(a.animationId));
            continue;
        }
        started = true;
        _playingAnimationParts.push_back(part);
        // An animation with this flag at 0 is shown without the text window and the balloon.
        if (a.frameVisibleFlg == 0) {
            showNode(_textPlayNode.get(), false);
            showNode(_stillBalloon.get(), false);
        }
        holder->setVisible(true);
        holder->addChild(part, a.startSeqNo + kStoryAnimationTagBase, a.startSeqNo + kStoryAnimationTagBase);
        // Remembers whether a menu was open, in either of its two places, before it is hidden;
        // finalizeStoryAnimation puts back the menu or its button accordingly.
        _isMenuVisibleBeforeAnimation =
            getNodeVisible("_menuBaseNode") ? true : getNodeVisible("_menuTopBaseNode");
        setNodeVisible("_menuButton", false);
        setNodeVisible("_menuBaseNode", false);
        setNodeVisible("_menuTopBaseNode", false);
        schedule(schedule_selector(ScenarioLayer::waitAnimationEnd), 2.0f, engine::kRepeatForever, 0.f);
        setSkipButtonEnable(false);
    }
    return started;
}

void ScenarioLayer::checkEndStoryAnimation(int seqNo) {
    engine::Node* holder = _frontStoryAnimationNode.get();
    if (!holder) return;
    for (const MStoryTextAnimation& a : _storyAnimations) {
        if (a.endSeqNo != seqNo) continue;
        engine::Node* part = holder->getChildByTag(a.startSeqNo + kStoryAnimationTagBase);
        if (!part) continue;
        // The part leaves the list before its parent lets go of it, because the removal may free
        // it while the list still holds a plain pointer.
        _playingAnimationParts.remove(part);
        holder->removeChild(part, true);
    }
}

// Parts that have come to rest are just dropped from the list. Their nodes stay on screen until
// checkEndStoryAnimation reaches the animation's end line.
void ScenarioLayer::removeFinishAnimation() {
    _playingAnimationParts.remove_if(
        [](engine::Node* part) { return part->getNumberOfRunningActions() == 0; });
}

bool ScenarioLayer::isStoryAnimationFinish() {
    // An empty list at the start means nothing was playing and gives false. The end is thus
    // reported by the one call that finds the last part at rest, and later calls return false
    // again.
    if (_playingAnimationParts.empty()) return false;
    removeFinishAnimation();
    return _playingAnimationParts.empty();
}

void ScenarioLayer::finalizeStoryAnimation() {
    setSkipButtonEnable(true);
    setUnDisplayButtonEnable(true);
    // The menu and the button that opens it replace each other: if a menu was open before the
    // animation the button stays hidden and the menu returns, otherwise the button does. In the
    // still designs the menu returns in its top form when a still or cut-in 18 is showing.
    setNodeVisible("_menuButton", !_isMenuVisibleBeforeAnimation);
    const MStoryText* line = currentLine();
    const bool stillDesign = StoryDesignVersionLogic::needToChangeStillDesign(
        designOf(_story), line ? line->forceDesignVersion : 0);
    if (stillDesign && line && (getUnusualCutinTypeFromStoryText(*line) == 18 || line->stillId > 0))
        setNodeVisible("_menuTopBaseNode", _isMenuVisibleBeforeAnimation);
    else
        setNodeVisible("_menuBaseNode", _isMenuVisibleBeforeAnimation);
    _isTouchEnabled = true;
}

bool ScenarioLayer::hasSendItemEffect(int seqNo) const {
    // A unit id of 0 marks a unit without a send item. A story read again does not play the effect
    // even if its row exists.
    return _sendItem.unitId != 0 && _sendItem.seqNo == seqNo && !isReadOver();
}

bool ScenarioLayer::isLoadedSendItemEffect(int seqNo) const {
    return hasSendItemEffect(seqNo) && _sendItemEffectPart;
}

void ScenarioLayer::updateSendItemEffect() {
    // The line passed last carries the effect: it plays while the next line comes in.
    engine::Node* holder = _frontSendItemEffectNode.get();
    // A part already in the holder is not added a second time.
    if (!hasSendItemEffect(_shownSeqNo) || (holder && holder->getChildByTag(kSendItemTag))) return;
    // Without its node the part would be freed while the reader still waits on it.
    if (!holder) {
        engine::log(engine::LogLevel::Error, "ScenarioLayer: no node for the send-item effect");
        return;
    }
    setNodeVisible("_uiBaseNode", false);
    PartsBase* part = CommonAnimation::load(_sendItem.animationId);
    if (!part) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: send-item animation %lld could not be read",
                    static_cast<long long>(_sendItem.animationId));
        return;
    }
    _sendItemEffectPart = part;
    part->setTag(kSendItemTag);
    holder->setVisible(true);
    holder->addChild(part);
    // Touch and skipping are off while the effect plays. finalizeAnimation turns both on again.
    _isTouchEnabled = false;
    schedule(schedule_selector(ScenarioLayer::waitAnimationEnd), 2.0f, engine::kRepeatForever, 0.f);
    setSkipButtonEnable(false);
}

bool ScenarioLayer::isSendItemEffectFinish() const {
    // Lines before the one with the item cannot have finished the effect. With no part loaded the
    // answer is false as well, so false does not mean that an effect is still playing.
    if (_sendItem.unitId != 0 && _shownSeqNo < _sendItem.seqNo) return false;
    return _sendItemEffectPart && _sendItemEffectPart->getNumberOfRunningActions() == 0;
}

void ScenarioLayer::finalizeSendItemEffect() {
    if (engine::Node* holder = _frontSendItemEffectNode.get()) {
        holder->setVisible(false);
        if (engine::Node* part = holder->getChildByTag(kSendItemTag)) part->removeFromParentAndCleanup(true);
    } else if (_sendItemEffectPart) {
        _sendItemEffectPart->removeFromParentAndCleanup(true);
    }
    // Clearing the pointer makes isLoadedSendItemEffect false before the text is started again,
    // and keeps waitAnimationEnd from touching a part that has been removed.
    _sendItemEffectPart = nullptr;
    finalizeAnimation();
}

// Releases what updateMessageLabel and onFinishedLoadingStillImage held back during the item
// effect: the text starts typing, or appears whole under auto-play, and the cut-in and voice
// follow if they were postponed. An empty still label is skipped because the balloon is not in
// use.
void ScenarioLayer::finalizeAnimation() {
    for (CharByCharLabel* label : {_messageLabel, _stillMessageLabel}) {
        if (!label || (label == _stillMessageLabel && label->getString().empty())) continue;
        if (_isAutoPlay)
            label->finish();
        else
            label->start();
    }
    setSkipButtonEnable(true);
    setUnDisplayButtonEnable(true);
    _isTouchEnabled = true;
    if (const MStoryText* line = currentLine(); line && hasSendItemSeqNextCcbAnim(*line)) {
        // currentLine points into _storyTexts, so the line is copied before it goes to calls that
        // may bring in other content.
        const MStoryText copy = *line;
        updateCutinCcb(copy);
        updateVoice(copy);
    }
}

bool ScenarioLayer::hasSendItemSeqNextCcbAnim(const MStoryText& line) const {
    return line.seqNo - 1 >= 0 && hasSendItemEffect(line.seqNo - 1) &&
           is5thAnniversary(getUnusualCutinTypeFromStoryText(line));
}

// ---- one line

void ScenarioLayer::getAppearedCharaIds(const MStoryText& line) {
    for (const std::string* image :
         {&line.leftCharaImageId, &line.centerCharaImageId, &line.rightCharaImageId}) {
        if (image->empty()) continue;
        const std::int64_t id = gamedata::parseDecimal(image->c_str());
        if (std::find(_appearedCharaIds.begin(), _appearedCharaIds.end(), id) == _appearedCharaIds.end())
            _appearedCharaIds.push_back(id);
    }
}

std::string ScenarioLayer::replaceUserName(const std::string& text) const {
    return scenariotext::replaceAll(text, kUserNameMark, _userName);
}

void ScenarioLayer::showStoryTextLine(const MStoryText& line) {
    // A line taken over by a movie does not reach the fader. The next line is therefore compared
    // with the last one that was shown through it, not with the movie's line.
    if (playStoryMovie(line)) return;
    const bool reminiscence = StoryDesignVersionLogic::isDesignVersionReminiscence(
        designOf(_story), currentLine() ? currentLine()->forceDesignVersion : 0);
    if (_messageLabel)
        _messageLabel->setTextColor(reminiscence ? engine::Color4B(255, 255, 255, 255)
                                                 : engine::Color4B(60, 38, 0, 255));
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // A face change still pending from the previous line is dropped with it.
        if (EmotionalPrince* picture = _emotionalPrinces[slot]) {
            if (engine::Node* mark = picture->getChildByTag(10000)) mark->removeFromParentAndCleanup(true);
            // Stopping the actions here also ends fades and scalings left from the previous line,
            // so they cannot work against the new ones.
            picture->stopAllActions();
        }
        for (engine::Node* effect : {_princeBackEffects[slot], _princeFrontEffects[slot]})
            if (effect) effect->stopAllActions();
    }
    if (!_fader) return;
    const int cutin = getUnusualCutinTypeFromStoryText(line);
    // The callbacks are set anew for each line because they capture its cut-in type. They have to
    // be in place before playAnimation, which may call them at once for a missing node.
    if (cutin == 12)
        _fader->setChangeBgCallback([this](const MStoryText&) { showFixedBackground(); });
    else
        _fader->setChangeBgCallback([this](const MStoryText& l) { updateBackground(l); });
    for (int slot = 0; slot < 3; ++slot)
        _fader->setChangePrinceCallback(slot, [this, slot, cutin](const MStoryText& l) {
            if (slot != 1 && StoryDesignVersionLogic::needToAdjustTwoPrincesPosition(designOf(_story),
                                                                                     l.forceDesignVersion)) {
                // The side characters stand 95 from the middle when they are alone and 108 when
                // the centre is taken. A line with left and right gives -95 and 95; adding a
                // centre character moves them to -108 and 108. The centre holder is not moved.
                const float x = l.centerCharaImageId.empty() ? 95.f : 108.f;
                if (engine::Node* holder = _characterNode[slot].get())
                    holder->setPositionX(slot == 0 ? -x : x);
            }
            if (cutin == 18 || cutin == 5)
                setPrinceAndPrinceEffectVisible(false, slot);
            else
                updateCharacter(l, slot);
        });
    _fader->setFinishedAnimCallback([this](const MStoryText& l) {
        // The fader passes a reference to its own current line. The presentation runs 0.02 s
        // later, so it needs a copy.
        MStoryText copy = l;
        runAction(
            engine::Sequence::create(engine::DelayTime::create(0.02f),
                                     engine::CallFunc::create([this, copy] { onFaderAnimationEnd(copy); })));
        _isLinePresented = false;
    });
    // This derives the fade states from the two lines, and playAnimation acts on them, so the
    // override for the fixed background has to be set before that call.
    _fader->setMStoryText(line);
    // The fixed background is swapped without fading.
    if (cutin == 12) _fader->setBackGroundFadeState(ScenarioFader::FADE_NONE);
    _fader->playAnimation();
    popMessageWindow(line, cutin);
}

// In the scaling designs the window pops up afresh when another speaker takes the word.
void ScenarioLayer::popMessageWindow(const MStoryText& line, int cutin) {
    // No pop for narration, empty text, stills, cut-in 18 or the first line of a unit, which has
    // no line before it to compare with. With speakers A, A and B, the window pops at the third
    // line.
    if (!StoryDesignVersionLogic::isMessageWindowScalingDesign(designOf(_story), line.forceDesignVersion) ||
        line.textString.empty() || cutin == 18 || line.stillId != 0 || line.speakerName.empty() ||
        _currentTextIndex <= 0 || _currentTextIndex > static_cast<int>(_storyTexts.size()))
        return;
    if (_storyTexts[static_cast<std::size_t>(_currentTextIndex - 1)].speakerName == line.speakerName) return;
    engine::Node* window = _textPlayNode.get();
    if (!window) return;
    if (_messageLabel) {
        // The old text is cleared so that it does not pop up with the new speaker's name. The new
        // text comes later, when updateMessageLabel runs after the fades.
        _messageLabel->pause();
        _messageLabel->setString("");
    }
    window->setScale(0.8f);
    // The name plate and text are children of the window and would not follow its fade without
    // cascading opacity.
    window->setCascadeOpacityEnabled(true);
    window->setOpacity(0);
    setVisibleVoiceImage(!line.voiceId.empty());
    updateSpeaker(line);
    updateMessageWindow(line);
    window->setVisible(true);
    window->runAction(engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.35f, 1.f)),
                                            engine::FadeIn::create(0.15f)));
}

void ScenarioLayer::onFaderAnimationEnd(const MStoryText& line) {
    if (line.stillId < 1) {
        onFinishedLoadingStillImage(line);
        return;
    }
    MStoryText copy = line;
    // The request comes before the busy check because the loader may answer inside load. The line
    // is then already presented, the loader is idle and no cover goes up that nobody would take
    // down.
    _stillLoader->load(line.stillId, [this, copy] {
        hideLoadingLayer(0.f, 0.f);
        onFinishedLoadingStillImage(copy);
    });
    if (_stillLoader->isBusy()) showLoadingConnect();
}

void ScenarioLayer::onFinishedLoadingStillImage(const MStoryText& line) {
    _isLinePresented = true;
    const DesignVersion design = designOf(_story);
    const int cutin = getUnusualCutinTypeFromStoryText(line);
    const bool hasText = !line.textString.empty();
    // The balloon is chosen before the text and speaker updates, as both ask whether it is
    // showing. It is used for text over a still that is not fading out, or with cut-in 18; other
    // text goes to the message window, and a line without text shows neither.
    if (StoryDesignVersionLogic::needToChangeStillDesign(design, line.forceDesignVersion)) {
        const bool balloon = hasText && ((line.stillId != 0 && line.stillFadeOut != 1) || cutin == 18);
        showNode(_stillBalloon.get(), balloon);
        for (engine::Node* node : {_stillBalloon.get(), _stillTextArea.get()})
            if (node) node->setCascadeOpacityEnabled(true);
        if (_stillBalloon) _stillBalloon->setOpacity(0);
        showNode(_textPlayNode.get(), !balloon && hasText);
    } else {
        showNode(_textPlayNode.get(), hasText);
    }
    updateSendItemEffect();
    updateMessageLabel(line);
    updateSpeaker(line);
    // When this line's cut-in has to wait for the item effect, its voice waits as well.
    // finalizeAnimation plays both.
    if (!hasSendItemSeqNextCcbAnim(line)) updateVoice(line);
    updateBGM(line);
    updateSE(line);
    updateStillImage(line);
    updateStillCameraWork(line);
    updateMenuDesign(line);
    updateWindowAnimation(line);
    updateCharacterAnimation(line);
    updateLongTimeBgEffect(line);
    // Touch comes back only if nothing else is waiting: no open choice, no item effect and no
    // event still, for which -1 means none.
    if (!isChoiceScene() && !isLoadedSendItemEffect(_shownSeqNo) && _eventStillId == -1)
        _isTouchEnabled = true;
    setNodeVisible("_uiBaseNode", _eventStillId == -1);
    if (hasSendItemSeqNextCcbAnim(line)) {
        showNode(_textPlayNode.get(), false);
        showNode(_stillBalloon.get(), false);
    } else {
        updateCutinCcb(line);
    }
    updateIndividualCharaEffect(line);
    updateMessageWindow(line);
    _shownSeqNo = line.seqNo;
}

// Builds the typing labels once per reader; a second call finds _messageLabel and returns. The
// story must be known by then, because its design version sets the text size and colour.
void ScenarioLayer::setupMainMessage() {
    engine::Node* area = getObject("_mainMessageArea");
    if (!area || _messageLabel) return;
    _textFinishedCallback = [this] { onTextFinished(); };
    const bool reminiscence = StoryDesignVersionLogic::isDesignVersionReminiscence(designOf(_story), 0);
    const engine::Color4B colour =
        reminiscence ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(60, 38, 0, 255);
    _messageLabel = TutorialCustomCharByChar::createWithSysData(
        "", kMessageFont, StoryDesignVersionLogic::findStoryTextSize(designOf(_story)), colour,
        area->getContentSize(), PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!_messageLabel) return;
    _messageLabel->setName("_messageLabel");
    // Anchored at its top left corner and placed at the height of the area, so the text begins at
    // the top and grows downwards.
    _messageLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    _messageLabel->setPosition(engine::Vec2(0.f, area->getContentSize().height));
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        if (_textFinishedCallback) _textFinishedCallback();
    });
    area->addChild(_messageLabel, 10, kMessageLabelTag);
    // The balloon over a still has its own label; it answers only while the balloon shows.
    engine::Node* stillArea = _stillTextArea.get();
    // In designs without a balloon _stillMessageLabel stays null, which the methods using it have
    // to allow for.
    if (!stillArea || !StoryDesignVersionLogic::needToChangeStillDesign(designOf(_story), 0)) return;
    _stillMessageLabel = TutorialCustomCharByChar::createWithSysData(
        "", kMessageFont, 12, engine::Color4B(255, 255, 255, 255), stillArea->getContentSize(),
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    if (!_stillMessageLabel) return;
    _stillMessageLabel->setName("_stillMessageLabel");
    _stillMessageLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    _stillMessageLabel->setPosition(engine::Vec2(0.f, stillArea->getContentSize().height));
    _stillMessageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        if (isShown(_stillBalloon.get()) && _textFinishedCallback) _textFinishedCallback();
    });
    stillArea->addChild(_stillMessageLabel, 10, kMessageLabelTag);
}

std::string ScenarioLayer::createLineBrokeText(const std::string& text, CharByCharLabel* label,
                                               engine::Label* measure) {
    return scenariotext::lineBrokeText(text, label, measure, engine::Size(192, 46));
}

bool ScenarioLayer::isColorJusifiedStoryText(const std::string& text) const {
    // The closing mark of a coloured run is enough to recognise such a text.
    return text.find("</>") != std::string::npos;
}

void ScenarioLayer::updateMessageLabel(const MStoryText& line) {
    if (!_messageLabel) return;
    // The player's name goes in before the line breaks are worked out, so they fit its real
    // length. The test for coloured runs looks at the script's own text, so a name cannot affect
    // it.
    std::string text = replaceUserName(line.textString);
    // The balloon takes the text unbroken.
    const std::string balloonText = text;
    // The newer designs break lines themselves; a text with colour runs keeps its own.
    if (StoryDesignVersionLogic::needToCheckLineBreak(designOf(_story), line.forceDesignVersion) &&
        !isColorJusifiedStoryText(line.textString))
        text = createLineBrokeText(text, _messageLabel,
                                   dynamic_cast<engine::Label*>(getObject("_dummyMainLabel")));
    const bool balloon =
        StoryDesignVersionLogic::needToChangeStillDesign(designOf(_story), line.forceDesignVersion) &&
        isShown(_stillBalloon.get());
    // Typing is paused before the text is exchanged, so the label does not go on with the new
    // string from the old position.
    _messageLabel->pause();
    _messageLabel->setString(text);
    if (_stillMessageLabel) {
        if (balloon) {
            _stillMessageLabel->pause();
            _stillMessageLabel->setString(balloonText);
        } else {
            // An empty string marks the balloon's label as unused for the checks here and in
            // finalizeAnimation.
            _stillMessageLabel->setString("");
        }
    }
    // The text is set but not started while the item effect belongs to the line before.
    // finalizeAnimation starts it when the effect is over.
    if (hasSendItemEffect(_shownSeqNo)) return;
    if (_isAutoPlay) {
        // Under auto-play the whole text appears at once, but a moment after this call, so the
        // remaining updates of the line are done before the finish callback schedules the next
        // step.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(0.001f), engine::CallFunc::create([this] {
                if (_messageLabel) _messageLabel->finish();
                if (_stillMessageLabel && !_stillMessageLabel->getString().empty()) {
                    // The still label has not been started on this path, so it is started first
                    // and then finished.
                    if (!_stillMessageLabel->isPlaying() && !_stillMessageLabel->isDisplayedAll())
                        _stillMessageLabel->start();
                    _stillMessageLabel->finish();
                }
            })));
    } else {
        _messageLabel->start();
        if (_stillMessageLabel && !_stillMessageLabel->getString().empty()) _stillMessageLabel->start();
    }
}

void ScenarioLayer::updateSpeaker(const MStoryText& line) {
    // A name that is exactly the user mark stands for the player. The override of the current line
    // goes before that of the line passed in.
    const std::string speaker = line.speakerName == kUserNameMark ? _userName : line.speakerName;
    const MStoryText* current = currentLine();
    const int force = current ? current->forceDesignVersion : line.forceDesignVersion;
    if (StoryDesignVersionLogic::isDesignVersionReminiscence(designOf(_story), force)) {
        setNodeVisible("_speaker", false);
        setNodeVisible("_speakerReminiscence", true);
        setNodeVisible("_speakerNameBackground", false);
        setNodeVisible("_speakerNameReminiscence", !line.speakerName.empty());
        setNodeVisible("_speakerNameLabel", false);
        setNodeVisible("_speakerNameLabelReminiscence", true);
        setText("_speakerNameLabelReminiscence", speaker);
        return;
    }
    // The two styles have separate nodes for the same name. One set is hidden before the other is
    // filled, otherwise a line that switches style would show both.
    setNodeVisible("_speakerReminiscence", false);
    setNodeVisible("_speakerNameLabelReminiscence", false);
    setNodeVisible("_speakerNameReminiscence", false);
    const bool named = !line.speakerName.empty();
    setNodeVisible("_speaker", named);
    setNodeVisible("_speakerNameLabel", named);
    setNodeVisible("_speakerNameBackground", named);
    if (named) setText("_speakerNameLabel", speaker);
    // While the balloon is up the name is written there as well, with its separating line. For
    // narration both are hidden.
    if (StoryDesignVersionLogic::needToChangeStillDesign(designOf(_story), line.forceDesignVersion) &&
        isShown(_stillBalloon.get())) {
        setNodeVisible("_stillSpeakerLine", named);
        setNodeVisible("_stillSpeaker", named);
        if (named) setText("_stillSpeaker", speaker);
    }
}

void ScenarioLayer::updateMessageWindow(const MStoryText& line) {
    const DesignVersion design = designOf(_story);
    if (StoryDesignVersionLogic::isDesignVersionReminiscence(design, line.forceDesignVersion)) {
        for (const char* hidden : {"_speakerNameBackground", "_messageWindowNormal", "_messageWindowPrince",
                                   "_messageWindowPlayer"})
            setNodeVisible(hidden, false);
        for (const char* shown :
             {"_messageWindowReminiscence", "_speakerNameReminiscence", "_speakerNameLabelReminiscence"})
            setNodeVisible(shown, true);
        return;
    }
    for (const char* hidden :
         {"_messageWindowReminiscence", "_speakerNameReminiscence", "_speakerNameLabelReminiscence"})
        setNodeVisible(hidden, false);
    // One of three windows is shown: the normal one for narration, the player's when the speaker
    // is the user mark, the prince window for any other name. The test uses the raw name, since
    // after replacement the mark could no longer be recognised.
    const bool player = line.speakerName == kUserNameMark;
    const bool narration = line.speakerName.empty();
    setNodeVisible("_messageWindowNormal", narration);
    setNodeVisible("_messageWindowPrince", !narration && !player);
    setNodeVisible("_messageWindowPlayer", player);
    if (narration) {
        setNodeVisible("_speakerNameBackground", false);
        return;
    }
    const std::string plate =
        player ? StoryDesignVersionLogic::findPlayerSpeakerNameBgImg(design, line.forceDesignVersion)
               : StoryDesignVersionLogic::findPrinceSpeakerNameBgImg(design, line.forceDesignVersion);
    // If the design's plate picture is missing, the plate keeps the image it had.
    if (engine::FileUtils::getInstance()->isFileExist(plate)) setImg("_speakerNameBackground", plate);
}

// Called by the fader while the old picture is faded out. An empty name, a refused one or a
// picture that cannot be loaded hides the sprite, so the previous background does not come back
// under the new line.
void ScenarioLayer::updateBackground(const MStoryText& line) {
    auto* background = dynamic_cast<engine::Sprite*>(getObject("_backgroundImage"));
    if (!background) return;
    if (line.backgroundImageId.empty()) {
        background->setVisible(false);
        return;
    }
    // The name comes from the script: it names a picture in the backgrounds folder or
    // nothing at all.
    std::string jpg;
    std::string png;
    if (!SafePathJoin::join(kBackgroundFolder, line.backgroundImageId + ".jpg", jpg) ||
        !SafePathJoin::join(kBackgroundFolder, line.backgroundImageId + ".png", png)) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: background name refused: %s",
                    line.backgroundImageId.c_str());
        background->setVisible(false);
        return;
    }
    // The ".jpg" first; one that is missing or does not load gives way to the ".png".
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = nullptr;
    for (const std::string* path : {&jpg, &png})
        if (!texture && files->isFileExist(*path)) texture = cache->addImage(*path);
    if (!texture) {
        background->setVisible(false);
        return;
    }
    // Scaled here just in full-screen mode; otherwise the layout's own scale stays in force.
    if (DefineFunc::getInstance()->isFullScreen()) background->setScale(1.7f);
    setImg(background, texture);
    background->setVisible(true);
}

UnusualCutinType ScenarioLayer::getUnusualCutinTypeFromStoryText(const MStoryText& line) {
    // The cut-in comes from the tenth effect id of the line, looked up in the effect table. An id
    // without a row gives 0, the value for no cut-in.
    const int effectId = line.allEffectId[9];
    return static_cast<UnusualCutinType>(MStoryTextEffectDao::isById(effectId)
                                             ? MStoryTextEffectDao::selectById(effectId).unusualCutinType
                                             : 0);
}

// Stands in for updateBackground on lines with cut-in 12 and ignores the line's own background
// name. It is swapped without a fade, so a picture that fails to load leaves the background
// hidden.
void ScenarioLayer::showFixedBackground() {
    auto* background = dynamic_cast<engine::Sprite*>(getObject("_backgroundImage"));
    if (!background) return;
    const char* path = "images/backgrounds/bgs_01016_01.png";
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        background->setVisible(false);
        return;
    }
    if (DefineFunc::getInstance()->isFullScreen())
        setImgFullScreen("_backgroundImage", path, 1.7f);
    else
        setImg(background, texture);
    background->setVisible(true);
}

void ScenarioLayer::setPrinceAndPrinceEffectVisible(bool visible, int slot) {
    if (slot < 0 || slot > 2) return;
    const std::size_t i = static_cast<std::size_t>(slot);
    if (_emotionalPrinces[i]) _emotionalPrinces[i]->setVisible(visible);
    for (engine::Node* n : {_princeBackEffects[i], _princeFrontEffects[i]})
        if (n) n->setVisible(visible);
}

// The effect nodes follow the picture sideways only and keep their own height.
void ScenarioLayer::setEmotionalPrincePosition(int slot, const engine::Vec2& pos) {
    if (slot < 0 || slot > 2) return;
    const std::size_t i = static_cast<std::size_t>(slot);
    if (_emotionalPrinces[i]) _emotionalPrinces[i]->setPosition(pos);
    for (engine::Node* n : {_princeBackEffects[i], _princeFrontEffects[i]})
        if (n) n->setPositionX(pos.x);
}

namespace {

using scenario_slots::isFadeGroupA;
using scenario_slots::isFadeGroupB;
using scenario_slots::isIn;
using scenario_slots::slotOf;
using scenario_slots::SlotOfLine;

// Placed by fixed offsets from its face centre on its bottom edge.
constexpr long kFixedPlaceCard = 99000;

// The delay row of each slot's face change (slots 0 to 2: left, centre, right).
constexpr DelayEffectType kFaceDelayOfSlot[] = {DELAY_EFFECT_FACE_LEFT, DELAY_EFFECT_FACE_CENTER,
                                                DELAY_EFFECT_FACE_RIGHT};

// Bit 0 left, bit 1 center, bit 2 right; values outside the table put nobody in front.
bool isInFront(int frontCharaIndex, int slot) {
    // The index picks a set of slots. Index 5 gives 101, so left and right are in front and the
    // centre is behind; 3 puts all three in front, and 4 none.
    static constexpr unsigned kMasks[8] = {0b001, 0b010, 0b100, 0b111, 0b000, 0b101, 0b011, 0b110};
    if (frontCharaIndex < 0 || frontCharaIndex > 7) return false;
    return (kMasks[frontCharaIndex] >> slot) & 1u;
}

} // namespace

// Tells updateCharacter that the line has its own fade effect on this slot, so the scaling to the
// front is set at once instead of being animated beside it.
bool ScenarioLayer::existsFadeInOutEffect(const MStoryText& line, int slot) {
    for (int effect : slotOf(line, slot).effects)
        if (isFadeGroupA(effect) || isFadeGroupB(effect)) return true;
    return false;
}

// Brings one slot into line with the script: card, face, pose, position, and whether it stands in
// front. The fader calls it through the change callback, also for characters that stay, so it has
// to work both on a picture already shown and on one hidden for a new entrance.
void ScenarioLayer::updateCharacter(const MStoryText& line, int slot) {
    if (slot < 0 || slot > 2) return;
    EmotionalPrince* picture = _emotionalPrinces[static_cast<std::size_t>(slot)];
    engine::Node* holder = picture ? picture->getParent() : nullptr;
    if (!holder) return;
    const SlotOfLine fields = slotOf(line, slot);
    const DesignVersion design = designOf(_story);
    const int cutin = getUnusualCutinTypeFromStoryText(line);
    if (fields.imageId.empty()) {
        // An emptied slot is also put back to its rest pose, so the next character does not
        // inherit a raised scale or a lowered holder.
        setPrinceAndPrinceEffectVisible(false, slot);
        picture->setScale(0.75f);
        holder->setPositionY(0.f);
    } else {
        const long cardId = static_cast<long>(gamedata::parseDecimal(fields.imageId.c_str()));
        const int placement = fields.effects[1];
        // Part two has its own view options, numbered ten higher: the normal pose is 1 or 11,
        // placement 24 is 2 or 12, and placement 28 is 3 or 13. The two placements are close-ups
        // with larger scales and are left out of the scaling to the front.
        const bool partTwo =
            StoryDesignVersionLogic::needToApplyPartTwoViewOption(design, line.forceDesignVersion);
        int situation = partTwo ? 11 : 1;
        EmotionalPrince::SizeType size = EmotionalPrince::SIZE_TYPE_FULL;
        float baseScale = 0.75f;
        bool closeUp = false;
        if (placement == 24) {
            situation = partTwo ? 12 : 2;
            baseScale = 1.f;
            closeUp = true;
        } else if (placement == 28) {
            situation = partTwo ? 13 : 3;
            size = EmotionalPrince::SIZE_TYPE_ZOOM;
            baseScale = 1.3f;
            closeUp = true;
        }
        picture->setCardId(cardId);
        picture->setSizeType(size);
        picture->setOpacity(255);

        const int faceId = fields.faceId;
        // A face change still waiting from before is cancelled, as it would put the old face on
        // the new line.
        picture->stopActionByTag(kFaceChangeTag);
        engine::FiniteTimeAction* delayed =
            ScenarioLogic::findEffectDelayAction(line, kFaceDelayOfSlot[slot], [this, slot, faceId, cardId] {
                EmotionalPrince* p = _emotionalPrinces[static_cast<std::size_t>(slot)];
                // The position is taken before the reload and set again after it, so the picture
                // stays in place when the new face alters its measures. The fixed-place card also
                // needs its anchor renewed from the new face centre.
                const engine::Vec2 at = p->getPosition();
                p->setFaceId(faceId);
                p->reload();
                if (cardId == kFixedPlaceCard)
                    p->setAnchorPoint(engine::Vec2(p->getFaceCenterAnchorPoint().x, 0.f));
                setEmotionalPrincePosition(slot, at);
            });
        // With a delay, the tagged action changes the face later, and the tag lets a following
        // line or the exit cancel it. Without one the face is set now, ahead of the reload that
        // applies it.
        if (delayed) {
            delayed->setTag(kFaceChangeTag);
            picture->runAction(delayed);
        } else {
            picture->setFaceId(faceId);
        }
        picture->reload();
        picture->startBlinking();

        // The card's own offset for this pose is added to the positions below; a card without a
        // row for it uses zero.
        engine::Vec2 offset(0.f, 0.f);
        if (MCardViewOptionDao::isById(cardId, CardViewSituationType(situation))) {
            const MCardViewOption& option =
                MCardViewOptionDao::selectById(cardId, CardViewSituationType(situation));
            offset = engine::Vec2(static_cast<float>(option.positionOffsetX),
                                  static_cast<float>(option.positionOffsetY));
        }
        // Face centre and content size are read after the reload, so they belong to the card now
        // shown.
        const float faceX = picture->getFaceCenterAnchorPoint().x;
        const float height = engine::Director::getInstance()->getWinSize().height;
        const bool fixedPlace = cardId == kFixedPlaceCard;
        engine::Vec2 anchor;
        engine::Vec2 position;
        if (placement == 28) {
            anchor = engine::Vec2(faceX, 1.f);
            position = offset + engine::Vec2(0.f, std::trunc(0.8f * picture->getContentSize().height));
        } else if (placement == 24) {
            anchor = engine::Vec2(faceX, fixedPlace ? 0.f : 1.f);
            position = offset + (fixedPlace ? engine::Vec2(-51.f, 50.f) : engine::Vec2(0.f, height - 40.f));
        } else {
            // Normally the picture stands on its bottom centre, 730 below the top of the window:
            // at a height of 960 that is y = 230. Placement 24 hangs it from the top at the face
            // centre instead, 40 below the window's top, y = 920 in the same window.
            anchor = fixedPlace ? engine::Vec2(faceX, 0.f) : engine::Vec2(0.5f, 0.f);
            position = offset + (fixedPlace ? engine::Vec2(-38.f, 105.f) : engine::Vec2(0.f, height - 730.f));
        }
        picture->setAnchorPoint(anchor);
        setEmotionalPrincePosition(slot, position);

        if (picture->isVisible()) {
            // A new character in a slot already shown starts from the slot's rest pose.
            const MStoryText* previous =
                _currentTextIndex > 0 && _currentTextIndex <= static_cast<int>(_storyTexts.size())
                    ? &_storyTexts[static_cast<std::size_t>(_currentTextIndex - 1)]
                    : nullptr;
            if (previous && slotOf(*previous, slot).imageId != fields.imageId) {
                picture->setScale(baseScale);
                holder->setPositionY(0.f);
            }
        } else {
            // A hidden picture is a new entrance. It becomes visible but fully transparent, with
            // its effects scaled to 0, so the fader's fade can reveal it without a flash of the
            // finished picture.
            setPrinceAndPrinceEffectVisible(true, slot);
            picture->setScale(baseScale);
            holder->setPositionY(0.f);
            // The fader brings an entering character in; these cut-ins show it at once.
            const bool atOnce = isIn({5, 13, 14, 18, 21}, _cutinType);
            picture->setOpacity(atOnce ? 255 : 0);
            for (engine::Node* n : {_princeBackEffects[static_cast<std::size_t>(slot)],
                                    _princeFrontEffects[static_cast<std::size_t>(slot)]})
                if (n) n->setScale(atOnce ? 1.f : 0.f);
        }

        const bool fading = existsFadeInOutEffect(line, slot);
        const bool scaling = StoryDesignVersionLogic::isPrinceScalingDesign(design, line.forceDesignVersion);
        engine::Node* base = holder->getParent();
        if (isInFront(line.frontCharaIndex, slot)) {
            picture->setColor(engine::Color3B(255, 255, 255));
            // Front characters are drawn at order 4. Those behind get 3 minus the slot, so left,
            // centre and right end up at 3, 2 and 1, and none can cover a front one.
            if (base) base->reorderChild(holder, 4);
            // A front character grows by five percent, from 0.75 to 0.7875, and its holder sinks
            // to -28. When all three are in front nobody is singled out, so they keep the base
            // scale.
            if (!closeUp && scaling && line.frontCharaIndex != 3) {
                if (!fading) {
                    picture->runAction(
                        engine::Spawn::create(engine::CallFunc::create([holder] {
                                                  holder->runAction(engine::MoveTo::create(
                                                      0.2f, engine::Vec2(holder->getPositionX(), -28.f)));
                                              }),
                                              engine::ScaleTo::create(0.2f, 0.7875f)));
                } else {
                    holder->setPositionY(-28.f);
                    picture->setScale(0.7875f);
                }
            } else {
                holder->setPositionY(0.f);
                picture->setScale(baseScale);
            }
        } else {
            // Characters behind are darkened and, in the scaling designs, brought back to 0.75 and
            // height 0 over the same 0.2 s.
            picture->setColor(engine::Color3B(105, 105, 105));
            if (base) base->reorderChild(holder, 3 - slot);
            if (closeUp || !scaling) {
                holder->setPositionY(0.f);
                picture->setScale(baseScale);
            } else if (!fading) {
                picture->runAction(
                    engine::Spawn::create(engine::CallFunc::create([holder] {
                                              holder->runAction(engine::MoveTo::create(
                                                  0.2f, engine::Vec2(holder->getPositionX(), 0.f)));
                                          }),
                                          engine::ScaleTo::create(0.2f, 0.75f)));
            }
        }
    }
    // Hiding comes after the pose is set, because the code above makes an entering picture
    // visible. Some cut-ins cover the characters, and a fade effect of group A likewise begins
    // with the character out of sight.
    bool hidden = isIn({12, 15, 16, 17, 20, 21}, cutin);
    for (int effect : fields.effects)
        hidden = hidden || isFadeGroupA(effect);
    if (hidden) setPrinceAndPrinceEffectVisible(false, slot);
    setup5thPrinceEnable(cutin, slot);
}

void ScenarioLayer::updateVoice(const MStoryText& line) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // A silent line hides the voice icon and lets the screen sleep again, unless auto-play is
    // running. The polling for the end of the voice is dropped as well.
    if (line.voiceId.empty()) {
        setVisibleVoiceImage(false);
        if (!_isAutoPlay) {
            Screen::keepScreen(false);
            unschedule(schedule_selector(ScenarioLayer::updateKeepScreenState));
        }
        return;
    }
    sound->playVOICE(line.voiceId.c_str());
    setVisibleVoiceImage(true);
    Screen::keepScreen(true);
    // The screen may sleep again once the voice has ended, unless auto-play goes on.
    schedule(schedule_selector(ScenarioLayer::updateKeepScreenState));
}

void ScenarioLayer::updateKeepScreenState(float) {
    // Runs until the voice has ended and then unschedules itself. Under auto-play the screen stays
    // on, as nobody may touch it between the lines.
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    if (!_isAutoPlay) Screen::keepScreen(false);
    unschedule(schedule_selector(ScenarioLayer::updateKeepScreenState));
}

void ScenarioLayer::setVisibleVoiceImage(bool visible) {
    // Both icons are hidden first, so that a change of style between two lines cannot leave the
    // old one standing.
    setNodeVisible("_voiceImage", false);
    setNodeVisible("_voiceImageReminiscence", false);
    const MStoryText* line = currentLine();
    const bool reminiscence = StoryDesignVersionLogic::isDesignVersionReminiscence(
        designOf(_story), line ? line->forceDesignVersion : 0);
    setNodeVisible(reminiscence ? "_voiceImageReminiscence" : "_voiceImage", visible);
}

void ScenarioLayer::updateBGM(const MStoryText& line) {
    updateBgmById(line.bgmid);
}

void ScenarioLayer::updateBgmById(std::string bgmId) {
    // An empty id lets the current music play on across lines; ending it takes the word "stop".
    if (bgmId.empty()) return;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (bgmId == "stop") {
        sound->stopBGMNoWait(true);
        return;
    }
    sound->playBGM("00004", true);
    sound->playBGM(bgmId.c_str(), true);
}

void ScenarioLayer::updateSE(const MStoryText& line) {
    // A delayed sound of the line before is cancelled, so it cannot sound over this one. A line
    // without a sound also stops one that is still playing.
    stopActionByTag(kDelayedSeTag);
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (line.seId.empty()) {
        sound->stopLimitedSENoWait(true);
        return;
    }
    const std::string cue = line.seId;
    // The cue is captured by value, as the action may fire after the line passed in is gone.
    // Without a delay for this line, findEffectDelayAction gives null and the same call is made
    // directly.
    auto play = [cue] { PelmoraSoundManager::getInstance()->playLimitedSE(cue.c_str(), false, 0.f); };
    if (engine::FiniteTimeAction* delayed =
            ScenarioLogic::findEffectDelayAction(line, DELAY_EFFECT_SE, play)) {
        delayed->setTag(kDelayedSeTag);
        runAction(delayed);
        return;
    }
    play();
}

void ScenarioLayer::updateStillImage(const MStoryText& line) {
    auto* still = _stillImage.get();
    if (!still) return;
    // Ids below 1 mean no still, the same limit onFaderAnimationEnd uses to decide whether one is
    // loaded.
    if (line.stillId < 1) {
        still->setVisible(false);
        return;
    }
    const std::string path = ScenarioStillLoader::getStillImagePath(line.stillId);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        // The sprite would keep the earlier line's picture and fade it in again as this one.
        still->setVisible(false);
        return;
    }
    setImg(still, path.c_str());
    // The camera work fades it in.
    still->setOpacity(0);
    still->setVisible(true);
}

void ScenarioLayer::onTextFinished() {
    // At a choice touch goes off as soon as the text is complete, so a tap cannot skip ahead
    // before the choices appear.
    if (isChoiceScene()) _isTouchEnabled = false;
    if (_isAutoPlay) {
        // The pause starts when the text is complete, not when the line appears.
        scheduleOnce(schedule_selector(ScenarioLayer::autoNextTalk), _autoPlayInterval);
    } else {
        const MStoryText* line = currentLine();
        const bool reminiscence = StoryDesignVersionLogic::isDesignVersionReminiscence(
            designOf(_story), line ? line->forceDesignVersion : 0);
        setNodeVisible("_nextButtonImageReminiscence", reminiscence);
        setNodeVisible("_nextButtonImage", !reminiscence);
        // The blinking arrow invites a tap, so it is left out under auto-play. It is picked in the
        // style of the current line, and its counterpart has just been hidden.
        if (engine::Node* arrow =
                getObject(reminiscence ? "_nextButtonImageReminiscence" : "_nextButtonImage"))
            ScenarioAnimation::animationSelect(arrow, ScenarioAnimation::BLINK_FOREVER, 0.f);
    }
    // The choices wait while the interface is hidden, for instance behind an event still.
    if (getNodeVisible("_uiBaseNode")) choicePopupCheck();
}

// As with skipping, the ordinary and the top menu each have this button, and both are kept in the
// same state.
void ScenarioLayer::setUnDisplayButtonEnable(bool enable) {
    setBtnEnable("_unDisplayButton", enable);
    setBtnEnable("_topUnDisplayButton", enable);
}
