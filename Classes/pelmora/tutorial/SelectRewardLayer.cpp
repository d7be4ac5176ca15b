/*
 * Shows two princes, has the player's pick confirmed in a popup and sends it to the server. The OK
 * button opens the popup, its OK closes it, and only the end of that closing calls sendChoice.
 * _sent spans the time from the confirmation to the reply and blocks the button meanwhile, so each
 * way a choice can fail has to clear it again. An accepted reply hides the other prince and moves
 * _choice to its finished value.
 */
#include "Classes/pelmora/tutorial/SelectRewardLayer.h"

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {

// Written to the lesson repository only after the server has accepted the choice.
constexpr int kTotalLessonStatusRewardChosen = 2;

} // namespace

namespace {
// The choice: the left prince, the right prince, and the reward taken.
constexpr int kChoiceLeft = 2;
constexpr int kChoiceRight = 3;
constexpr int kChoiceFinished = 4;
} // namespace

SelectRewardLayer* SelectRewardLayer::createWithSpriteBuilderFile(const char* file) {
    const char* path = file ? file : kLayout;
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(path, nullptr, engine::Director::getInstance()->getWinSize());
    // The reader is needed only while the file is read; this gives back the reference that new
    // created.
    reader->release();
    auto* layer = dynamic_cast<SelectRewardLayer*>(root);
    // The cast gives null both for a file that could not be read and for a root of another class,
    // so one test covers the two.
    if (!layer) {
        engine::log(engine::LogLevel::Error, "SelectRewardLayer: %s does not hold the screen at its root",
                    path);
        return nullptr;
    }
    layer->setAnimationManager();
    return layer;
}

SelectRewardLayer::~SelectRewardLayer() {
    // The delegate is cleared before the release: if something else still holds the request, a
    // late reply must not call into a destroyed screen.
    if (_request) {
        _request->setDelegate(nullptr);
        _request->release();
    }
}

bool SelectRewardLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler SelectRewardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<SelectRewardLayer> kButtons[] = {
        {"onClickedOkButton", &SelectRewardLayer::onClickedOkButton},
    };
    // Handlers meant for another object are refused here, because the table holds methods of this
    // class only.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SelectRewardLayer::setPrinceCards(std::int64_t left, std::int64_t right) {
    _leftCardId = left;
    _rightCardId = right;
    setImg("img_prince_left", PelmoraResourceUtil::getCardImagePath(left, 1));
    setImg("img_prince_right", PelmoraResourceUtil::getCardImagePath(right, 1));
}

std::int64_t SelectRewardLayer::chosenCardId() const {
    if (_choice == kChoiceLeft) return _leftCardId;
    if (_choice == kChoiceRight) return _rightCardId;
    // Zero stands for no card: nothing has been picked yet, or the choice is already finished.
    return 0;
}

void SelectRewardLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_sent) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    BeginnerLessonSelectPrincePopup* popup = BeginnerLessonSelectPrincePopup::createFromFile();
    if (!popup) return;
    // With no prince picked the popup still opens, only without card data; sendChoice turns that
    // case back.
    if (const std::int64_t cardId = chosenCardId()) popup->setupDispData(cardId);
    // The first action marks the popup open, the second marks it closed and removes it. A cancel
    // takes this path unchanged.
    popup->setCallback(engine::CallFunc::create([popup] { popup->setOpenFlg(true); }),
                       engine::CallFunc::create([popup] {
                           popup->setOpenFlg(false);
                           popup->removeFromParent();
                       }));
    popup->setCallbackOnCancel([popup] { popup->close(); });
    popup->setCallbackOnOk([this, popup] {
        // Set before the popup starts to close, so the screen's OK button cannot open a second
        // confirmation in the meantime.
        _sent = true;
        // The closing action is replaced because the earlier one would remove the popup without
        // sending anything. sendChoice now does the removal itself.
        popup->setCallback(engine::CallFunc::create([] {}),
                           engine::CallFunc::create([this, popup] { sendChoice(popup); }));
        popup->close();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

// Runs once the confirmation has closed; removing the popup is its last step.
void SelectRewardLayer::sendChoice(BeginnerLessonSelectPrincePopup* popup) {
    popup->setOpenFlg(false);
    // One request object serves all attempts; it is retained because the screen needs it until the
    // reply and for a retry.
    if (!_request) {
        _request = ConfigBeginnerLesson::create();
        _request->retain();
        _request->setDelegate(this);
    }
    // The request numbers the sides from 1: choice 2 (left) goes out as 1 and choice 3 (right) as
    // 2. Other values, such as 0 or 4, give 0, and nothing is sent.
    const int cardType = _choice == kChoiceLeft ? 1 : _choice == kChoiceRight ? 2 : 0;
    if (cardType == 0) {
        engine::log(engine::LogLevel::Warn, "SelectRewardLayer: confirmed with no prince chosen (%d)",
                    _choice);
        _sent = false;
    } else if (!_request->sendTo(ConfigBeginnerLesson::API_SELECT_REWARD.c_str(), cardType, false)) {
        engine::log(engine::LogLevel::Error, "SelectRewardLayer: the reward choice could not be sent");
        _sent = false;
    }
    popup->removeFromParent();
}

void SelectRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refused choice chose nothing: said as a failure, and the choice may be confirmed again.
    if (auto* config = dynamic_cast<ConfigBase*>(request);
        apiPath == ConfigBeginnerLesson::API_SELECT_REWARD && config && config->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    if (apiPath == ConfigBeginnerLesson::API_SELECT_REWARD) {
        // With choice 3 the left node is hidden and the right one stays.
        setNodeVisible("node_prince_left", _choice == kChoiceLeft);
        setNodeVisible("node_prince_right", _choice == kChoiceRight);
        BeginnerLessonInfoRepository::getInstance()->setTotalLessonStatus(kTotalLessonStatusRewardChosen);
        if (engine::LayoutAnimationManager* timeline = CoreCCBLayer::getAnimationManager())
            timeline->runAnimationsForSequenceNamed("selectFinish");
        // This must come after the two visibility lines, which still compare the old value. From
        // here on chosenCardId gives 0 and a further confirmation sends nothing.
        _choice = kChoiceFinished;
    }
    _sent = false;
}

// A failed choice may be confirmed again: the button must not stay dead.
void SelectRewardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    _sent = false;
}
