/*
 * Shows the main deck's princes on a turntable, surrounded by menus that lead to the other prince
 * screens. onEnter requests the story list and calls setupScene, which fills the menus and builds
 * the table; the pictures then load one after another through a chain of callbacks. The ways out
 * share _isBusy: the first tap takes it, and leave or leaveBusy passes the scene change on. Where
 * a guide's progress has to be recorded first, the change waits in _afterRequestAction until the
 * reply or the error handler runs it.
 */
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/common/ArchiveButton.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Retained.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kSectionStartDelay = 0.1f;
constexpr float kFirstFade = 0.2f;
constexpr const char* kFavoriteReturnKey = "CN_FriendLayerToOtherFavoritePrinceLayer_Key";
constexpr const char* kFavoriteLockedImage = "images/ui/btn_00306.png";

} // namespace

namespace {

// Binds a layout member of the screen, retained; a missing one is logged and stays null.
template <class T> bool bind(const char* name, const char* wanted, engine::Node* node, T*& member, int line) {
    // True means the name was recognised, not that the node was bound. A node of the wrong type,
    // or a null one, is logged and still ends the search, so the member stays null and its users
    // have to check it.
    if (std::strcmp(name, wanted) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion("Classes/pelmora/Scene/prince/PrinceTopLayer", line);
        return true;
    }
    retained::hold(member, typed);
    return true;
}

} // namespace

PrinceTopLayer* PrinceTopLayer::create() {
    return engine::createAutoreleased<PrinceTopLayer>();
}

// The lesson request belongs to the screen from the start, and its replies come to
// eventConnectionEnd and eventConnectionError.
PrinceTopLayer::PrinceTopLayer() : _configBeginnerLesson(ConfigBeginnerLesson::create()) {
    if (_configBeginnerLesson) _configBeginnerLesson->setDelegate(this);
}

PrinceTopLayer::~PrinceTopLayer() {
    // These members were retained by bind, and each is let go once here.
    retained::letGo(_turnTableAnchor);
    retained::letGo(_uiNode);
    retained::letGo(_mainMenus);
    retained::letGo(_btnNewStory);
    retained::letGo(_btnFavoritePrince);
    retained::letGo(_functionNode);
    retained::letGo(_serifLabel);
    // The requests and the text loader can still be at work when the screen goes. Unhooked, they
    // cannot call back into a destroyed object.
    replytable::unhook(this, {_configPrinceStoryList, _configBeginnerLesson.get()});
    ConfigSectionTutorial::clearDelegate(this);
    if (_storyTextLoader) _storyTextLoader->setCallbackOnComplete(nullptr);
}

bool PrinceTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    if (target == this) {
        // The chain stops at the first name that matches. Names outside it, and nodes meant for
        // another target, go to PartsBaseObj. Each entry passes its own __LINE__, so a logged
        // mismatch points at the member concerned.
        if (bind(name, "_turnTableAnchor", node, _turnTableAnchor, __LINE__) ||
            bind(name, "_uiNode", node, _uiNode, __LINE__) ||
            bind(name, "_mainMenus", node, _mainMenus, __LINE__) ||
            bind(name, "_btnNewStory", node, _btnNewStory, __LINE__) ||
            bind(name, "_btnFavoritePrince", node, _btnFavoritePrince, __LINE__) ||
            bind(name, "_functionNode", node, _functionNode, __LINE__) ||
            bind(name, "_serifLabel", node, _serifLabel, __LINE__))
            return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<PrinceTopLayer> kButtons[] = {
        {"onClickedNewStoryButton", &PrinceTopLayer::onClickedNewStoryButton},
        {"onClickedFavoritePrinceButton", &PrinceTopLayer::onClickedFavoritePrinceButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceTopLayer::startPreloadResource() {
    // During the forced tutorial nothing is registered or downloaded here.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerMainDeckCard(ResourcePreloader::FLAG_ALL);
    preloader->download(nullptr, true, true);
}

bool PrinceTopLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceTopLayer::onEnter() {
    PrinceScreenLayer::onEnter();
    if (!_configPrinceStoryList) _configPrinceStoryList = ConfigPrinceStoryList::getInstance();
    // The story list request is a shared instance, so the screen takes its delegate on each entry,
    // and does so before sending in order to receive the reply.
    _configPrinceStoryList->setDelegate(this);
    _configPrinceStoryList->request();
    // Taps in the global menu and the status bar go through menuSelected and so obey the same busy
    // lock as the screen's own buttons.
    auto hook = [this](PelmoraSceneType type) { return menuSelected(type); };
    showGlobalMainMenu(true, 0.4f, 0.2f, hook);
    showStatusBar(true, 0.5f, 0.2f, hook, true);
    setCaption(SCENE_PRINCE_TOP, true, this);
    setupScene();
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) setTutorialParts();
}

void PrinceTopLayer::onEnterTransitionDidFinish() {
    PrinceScreenLayer::onEnterTransitionDidFinish();
    chooseGuide();
}

void PrinceTopLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // pictureLoaded reads this flag and ends the loading chain, so a screen on its way out does
    // not start, or stay retained for, further pictures.
    _isExiting = true;
    PrinceScreenLayer::onExitTransitionDidStart();
}

void PrinceTopLayer::setupScene() {
    if (_uiNode) _uiNode->setVisible(true);
    setNodeVisible("_serifBaseNode", false);

    // Cards in the warehouse are left out, so the number shown against cardLimit covers only those
    // outside it.
    int count = 0;
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse()) {
        (void)card;
        ++count;
    }
    if (_mainMenus) _mainMenus->setCardCount(count, TMyAccountDao::selectMyTAccount().cardLimit);

    setupTurnTable();
    if (_functionNode) _functionNode->setVisible(false);
    setNodeVisible("_debugNode", false);
    wireMainMenus();
    showNewStoryBadge();
    if (auto* archive = dynamic_cast<ArchiveButton*>(getObject("_btnArchive")))
        archive->setCallbackOnClick([this] { onClickedArchiveButton(); });

    // Without an account row the level counts as 0. With an opening level of 10, level 9 locks the
    // button and level 10 does not; with the default of 0 it stays unlocked.
    auto [first, end] = TAccountDao::selectAll();
    const int level = first != end ? first->second.lv : 0;
    if (_btnFavoritePrince && level < PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0))
        lockFavoriteButton();
}

void PrinceTopLayer::setGrayOutDisenableBtn() {
    setGlobalMenuGrayOut(true, false, true, true, true);
}

// The button is greyed but not disabled. A tap still reaches onClickedFavoritePrinceButton, which
// explains the level needed.
void PrinceTopLayer::lockFavoriteButton() {
    auto* button = dynamic_cast<engine::ControlButton*>(_btnFavoritePrince);
    if (!button) return;
    button->setColor(engine::Color3B::GRAY);
    // The texture is loaded to prove that the image exists and to learn its size. If it is
    // missing, the button keeps its old pictures and is only greyed.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kFavoriteLockedImage)) {
        // Each state gets a sprite of its own, because a node can have only one parent. All the
        // listed states show the locked image, so it stays when the button changes between them.
        for (int state : {1, 2, 4, 8})
            button->setBackgroundSpriteForState(engine::Scale9Sprite::create(kFavoriteLockedImage),
                                                static_cast<engine::Control::State>(state));
        button->setPreferredSize(texture->getContentSize());
    }
    if (engine::Node* effect = getObject("_favoriteBtnEffect")) effect->removeFromParent();
}

bool PrinceTopLayer::isNewStoryBadgeShown(int badgeSum, const std::function<bool()>& hasNewStory) {
    // hasNewStory is asked only when the sum is above 0, and an empty function counts as no. A sum
    // of 3 with no new story therefore shows no badge.
    return badgeSum > 0 && hasNewStory && hasNewStory();
}

void PrinceTopLayer::showNewStoryBadge() {
    if (!_btnNewStory) return;
    // The four kinds of story share one badge, so only whether their total is above 0 matters
    // here.
    const int sum = NewStoryLogic::getPrinceStoryBadgeCount() + NewStoryLogic::getSideStoryBadgeCount() +
                    NewStoryLogic::getMemopiStoryBadgeCount() +
                    NewStoryLogic::getCorrelativeStoryBadgeCount();
    if (!isNewStoryBadgeShown(sum, [] { return NewStoryLogic::hasNewStory(); })) return;
    LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile();
    if (!badge) return;
    badge->setLabelText("N");
    const engine::Size size = _btnNewStory->getContentSize();
    // Placed towards the button's upper right: on a button of 100 by 50 the badge sits at 80, 40.
    badge->setPosition(engine::Vec2(size.width * 0.8f, size.height * 0.8f));
    _btnNewStory->addChild(badge);
}

void PrinceTopLayer::wireMainMenus() {
    if (!_mainMenus) return;
    // In these callbacks the scene parameters are created inside the change function. A tap that
    // leave refuses therefore creates none and has no side effects.
    _mainMenus->setCallbackOnClickedTrainingButton([this] {
        leave("11001", Input::Off, [] {
            ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
            // No return scene (the training takes it as this menu), no base, mode not requested.
            auto* parameter = new PrinceTrainingTopLayerParameter();
            parameter->previousSceneType = SCENE_LAST;
            parameter->isModeRequested = false;
            parameter->requestedPrinceMode = true;
            changeSceneNow(SCENE_PRINCE_TRAINING_TOP, parameter);
        });
    });
    _mainMenus->setCallbackOnClickedEvolutionButton(
        [this] { leave("11001", Input::Off, [] { changeSceneNow(SCENE_PRINCE_EVOLUTION_INDEX); }); });
    _mainMenus->setCallbackOnClickedMemberDeckButton([this] {
        leave("11001", Input::Off,
              [] { changeSceneNow(SCENE_DECK_TOP, new DeckTopLayerParameter(0, false)); });
    });
    _mainMenus->setCallbackOnClickedPrinceListButton([this] {
        auto toList = [] {
            changeSceneNow(SCENE_PRINCE_LIST_ALL,
                           new PrinceListAllLayerParameter(0, false, false, true, 0, 0));
        };
        // At guide step 3 this tap also completes the guide, so the list opens only after that has
        // been sent. In other states it leaves like the neighbouring buttons.
        if (_sectionTutorialOption != 3) {
            leave("11001", Input::Off, toList);
            return;
        }
        // The guide's finish goes first; the leave runs when it has ended, well or not.
        if (_isBusy) return;
        _isBusy = true;
        playSound("11001");
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
        // Stored before sending, because the reply or the error handler takes the follow-up from
        // here. It uses leaveBusy, since the tap has already taken _isBusy and leave would refuse
        // it.
        _afterRequestAction = [this, toList] { leaveBusy(toList); };
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, 3);
    });
    _mainMenus->setCallbackOnClickedGoodbyeButton([this] {
        leave("11001", Input::Stays, [] {
            // The list is static and outlives the goodbye screen. It is emptied so that cards
            // chosen on an earlier visit are not still marked on this one.
            PrinceGoodbyLayer::s_goodbyeCards.clear();
            auto* parameter = new PrinceGoodbyLayerParameter();
            parameter->returnSceneType = SCENE_PRINCE_TOP;
            changeSceneNow(SCENE_PRINCE_GOODBY, parameter);
        });
    });
}

// Returns false without a sound when a departure or a guide's request is already under way. The
// lock is taken before anything else happens, so of two quick taps only the first changes the
// scene.
bool PrinceTopLayer::leave(const char* sound, Input input, std::function<void()> change) {
    if (_isBusy) return false;
    lockForLeave(_isBusy, true);
    playSound(sound);
    // This switches off the director's dispatcher and so stops input for the whole application,
    // not just this screen.
    if (input == Input::Off) engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    leaveTo(std::move(change));
    return true;
}

// For handlers that took _isBusy at the tap and then had something else to do first.
void PrinceTopLayer::leaveBusy(std::function<void()> change) {
    // Busy since the tap: free again if the next screen cannot be built.
    lockForLeave([this] { _isBusy = false; });
    leaveTo(std::move(change));
}

// The result goes back to the menu that called the hook: false means that the screen was already
// leaving.
bool PrinceTopLayer::menuSelected(int sceneType) {
    return leave(nullptr, Input::Stays, [sceneType] { changeSceneNow(sceneType); });
}

void PrinceTopLayer::pressedBack(Caption*) {
    leave("11002", Input::Stays, [] { changeSceneNow(SCENE_TOP_PAGE); });
}

void PrinceTopLayer::keyBackClicked(engine::Event*) {
    // During the forced tutorial the back key does nothing at all, not even close a popup.
    // Afterwards an open popup goes first, and the next press acts like the caption's back button.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void PrinceTopLayer::onClickedNewStoryButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    _isBusy = true;
    playSound("11001");
    // The same step serves both roads below: at once when guide step 1 is already finished,
    // otherwise after its finish has been answered. It ends in leaveBusy because _isBusy has been
    // held since the tap.
    auto toList = [this] {
        ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
        leaveBusy([] {
            auto* parameter = new NewStoryListLayerParameter();
            parameter->beforeSceneId = SCENE_PRINCE_TOP;
            parameter->isReturnToPrince = true;
            parameter->hasStartTab = false;
            parameter->startTab = 5;
            changeSceneNow(SCENE_NEW_STORY_LIST, parameter);
        });
    };
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, 1)) {
        toList();
        return;
    }
    // Both tutorial replies and a failed finish lead to runAfterRequestAction or to a parked step,
    // so the follow-up has to be in place before the request goes out.
    _afterRequestAction = toList;
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, 1);
}

void PrinceTopLayer::onClickedFavoritePrinceButton(engine::Ref*, unsigned int) {
    if (_isBusy) return;
    playSound("11001");
    // The level is read again at the tap rather than remembered from setupScene, so a level gained
    // in between opens the screen even though the button was drawn locked.
    auto [first, end] = TAccountDao::selectAll();
    const int level = first != end ? first->second.lv : 0;
    const int openLevel = PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
    if (level >= openLevel || !_btnFavoritePrince) {
        // Only the road that leaves takes the lock. The popup below leaves _isBusy alone, so
        // closing it has nothing to undo.
        _isBusy = true;
        leaveBusy([] {
            engine::UserDefault::getInstance()->setIntegerForKey(kFavoriteReturnKey, 0);
            changeSceneNow(SCENE_FAVORITE_PRINCE);
        });
        return;
    }
    // With an opening level of 10 and a player at level 9, the text is filled with 10, the level
    // to be reached.
    viewSingleButtonPopup(langText("00934"), PelmoraFormat::format(langText("00935"), openLevel),
                          langText("10001"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "", PartsBaseObj::_color3BMain);
}

void PrinceTopLayer::onClickedArchiveButton() {
    leave("11001", Input::Stays, [] {
        ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
        changeSceneNow(SCENE_ARCHIVE_PRINCE_SELECT);
    });
}

void PrinceTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Only the guides' requests carry a follow-up. Run on the story list's reply, a lesson
    // step's follow-up would free its buttons and send the next step's record while this
    // step's is still on its way: that send is refused, and the next step is never recorded.
    static const replytable::Row<PrinceTopLayer> kReturning[] = {
        {ConfigSectionTutorial::kStartPath, &PrinceTopLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PrinceTopLayer::sectionTutorialFinishReply},
    };
    // The guides' replies have handlers of their own and end here; only a path they do not match
    // goes on to the lesson's table.
    if (replytable::dispatch(*this, kReturning, apiPath)) return;
    static const replytable::Row<PrinceTopLayer> kRows[] = {
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceTopLayer::runAfterRequestAction},
    };
    // The story list's reply matches neither table and so has no effect here; a waiting follow-up
    // stays where it is.
    replytable::dispatch(*this, kRows, apiPath);
}

void PrinceTopLayer::sectionTutorialStartReply() {
    // The guide's parts are put up 0.1 seconds after the reply, not inside it.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, kSectionStartDelay,
                 "PrinceTopLayer.sectionParts");
}

void PrinceTopLayer::sectionTutorialFinishReply() {
    // With step 1 finished, the guide's message is taken down. Otherwise the guide moves on to its
    // arrow, unless a beginner lesson is guiding at the moment.
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, 1)) {
        if (auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag)))
            parts->removeFromParent();
    } else if (!BeginnerLessonInfoRepository::getInstance()->getNowGuidingFlg()) {
        // The introduction done leads straight to the arrow at the new-story button.
        _sectionTutorialOption = 1;
        setSectionTutorialArrow();
    }
    // Last, because the follow-up may change the scene, and the guide's nodes should be settled
    // before that.
    runAfterRequestAction();
}

void PrinceTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PrinceTopLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &PrinceTopLayer::tutorialFinishError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceTopLayer::lessonStepError},
    };
    // A failed finish is handled here alone and does not reach the base handler, while
    // lessonStepError calls the base itself. Other paths go straight to the base.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request))
        PrinceScreenLayer::eventConnectionError(apiPath, request);
}

void PrinceTopLayer::tutorialFinishError(const std::string&, engine::Ref*) {
    if (engine::Node* overlay = getChildByTag(kSectionTutorialTag)) overlay->removeFromParent();
    // A lost finish must not leave the screen busy with input off for good (nothing else
    // would run the follow-up): it still runs, and the guide is offered again on a later visit.
    runAfterRequestAction();
}

void PrinceTopLayer::lessonStepError(const std::string& apiPath, engine::Ref* request) {
    PrinceScreenLayer::eventConnectionError(apiPath, request);
    // The follow-up frees the buttons (the lesson set the screen busy until the step is
    // recorded): an error popup closed without its retry would otherwise leave the screen
    // busy with every way out refused for good.
    runAfterRequestAction();
}

void PrinceTopLayer::runAfterRequestAction() {
    if (!_afterRequestAction) return;
    // The action is taken out and the member cleared before the call. An action that sends the
    // next request can then store its own follow-up without losing it afterwards, and a second
    // reply finds nothing to repeat. The explicit null is needed because a moved-from
    // std::function has no defined content.
    std::function<void()> action = std::move(_afterRequestAction);
    _afterRequestAction = nullptr;
    action();
}

// --- turntable ---

void PrinceTopLayer::createEmotionalPrinceList() {
    const int slots = PelmoraAppConfig::getDeckSlotCount();
    // One entry per deck place, with null for an empty one. With five slots and members in places
    // 1 and 3, entries 0 and 2 are filled and the rest are null. A slot count below 1 gives an
    // empty list.
    _emotionalPrinces.assign(slots > 0 ? slots : 0, nullptr);
    for (const TUserDeckCard& member : TUserDeckCustomDao::selectByMainDeck().deckCardList) {
        // A position outside the table's places is skipped, not written past the slots.
        if (member.slotNo < 1 || member.slotNo > slots) {
            engine::log(engine::LogLevel::Warn, "PrinceTopLayer: deck position %d outside 1..%d skipped",
                        member.slotNo, slots);
            continue;
        }
        // A member without an owned card (an empty place has user card id 0) leaves its place empty:
        // otherwise the turntable would show card 0's picture and play card 0's lines there.
        if (!TUserCardDao::isById(member.userCardId)) continue;
        EmotionalPrince* picture = EmotionalPrince::create(kPictureSituation);
        if (!picture) continue;
        picture->setTextureScale(kTextureScale);
        // The picture gets the display card chosen by CardStyleLogic, which need not be the row's
        // own card id. Scale, background and spoken lines are all looked up by this id later.
        picture->setCardId(
            static_cast<long>(CardStyleLogic::getDispCardId(TUserCardDao::selectById(member.userCardId))));
        _emotionalPrinces[member.slotNo - 1] = picture;
    }
    // Entry 0 is the place in front when the table is first shown.
    showBlackBackground(_emotionalPrinces.empty() ? nullptr : _emotionalPrinces[0]);
    loadEmotionalPrince(0);
}

void PrinceTopLayer::showBlackBackground(EmotionalPrince* picture) {
    // No picture in front means no black background.
    setNodeVisible("node_bk_background", picture && PrinceImageUtil::getBlackBackgroundFlg(
                                                        picture->getCardId(), kPictureSituation) == 1);
}

void PrinceTopLayer::loadEmotionalPrince(int start) {
    const int slots = static_cast<int>(_emotionalPrinces.size());
    // Loads one picture at a time, skipping empty places. For a list of picture, null, picture,
    // the first call loads 0, the next starts at 1 and loads 2, and the last starts at 3 and ends
    // the chain.
    int index = start;
    while (index < slots && !_emotionalPrinces[index])
        ++index;
    if (index >= slots) return;
    retain(); // alive until the load has come back
    // pictureLoaded runs before the release. If it starts the next load, that load has already
    // retained the screen, so the count does not drop to zero between two pictures.
    _emotionalPrinces[index]->reloadAsync([this, index] {
        pictureLoaded(index);
        release();
    });
}

void PrinceTopLayer::pictureLoaded(int index) {
    // The index is checked again because the list is refilled whenever the turntable is set up,
    // and a load may come back after that.
    if (index < static_cast<int>(_emotionalPrinces.size())) {
        if (EmotionalPrince* picture = _emotionalPrinces[index]) {
            // Anchored at the middle of its lower edge, so that scaling keeps the figure's feet in
            // place.
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            picture->setScale(PrinceImageUtil::getImageScale(picture->getCardId(), kPictureSituation,
                                                             kDefaultPictureScale));
            // Made transparent first, so the loaded picture appears through the fade instead of at
            // once.
            picture->setOpacity(0);
            picture->runAction(engine::FadeIn::create(kFirstFade));
        }
    }
    if (!_isExiting) loadEmotionalPrince(index + 1);
}

TurnTableView* PrinceTopLayer::getTurnTable() const {
    // The table is searched for on each call instead of being kept in a member, so a replaced one
    // cannot leave a stale pointer. The holder has to be chosen as in setupTurnTable: the anchor,
    // or the screen when there is none.
    const engine::Node* holder = _turnTableAnchor ? _turnTableAnchor : static_cast<const engine::Node*>(this);
    for (engine::Node* child : holder->getChildren())
        if (auto* table = dynamic_cast<TurnTableView*>(child)) return table;
    return nullptr;
}

void PrinceTopLayer::setupTurnTable() {
    // The old table goes first, since getTurnTable returns the first one it finds.
    if (TurnTableView* built = getTurnTable()) built->removeFromParent();
    TurnTableView* table = TurnTableView::create();
    if (engine::Node* screen = getObject("_turnTableScreen")) table->setViewSize(screen->getContentSize());
    createEmotionalPrinceList();
    for (EmotionalPrince* picture : _emotionalPrinces) {
        if (!picture) {
            // An empty place still takes up a position. The table's index then equals the index in
            // _emotionalPrinces and the deck's slotNo minus 1, which currentPicture and longTapped
            // rely on.
            table->addTurningNode(nullptr);
            continue;
        }
        TurnTableShadingObject* object = TurnTableShadingObject::create(picture);
        // Hidden for now, so a picture that finishes loading in another place does not show. The
        // front one is made visible below, the others in swipeEnded when they are first turned to.
        object->setVisible(false);
        table->addTurningNode(object);
    }
    table->relocate();
    // Without its anchor the table goes on the screen itself: left without a parent it would be
    // freed at the frame's end and every later read of it a use after free.
    // On the screen it goes beneath the layout, whose buttons (the caption's back too) keep
    // their taps: the table claims every touch it sees.
    if (_turnTableAnchor)
        _turnTableAnchor->addChild(table);
    else
        addChild(table, -1);
    // Pictures fade over the time the table takes for one step, so the fade matches the turn.
    _turnFadeDuration = table->getStepTime();
    table->setCallbackOnSwipeBegan([this](TurnTableView*) { swipeBegan(); });
    table->setCallbackOnSwipeEnded([this](TurnTableView*) { swipeEnded(); });
    table->setCallbackOnTapped([this](TurnTableView*) { tapped(); });
    table->setCallbackOnLongTapped([this](TurnTableView*) { longTapped(); });
    // With the front place empty, nothing is shown or blinks until the table is turned to a filled
    // one.
    if (!_emotionalPrinces.empty() && _emotionalPrinces[0]) {
        table->getTurningNode(0)->setVisible(true);
        _emotionalPrinces[0]->startBlinking();
    }
}

// Null when there is no table, when its index lies outside the list, or when the place in front is
// empty. Callers have to handle all three.
EmotionalPrince* PrinceTopLayer::currentPicture() const {
    const TurnTableView* table = getTurnTable();
    if (!table) return nullptr;
    const int index = table->getCurrentIndex();
    return index >= 0 && index < static_cast<int>(_emotionalPrinces.size()) ? _emotionalPrinces[index]
                                                                            : nullptr;
}

void PrinceTopLayer::swipeBegan() {
    playSound("11004");
    if (_uiNode) _uiNode->setVisible(false);
    setNodeVisible("_serifBaseNode", false);
    if (engine::Node* lesson = getChildByTag(kLessonMessageTag)) lesson->setVisible(false);
    // Every picture fades out, not only the front one, because the one that will stop in front is
    // not known yet. swipeEnded brings back just that one.
    for (EmotionalPrince* picture : _emotionalPrinces) {
        if (!picture) continue;
        picture->stopBlinking();
        picture->runAction(engine::FadeOut::create(_turnFadeDuration));
    }
}

void PrinceTopLayer::swipeEnded() {
    // The menus and the lesson's message return before the picture is checked, so stopping at an
    // empty place does not leave the screen without its buttons.
    if (_uiNode) _uiNode->setVisible(true);
    if (engine::Node* lesson = getChildByTag(kLessonMessageTag)) lesson->setVisible(true);
    EmotionalPrince* picture = currentPicture();
    if (!picture) return;
    showBlackBackground(picture);
    picture->startBlinking();
    // The shading object was hidden when the table was built, and a hidden parent would keep the
    // picture unseen however far it faded in.
    if (TurnTableView* table = getTurnTable())
        if (engine::Node* object = table->getTurningNode(table->getCurrentIndex())) object->setVisible(true);
    picture->setVisible(true);
    picture->runAction(engine::FadeIn::create(_turnFadeDuration));
}

void PrinceTopLayer::tapped() {
    // A tap while a line is on screen only closes it; the next tap brings up a new one.
    if (getNodeVisible("_serifBaseNode")) {
        setNodeVisible("_serifBaseNode", false);
        return;
    }
    if (EmotionalPrince* picture = currentPicture()) showSerif(picture->getCardId());
}

void PrinceTopLayer::longTapped() {
    const TurnTableView* table = getTurnTable();
    if (_isBusy || !table) return;
    const int index = table->getCurrentIndex();
    for (const TUserDeckCard& member : TUserDeckCustomDao::selectByMainDeck().deckCardList) {
        // The picture holds a display card id, so the owned card is looked up in the deck by
        // position: index 2 belongs to slotNo 3. An empty place matches nothing, and the long tap
        // has no effect.
        if (member.slotNo - 1 != index || member.userCardId == 0) continue;
        const std::int64_t userCardId = member.userCardId;
        leave(nullptr, Input::Stays, [userCardId] {
            changeSceneNow(SCENE_PRINCE_DETAIL, PrinceDetailLayerParameter::createOwnPrince(userCardId));
        });
        return;
    }
}

void PrinceTopLayer::showSerif(long cardId) {
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, CardVoiceType(kSerifVoiceType));
    // A copy, because line feeds may be put in and the voice row itself must stay unchanged.
    std::string text = voice.voiceText;
    // Only a text longer than kSerifLineLength is broken up; one of exactly that length stays on a
    // single line.
    if (StrUtil::utf8StringLength(text) > kSerifLineLength)
        text = StrUtil::replaceLineFeed(text, kSerifLineLength);
    if (_serifLabel) {
        _serifLabel->setString(text);
        _serifLabel->setVisible(true);
    }
    setNodeVisible("_serifBaseNode", true);
    // A line without a voice file is still shown as text, just silently.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}
