/*
 * Plays a presentation card by card: an opening, then each card's entry, voiced line and exit,
 * then the next scene. Preloading also measures each card's face anchor, which later places its
 * picture. From there control passes through timeline callbacks, one-shot schedules and taps:
 * startBaseCcbAnimation swaps the opening for the base part, and startCardEffect,
 * playPrinceMessage, showNodeTap and runEndAnimation form a loop driven by princeIndex. A tap
 * counts only while tapHandler is set, and each stage sets it when it is ready to go on.
 */
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"

#include <memory>
#include <string>

#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

// The opening part is not kept in a member; startBaseCcbAnimation finds it again under
// "common_node" by this tag.
constexpr int kStartPartTag = 1000;

} // namespace

namespace {

// Used both to create the picture that is measured and to look up the card's position offset, so
// the two belong to the same view of the card.
constexpr auto kSituation = static_cast<CardViewSituationType>(2801);

} // namespace

// Null leaves the current parameter as it is. The card list is read from startPreloadResource on,
// so the parameter has to be set before preloading begins.
void SpecialEffectLayer::setSceneParameter(const SpecialEffectLayerParameter* parameter) {
    if (parameter) _parameter = *parameter;
}

bool SpecialEffectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Only arranges the repeat: when a timeline ends, the same one is run again by its name. The
// caller must start the first run, or nothing ever loops.
void SpecialEffectLayer::loop(PartsBase* part) {
    if (!part) return;
    part->setAnimCallback([part](const char* name) {
        if (name) part->runAnimationsForSequenceNamed(name, 0);
    });
}

// Layouts may have fewer than four masks or loops, or none; missing names are passed over. The
// opening passes start as true, while the base part passes false because startCardEffect starts
// its loops with each card.
void SpecialEffectLayer::prepareMasksAndLoops(PartsBase* part, bool start) {
    for (int i = 1; i <= 4; ++i) {
        const std::string area = "mask_area_" + std::to_string(i), mask = "mask_node_" + std::to_string(i);
        if (part->getObject(area.c_str()) && part->getObject(mask.c_str()))
            part->convertMaskNode(area.c_str(), mask.c_str(), 0.01f);
        if (auto* looping =
                dynamic_cast<PartsBase*>(part->getObject(("loop_" + std::to_string(i)).c_str()))) {
            loop(looping);
            if (start) looping->runAnimationsForSequenceNamed("Default Timeline", 0);
        }
    }
}

void SpecialEffectLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    for (const SpecialEffectLogic::SpecialEffectCard& card : _parameter.cardList)
        preloader->registerCard(card.cardId, 7, false);
    // The completion callback is empty because isFinishedPreloadResource polls for the end.
    preloader->download([] {}, true, true);
}

// Polled until true, in two phases: first the downloads, then one hidden picture per card to
// measure. With three cards of which one has no picture, the count goes from 3 to 2 in the loop
// and reaches 0 after the two remaining callbacks.
bool SpecialEffectLayer::isFinishedPreloadResource() {
    if (!getResourcePreloader()->isFinished()) return false;
    // An entry in the map means the measuring has already begun; without this test every poll
    // would create the pictures again.
    if (!faceAnchors.empty()) return pendingFaceLoads <= 0;
    // The full count is set before the loop, so a picture that reports at once inside the loop
    // still counts down from the right number.
    pendingFaceLoads = static_cast<int>(_parameter.cardList.size());
    if (pendingFaceLoads == 0) return true;
    for (const SpecialEffectLogic::SpecialEffectCard& card : _parameter.cardList) {
        const std::int64_t id = card.cardId;
        // This zero marks the measuring as begun and stays as the anchor of a card that gets no
        // picture.
        faceAnchors[id] = engine::Vec2(0, 0);
        EmotionalPrince* prince = EmotionalPrince::create(kSituation);
        if (!prince) {
            // No picture, no measurement: counted as done, or the screen would wait for ever.
            engine::log(engine::LogLevel::Warn, "SpecialEffectLayer: card %lld has no picture to measure",
                        static_cast<long long>(id));
            --pendingFaceLoads;
            continue;
        }
        addChild(prince);
        prince->setVisible(false);
        prince->setCardId(static_cast<long>(id));
        // The callback shares ownership, so the picture is still valid there even when the screen
        // that was its parent has gone.
        engine::RefPtr<EmotionalPrince> held(prince);
        // The fade may drop the screen before the picture comes: then the picture only goes.
        prince->reloadAsync([this, alive = std::weak_ptr<int>(_alive), held, id] {
            if (alive.expired()) {
                held->removeFromParent();
                return;
            }
            faceAnchors[id] = held->getFaceCenterAnchorPoint();
            held->removeFromParent();
            --pendingFaceLoads;
        });
    }
    return pendingFaceLoads <= 0;
}

void SpecialEffectLayer::buildViews() {
    PelmoraCoreLayer::buildViews();
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
}

void SpecialEffectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto* start = dynamic_cast<PartsBase*>(PartsBase::loadUI(_parameter.commonCcbFile.c_str()));
    if (!start) {
        // Without its opening the presentation cannot be started: go on at once.
        engine::log(engine::LogLevel::Error, "SpecialEffectLayer: the opening does not load");
        // Run as an action so that the scene change does not start from inside onEnter.
        runAction(engine::CallFunc::create([this] { processNextScene(); }));
        return;
    }
    addChildObject("common_node", start);
    start->setTag(kStartPartTag);
    start->runAnimationsForSequenceNamed("start", 0);
    // Taps are taken only from this point of the opening's timeline. The tap schedules the next
    // stage instead of calling it, so the opening is not removed in the middle of touch handling.
    start->setCallFuncCcb([this](engine::Node*, PartsBase*) {
        tapHandler = [this] {
            scheduleOnce(schedule_selector(SpecialEffectLayer::startBaseCcbAnimation), 0);
        };
    });
    start->setCallFuncCcb2([](engine::Node*, PartsBase* part) {
        if (auto* touch = dynamic_cast<PartsBase*>(part ? part->getObject("touch_ccb") : nullptr)) {
            loop(touch);
            touch->runAnimationsForSequenceNamed("Default Timeline", 0);
        }
    });
    prepareMasksAndLoops(start, true);
}

bool SpecialEffectLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // While no stage waits for a tap the touch is not claimed, so onTouchEnded does not follow for
    // it.
    return static_cast<bool>(tapHandler);
}

void SpecialEffectLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!tapHandler) return;
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // The handler is taken out before it runs, so one tap advances one stage. With two fingers
    // down, the first release uses it up and the second finds nothing to call.
    std::function<void()> handler = std::move(tapHandler);
    tapHandler = nullptr;
    handler();
}

void SpecialEffectLayer::startBaseCcbAnimation(float) {
    setNodeVisible("common_node", false);
    if (engine::Node* holder = getObject("common_node"))
        if (auto* start = dynamic_cast<PartsBase*>(holder->getChildByTag(kStartPartTag))) {
            start->clearAnimationManagerDelegate();
            start->removeFromParent();
        }
    basePart = dynamic_cast<PartsBase*>(PartsBase::loadUI(_parameter.baseCcbFile.c_str()));
    if (!basePart) {
        engine::log(engine::LogLevel::Error, "SpecialEffectLayer: the presentation does not load");
        processNextScene();
        return;
    }
    addChildObject("base_node", basePart);
    // Remembered once, before any card moves the picture, because offsets are added to this
    // position and not to the last one. With a base x of 320, offsets of 10 and -5 give 330 and
    // 315; adding them up would give 325 for the second card.
    imageBasePosition = basePart->getNodePosition("prince_img");
    basePart->setNodeVisible("node_message", false);
    setNodeVisible("base_node", false);
    prepareMasksAndLoops(basePart, false);
    setNodeVisible("base_node", true);
    startCardEffect(0);
}

// Begins the card at princeIndex, or leaves when there is none left: with two cards, index 2 ends
// the presentation, and an empty list ends it on the first call.
void SpecialEffectLayer::startCardEffect(float) {
    basePart->setAnimCallback(nullptr);
    if (princeIndex >= static_cast<int>(_parameter.cardList.size())) {
        processNextScene();
        return;
    }
    basePart->setNodeVisible("node_message", false);
    basePart->setNodeVisible("node_touch", false);
    const SpecialEffectLogic::SpecialEffectCard& card =
        _parameter.cardList[static_cast<std::size_t>(princeIndex)];
    basePart->setImg("prince_img", PelmoraResourceUtil::getCardImagePath(card.cardId, 3));
    const engine::Vec2 anchor = faceAnchors[card.cardId];
    // Only the height of the measured face is used; horizontally the picture keeps its middle as
    // the anchor.
    basePart->setNodeAnchorPoint("prince_img", 0.5f, anchor.y);
    if (MCardViewOptionDao::isById(card.cardId, kSituation)) {
        const MCardViewOption& option = MCardViewOptionDao::selectById(card.cardId, kSituation);
        basePart->setNodePosition("prince_img",
                                  static_cast<float>(option.positionOffsetX) + imageBasePosition.x,
                                  static_cast<float>(option.positionOffsetY) + imageBasePosition.y);
    } else {
        basePart->setNodePosition("prince_img", imageBasePosition.x, imageBasePosition.y);
    }
    basePart->setCallFuncCcb([this](engine::Node*, PartsBase*) { playPrinceMessage(); });
    // The entry's line comes from a keyframe of its timeline; a layout without the timeline would
    // never reach it and the screen would wait for good: the line comes on the next frame.
    if (!DispUtils::PartsRunSequenceNamed(basePart, princeIndex == 0 ? "princeInFirst" : "princeIn"))
        runAction(engine::CallFunc::create([this] { playPrinceMessage(); }));
    for (int i = 1; i <= 4; ++i)
        if (auto* looping =
                dynamic_cast<PartsBase*>(basePart->getObject(("loop_" + std::to_string(i)).c_str())))
            looping->runAnimationsForSequenceNamed("Default Timeline", 0);
}

void SpecialEffectLayer::playPrinceMessage() {
    const SpecialEffectLogic::SpecialEffectCard& card =
        _parameter.cardList[static_cast<std::size_t>(princeIndex)];
    engine::Node* area = basePart->getObject("message_area");
    PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(card.voiceId).voiceFileId.c_str());
    // Checks every 0.1 seconds whether the voice has ended. It is scheduled before the text is
    // built, so a card without text still gets its tap prompt.
    schedule(schedule_selector(SpecialEffectLayer::showNodeTap), 0.1f);
    if (area && !card.voiceText.empty()) {
        messageLabel = CharByCharLabel::createWithSysData(
            card.voiceText, "fonts/ModeMinAStd-B.ttf", 12, engine::Color4B(64, 38, 0, 255),
            area->getContentSize(), PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
            engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        if (messageLabel) {
            area->addChild(messageLabel);
            // Anchoring the label by its top left corner at the area's full height makes the text
            // start at the top of the area.
            messageLabel->setAnchorPoint(engine::Vec2(0, 1));
            messageLabel->setPosition(engine::Vec2(0, area->getContentSize().height));
            messageLabel->start();
            basePart->setNodeVisible("node_message", true);
            return;
        }
    }
    basePart->setNodeVisible("node_message", false);
}

// The tap is offered only after the voice has ended; if no voice is playing, the first check
// already offers it.
void SpecialEffectLayer::showNodeTap(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    unschedule(schedule_selector(SpecialEffectLayer::showNodeTap));
    basePart->setNodeVisible("node_touch", true);
    if (auto* touch = dynamic_cast<PartsBase*>(basePart->getObject("touch_ccb"))) {
        loop(touch);
        touch->runAnimationsForSequenceNamed("Default Timeline", 0);
    }
    tapHandler = [this] {
        scheduleOnce(schedule_selector(SpecialEffectLayer::runEndAnimation), 0);
        basePart->setNodeVisible("node_touch", false);
    };
}

// The index moves on only when the leaving timeline has ended, and the label is dropped there too,
// so the next card starts with no text of the last one.
void SpecialEffectLayer::runEndAnimation(float) {
    basePart->setAnimCallback([this](const char*) {
        basePart->setAnimCallback(nullptr);
        ++princeIndex;
        if (messageLabel) {
            messageLabel->setVisible(false);
            messageLabel->removeFromParent();
            messageLabel = nullptr;
        }
        scheduleOnce(schedule_selector(SpecialEffectLayer::startCardEffect), 0);
    });
    // The index still names the leaving card here, hence the + 1: with three cards, 0 and 1 leave
    // with "princeOut" and 2 with "end".
    const char* leave = princeIndex + 1 < static_cast<int>(_parameter.cardList.size()) ? "princeOut" : "end";
    // Without the timeline its end never came and the card never left: it ends on the next frame.
    DispUtils::PartsRunSequenceOrEnd(basePart, leave);
}

// Every way out ends here, the failed loads included, so a login sequence that opened this screen
// is resumed in those cases too.
void SpecialEffectLayer::processNextScene() {
    if (_parameter.returnKind == SpecialEffectLayerParameter::kReturnLoginSequence)
        LoginSequenceManager::getInstance()->resumeSequence(this);
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}
