#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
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

namespace {

using State = DateQuestModel::DateQuestState;
using Fever = DateQuestModel::FeverPhase;

constexpr float kDimSeconds = 0.15f;
constexpr float kVanishSeconds = 0.2f;
constexpr float kFallSeconds = 0.15f;
constexpr int kPopupZOrder = 2147483646;
constexpr int kTutorialZOrder = 2147483642;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

} // namespace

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

void DateQuestView::post(const char* name, void* payload) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, payload);
}

void DateQuestView::postLater(const char* name, float delay, int payload, bool hasPayload) {
    const std::string key = std::string("DateQuestViewPost") + std::to_string(++postSerial);
    ScheduleUtil::scheduleOne(this, delay, key, [this, name, payload, hasPayload](float) {
        // A scene transition holds the dispatcher off; the event waits for its end.
        if (!engine::Director::getInstance()->getEventDispatcher()->isEnabled()) {
            postLater(name, 0.0f, payload, hasPayload);
            return;
        }
        int value = payload;
        post(name, hasPayload ? &value : nullptr);
    });
}

// --- entering and leaving ---

void DateQuestView::onEnter() {
    // The battle's own set-up stays off: the date gives it no battle configuration.
    PelmoraCoreLayer::onEnter();
    // The date keeps no resume data, and leaving it must not drop a stored battle's.
    setKeepSaveDataOnExit(true);
    setupQuestView();
    postLater(kEventEndSceneSetup, 0.0f);
}

void DateQuestView::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

void DateQuestView::onExit() {
    setKeepSaveDataOnExit(true);
    QuestBattle::onExit();
}

void DateQuestView::preloadItems() {
    engine::TextureCache::getInstance()->addImage(PeaceView::getDatePieceImagePath(PIECE_KIND_DATE_NORMAL));
}

void DateQuestView::setupQuestView() {
    if (_puzzleBoardDim) _puzzleBoardDim->setVisible(false);
    for (engine::Node* node : {_feverFrameNode.get(), _feverEffectNode.get(), _whiteCoverNode.get()})
        if (node) node->setVisible(false);
    setupPuzzlePeace();
}

void DateQuestView::setupPuzzlePeace() {
    for (auto& [id, view] : pieceViews)
        view->removeFromParent();
    pieceViews.clear();
    if (!model) return;
    for (const auto& info : model->pieceInfoList)
        makePieceView(info);
}

engine::Node* DateQuestView::pieceParent() const {
    return _peaceLayer ? _peaceLayer.get() : const_cast<DateQuestView*>(this);
}

engine::Vec2 DateQuestView::cellPosition(int column, int row) const {
    const ConfigPeaceBoard* board = model ? model->peaceBoard : nullptr;
    if (!board) return {};
    return {board->cellCenterX(column), board->cellCenterY(row)};
}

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
    view->setPosition(cellPosition(info.column, info.row));
    if (model->peaceBoard)
        view->applyProperPeaceSize(
            engine::Size(model->peaceBoard->peaceContentWidth, model->peaceBoard->peaceContentHeight), 1.0f);
    pieceParent()->addChild(view);
    pieceViews[info.pieceId] = view;
    return view;
}

PeaceView* DateQuestView::findPieceView(int pieceId) const {
    auto it = pieceViews.find(pieceId);
    return it == pieceViews.end() ? nullptr : it->second;
}

int DateQuestView::pieceIdAt(const engine::Vec2& location) const {
    const engine::Vec2 point = pieceParent()->convertToNodeSpace(location);
    // A piece answers within its cell's circle, whatever size its picture has.
    const float radius = model && model->peaceBoard ? model->peaceBoard->peaceWidth / 2.0f : 36.0f;
    for (const auto& [id, view] : pieceViews)
        if (!view->isErasing() && view->getPosition().distance(point) <= radius) return id;
    return 0;
}

void DateQuestView::setupBackground(const std::string& name) {
    if (name.empty() || !_imageBackground) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (texture) _imageBackground->setTexture(texture); // a missing picture keeps the layout's
}

// --- the entry steps ---

void DateQuestView::execBackgroundSetup() {
    if (!model) return;
    setupBackground(model->setting.backgroundImage);
    const std::string bgm = model->setting.bgm.empty() ? std::string("00002") : model->setting.bgm;
    PelmoraSoundManager::getInstance()->playBGM(bgm.c_str(), true);
    postLater(kEventEndEntryPrince, 0.6f);
}

void DateQuestView::execSlideInPuzzlePiece() {
    postLater(kEventCheckTutorialStatus, 0.0f);
}

void DateQuestView::execStartingEffect() {
    postLater(kEventReadyToPlay, 0.0f);
}

void DateQuestView::execReady() {
    busy = false;
    showPuzzleBoardDim(false, kDimSeconds);
}

void DateQuestView::execShowTutorialPopup() {
    const auto pages =
        HowToPlayPopup::getHowToInformationList(HideoutConfigWork::getDateQuestHowToInfoGroupId());
    HowToPlayPopup* popup = pages.empty() ? nullptr : HowToPlayPopup::createPopup();
    if (!popup) {
        // Without pages the tutorial stays unfinished, so the next date asks again.
        postLater(kEventTutorialCheckFinished, 0.0f);
        return;
    }
    popup->setHowToList(pages);
    popup->setDispData(0);
    popup->setCallBackOnOk([this, popup] { closeTutorial(popup); });
    popup->setName(kTutorialName);
    addChild(popup, kTutorialZOrder);
    popup->open();
}

void DateQuestView::closeTutorial(HowToPlayPopup* popup) {
    if (popup->getName() != kTutorialName) return; // closed already
    popup->setName("");
    popup->close();
    // Once the pages have closed, the controller reports the tutorial finished.
    postLater(kEventTutorialCleared, 0.0f);
}

// --- play ---

bool DateQuestView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch != nullptr;
}

void DateQuestView::onTouchMoved(engine::Touch*, engine::Event*) {}

void DateQuestView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!model || !touch) return;
    // The cut-ins take a tap anywhere once their entry has played.
    if (model->feverPhase == Fever::CutInShown && getChildByName(kCutInName)) {
        sound("11001");
        post(kEventScreenTappedAfterPrinceCutIn);
        return;
    }
    if (model->state == State::EndingShown && getChildByName(kEndingCutInName)) {
        sound("11001");
        post(kEventScreenTappedAfterPrinceEndingCutIn);
        return;
    }
    if (busy || !model->touchEnabled) return;
    const int id = pieceIdAt(touch->getLocation());
    if (id == 0) return;
    if (model->state == State::Ready) {
        busy = true;
        post(kEventTurnStarted);
        postLater(kEventPieceTapped, 0.1f, id, true);
    } else if (model->state == State::Playing) {
        busy = true;
        postLater(kEventPieceTapped, 0.0f, id, true);
    }
}

void DateQuestView::execStartTurn() {
    changeAnimationInterval(1.0 / 60.0);
}

void DateQuestView::execPieceDisappearingEffect() {
    if (!model || model->erasablePieceIds.empty()) {
        busy = false;
        return;
    }
    const DateQuestModel::PieceInfo tapped = model->getPieceInfoByPieceId(model->erasablePieceIds.front());
    const std::string cue = model->getPieceDisappearSeId(tapped.kind);
    if (!cue.empty()) sound(cue.c_str());
    for (int id : model->erasablePieceIds)
        if (PeaceView* view = findPieceView(id)) view->runAction(engine::FadeOut::create(kVanishSeconds));
    updateCountMeter();
    postLater(kEventPieceVanished, kVanishSeconds);
}

void DateQuestView::execRemovePieces() {
    for (auto it = pieceViews.begin(); it != pieceViews.end();) {
        if (model->getPieceInfoByPieceId(it->first).pieceId == 0) {
            it->second->removeFromParent();
            it = pieceViews.erase(it);
        } else {
            ++it;
        }
    }
    post(kEventPieceDeleted);
}

void DateQuestView::execFillTheGap() {
    pendingFallCount = 0;
    std::vector<std::pair<PeaceView*, engine::Vec2>> falls;
    for (const auto& info : model->pieceInfoList) {
        const engine::Vec2 target = cellPosition(info.column, info.row);
        PeaceView* view = findPieceView(info.pieceId);
        if (!view) {
            view = makePieceView(info);
            if (!view) continue;
            // New pieces drop in from above the board.
            view->setPosition(target +
                              engine::Vec2(0, model->peaceBoard ? model->peaceBoard->boardHeight : 0));
        }
        if (view->getPosition() != target) falls.emplace_back(view, target);
    }
    pendingFallCount = static_cast<int>(falls.size());
    if (falls.empty()) {
        postLater(kEventGapFilled, 0.0f);
        return;
    }
    for (auto& [view, target] : falls)
        view->runAction(engine::Sequence::create(engine::MoveTo::create(kFallSeconds, target),
                                                 engine::CallFunc::create([this] { onFallEnded(); })));
}

void DateQuestView::onFallEnded() {
    if (--pendingFallCount == 0) post(kEventGapFilled);
}

void DateQuestView::execActionAfterGapFilled() {
    busy = false;
    if (model->feverPhase == Fever::Normal && model->datePoint >= model->setting.feverNeedPiece)
        post(kEventFeverNeededPieceCleared);
}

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
    if (!view || view->kind >= info.kind) return;
    if (playSound) {
        const std::string cue = model->getPieceAppearSeId(info.kind);
        if (!cue.empty()) sound(cue.c_str());
    }
    if (ConfigPeaceLib* lib = model->getPeaceLibWithKind(info.kind)) view->changePeace(lib, 0, false);
    view->kind = info.kind;
}

void DateQuestView::switchAllNormalPiecesToGold() {
    bool first = true;
    for (const auto& info : model->pieceInfoList) {
        changePiece(info, first);
        first = false;
    }
}

void DateQuestView::updateCountMeter() {
    if (!model || model->feverPhase != Fever::Normal || !_clockHand) return;
    const float need = static_cast<float>(std::max(model->setting.feverNeedPiece, 1));
    const float d = std::clamp(static_cast<float>(model->datePoint) / need, 0.0f, 1.0f);
    _clockHand->stopAllActions();
    _clockHand->runAction(engine::EaseCubicActionOut::create(engine::RotateTo::create(0.3f, 360.0f * d)));
}

void DateQuestView::updateFeverMeter(double remaining) {
    if (!model || model->feverPhase != Fever::Fever || !_clockHand || model->setting.limitTime <= 0) return;
    const float d = std::clamp(
        static_cast<float>((model->setting.limitTime - remaining) / model->setting.limitTime), 0.0f, 1.0f);
    _clockHand->stopAllActions();
    _clockHand->runAction(engine::EaseCubicActionOut::create(engine::RotateTo::create(0.3f, 360.0f * d)));
}

void DateQuestView::execUpdateRemainTime(double seconds) {
    updateFeverMeter(seconds);
}

// --- the fever cut-in ---

void DateQuestView::execFeverEffectAppear() {
    if (_princeNode) _princeNode->setVisible(false);
    showPrinceCutInEffect();
    switchAllNormalPiecesToGold();
}

void DateQuestView::showPrinceCutInEffect() {
    showPuzzleBoardDim(true, kDimSeconds);
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kCutInLayout));
    if (!part) {
        // Without the cut-in the fever still starts: its steps follow at once.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kCutInLayout);
        post(kEventEndOfCutInPrince);
        post(kEventScreenTappedAfterPrinceCutIn);
        return;
    }
    part->setName(kCutInName);
    part->setAnimCallback([this, part](const char* name) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        const std::string sequence = name ? name : "";
        if (sequence == "cut in") {
            post(kEventEndOfCutInPrince);
        } else if (sequence == "fade out") {
            // The part runs this callback: it leaves on the next frame, not under its own call.
            part->setName("");
            part->setVisible(false);
            engine::RefPtr<PartsBase> done(part);
            ScheduleUtil::scheduleOne(this, 0.0f, "DateQuestViewCutInGone",
                                      [done](float) { done->removeFromParent(); });
            showPuzzleBoardDim(false, kDimSeconds);
            if (_princeNode) {
                _princeNode->setVisible(true);
                _princeNode->setScale(1.3f);
                _princeNode->setPositionY(_princeNode->getPositionY() - 50.0f);
            }
            if (_feverFrameNode) _feverFrameNode->setVisible(true);
            if (_feverEffectNode) _feverEffectNode->setVisible(true);
            post(kEventEndOfFadeOutPrince);
        }
    });
    addChild(part, kCutInZOrder);
    if (!DispUtils::PartsRunSequenceNamed(part, "cut in")) post(kEventEndOfCutInPrince);
}

void DateQuestView::execGetReadyToStartFever() {
    auto* part = dynamic_cast<PartsBase*>(getChildByName(kCutInName));
    if (part) {
        if (!DispUtils::PartsRunSequenceNamed(part, "fade out")) {
            part->removeFromParent();
            post(kEventEndOfFadeOutPrince);
        }
        return;
    }
    // The cut-in could not be made: the fever starts straight away, once.
    if (model && model->feverPhase == Fever::CutInTapped) {
        showPuzzleBoardDim(false, kDimSeconds);
        if (_princeNode) _princeNode->setVisible(true);
        post(kEventEndOfFadeOutPrince);
    }
}

// --- result and ending ---

void DateQuestView::execTimeUp() {
    changeAnimationInterval(1.0 / 30.0);
    DateTurnResultCutIn* cutIn = DateTurnResultCutIn::create(model ? model->datePoint : 0,
                                                             [](int) { post(kEventEndOfShowingResult); });
    if (!cutIn) {
        post(kEventEndOfShowingResult);
        return;
    }
    cutIn->setCallbackOnShowEndingPrince([this](DateTurnResultCutIn*) {
        if (_whiteCoverNode) _whiteCoverNode->setVisible(true);
    });
    addChild(cutIn, kCutInZOrder);
    cutIn->setVisible(true);
    cutIn->startAnimation();
}

void DateQuestView::execShowEndingPrince() {
    for (engine::Node* node : {_puzzleLayer.get(), _princeNode.get(), _headerBar.get(), _meterNode.get(),
                               _feverFrameNode.get(), _feverEffectNode.get(), _whiteCoverNode.get()})
        if (node) node->setVisible(false);
    showPrinceEndingCutInEffect();
}

void DateQuestView::showPrinceEndingCutInEffect() {
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kEndingCutInLayout));
    if (!part) {
        // Without the ending the date still ends: its step follows at once, and a tap
        // on the screen (below) finishes it.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kEndingCutInLayout);
        auto* stand = engine::Node::create();
        stand->setName(kEndingCutInName);
        addChild(stand, kCutInZOrder);
        post(kEventEndOfEndingPrinceEffect);
        return;
    }
    part->setName(kEndingCutInName);
    part->setAnimCallback([](const char*) { post(kEventEndOfEndingPrinceEffect); });
    addChild(part, kCutInZOrder);
    if (model && !model->setting.dateQuestEndVoice.empty())
        PelmoraSoundManager::getInstance()->playVOICE(model->setting.dateQuestEndVoice.c_str());
    if (!DispUtils::PartsRunSequenceNamed(part, "")) post(kEventEndOfEndingPrinceEffect);
}

// --- pause ---

engine::SEL_CCControlHandler DateQuestView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    if (target == this && name && std::string(name) == "pressedMenu:")
        return cccontrol_selector(DateQuestView::pressedMenu);
    return nullptr;
}

bool DateQuestView::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    struct Row {
        const char* name;
        engine::RefPtr<engine::Node> DateQuestView::*slot;
    };
    static const Row kRows[] = {
        {"_princeNode", &DateQuestView::_princeNode},
        {"_meterNode", &DateQuestView::_meterNode},
        {"_feverFrameNode", &DateQuestView::_feverFrameNode},
        {"_feverEffectNode", &DateQuestView::_feverEffectNode},
        {"_whiteCoverNode", &DateQuestView::_whiteCoverNode},
        {"_clockHand", &DateQuestView::_clockHand},
        {"_nodePrinceFrontEffect", &DateQuestView::_nodePrinceFrontEffect},
        {"_princeLayer", &DateQuestView::_princeLayer},
        {"_pointCountLabel", &DateQuestView::_pointCountLabel},
    };
    for (const Row& row : kRows)
        if (member == row.name) {
            this->*row.slot = node;
            return true;
        }
    if (member == "_countMeter" || member == "_imageBackground") {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        (member == "_countMeter" ? _countMeter : _imageBackground) = sprite;
        return sprite != nullptr;
    }
    static const char* const kBattleMembers[] = {"_questBackLayer", "_peaceBoard",  "_peaceLayer",
                                                 "_puzzleBoardDim", "_puzzleLayer", "_headerBar",
                                                 "_menuButton",     "_feverMeter"};
    for (const char* battle : kBattleMembers)
        if (member == battle) return QuestBattle::onAssignCCBMemberVariable(target, name, node);
    return false;
}

void DateQuestView::pressedMenu(engine::Ref*, unsigned int event) {
    if (event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) || !model) return;
    if (model->state == State::Ready || model->state == State::Playing) post(kEventMenuClicked);
}

void DateQuestView::execMenuClicked() {
    changeAnimationInterval(1.0 / 30.0);
    sound("11001");
    showMenuPopup();
    showPuzzleBoardDim(true, kDimSeconds);
}

void DateQuestView::showMenuPopup() {
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kMenuLayout);
    if (!popup) {
        // A menu that cannot open must not leave the quest paused for good.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kMenuLayout);
        postLater(kEventMenuClosed, 0.0f);
        busy = false;
        return;
    }
    popup->setText("_title", CCINIParserManager::getInstance()->getCNLang("03138"));
    popup->setCallbackOnClose([this](CommonDoubleButtonPopup* p) {
        p->close();
        post(kEventMenuClosed);
        busy = false;
    });
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup* p) {
        p->close();
        showOptionPopup();
    });
    popup->setName(kMenuName);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(win.width / 2, win.height / 2);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void DateQuestView::showOptionPopup() {
    QuestOptionPopup* popup = QuestOptionPopup::createPopup(
        true, false,
        [this] {
            optionPopup = nullptr;
            showMenuPopup();
        },
        true);
    if (!popup) {
        // Back to the menu, so the player can still resume.
        showMenuPopup();
        return;
    }
    optionPopup = popup;
    engine::Node* top = this;
    while (top->getParent())
        top = top->getParent();
    top->addChild(popup, kPopupZOrder);
    popup->open();
}

void DateQuestView::closeMenu(bool withSound) {
    auto* menu = dynamic_cast<CommonDoubleButtonPopup*>(getChildByName(kMenuName));
    if (!menu) return;
    if (withSound) sound("11002");
    menu->close();
    post(kEventMenuClosed);
    busy = false;
}

void DateQuestView::execMenuClosed() {
    showPuzzleBoardDim(false, kDimSeconds);
    if (model && model->state == State::Playing) changeAnimationInterval(1.0 / 60.0);
}

void DateQuestView::keyBackClicked(engine::Event*) {
    if (auto* help = dynamic_cast<HowToPlayPopup*>(getChildByName(kTutorialName))) {
        closeTutorial(help);
        return;
    }
    if (optionPopup) return; // the option popup takes its own back key
    if (getChildByName(kMenuName)) {
        closeMenu(true);
        return;
    }
    if (model && (model->state == State::Ready || model->state == State::Playing)) post(kEventMenuClicked);
}
