/*
 * Lets the player choose the still the event works on. Entering sends the list request, whose
 * reply builds the grid; a tap on a tile opens the confirm popup, applying sends the change, and a
 * good reply returns to the previous scene. From the apply press on, _changing blocks further
 * choices and ways out, and only a failed change clears it. Other exits store an action, hide the
 * caption and run the action once the caption reports its end.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

constexpr const char* kGridName = "stillGrid";

} // namespace

EventPuzzleMissionStillSelectLayer* EventPuzzleMissionStillSelectLayer::create() {
    return engine::createAutoreleased<EventPuzzleMissionStillSelectLayer>();
}

EventPuzzleMissionStillSelectLayer::EventPuzzleMissionStillSelectLayer() = default;

EventPuzzleMissionStillSelectLayer::~EventPuzzleMissionStillSelectLayer() {
    // The request is reference counted and may outlive this layer while it is under way; without
    // this a late reply would call a destroyed delegate.
    if (_stillRequest) _stillRequest->setDelegate(nullptr);
}

bool EventPuzzleMissionStillSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                   engine::Node* node) {
    if (target != this || !name || std::string(name) != "node_stillList") return false;
    // A null node is reported but still stored, so setUpStillList has to test _stillList before
    // using it.
    if (!node)
        layoutmembers::reportAssertion("Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer",
                                       __LINE__);
    _stillList = node;
    return true;
}

void EventPuzzleMissionStillSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by the main menu and the status bar. The scene does not change here: the action waits
    // until the caption has gone. False means nothing was started, because a change is awaiting
    // its reply and that reply will move the scene itself.
    auto pick = [this](PelmoraSceneType type) {
        if (_changing) return false;
        _captionEndAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, pick);
    showStatusBar(true, 0.5f, 0.2f, pick, true);
    setCaption(SCENE_PUZZLE_MISSION_STILL_SELECT, true, this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    _stillRequest = engine::createAutoreleased<ConfigPuzzleMissionStill>();
    // The delegate and the event id have to be in place before sendTo, since the request needs the
    // one to report back and the other to ask for the right event.
    _stillRequest->setDelegate(this);
    _stillRequest->setPlanEventId(ConfigEvent::getInstance()->getEventId());
    _stillRequest->sendTo(reqpath::ConfigPuzzleMissionStill::top, false, false);
}

void EventPuzzleMissionStillSelectLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void EventPuzzleMissionStillSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refusal changed nothing (its reply is not read): no list to build from it, and no
    // going back as though the still were chosen. The error road tells, and frees the choice.
    if (auto* config = dynamic_cast<ConfigBase*>(request);
        config && config->getResultCode() != 0 &&
        (apiPath == reqpath::ConfigPuzzleMissionStill::top ||
         apiPath == reqpath::ConfigPuzzleMissionStill::change)) {
        eventConnectionError(apiPath, request);
        return;
    }
    static const replytable::Row<EventPuzzleMissionStillSelectLayer> kRows[] = {
        {reqpath::ConfigPuzzleMissionStill::top, &EventPuzzleMissionStillSelectLayer::topReply},
        {reqpath::ConfigPuzzleMissionStill::change, &EventPuzzleMissionStillSelectLayer::changeReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void EventPuzzleMissionStillSelectLayer::topReply() {
    hideLoadingLayer(0.2f, 0.2f);
    if (_stillRequest) setUpStillList();
}

void EventPuzzleMissionStillSelectLayer::changeReply() {
    hideLoadingLayer(0.2f, 0.2f);
    // The screen leaves now: nothing may change it again on the way.
    ApplicationManager::getInstance()->changePreviousScene();
}

void EventPuzzleMissionStillSelectLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    // The change failed: the player may choose, or leave, again.
    if (apiPath == reqpath::ConfigPuzzleMissionStill::change) _changing = false;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void EventPuzzleMissionStillSelectLayer::setUpStillList() {
    auto* grid =
        dynamic_cast<EventPuzzleMissionStillNode*>(PartsBase::loadUI(EventPuzzleMissionStillNode::kLayout));
    // Tested before the old list is removed, so if the layout does not load, an earlier grid stays
    // on screen.
    if (!grid || !_stillList) return;
    grid->setPositionY(grid->getPositionY() - 35.f);
    // Each entry asks again: the list of an earlier reply goes, or two would lie there.
    _stillList->removeChildByName(kGridName);
    grid->setName(kGridName);
    _stillList->addChild(grid);
    grid->setDispData(_stillRequest->getStillStatusDtoList(), _stillRequest->getSelectedStillId(),
                      EventPuzzleMissionStill::DispType::Select);
    // The id is kept in a member because the apply button reads it later. Whether the still is
    // complete decides if the popup loads its picture.
    grid->setCallbackOnClickThumbnail([this](int stillId, bool complete) {
        if (_changing) return;
        _chosenStillId = stillId;
        openConfirmPopup(complete);
    });
    grid->callbackOnClickNotOpenedStill = [this](const MPuzzleEventStill& row) {
        if (_changing) return;
        // With an opening time still ahead, the message gets the still's own number and the date.
        // Otherwise it names the number before: a row with seq 4 gives 3.
        const std::string date = EventPuzzleMissionStill::getOpenDateString(row.puzzleEventStillId);
        const std::string message = date.empty()
                                        ? PelmoraFormat::format(lang("00460"), row.seq - 1)
                                        : PelmoraFormat::format(lang("00459"), row.seq, date.c_str());
        viewSingleButtonPopup(message, lang("10001"), engine::CallFunc::create([this] {
                                  se("11001");
                                  hidePopup(false);
                              }),
                              "");
    };
}

void EventPuzzleMissionStillSelectLayer::openConfirmPopup(bool isComplete) {
    EventPuzzleMissionStillComfirmPopup* popup = EventPuzzleMissionStillComfirmPopup::createPopup();
    if (!popup) return;
    popup->setName("confirm-popup");
    // The popup owns this callback, so it is captured as a raw pointer; a counted reference would
    // make the popup keep itself alive.
    popup->setCallbackOnApply([this, popup] {
        if (_changing) return;
        se("11001");
        popup->close();
        // Until the reply the screen takes no other choice and does not leave: a back in the
        // history now and another at the reply would go back two screens.
        _changing = true;
        _stillRequest->setPuzzleEventStillId(_chosenStillId);
        _stillRequest->sendTo(reqpath::ConfigPuzzleMissionStill::change, false, false);
    });
    popup->setCallbackOnLater([popup] {
        se("11002");
        popup->close();
    });
    popup->setupDispData(_chosenStillId, isComplete);
    // One below the largest 32-bit int, which puts the popup above siblings of lower order.
    addChild(popup, 2147483646);
    popup->open();
}

void EventPuzzleMissionStillSelectLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void EventPuzzleMissionStillSelectLayer::notifyCaptionEndComplete(Caption*) {
    // Empty unless the player has chosen to leave, so a caption that ends for another reason
    // changes no scene.
    if (_captionEndAction) _captionEndAction();
}

void EventPuzzleMissionStillSelectLayer::pressedBack(Caption*) {
    if (_changing) return;
    se("11002");
    // Stored before hideCaption, because the end notice that follows reads it.
    _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

// Each press undoes one step, the topmost first: an open base popup, then the confirm popup, and
// the screen itself only when neither is there. While a change awaits its reply the key does
// nothing.
void EventPuzzleMissionStillSelectLayer::keyBackClicked(engine::Event*) {
    if (_changing) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        se("11002");
        hidePopup(true);
        return;
    }
    // Found by the name openConfirmPopup gives it, so the two strings must stay the same;
    // otherwise the key would leave the screen with the popup still up.
    if (auto* confirm = dynamic_cast<EventPuzzleMissionStillComfirmPopup*>(getChildByName("confirm-popup"))) {
        se("11002");
        confirm->close();
        return;
    }
    pressedBack(nullptr);
}
