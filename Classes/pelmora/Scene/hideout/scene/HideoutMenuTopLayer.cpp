/*
 * Builds the hideout's top menu for the current character and sends its buttons on to other scenes
 * or popups. Loading the layout fills in texts, gauge, badges and the clipped picture frame;
 * setupPrinceViews then puts the character into that frame. Character data is read from
 * HideoutWork at each step rather than stored here. The layout's button handlers ask
 * isButtonTouchEnabled first, while the caption's buttons test touchEnabled, so a locked screen
 * ignores late presses.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeNotChangePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The parameter is handed on as a raw pointer and not freed here; null means the scene gets none.
void changeScene(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

} // namespace

HideoutMenuTopLayer::~HideoutMenuTopLayer() {
    forgetCaption();
}

HideoutMenuTopLayer* HideoutMenuTopLayer::create() {
    return engine::createAutoreleased<HideoutMenuTopLayer>();
}

HideoutMenuTopLayer* HideoutMenuTopLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutMenuTopLayer>("HideoutMenuTopLayer");
}

engine::SEL_CCControlHandler HideoutMenuTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    // Maps selector names in the layout to handlers. A name must match the layout's text exactly,
    // trailing colon included, so a new button needs a row here as well as a method. The caption's
    // buttons aren't listed because they arrive through pressedRight and pressedBack.
    static constexpr handlertable::Button<HideoutMenuTopLayer> kButtons[] = {
        {"pressedReward:", &HideoutMenuTopLayer::pressedReward},
        {"pressedStory:", &HideoutMenuTopLayer::pressedStory},
        {"pressedItem:", &HideoutMenuTopLayer::pressedItem},
        {"pressedLifeTime:", &HideoutMenuTopLayer::pressedLifeTime},
        {"pressedRecordPlayer:", &HideoutMenuTopLayer::pressedRecordPlayer},
        {"pressedHelp:", &HideoutMenuTopLayer::pressedHelp},
        {"pressedClothesSelect:", &HideoutMenuTopLayer::pressedClothesSelect},
    };
    // Selectors aimed at another object are not resolved by this layer.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutMenuTopLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                          "images/backgrounds/bgh_menu_%s.jpg");
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_imageMenuBg"),
                                          "images/ui/img_hideout_menu%s.png");
    setupCaption(HideoutCaption::RightButtonType::PrinceChange,
                 CCINIParserManager::getInstance()->getCNLang("03036"));
    setText("_nameLabel", HideoutWork::getCurrentCharacterName());
    // The label's own text from the layout is the format string, and the result overwrites it.
    // This therefore works once per loaded layout: a second pass would find no placeholders left
    // to fill.
    if (auto* label = getObjectAs<engine::Label>("_levelLabel"))
        label->setString(PelmoraFormat::format(label->getString(),
                                               HideoutWork::getCurrentCharacterDearnessLevel(),
                                               HideoutWork::getCurrentCharacterLimitDearnessLevel()));
    // The mask's shape clips the picture: the picture moves under a clipping node in its place.
    engine::Node* mask = getObject("_maskNode");
    engine::Node* image = getObject("_imageNode");
    // All three are needed, since the clipping node takes the picture's place under the picture's
    // parent. Without them the layout stays as loaded.
    if (mask && image && image->getParent()) {
        mask->setIgnoreAnchorPointForPosition(false);
        mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Detaching a node drops its parent's reference, which could be the last one. These two
        // keep the mask and the picture alive until the clipping node and the new parent hold
        // them.
        engine::RefPtr<engine::Node> keptMask = mask;
        engine::RefPtr<engine::Node> keptImage = image;
        mask->removeFromParent();
        if (engine::ClippingNode* clip = engine::ClippingNode::create(mask)) {
            // Lets the mask's transparency shape the cut: mask pixels with alpha at or near zero
            // hide the picture, instead of the mask's whole rectangle letting it through.
            clip->setAlphaThreshold(0.01f);
            engine::Node* parent = image->getParent();
            // Read before the picture is detached, so that the clipping node can take over its
            // place in the drawing order.
            const int z = image->getLocalZOrder();
            image->removeFromParent();
            clip->addChild(image);
            parent->addChild(clip, z);
        }
    }
    bindTriggerToCharacter();
    if (auto* gauge = getObjectAs<HideoutGauge>("_gauge")) gauge->setNowDearnessPoint();
    setupPoints();
    HideoutBadgeWork::updateStoryBadgeView(getObjectAs<LabeledAttensionBadge>("_storyBadge"));
    // Only the story badge follows data here; these two are simply hidden, and the clothes button
    // appears once the closet is open.
    setNodeVisible("_rewardBadge", false);
    setNodeVisible("_recordPlayerBadge", false);
    setNodeVisible("_clothesSelectNode", HideoutWork::openedCloset());
}

// Shows how many points the character still needs for the next level. For example, at level 5 of
// 10 with 900 points, if level 6 needs 1200, the label gets 300. Like the level label,
// "_pointLabel" supplies its own format text, so this too fits one call per loaded layout.
void HideoutMenuTopLayer::setupPoints() {
    const int level = HideoutWork::getCurrentCharacterDearnessLevel();
    const int limit = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    // At the limit there is no next level to look up, so the limit itself is used: level 10 of 10
    // asks for min(11, 10) = 10.
    const std::int64_t required =
        HideoutWork::getDearnessLevelRequiredPoint(std::min(saturate::add(level, 1), limit));
    // Clamped at zero, so points beyond the requirement never show as a negative number; zero also
    // hides "_pointNode" below.
    const std::int64_t missing =
        std::max<std::int64_t>(saturate::sub(required, HideoutWork::getCurrentCharacterDearnessPoint()), 0);
    if (auto* label = getObjectAs<engine::Label>("_pointLabel"))
        label->setString(PelmoraFormat::format(label->getString(),
                                               PartsBaseReader::longToStringWithComma(missing, false)));
    setNodeVisible("_pointNode", missing > 0);
}

// Needs the layout loaded first, because the picture goes into "_imageNode", which is looked up by
// name.
void HideoutMenuTopLayer::setupPrinceViews() {
    setupPrinceImage();
    setupSpine();
}

void HideoutMenuTopLayer::setupPrinceImage() {
    engine::Node* parent = getObject("_imageNode");
    if (!parent) return;
    // Emptied before the card is checked, so a repeated call replaces the old picture, and an
    // unknown card leaves the frame empty rather than showing the previous character.
    parent->removeAllChildren();
    const std::int64_t cardId = HideoutWork::getCurrentCardId();
    if (!MCardDao::isById(cardId)) return;
    // The animated picture is built only for its face centre.
    float anchorY = 0.5f;
    // This object is never added to the scene and is released at the end of the block. If it can't
    // be created, the anchor stays at the picture's middle, 0.5.
    if (engine::RefPtr<EmotionalPrince> prince = EmotionalPrince::create(CardViewSituationType(0))) {
        prince->setCardId(static_cast<long>(cardId));
        prince->reload();
        anchorY = prince->getFaceCenterAnchorPoint().y;
    }
    engine::Node* container = engine::Node::create();
    if (!container) return;
    // Scales shadow and picture together, the shadow's offset included: (10, -8) becomes 6 to the
    // right and 4.8 down in the parent.
    container->setScale(0.6f);
    const std::string path = PelmoraResourceUtil::getCardImagePath(cardId, 3);
    // The shadow is the same image tinted black at 52 of 255, about 20 percent opacity. It shares
    // the picture's anchor, so the two differ only by the offset, and its lower order, 1 against
    // 2, keeps it behind.
    if (engine::Sprite* shadow = engine::Sprite::create(path)) {
        shadow->setAnchorPoint(engine::Vec2(0.5f, anchorY));
        shadow->setColor(engine::Color3B(0, 0, 0));
        shadow->setOpacity(52);
        shadow->setPosition(engine::Vec2(10, -8));
        container->addChild(shadow, 1);
    }
    if (engine::Sprite* picture = engine::Sprite::create(path)) {
        // Puts the height of the face centre on the container's origin, so faces line up in the
        // frame whatever the card's composition.
        picture->setAnchorPoint(engine::Vec2(0.5f, anchorY));
        picture->setPosition(engine::Vec2(0, 0));
        container->addChild(picture, 2);
    }
    parent->addChild(container);
}

// Accepts null, so a popup that could not be created adds nothing. Callers still need their own
// check before calling open on it.
void HideoutMenuTopLayer::openPopup(engine::Node* popup) {
    if (popup) addChild(popup, kPopupZOrder);
}

void HideoutMenuTopLayer::pressedRight(HideoutCaption* caption) {
    (void)caption;
    // The caption checks its own button flag; the screen's lock covers presses already queued.
    if (!touchEnabled) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_PRINCE_SELECT);
}

void HideoutMenuTopLayer::pressedReward(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_REWARD);
}

void HideoutMenuTopLayer::pressedStory(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_STORY);
}

void HideoutMenuTopLayer::pressedItem(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_PRINCE_ITEM);
}

void HideoutMenuTopLayer::pressedLifeTime(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    // While the character sleeps or can be woken, the choice is not offered. The return sits
    // outside the inner test, so even a notice that fails to build doesn't fall through to the
    // choice popup.
    if (HideoutWork::isSleeping() || HideoutWork::canGoodMorning()) {
        if (HideoutLifeTimeNotChangePopup* popup = HideoutLifeTimeNotChangePopup::createFromCcb()) {
            openPopup(popup);
            popup->open();
        }
        return;
    }
    HideoutLifeTimePopup* popup = HideoutLifeTimePopup::createFromCcb();
    if (!popup) return;
    // Set before open, so it is in place whenever the popup closes. The follow-up popup is created
    // only at that moment and goes onto this layer, not onto the closing popup.
    popup->callbackOnClose = [this] {
        if (HideoutLifeTimeSelectedPopup* selected = HideoutLifeTimeSelectedPopup::createFromCcb()) {
            openPopup(selected);
            selected->open();
        }
    };
    openPopup(popup);
    popup->open();
}

void HideoutMenuTopLayer::pressedRecordPlayer(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    HideoutRecordPlayerPopup* popup = HideoutRecordPlayerPopup::createFromCcb();
    if (!popup) return;
    // Ends any preview, whichever button closed it.
    popup->callbackOnClose = [] { HideoutWork::playHideoutBgm(); };
    openPopup(popup);
    popup->open();
}

void HideoutMenuTopLayer::pressedClothesSelect(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    HideoutClothesSelectPopup* popup = HideoutClothesSelectPopup::createFromCcb();
    if (!popup) return;
    // Captures nothing, so it doesn't depend on this layer still existing. Deciding on clothes
    // enters the hideout scene anew with a fresh parameter instead of updating this menu.
    popup->_decisionCallback = [] { changeScene(SCENE_HIDEOUT, new HideoutLayerParameter(true, false)); };
    openPopup(popup);
    popup->open();
}

void HideoutMenuTopLayer::pressedHelp(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    openHowToPlay(HideoutConfigWork::getHowToInfoGroupId());
}

void HideoutMenuTopLayer::pressedBack(HideoutCaption* caption) {
    (void)caption;
    // Tested before the lock, so an open how-to-play popup can be closed even while touchEnabled
    // is false. Back then closes just the popup, and a further press is needed to leave the
    // screen.
    if (getChildByName("HowToPlayPopup")) {
        playSE("11001");
        closeHowToPlay();
        return;
    }
    // A second press while the caption hides must not leave twice.
    if (!touchEnabled) return;
    playSE("11002");
    leaveToPreviousScene();
}
