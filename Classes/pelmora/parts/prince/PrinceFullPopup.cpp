/*
 * Shows one card or style picture in a zoom view, built only after its files have been downloaded.
 * Reading the layout binds the nodes through onAssignCCBMemberVariable, then loadResource starts
 * the download, whose callback runs finishLoadResource to build the picture and take the cover
 * off. createPictureView is static and touches no member, so it works without a popup of this
 * class. A tap, the back key and the back button all end in onClickBackButton, and once the
 * closing is complete the popup removes itself from its parent.
 */
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"

#include <cstring>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kTapDistance = 10.0f;

} // namespace

namespace {
constexpr const char* kSparkle = "images/effects/particles/pd_kirakira.plist";
constexpr int kPictureSituation = 1102;
} // namespace

PrinceFullPopup* PrinceFullPopup::create() {
    return engine::createAutoreleased<PrinceFullPopup>();
}

PrinceFullPopup::PrinceFullPopup() : _preloader(new ResourcePreloader()) {}

// The four nodes stay null when the layout never bound them, hence the check. The preloader needs
// none: the constructor always makes it, and this release pairs with that new.
PrinceFullPopup::~PrinceFullPopup() {
    for (engine::Node* member : {_loading, _layerCharacter, _layerEffect, _buttonLoupe})
        if (member) member->release();
    _preloader->release();
}

PrinceFullPopup* PrinceFullPopup::createFromId(std::int64_t id) {
    // The cast gives null both when nothing was loaded and when the layout's root is of another
    // class, so one check covers the two cases.
    auto* popup = dynamic_cast<PrinceFullPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceFullPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->setName(getPopupName());
    popup->loadResource(id);
    return popup;
}

bool PrinceFullPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        engine::Node** member = std::strcmp(name, "loading") == 0          ? &_loading
                                : std::strcmp(name, "layerCharacter") == 0 ? &_layerCharacter
                                : std::strcmp(name, "layerEffect") == 0    ? &_layerEffect
                                : std::strcmp(name, "buttonLoupe") == 0    ? &_buttonLoupe
                                                                           : nullptr;
        if (member) {
            // A known name with no node is reported but still counts as handled; the member keeps
            // what it held before.
            if (!node) {
                layoutmembers::reportAssertion("Classes/pelmora/parts/prince/PrinceFullPopup", __LINE__);
                return true;
            }
            // Retain comes before the release of the old node: if the same node is bound twice,
            // its count goes up and then down and it never reaches zero in between.
            node->retain();
            if (*member) (*member)->release();
            *member = node;
            return true;
        }
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrinceFullPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PrinceFullPopup> kButtons[] = {
        {"onClickBackButton", &PrinceFullPopup::onClickBackButton},
    };
    // Names meant for another target are left unresolved here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceFullPopup::loadResource(std::int64_t id) {
    // Stored before the download starts, because finishLoadResource takes the id from this member
    // and would otherwise build the picture for the old one.
    _id = id;
    _preloader->registerCard(static_cast<long>(id), ResourcePreloader::FLAG_CPK, false);
    retain(); // alive until the download has answered
    // The callback's release undoes the retain above and may destroy the popup, so it has to stay
    // the last thing done there, after finishLoadResource.
    _preloader->download(
        [this] {
            finishLoadResource();
            release();
        },
        false, true);
}

PinchScrollView* PrinceFullPopup::createPictureView(std::int64_t id, int situation, float maxZoom,
                                                    engine::Node* effects, EmotionalPrince*& animated) {
    const MCard& card = MCardDao::selectById(id);
    // An id found in both tables counts as a card, not as a style; it is then animated only if its
    // deckAssignType is not 0.
    const bool isStyle = !MCardDao::isById(id) && MPrinceStyleDao::isById(id);
    engine::Node* picture = nullptr;
    // Cleared first, so that a caller whose picture turns out to be a plain sprite gets null and
    // not a pointer left from an earlier call.
    animated = nullptr;
    if (isStyle || card.deckAssignType != 0) {
        animated = EmotionalPrince::create(CardViewSituationType(situation));
        if (animated) {
            animated->setCardId(static_cast<long>(id));
            animated->reload();
            animated->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            animated->setScale(0.5f);
            animated->startBlinking();
        }
        picture = animated;
    } else if (engine::Sprite* still = engine::Sprite::create()) {
        PelmoraResourceUtil::setCardFullImage(still, card.cardId, kPictureSituation);
        still->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        still->setScale(0.8f);
        picture = still;
    }
    // The sparkle depends on rarity alone, not on the kind of picture: rarity 3 gets none, 4 and 5
    // do. A caller that wants none passes null for effects.
    if (card.rare >= 4 && effects)
        if (auto* sparkle = engine::ParticleSystemQuad::create(kSparkle)) {
            sparkle->setPosition(engine::Vec2(0, 0));
            effects->addChild(sparkle);
        }
    PinchScrollView* view = PinchScrollView::create(engine::Director::getInstance()->getWinSize(), nullptr);
    if (!view) return nullptr;
    const engine::Size size = view->getContentSize();
    // Without a picture the view is still returned, just empty, so callers can't take a non-null
    // view as proof that something is shown.
    if (picture) {
        // Both kinds of picture have their anchor in the middle, so half the view's size centres
        // them: in a view of 640 by 960 the picture goes to (320, 480).
        picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        view->addChild(picture);
    }
    view->setPosition(engine::Vec2(0, 0));
    view->maxScale(maxZoom);
    view->setBounceable(false);
    return view;
}

void PrinceFullPopup::finishLoadResource() {
    PinchScrollView* view =
        createPictureView(_id, kPictureSituation, kMaxZoom, _layerEffect, _emotionalPrince);
    if (view && _layerCharacter) _layerCharacter->addChild(view);
    // The cover goes even when no view could be made, so the player isn't left waiting behind it.
    if (_loading) _loading->setVisible(false);
}

bool PrinceFullPopup::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Each new touch sets the flag afresh. Once a second finger has set it, it stays set while
    // both fingers are lifted, in whichever order, and the next single touch clears it.
    _isMultiTouch = false;
    if (touch->getID() != 0) {
        // A pinch never closes the popup.
        _isMultiTouch = true;
        return true;
    }
    _touchStart = touch->getLocation();
    return AbstractPopupBase::onTouchBegan(touch, event);
}

void PrinceFullPopup::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The distance runs from where the first finger went down to where it was lifted, and the
    // limit is exclusive: from (100, 100) to (103, 104) is 5 and closes, to (106, 108) is exactly
    // 10 and counts as a drag. A path that wanders off and comes back still counts as a tap.
    if (!_isMultiTouch && touch->getLocation().distance(_touchStart) < kTapDistance) {
        onClickBackButton(nullptr, 32);
        return;
    }
    AbstractPopupBase::onTouchEnded(touch, event);
}

void PrinceFullPopup::onClickBackButton(engine::Ref*, unsigned int event) {
    // Taps and the back key come through here too, so this one check keeps all of them from
    // playing the sound or closing while the popup is not at rest or input is blocked.
    if (getState() != kAtRest || !isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
}

void PrinceFullPopup::onKeyBackClicked(engine::Event*) {
    onClickBackButton(nullptr, 32);
}

void PrinceFullPopup::onCompletedClose() {
    // May drop the last reference to the popup, so no member should be used after it.
    removeFromParent();
}
