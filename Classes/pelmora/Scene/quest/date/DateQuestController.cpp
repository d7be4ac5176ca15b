/*
 * Runs a date quest by joining a model, which holds the state, to a view, which shows it, through
 * custom events. init makes the model, then asks for the view, then registers one handler per
 * event; most handlers advance the model first and let the view act on the result. A tapped piece
 * passes through tap, vanish, delete and gap-filled events, each a model step followed by a view
 * step. The tap after the ending sends the finish request, whose success opens the date's story.
 */
#include "Classes/pelmora/Scene/quest/date/DateQuestController.h"

#include <functional>
#include <utility>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kListenerPriority = 1;

} // namespace

namespace {
constexpr int kAppEnteredBackground = 1002;
using View = DateQuestView;
using Model = DateQuestModel;
using State = DateQuestModel::DateQuestState;

// Reads the event's data as an int, so it suits just those events whose sender passes a pointer to
// one; a null event or missing data gives 0.
int intOf(engine::EventCustom* event) {
    return event && event->getUserData() ? *static_cast<int*>(event->getUserData()) : 0;
}
} // namespace

DateQuestController* DateQuestController::create() {
    auto* controller = new DateQuestController();
    if (controller->init()) {
        controller->autorelease();
        return controller;
    }
    // A failed init leaves an object that was never autoreleased, so it is deleted here and the
    // caller gets null.
    delete controller;
    return nullptr;
}

DateQuestController::~DateQuestController() {
    // The handlers capture this controller, so they must be off the dispatcher before it is gone.
    unregisterEventListeners();
}

bool DateQuestController::init() {
    // The order matters: initView reads the card and background from the model's setting, and a
    // failure in any step returns before a listener is registered.
    if (!PelmoraCoreLayer::init() || !initModel() || !initView()) return false;
    registerEventListeners();
    return true;
}

bool DateQuestController::initModel() {
    model = DateQuestModel::create();
    return model != nullptr;
}

// Builds the view at once when there is no preloader, and otherwise from the download's callback.
// True therefore does not mean that the view exists, which is why the handlers test it before use.
bool DateQuestController::initView() {
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) {
        addView();
        return true;
    }
    preloader->registerCard(static_cast<long>(model->setting.cardId), 7, false);
    preloader->registerBackgroundImage(model->setting.backgroundImage);
    preloader->download([this] { addView(); }, false, true);
    return true;
}

void DateQuestController::addView() {
    // A second call keeps the view already in place instead of stacking another over it.
    if (view) return;
    // The cast also fails when the layout loads but its root is of another type, and that is
    // handled like a layout that could not be read.
    auto* loaded = dynamic_cast<DateQuestView*>(PartsBase::loadUI(DateQuestView::kLayout));
    if (!loaded) {
        engine::log(engine::LogLevel::Error, "DateQuestController: %s could not be read",
                    DateQuestView::kLayout);
        // Nothing to play and no way back: as a screen that could not be built, the error
        // leads to the room.
        sceneChangeDropped(SCENE_DATE_QUEST);
        return;
    }
    view = loaded;
    // The view gets its model before it joins the scene, so it is never a child of this screen
    // without one.
    view->setModel(model);
    addChild(view);
}

void DateQuestController::registerEventListeners() {
    // Clearing first keeps a repeated call from leaving two handlers on an event, which would run
    // each step twice.
    unregisterEventListeners();
    using Handler = std::function<void(engine::EventCustom*)>;
    // Model first, then view; the view may be gone at the very end.
    auto both = [this](std::function<void(Model&)> m, std::function<void(View&)> v) -> Handler {
        // The steps are moved into the handler because it outlives this function. Either may be
        // null, for an event that concerns just the model or just the view.
        return [this, m = std::move(m), v = std::move(v)](engine::EventCustom*) {
            if (m && model) m(*model);
            if (v && view) v(*view);
        };
    };
    const std::vector<std::pair<const char*, Handler>> table = {
        {View::kEventEndSceneSetup, both(nullptr, [](View& v) { v.execBackgroundSetup(); })},
        {View::kEventEndEntryPrince, both(nullptr, [](View& v) { v.execSlideInPuzzlePiece(); })},
        {View::kEventReadyToPlay,
         both([](Model& m) { m.doLogicForReadyForPlay(); }, [](View& v) { v.execReady(); })},
        {View::kEventCheckTutorialStatus, both([](Model& m) { m.doLogicForTutorialCheck(); }, nullptr)},
        {View::kEventTutorialCleared,
         [this](engine::EventCustom*) {
             // The starting effect is not run here: it waits for the reply to this request, which
             // arrives in tutorialFinishReply. A missing model sends tutorial id 0.
             ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(model ? model->tutorialId : 0,
                                                                             this);
         }},
        {View::kEventTutorialCheckFinished, both(nullptr, [](View& v) { v.execStartingEffect(); })},
        {View::kEventTurnStarted,
         both([](Model& m) { m.doLogicAfterTurnStarted(); }, [](View& v) { v.execStartTurn(); })},
        {View::kEventPieceTapped,
         [this](engine::EventCustom* e) {
             // The tapped piece's id comes with the event; the model works out the effect of the
             // tap before the view plays the disappearing effect.
             const int id = intOf(e);
             if (model) model->doLogicAfterPieceTapped(id);
             if (view) view->execPieceDisappearingEffect();
         }},
        {View::kEventPieceVanished,
         both([](Model& m) { m.doLogicForErasePieceInfos(); }, [](View& v) { v.execRemovePieces(); })},
        {View::kEventPieceDeleted,
         both([](Model& m) { m.doLogicForfillTheGapPieceInfo(); }, [](View& v) { v.execFillTheGap(); })},
        {View::kEventGapFilled,
         both([](Model& m) { m.doLogicAfterGapFilled(); }, [](View& v) { v.execActionAfterGapFilled(); })},
        {View::kEventEndOfShowingResult,
         both([](Model& m) { m.doLogicForEndOfShowingResult(); }, [](View& v) { v.execShowEndingPrince(); })},
        {View::kEventFeverNeededPieceCleared, both([](Model& m) { m.doLogicForFeverNeededPieceCleared(); },
                                                   [](View& v) { v.execFeverEffectAppear(); })},
        {View::kEventEndOfCutInPrince, both([](Model& m) { m.doLogicForPrinceCutInFinished(); }, nullptr)},
        {View::kEventEndOfFadeOutPrince, both([](Model& m) { m.doLogicForPrinceFadedOut(); }, nullptr)},
        {View::kEventEndOfEndingPrinceEffect,
         both([](Model& m) { m.doLogicForScreenTappedAfterPrinceEndingCutIn(); },
              [](View& v) { v.execGetReadyToStartFever(); })},
        {View::kEventMenuClicked, [this](engine::EventCustom*) { execShowMenuPopup(); }},
        {View::kEventMenuClosed,
         both([](Model& m) { m.doLogicForMenuClosed(); }, [](View& v) { v.execMenuClosed(); })},
        {View::kEventScreenTappedAfterPrinceCutIn,
         both([](Model& m) { m.doLogicForScreenTappedAfterPrinceCutIn(); },
              [](View& v) { v.execGetReadyToStartFever(); })},
        {View::kEventScreenTappedAfterPrinceEndingCutIn,
         [this](engine::EventCustom*) { sendQuestFinishApi(); }},
        {Model::kEventTimeUp, both([](Model& m) { m.doLogicForTimeUp(); }, [](View& v) { v.execTimeUp(); })},
        {Model::kEventSwitchToGoldenPiece,
         [this](engine::EventCustom* e) {
             if (!model) return;
             // The event carries an int that the model uses to choose pieces; the ids it returns
             // tell the view which ones to redraw, so both change the same set. The rainbow case
             // works the same way.
             const auto ids = model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_GOLDEN, intOf(e));
             if (view) view->execChangePieces(ids);
         }},
        {Model::kEventSwitchToRainbowPiece,
         [this](engine::EventCustom* e) {
             if (!model) return;
             const auto ids = model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_RAINBOW, intOf(e));
             if (view) view->execChangePieces(ids);
         }},
        {Model::kEventUpdateRemainTime,
         [this](engine::EventCustom* e) {
             // This event carries a double, so intOf must not be used on it.
             const double seconds = e && e->getUserData() ? *static_cast<double*>(e->getUserData()) : 0.0;
             if (view) view->execUpdateRemainTime(seconds);
         }},
        {Model::kEventTutorialCleared, both(nullptr, [](View& v) { v.execStartingEffect(); })},
        {Model::kEventTutorialNotFinished, both(nullptr, [](View& v) { v.execShowTutorialPopup(); })},
        {"APP_STATE_CHANGE",
         [this](engine::EventCustom* e) {
             // Going to the background opens the menu by the same path as the menu button; other
             // app states are ignored.
             if (e && e->getUserData() && intOf(e) == kAppEnteredBackground) execShowMenuPopup();
         }},
    };
    for (const auto& [name, handler] : table) {
        auto* listener = engine::EventListenerCustom::create(name, handler);
        // create hands back an autoreleased listener, so this reference keeps the stored pointer
        // valid until unregisterEventListeners releases it.
        listener->retain();
        eventListeners.push_back(listener);
    }
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto* listener : eventListeners)
        dispatcher->addEventListenerWithFixedPriority(listener, kListenerPriority);
}

void DateQuestController::unregisterEventListeners() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto* listener : eventListeners) {
        // The listener leaves the dispatcher before the reference taken at registration is given
        // up.
        dispatcher->removeEventListener(listener);
        listener->release();
    }
    eventListeners.clear();
}

// Pauses the quest in its Ready and Playing states and does nothing in others. The view is asked
// before the model is told, so a refusal leaves the model running rather than paused with no menu
// shown.
void DateQuestController::execShowMenuPopup() {
    if (!model || (model->state != State::Ready && model->state != State::Playing)) return;
    // Going to the background pauses as the menu button does: never under the fever's cut-in.
    if (view && !view->canPause()) return;
    model->doLogicForMenuClicked();
    if (view) view->execMenuClicked();
}

// Sends the date points once: finishSending turns away further taps while a request is under way,
// and the reply or an error clears it.
void DateQuestController::sendQuestFinishApi() {
    if (!model || finishSending) return;
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::DateQuestFinish, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createDateQuestFinish(model->datePoint));
    if (!request) return;
    // Set after the null check, so a request that could not be created does not block the next
    // tap.
    finishSending = true;
    request->addTargetScene(this);
    // The callback captures nothing, so it does not depend on this controller still being alive.
    // It looks for the account's row before reading the story id from it, then changes to the
    // scenario scene.
    request->successCallback = [] {
        const std::int64_t account = PlatformUtils::getAccountId<long long>();
        if (!TAccountDateStatusDao::isById(account)) {
            // No story to read: the screen stays on the ending, whose tap sends the finish again.
            engine::log(engine::LogLevel::Error, "DateQuestController: the finish left no date to read");
            return;
        }
        auto* parameter = new ScenarioLayerParameter();
        parameter->storyId = TAccountDateStatusDao::selectById(account).dateStoryId;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
    };
    request->sendRequest();
}

// Picks the handler by API path: the tutorial's finish starts play, and the quest's finish frees
// the sending flag. The change to the story is made by the request's own success callback, not
// here.
void DateQuestController::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    const std::string finished = HideoutApiRequest::toTag(HideoutApiRequest::ApiType::DateQuestFinish);
    const replytable::Row<DateQuestController> rows[] = {
        {ConfigSectionTutorial::kFinishPath, &DateQuestController::tutorialFinishReply},
        {finished, &DateQuestController::dateQuestFinishReply},
    };
    replytable::dispatch(*this, rows, apiPath);
}

void DateQuestController::tutorialFinishReply() {
    if (view) view->execStartingEffect();
}

void DateQuestController::dateQuestFinishReply() {
    finishSending = false;
}

void DateQuestController::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish may be sent again by a further tap on the ending.
    if (apiPath == HideoutApiRequest::toTag(HideoutApiRequest::ApiType::DateQuestFinish))
        finishSending = false;
    // The base class gets the error for every path, including the finish handled above.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void DateQuestController::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    // The view's settings are put back as the leaving transition starts, ahead of the clean-up in
    // onExit.
    if (view) view->restoreSetting();
}

void DateQuestController::onExit() {
    PelmoraCoreLayer::onExit();
    PelmoraPreloader::getInstance()->removeAll();
}
