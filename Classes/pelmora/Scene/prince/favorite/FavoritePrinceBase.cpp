/*
 * Runs the picture show shared by the favourite screens. Entering makes the interface transparent,
 * buildTurnTable fills the turntable from the subclass's picture list, and loadEmotionalPrince
 * then loads that list and fades the interface back in. The list must be filled before loading
 * starts, since an empty one counts as finished at once. Swipes and taps find their picture
 * through the turntable's current index, which has to match the index in emotionalPrinces.
 */
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceBase.h"

#include <cstring>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

void FavoritePrinceBase::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

FavoritePrinceBase::~FavoritePrinceBase() {
    // Gives back the reference taken in onAssignCCBMemberVariable; the pointer is null if the
    // layout never assigned the node.
    if (uiNode) uiNode->release();
}

bool FavoritePrinceBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_uiNode") == 0) {
        if (!node)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/prince/favorite/FavoritePrinceBase",
                                           __LINE__);
        // The new node is retained before the old one is released. If the same node were assigned
        // twice, the other order could destroy it in between.
        if (node) node->retain();
        if (uiNode) uiNode->release();
        uiNode = node;
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void FavoritePrinceBase::onEnter() {
    PrinceScreenLayer::onEnter();
    setupScene();
}

void FavoritePrinceBase::setupScene() {
    if (uiNode) {
        // Without cascading, the opacity set here and the later fade would touch only the node
        // itself and leave its children fully visible.
        DispUtils::setCascadeOpacityEnabled(uiNode, true);
        uiNode->setOpacity(0);
    }
    // The balloon starts hidden, so the first tap opens a line instead of closing one.
    setNodeVisible("_serifBaseNode", false);
}

void FavoritePrinceBase::onEnterTransitionDidFinish() {
    // The base shows the caption, or closes it for a leave asked for while the screen came in;
    // showing it again here would run its opening over that close, and the leave would never
    // come.
    PrinceScreenLayer::onEnterTransitionDidFinish();
}

void FavoritePrinceBase::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // Stops the loading chain: a load already under way still finishes, but its callback starts no
    // further one.
    isExiting = true;
    PrinceScreenLayer::onExitTransitionDidStart();
}

EmotionalPrince* FavoritePrinceBase::createPicture(std::int64_t cardId) {
    EmotionalPrince* picture = EmotionalPrince::create(kPictureSituation);
    if (!picture) return nullptr;
    picture->setCardId(static_cast<long>(cardId));
    picture->setTextureScale(kTextureScale);
    return picture;
}

// Each finished load calls this again with the next index. With pictures in slots 0 and 2 of five,
// start 0 loads slot 0, the call with 1 skips ahead and loads slot 2, and the call with 3 runs to
// 5 and ends the chain.
void FavoritePrinceBase::loadEmotionalPrince(int start) {
    const int slots = static_cast<int>(emotionalPrinces.size());
    int index = start < 0 ? 0 : start;
    while (index < slots && !emotionalPrinces[index])
        ++index;
    // Also reached when no slot holds a picture, so the interface appears even without favourites.
    if (index >= slots) {
        if (uiNode) uiNode->runAction(engine::FadeIn::create(kUiFade));
        if (princeAppearCallback) princeAppearCallback();
        return;
    }
    retain(); // alive until the load has come back
    EmotionalPrince* picture = emotionalPrinces[index];
    picture->reloadAsync([this, picture, index] {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        picture->setScale(
            PrinceImageUtil::getImageScale(picture->getCardId(), kPictureSituation, kDefaultPictureScale));
        // Opacity is separate from visibility: pictures hidden by buildTurnTable run this fade
        // unseen, and only the visible one is seen to appear.
        picture->setOpacity(0);
        picture->runAction(engine::FadeIn::create(kPictureFade));
        if (!isExiting) loadEmotionalPrince(index + 1);
        // Must stay last, as it may destroy this layer. The call above has already taken its own
        // reference if it started another load.
        release();
    });
}

void FavoritePrinceBase::showScript(std::int64_t cardId, CardVoiceType voiceType, bool playVoice) {
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(static_cast<long>(cardId), voiceType);
    std::string text = voice.voiceText;
    // Counts characters, not bytes: 19 kana take 57 bytes in UTF-8 and still pass unchanged, while
    // 20 go through replaceLineFeed.
    if (StrUtil::utf8StringLength(text) > kSerifLineLength)
        text = StrUtil::replaceLineFeed(text, kSerifLineLength);
    setText("_serifLabel", text);
    setNodeVisible("_serifLabel", true);
    setNodeVisible("_serifBaseNode", true);
    // A line without a voice file still shows its text, only silently.
    if (playVoice && !voice.voiceFileId.empty())
        PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void FavoritePrinceBase::closeScript() {
    setNodeVisible("_serifBaseNode", false);
}

bool FavoritePrinceBase::isOpendScript() const {
    // A layout without the balloon node counts as closed.
    engine::Node* node = getObject("_serifBaseNode");
    return node && node->isVisible();
}

void FavoritePrinceBase::buildTurnTable() {
    // From here until createEmotionalPrinceList has refilled the list, its raw pointers may refer
    // to pictures of the old table, so nothing in between may read them.
    if (turnTable) turnTable->removeFromParent();
    turnTable = TurnTableView::create();
    if (engine::Node* screen = getObject("_turnTableScreen"))
        turnTable->setViewSize(screen->getContentSize());
    createEmotionalPrinceList();
    for (EmotionalPrince* picture : emotionalPrinces) {
        if (!picture) {
            // An empty slot still takes a place on the table. If slot 1 were skipped, the picture
            // of slot 2 would turn up at index 1 and frontPicture would return the wrong entry.
            turnTable->addTurningNode(nullptr);
            continue;
        }
        picture->setVisible(false);
        turnTable->addTurningNode(TurnTableShadingObject::create(picture));
    }
    turnTable->relocate();
    if (engine::Node* anchor = getObject("_turnTableAnchor")) anchor->addChild(turnTable.get());
    // Ties the picture fades to the turn, so both take equally long; this replaces the default of
    // 0.3.
    fadeDuration = turnTable->turnDuration;
    turnTable->setCallbackOnSwipeBegan([this](TurnTableView*) { swipeBegan(); });
    turnTable->setCallbackOnSwipeEnded([this](TurnTableView*) { swipeEnded(); });
    turnTable->setCallbackOnTapped([this](TurnTableView*) { tapped(); });
    turnTable->setCallbackOnLongTapped([this](TurnTableView*) { longTapped(); });
    if (!emotionalPrinces.empty() && emotionalPrinces[0]) {
        emotionalPrinces[0]->setVisible(true);
        emotionalPrinces[0]->startBlinking();
    }
}

EmotionalPrince* FavoritePrinceBase::frontPicture() const {
    if (!turnTable) return nullptr;
    const int index = turnTable->getCurrentIndex();
    // An index outside the list, such as -1, gives null, the same answer as an empty slot.
    return index >= 0 && index < static_cast<int>(emotionalPrinces.size()) ? emotionalPrinces[index]
                                                                           : nullptr;
}

void FavoritePrinceBase::swipeBegan() {
    playSound("11004");
    // Switching visibility leaves the opacity alone, so a fade-in still running on the interface
    // is not disturbed.
    if (uiNode) uiNode->setVisible(false);
    closeScript();
    for (EmotionalPrince* picture : emotionalPrinces) {
        if (!picture) continue;
        picture->stopBlinking();
        picture->runAction(engine::FadeOut::create(fadeDuration));
    }
}

void FavoritePrinceBase::swipeEnded() {
    if (uiNode) uiNode->setVisible(true);
    EmotionalPrince* picture = frontPicture();
    if (!picture) return;
    showBlackBackground(picture);
    // Pictures other than the first were hidden when the table was built, and a fade-in alone
    // would not make them visible.
    picture->setVisible(true);
    picture->startBlinking();
    picture->runAction(engine::FadeIn::create(fadeDuration));
}

void FavoritePrinceBase::tapped() {
    if (isOpendScript()) {
        closeScript();
        return;
    }
    if (EmotionalPrince* picture = frontPicture())
        showScript(picture->getCardId(), serifVoiceType(), serifPlaysVoice());
}

void FavoritePrinceBase::showBlackBackground(EmotionalPrince* picture) {
    if (!getObject("node_bk_background")) return;
    // No picture in front means no black background.
    setNodeVisible("node_bk_background", picture && PrinceImageUtil::getBlackBackgroundFlg(
                                                        picture->getCardId(), kPictureSituation) == 1);
}

void FavoritePrinceBase::notifyCaptionEndComplete(Caption* caption) {
    // The base handles the closed caption only when an action has been set; otherwise the scene
    // change below takes its place.
    if (captionEndAction) {
        PrinceScreenLayer::notifyCaptionEndComplete(caption);
        return;
    }
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_PRINCE_TOP, nullptr));
}
