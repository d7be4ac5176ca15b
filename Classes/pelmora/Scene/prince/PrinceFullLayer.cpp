#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"

#include <cstring>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kSparkle = "images/effects/particles/pd_kirakira.plist";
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
    if (!node) {
        engine::log(engine::LogLevel::Error, "assert: Classes/pelmora/Scene/prince/PrinceFullLayer.cpp:%d %s",
                    __LINE__, name);
        return true;
    }
    node->retain();
    if (*member) (*member)->release();
    *member = node;
    return true;
}

engine::SEL_CCControlHandler PrinceFullLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    if (target != this || !name || std::strcmp(name, "onClickedBackButton") != 0) return nullptr;
    return cccontrol_selector(PrinceFullLayer::onClickedBackButton);
}

void PrinceFullLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(_cardId), ResourcePreloader::FLAG_ALL, false);
    preloader->download(nullptr, true, true);
}

bool PrinceFullLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceFullLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const MCard& card = MCardDao::selectById(_cardId);
    const bool isStyle = card.cardId != _cardId && MPrinceStyleDao::isById(_cardId);
    engine::Node* picture = nullptr;
    if (isStyle || card.deckAssignType != 0) {
        const int situation = CharacterTypeUtil::getType(_cardId) == CharacterType(4) ? 0 : kPictureSituation;
        _emotionalPrince = EmotionalPrince::create(CardViewSituationType(situation));
        if (_emotionalPrince) {
            _emotionalPrince->setCardId(static_cast<long>(_cardId));
            _emotionalPrince->reload();
            _emotionalPrince->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _emotionalPrince->setScale(0.5f);
            _emotionalPrince->startBlinking();
        }
        picture = _emotionalPrince;
    } else if (engine::Sprite* still = engine::Sprite::create()) {
        PelmoraResourceUtil::setCardFullImage(still, card.cardId, kPictureSituation);
        still->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        still->setScale(0.8f);
        picture = still;
    }
    if (card.rare > 3 && _effectAnchor)
        if (auto* sparkle = engine::ParticleSystemQuad::create(kSparkle)) {
            sparkle->setPosition(engine::Vec2(0, 0));
            _effectAnchor->addChild(sparkle);
        }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _zoomView = PinchScrollView::create(window, nullptr);
    if (_zoomView) {
        _zoomView->setPosition(engine::Vec2(0, 0));
        if (picture) {
            const engine::Size size = _zoomView->getContentSize();
            picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            _zoomView->addChild(picture);
        }
        _zoomView->maxScale(_isPinchEnabled ? kMaxZoom : 1.0f);
        _zoomView->setBounceable(false);
        addChild(_zoomView);
    }
    if (_backButton) _backButton->setLocalZOrder(1);
}

void PrinceFullLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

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

void PrinceFullLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    onClickedBackButton(nullptr, 0);
}
