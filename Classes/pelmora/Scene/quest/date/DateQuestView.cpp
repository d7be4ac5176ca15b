/*
 * Shows the board and plays its animations, going from step to step by posted events instead of
 * direct calls. A tap runs through the pieces' vanishing, the removal of their views, the fall of
 * the rest and the reward, and each of these stages ends in the event that leads to the next. The
 * view reads the model's lists, which must be changed before the matching step here is run.
 * pieceViews ties a model piece to its picture by id, and busy keeps further taps out until the
 * chain has ended, so a stage that cannot animate still has to post its event.
 */
#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kStartEffectLayout = "ccbi/parts/quest/date/DateQuestStartEffect";

} // namespace

namespace {

using State = DateQuestModel::DateQuestState;
using Fever = DateQuestModel::FeverPhase;

// Pieces take the board's own scale, the inverse of the content scale factor.
float pieceScale() {
    // A factor of 2 gives 0.5; a factor of 0 or less counts as 1, which avoids a division by zero.
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    return factor > 0 ? 1.0f / factor : 1.0f;
}

constexpr float kDimSeconds = 0.15f;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kEntryPrinceSeconds = 18 * kFrame;
constexpr float kSlideSeconds = 18 * kFrame;
constexpr float kSlideColumnDelay = 4 * kFrame;
constexpr float kEraseSeconds = 0.002f;
constexpr float kFallColumnDelay = 0.0125f;
constexpr float kMeterSeconds = 0.3f;
constexpr const char* kBoardStencilImage = "images/ui/quest_00018.png";
constexpr float kBoardStencilScale = 2.46f;
constexpr int kBoardZOrder = 14;
constexpr int kPieceLayerZOrder = 18;
// Just below the largest 32-bit int, and above the tutorial's order, so a popup covers the
// tutorial.
constexpr int kPopupZOrder = 2147483646;
constexpr int kTutorialZOrder = 2147483642;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

} // namespace

// The view comes back autoreleased: the caller has to add it to a parent or retain it, or it is
// gone after the frame.
DateQuestView* DateQuestView::create() {
    auto* view = new DateQuestView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

DateQuestView::~DateQuestView() = default;

// Static, so that the start effect's callback can post without holding the view.
void DateQuestView::post(const char* name, void* payload) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, payload);
}

// An action of the view: a deferred scene change stops the view's actions, and with them the posts
// still pending, which only happens once the screen is leaving.
void DateQuestView::postLater(const char* name, float delay, int payload, bool hasPayload) {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this, name, payload, hasPayload] {
            // A scene transition holds the dispatcher off; the event waits for its end.
            if (!engine::Director::getInstance()->getEventDispatcher()->isEnabled()) {
                // Tries again with no delay, in a later step of the actions, until the dispatcher
                // is on; the event is put off, not lost.
                postLater(name, 0.0f, payload, hasPayload);
                return;
            }
            // The captured payload is const inside the lambda while post takes a plain void
            // pointer, so a local copy supplies the address. It lives just as long as the call.
            int value = payload;
            post(name, hasPayload ? &value : nullptr);
        })));
}

// --- entering and leaving ---

DateQuestView::FullColour::FullColour(const DateQuestView& view) : restore(view.savedPixelFormat) {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
}

// Runs on early returns too, so no path leaves the global format changed.
DateQuestView::FullColour::~FullColour() {
    engine::Texture2D::setDefaultAlphaPixelFormat(restore);
}

void DateQuestView::onEnter() {
    // The battle's own set-up stays off: the date gives it no battle configuration.
    PelmoraCoreLayer::onEnter(); // its entry runs preloadItems
    // The date keeps no resume data, and leaving it must not drop a stored battle's.
    setKeepSaveDataOnExit(true);
    // Must come before the first FullColour, which restores this value.
    savedPixelFormat = engine::Texture2D::getDefaultAlphaPixelFormat();
    {
        FullColour colour(*this);
        const auto [background, character] = HideoutWork::getChibiMovingLoadingInfo();
        chibiLoading = showChibiMovingLoadingLayer(background, character, true);
    }
    if (chibiLoading) {
        // With the moving figures shown, the set-up waits for their callback and the end event
        // follows from there. Without them it runs at once below, and onEnterTransitionDidFinish
        // posts the event.
        moveChibiLoadingLayer(
            [this] {
                setup();
                postLater(kEventEndSceneSetup, 0.0f);
            },
            false);
        return;
    }
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0.0f, 0.0f);
    setup();
}

void DateQuestView::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // The other half of the choice made in onEnter: chibiLoading decides which of the two places
    // posts, so the end of the set-up is announced once.
    if (!chibiLoading) postLater(kEventEndSceneSetup, 0.0f);
}

void DateQuestView::onExit() {
    setKeepSaveDataOnExit(true);
    QuestBattle::onExit();
    // The battle's exit does these two only for a battle that drops its resume data or runs
    // its own auto play; the date does neither, but leaves both set back all the same.
    PlatformUtils::setKeepScreenOn(false);
    ConfigQuest::getInstance()->sendPointBonusRates = true;
}

void DateQuestView::preloadItems() {
    // Made once and let go, so that the result's layout is read before the time is up.
    engine::RefPtr<engine::Node> result(PartsBase::loadUI(kResultLayout));
    if (!result) engine::log(engine::LogLevel::Warn, "DateQuestView: %s could not be read", kResultLayout);
}

// setupQuestView goes before setupPuzzlePeace, because it makes the node the pieces are added to.
// The loading cover is taken away last, when everything under it is in place.
void DateQuestView::setup() {
    playQuestBgm();
    setupQuestView();
    setupPuzzlePeace();
    if (model) setupBackground(model->setting.backgroundImage);
    setupPrince();
    setupClockMeter();
    hideLoadingConnect();
}

void DateQuestView::playQuestBgm() {
    std::string bgm = model ? model->setting.bgm : std::string();
    auto* sounds = PelmoraSoundManager::getInstance();
    // A date without music, or whose cue has no sound data, falls back to this cue.
    if (bgm.empty() || !sounds->isExistSoundData(bgm)) bgm = "00002";
    sounds->playBGM(bgm.c_str(), true);
}

// Nodes from the layout may be null and are tested before use. The board and the piece node are
// made only when not yet there, so a second run adds no duplicates.
void DateQuestView::setupQuestView() {
    setupDebugParam();
    for (engine::Node* node : {_feverFrameNode.get(), _feverEffectNode.get(), _whiteCoverNode.get()})
        if (node) node->setVisible(false);
    auto* director = engine::Director::getInstance();
    if (_peaceBoard && model && model->peaceBoard && !boardLayer) {
        if (PeaceBoardLayer* board = PeaceBoardLayer::createWithConfig(model->peaceBoard)) {
            const float scale = director->getContentScaleFactor();
            // The configured height is in picture pixels: 800 at a content scale of 2 places the
            // board at 800 / 2 / 2 = 200.
            board->setPosition(director->getVisibleSize().width / 2,
                               model->peaceBoard->boardHeight / 2 / (scale > 0 ? scale : 1.0f));
            _peaceBoard->addChild(board, kBoardZOrder);
            boardLayer = board;
        }
    }
    if (_peaceLayer && !pieceNode) {
        engine::Node* pieces = engine::Node::create();
        pieces->setAnchorPoint(engine::Vec2(0.5f, 0));
        pieces->setPosition(engine::Vec2::ZERO);
        // Pieces above the board are cut off by the board's frame; without its picture they
        // show uncut.
        engine::Sprite* stencil = engine::Sprite::create(kBoardStencilImage);
        engine::ClippingNode* clip = stencil ? engine::ClippingNode::create(stencil) : nullptr;
        if (clip) {
            stencil->setScale(kBoardStencilScale);
            // Raised by half its scaled height, so that the lower edge of the frame lies at 0. A
            // picture 400 high moves up by 400 * 2.46 / 2 = 492.
            stencil->setPosition(0, stencil->getContentSize().height * kBoardStencilScale / 2);
            // Makes the picture's transparent parts cut as well; otherwise its whole rectangle
            // would let pieces show.
            clip->setAlphaThreshold(0.01f);
            clip->addChild(pieces);
            _peaceLayer->addChild(clip, kPieceLayerZOrder);
        } else {
            _peaceLayer->addChild(pieces, kPieceLayerZOrder);
        }
        pieceNode = pieces;
    }
    setupRenderEffectNode();
}

void DateQuestView::setupPuzzlePeace() {
    // The map is emptied together with the node's children, so it holds no view that has left the
    // screen.
    pieceViews.clear();
    if (pieceNode) pieceNode->removeAllChildren();
    if (!model) return;
    for (const auto& info : model->pieceInfoList)
        makePieceView(info);
}

// The piece node if there is one, else the layout's layer, else the view itself. cellPosition is
// meant in this node's space, so drawing and hit testing both go through here.
engine::Node* DateQuestView::pieceParent() const {
    if (pieceNode) return pieceNode.get();
    return _peaceLayer ? _peaceLayer.get() : const_cast<DateQuestView*>(this);
}

engine::Vec2 DateQuestView::cellPosition(int column, int row) const {
    const ConfigPeaceBoard* board = model ? model->peaceBoard : nullptr;
    if (!board) return {};
    // The centre of the cell, in board units.
    return {static_cast<float>(column) * board->peaceColumnWidth + board->peaceStartBaseX,
            board->peaceStartBaseY - static_cast<float>(row) * board->peaceRowHeight};
}

// Needs a model. Returns null when no picture can be made, and the callers then go on without that
// piece.
PeaceView* DateQuestView::makePieceView(const DateQuestModel::PieceInfo& info) {
    ConfigPeaceLib* lib = model->getPeaceLibWithKind(info.kind);
    if (!lib) {
        // No picture for the kind: the piece stays invisible and untouchable.
        engine::log(engine::LogLevel::Error, "DateQuestView: no piece entry of kind %d",
                    static_cast<int>(info.kind));
        return nullptr;
    }
    PeaceView* view = PeaceView::createWithConfig(lib);
    if (!view) return nullptr;
    view->setID(info.pieceId);
    view->setTag(info.pieceId);
    // The view keeps its own column, row and kind. Later steps compare them with the model's to
    // find which pieces have moved or changed.
    view->column = info.column;
    view->row = info.row;
    view->kind = info.kind;
    view->setPosition(cellPosition(info.column, info.row));
    if (model->peaceBoard)
        view->applyProperPeaceSize(
            engine::Size(model->peaceBoard->peaceContentWidth, model->peaceBoard->peaceContentHeight),
            pieceScale());
    // Shown by the slide-in, or by the refill's fall.
    view->setVisible(false);
    view->applyDatePiece(info.kind);
    view->applyDatePieceTwinkleEffect(info.kind);
    pieceParent()->addChild(view);
    pieceViews[info.pieceId] = view;
    return view;
}

PeaceView* DateQuestView::findPieceView(int pieceId) const {
    auto it = pieceViews.find(pieceId);
    return it == pieceViews.end() ? nullptr : it->second;
}

// Returns the id of the piece under a world position, or 0 when there is none.
int DateQuestView::pieceIdAt(const engine::Vec2& location) const {
    const ConfigPeaceBoard* board = model ? model->peaceBoard : nullptr;
    if (!board) return 0;
    engine::Node* parent = pieceParent();
    // The board's own hexagon, at the size the piece layer shows it.
    const float scale = parent->convertToWorldSpace({1, 0}).distance(parent->convertToWorldSpace({0, 0}));
    // Column by column from the left, each from the top: the first hit wins.
    std::vector<const DateQuestModel::PieceInfo*> order;
    for (const auto& info : model->pieceInfoList)
        order.push_back(&info);
    // Needed because a refill appends the new pieces at the list's end, so the list does not stay
    // in board order.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    });
    for (const auto* info : order) {
        PeaceView* view = findPieceView(info->pieceId);
        if (!view || !view->isVisible() || view->isErasing()) continue;
        // Tested against the cell and not the view's present position, so a hop or slide still
        // under way does not shift the touch area.
        const engine::Vec2 centre = parent->convertToWorldSpace(cellPosition(info->column, info->row));
        if (questboard::isPeaceShapeContainPos(location, centre, scale, 1.0f)) return info->pieceId;
    }
    return 0;
}

void DateQuestView::setupBackground(const std::string& name) {
    if (name.empty() || !_imageBackground) return;
    // Stands before the load, since the format takes effect when the texture is made.
    FullColour colour(*this);
    // The master row names a picture of the backgrounds' folder, as the preload does; a name
    // that reaches outside it loads nothing.
    const std::string path = resourcenames::join("images/backgrounds/", name);
    if (path.empty()) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (texture) _imageBackground->setTexture(texture); // a missing picture keeps the layout's
}

// Turns the two meter pictures into radial timers that can be filled by percentage.
void DateQuestView::setupClockMeter() {
    struct Meter {
        engine::Sprite* sprite;
        engine::RefPtr<engine::ProgressTimer> DateQuestView::*timer;
    };
    for (const Meter& meter : {Meter{_countMeter.get(), &DateQuestView::countMeterTimer},
                               Meter{_feverMeter.get(), &DateQuestView::feverMeterTimer}}) {
        // Both timers go under the count meter's parent, so without a count meter neither is made.
        engine::Node* parent = _countMeter ? _countMeter->getParent() : nullptr;
        // A timer that already exists is kept, so the set-up can run again.
        if (!meter.sprite || !parent || this->*meter.timer) continue;
        // The timer draws the same picture in the same place; the plain sprite would show a full
        // meter behind it.
        meter.sprite->setVisible(false);
        engine::ProgressTimer* timer = engine::ProgressTimer::create(meter.sprite);
        if (!timer) continue;
        timer->setType(engine::ProgressTimer::Type::RADIAL);
        timer->setPosition(meter.sprite->getPosition());
        timer->setMidpoint(engine::Vec2(0.5f, 0.5f));
        timer->setPercentage(0.0f);
        parent->addChild(timer);
        this->*meter.timer = timer;
    }
}

// --- the entry steps ---

void DateQuestView::execBackgroundSetup() {
    playQuestBgm(); // a cue already playing goes on
    showPrince();
}

// Moves nothing itself: it gives the entry its 18 frames, then lets the next step begin.
void DateQuestView::showPrince() {
    postLater(kEventEndEntryPrince, kEntryPrinceSeconds);
}

// Drops the pieces in from one board height above their cells, column by column.
void DateQuestView::execSlideInPuzzlePiece() {
    float delay = 0.0f;
    const ConfigPeaceBoard* board = model ? model->peaceBoard : nullptr;
    const float rise = board ? board->boardHeight : 0.0f;
    if (board && model) {
        // The last column comes first; each further column a few frames later.
        for (int column = board->column - 1; column >= 0; --column) {
            // A column without any views adds no delay, so it leaves no pause in the slide.
            bool any = false;
            for (const auto& info : model->pieceInfoList) {
                if (info.column != column) continue;
                PeaceView* view = findPieceView(info.pieceId);
                if (!view) continue;
                any = true;
                const engine::Vec2 target = cellPosition(info.column, info.row);
                view->setPosition(target + engine::Vec2(0, rise));
                view->setVisible(true);
                view->runAction(engine::Sequence::create(
                    engine::DelayTime::create(delay),
                    engine::EaseCubicActionOut::create(engine::MoveTo::create(kSlideSeconds, target))));
            }
            if (any) delay += kSlideColumnDelay;
        }
    }
    // The total: four frames for each column handled, then the slide's eighteen.
    postLater(kEventCheckTutorialStatus, delay + kSlideSeconds);
}

void DateQuestView::execStartingEffect() {
    FullColour colour(*this);
    PartsBase* effect = DispUtils::PartsLoadUI(this, kStartEffectLayout, [](PartsBase* part) {
        if (part) post(kEventReadyToPlay);
    });
    if (!effect) {
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kStartEffectLayout);
        // Without the effect nothing would call back, so the event is posted here and the game
        // still starts.
        postLater(kEventReadyToPlay, 0.0f);
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    effect->setPosition(origin + engine::Vec2(size.width / 2, size.height / 2));
    effect->setLocalZOrder(kCutInZOrder);
}

// Opens the view's own lock; the model's touchEnabled must be on as well before a tap counts.
void DateQuestView::execReady() {
    busy = false;
    showPuzzleBoardDim(false, kDimSeconds);
}

// --- play ---

bool DateQuestView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Three locks must be open: busy for running animations, touchEnabled for the model's rules,
    // and the state. A touch refused here does not reach onTouchEnded.
    if (!touch || !model || busy || !model->touchEnabled) return false;
    return model->state == State::Ready || model->state == State::Playing;
}

void DateQuestView::onTouchMoved(engine::Touch*, engine::Event*) {}

void DateQuestView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!model || !touch) return;
    // Tested again, because the time may run out or the menu open while the finger is down.
    if (busy || !model->touchEnabled) return;
    if (model->state != State::Ready && model->state != State::Playing) return;
    // Above the board nothing is a piece.
    if (_peaceBoard && touch->getLocation().y >
                           _peaceBoard->convertToWorldSpace({0, _peaceBoard->getContentSize().height}).y)
        return;
    const int id = pieceIdAt(touch->getLocation());
    if (id == 0) return;
    // Set before any event goes out, so a second tap cannot enter the same chain.
    busy = true;
    if (model->state == State::Ready) {
        // The model accepts a tap only while playing. The first tap therefore starts the turn at
        // once and is itself delivered 0.1 seconds later.
        post(kEventTurnStarted);
        postLater(kEventPieceTapped, 0.1f, id, true);
    } else {
        postLater(kEventPieceTapped, 0.0f, id, true);
    }
}

void DateQuestView::execStartTurn() {
    changeAnimationInterval(1.0 / 60.0);
}

void DateQuestView::execPieceDisappearingEffect() {
    // A tap the model refused chose nothing: the tap ends here, or the board would stay busy and
    // take no tap again.
    if (!model || model->erasablePieceIds.empty()) {
        busy = false;
        return;
    }
    // The tapped piece is first in this list, followed by the neighbours a rainbow takes with it.
    const std::vector<int> ids = model->erasablePieceIds;
    // One view alone carries the callback, so the step ends once. It is the last id that has a
    // view: of 100, 104 and 107, with none for 107, it is 104.
    int lastWithView = 0;
    for (int id : ids)
        if (findPieceView(id)) lastWithView = id;
    bool first = true;
    for (int id : ids) {
        PeaceView* view = findPieceView(id);
        if (!view) continue;
        view->setDatePieceVisible(false);
        view->addDatePieceDisappearEffect(view->getParent(), view->getPosition());
        // One sound for the whole clear, that of the first piece with a view, however many go with
        // it.
        if (first) {
            const std::string cue = model->getPieceDisappearSeId(view->kind);
            if (!cue.empty()) sound(cue.c_str());
            first = false;
        }
        if (id == lastWithView)
            view->applyEraseAction(0.0f, kEraseSeconds, [this](engine::Node*) { afterDisapperAnim(); });
        else
            view->applyEraseAction(0.0f, kEraseSeconds, nullptr);
    }
    // No view to fade: the step still ends.
    if (lastWithView == 0) postLater(kEventPieceVanished, 0.0f);
    // The model added the points when the tap was taken, so the meter can move while the pieces
    // vanish.
    updateCountMeter();
}

void DateQuestView::afterDisapperAnim() {
    post(kEventPieceVanished);
}

// Drops the views whose pieces the model no longer lists, so the model must have removed its
// pieces first.
void DateQuestView::execRemovePieces() {
    for (auto it = pieceViews.begin(); it != pieceViews.end();) {
        if (model->getPieceInfoByPieceId(it->first).pieceId == 0) {
            it->second->removeFromParent();
            // erase returns the next entry; advancing the erased iterator would be undefined.
            it = pieceViews.erase(it);
        } else {
            ++it;
        }
    }
    postLater(kEventPieceDeleted, 0.0f);
}

// Finds the falls by comparing the views with the refilled list: a piece without a view is new,
// and one whose row differs has dropped.
void DateQuestView::execFillTheGap() {
    std::vector<PeaceView*> falls;
    const float rise = _peaceBoard ? _peaceBoard->getContentSize().height / 6.0f : 0.0f;
    for (const auto& info : model->pieceInfoList) {
        PeaceView* view = findPieceView(info.pieceId);
        if (!view) {
            view = makePieceView(info);
            if (!view) continue;
            // New pieces drop in from a little above their cell.
            view->setPosition(cellPosition(info.column, info.row) + engine::Vec2(0, rise));
            view->setVisible(true);
            falls.push_back(view);
        } else if (view->row != info.row) {
            // Updated before the fall starts, because peaceFallDown takes its target from the
            // view's row.
            view->row = info.row;
            falls.push_back(view);
        }
    }
    // The falls started here are the ones counted: a piece without a view never lands.
    pendingFallCount = static_cast<int>(falls.size());
    // With nothing to fall no landing would end the step, so it ends here.
    if (falls.empty()) {
        busy = false;
        postLater(kEventGapFilled, 0.0f);
        return;
    }
    for (PeaceView* view : falls)
        peaceFallDown(view, 0.0f);
}

void DateQuestView::peaceFallDown(PeaceView* view, float delay) {
    const DebugParam* tuning = DebugParam::getInstance();
    const float duration = tuning->getAsFloat("PeaceFillDurationDate");
    const int columns = model && model->peaceBoard ? model->peaceBoard->column : 1;
    // The same wait for all pieces, so they fall together: with 7 columns it is 6 * 0.0125 = 0.075
    // seconds.
    const float wait = delay + static_cast<float>(std::max(columns - 1, 0)) * kFallColumnDelay;
    // Counted down when it arrives, before the small hop of every piece move.
    const float hopSeconds = tuning->getAsFloat("PeaceMoveJumpDuration");
    const float hopHeight = tuning->getAsFloat("PeaceMoveJumpH");
    const engine::Vec2 target = cellPosition(view->column, view->row);
    // Ends what is left of a slide or hop, which would otherwise pull the view to its old cell
    // during the fall.
    view->stopAllActions();
    // The landing is reported between the fall and the hop, so play goes on without waiting for
    // the hop to finish.
    view->runAction(
        engine::Sequence::create(engine::DelayTime::create(wait), engine::MoveTo::create(duration, target),
                                 engine::CallFunc::create([this] { onFallEnded(); }),
                                 engine::JumpTo::create(std::max(hopSeconds, 0.0f), target, hopHeight, 1)));
}

void DateQuestView::onFallEnded() {
    // Of three falls the first two landings return here and the third ends the step.
    if (--pendingFallCount != 0) return;
    post(kEventGapFilled);
    busy = false;
}

void DateQuestView::execActionAfterGapFilled() {
    busy = false;
    if (!model) return;
    // One heart for each piece the last tap cleared.
    for (int i = 0; i < model->lastErasedCount; ++i)
        showHeartEffectToPrince();
    {
        FullColour colour(*this);
        refreshPrinceFacialExpression(prince.get(), false);
    }
    // Tested in the normal phase only; the model leaves that phase in answer, so later refills do
    // not announce the fever again. Points may overshoot the need, hence no test for equality.
    if (model->feverPhase == Fever::Normal && model->datePoint >= model->setting.feverNeedPiece)
        post(kEventFeverNeededPieceCleared);
}

// Redraws the pieces the model has just raised; ids are those returned by
// doLogicForChangeFromNormalPiece. The first piece of a kind brings its sound, so several changing
// together do not play it several times.
void DateQuestView::execChangePieces(const std::vector<int>& ids) {
    std::vector<int> soundPlayed;
    for (const auto& info : model->pieceInfoList) {
        if (std::find(ids.begin(), ids.end(), info.pieceId) == ids.end()) continue;
        const bool first = std::find(soundPlayed.begin(), soundPlayed.end(), info.kind) == soundPlayed.end();
        if (first) soundPlayed.push_back(info.kind);
        changePiece(info, first);
    }
}

void DateQuestView::changePiece(const DateQuestModel::PieceInfo& info, bool playSound) {
    PeaceView* view = findPieceView(info.pieceId);
    // The view still holds the old kind and info the new one. A piece that has not risen is left
    // alone, without effect or sound.
    if (!view || view->kind >= info.kind) return;
    if (playSound) {
        const std::string cue = model->getPieceAppearSeId(info.kind);
        if (!cue.empty()) sound(cue.c_str());
    }
    view->addEffectForChangingDatePiece();
    if (ConfigPeaceLib* lib = model->getPeaceLibWithKind(info.kind)) view->changePeace(lib, 0, false);
    // A library without the kind's own entry still shows the kind's look.
    view->kind = info.kind;
    view->addUnderDatePieceEffect();
    view->applyDatePiece(info.kind);
    if (model->peaceBoard)
        view->applyProperPeaceSize(
            engine::Size(model->peaceBoard->peaceContentWidth, model->peaceBoard->peaceContentHeight),
            pieceScale());
    view->applyDatePieceTwinkleEffect(info.kind);
}

// Goes over the whole list after the model has turned its pieces; changePiece passes over those
// already golden or higher.
void DateQuestView::switchAllNormalPiecesToGold() {
    bool first = true;
    for (const auto& info : model->pieceInfoList) {
        changePiece(info, first);
        first = false;
    }
}

// Fills the meter towards the fever and turns the hand with it. Outside the normal phase the hand
// belongs to updateFeverMeter.
void DateQuestView::updateCountMeter() {
    if (!model || model->feverPhase != Fever::Normal) return;
    // A need of 0 counts as 1, which keeps the division below valid.
    const float need = static_cast<float>(std::max(model->setting.feverNeedPiece, 1));
    // 10 points of 40 give 0.25: the meter goes to 25 percent and the hand to 90 degrees. Points
    // beyond the need stay at a full turn.
    const float d = std::clamp(static_cast<float>(model->datePoint) / need, 0.0f, 1.0f);
    if (countMeterTimer) {
        // A meter move still running from the last tap would work against the new one.
        countMeterTimer->stopAllActions();
        countMeterTimer->runAction(
            engine::EaseCubicActionOut::create(engine::ProgressTo::create(kMeterSeconds, 100.0f * d)));
    }
    if (_clockHand) {
        _clockHand->stopAllActions();
        _clockHand->runAction(
            engine::EaseCubicActionOut::create(engine::RotateTo::create(kMeterSeconds, 360.0f * d)));
    }
}

void DateQuestView::updateFeverMeter(double remaining) {
    // A limit of 0 or less would divide by zero: the meter stays as it is.
    if (!model || model->feverPhase != Fever::Fever || model->setting.limitTime <= 0) return;
    // Grows as the time goes: with 9 of 15 seconds left it is 0.4, which is 40 percent and 144
    // degrees. The clamp also takes the last tick, where the remaining time may be slightly
    // negative.
    const float d = std::clamp(
        static_cast<float>((model->setting.limitTime - remaining) / model->setting.limitTime), 0.0f, 1.0f);
    if (feverMeterTimer) {
        // Updates come about every 0.1 seconds and a move takes 0.3, so the earlier move is
        // usually still running and has to be stopped.
        feverMeterTimer->stopAllActions();
        feverMeterTimer->runAction(
            engine::EaseCubicActionOut::create(engine::ProgressTo::create(kMeterSeconds, 100.0f * d)));
    }
    if (_clockHand) {
        _clockHand->stopAllActions();
        _clockHand->runAction(
            engine::EaseCubicActionOut::create(engine::RotateTo::create(kMeterSeconds, 360.0f * d)));
    }
}

void DateQuestView::execUpdateRemainTime(double seconds) {
    updateFeverMeter(seconds);
}
