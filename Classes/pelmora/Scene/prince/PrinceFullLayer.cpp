/*
 * Shows one prince's picture over the whole screen, with optional pinch zoom and a reaction to
 * taps. setSceneParameter has to run before the preload and before onEnter, since both read the
 * card id and onEnter also fixes the zoom range. onEnter builds the picture view and receives the
 * animated prince from it, if there is one; the touch handlers depend on that pointer and do
 * nothing for a still picture. The back button and the back key lead to the previous scene.
 */
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"

#include <cstring>

#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace {

// The square of 6, compared with the squared distance so that no root is needed. A move of (3, 5)
// gives 34 and is still a tap; (6, 0) gives 36 and is not.
constexpr float kTapDistanceSquared = 36.0f;

} // namespace

namespace {
constexpr const char* kHeart = "pelmora/images/effects/particles/pd_heart.plist";
constexpr int kPictureSituation = 1102;
constexpr int kTouchVoiceType = 5;
} // namespace

PrinceFullLayer* PrinceFullLayer::create() {
    return engine::createAutoreleased<PrinceFullLayer>();
}

PrinceFullLayer::PrinceFullLayer() {
    // Without it the base layer claims every finger but the first, and no pinch reaches the view.
    multiTouchAllowed = true;
}

// Gives back the references onAssignCCBMemberVariable took.
PrinceFullLayer::~PrinceFullLayer() {
    for (engine::Node* member : {_princePositionAnchor, _effectAnchor, _backButton})
        if (member) member->release();
}

void PrinceFullLayer::setSceneParameter(PrinceFullLayerParameter* parameter) {
    if (!parameter) return;
    _cardId = parameter->cardId;
    _isTouchEnabled = parameter->isTouchEnabled;
    _isPinchEnabled = parameter->isPinchEnabled;
}

bool PrinceFullLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    engine::Node** member = std::strcmp(name, "_princePositionAnchor") == 0 ? &_princePositionAnchor
                            : std::strcmp(name, "_effectAnchor") == 0       ? &_effectAnchor
                            : std::strcmp(name, "_backButton") == 0         ? &_backButton
                                                                            : nullptr;
    if (!member) return false;
    if (!node) return true; // still empty once the layout is read: reported then
    // The new node is retained before the old one is released, so assigning the same node twice
    // cannot destroy it in between.
    node->retain();
    if (*member) (*member)->release();
    *member = node;
    return true;
}

void PrinceFullLayer::reportMissingMembers() const {
    // Each row stays on a line of its own: __LINE__ is what tells the members apart in the report.
    const memberbinding::Filled required[] = {
        {_princePositionAnchor, __LINE__},
        {_effectAnchor, __LINE__},
        {_backButton, __LINE__},
    };
    memberbinding::reportEmpty(kSource, required);
}
// The registration happens as a side effect of initialising this constant; its value is not read.
[[maybe_unused]] const bool kPrinceFullLayerCheckRegistered =
    layoutmembers::registerOwnCheck<PrinceFullLayer>();

engine::SEL_CCControlHandler PrinceFullLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PrinceFullLayer> kButtons[] = {
        {"onClickedBackButton", &PrinceFullLayer::onClickedBackButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceFullLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // The card id must be set by now; isFinishedPreloadResource asks the same preloader for the
    // outcome.
    preloader->registerCard(static_cast<long>(_cardId), ResourcePreloader::FLAG_ALL, false);
    preloader->download(nullptr, true, true);
}

bool PrinceFullLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceFullLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A form-4 prince is drawn in the situation of its own.
    const int situation = CharacterTypeUtil::getType(_cardId) == CharacterType(4) ? 0 : kPictureSituation;
    // A highest zoom of 1.0 leaves the picture at its normal size when pinching is off. The call
    // also fills _emotionalPrince, which may stay null.
    if (PinchScrollView* view = PrinceFullPopup::createPictureView(
            _cardId, situation, _isPinchEnabled ? kMaxZoom : 1.0f, _effectAnchor, _emotionalPrince))
        addChild(view);
    if (_backButton) _backButton->setLocalZOrder(1);
}

void PrinceFullLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// Finger 0 makes the heart and is claimed. With pinching on, a further finger is refused and
// raises _isMultiTouch, so when finger 0 lifts after a pinch no line is spoken. With pinching off,
// further fingers act like the first.
bool PrinceFullLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_isTouchEnabled) return false;
    _isMultiTouch = false;
    if (touch->getID() != 0 && _isPinchEnabled) {
        _isMultiTouch = true;
        return false;
    }
    if (!_emotionalPrince) return false;
    showParticle(kHeart, touch->getLocation(), this);
    PelmoraSoundManager::getInstance()->playSE("11005", false, 0.0f);
    return true;
}

void PrinceFullLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!_emotionalPrince || _isMultiTouch) return;
    const engine::Vec2 move = touch->getLocation() - touch->getStartLocation();
    if (move.x * move.x + move.y * move.y >= kTapDistanceSquared) return;
    // Face and sound are taken from the same voice row, so the expression fits the spoken line.
    // The new face id is set before reload, which rebuilds the prince with it.
    const MVoice& voice =
        CardVoiceLogic::findVoiceAtRandom(_emotionalPrince->getCardId(), CardVoiceType(kTouchVoiceType));
    _emotionalPrince->setFaceId(voice.charaFaceId);
    _emotionalPrince->reload();
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void PrinceFullLayer::onClickedBackButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ApplicationManager::getInstance()->changePreviousScene();
}

// An open popup takes the key first; otherwise the key acts as the back button, whose handler uses
// neither argument.
void PrinceFullLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    onClickedBackButton(nullptr, 0);
}
