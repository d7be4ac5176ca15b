/*
 * Places the card's picture behind a mask, then draws one random voice line and shows it character
 * by character while its sound plays. After create, a single setDispData call does all this and
 * starts the layout animation. Nodes are found by name in the layout; clipping and text are
 * skipped when theirs are missing.
 */
#include "Classes/pelmora/Scene/quest/QuestResultTreasurePrince.h"

#include <cmath>

#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/ClippingNode.h"

// The returned object is autoreleased: add it to a parent or retain it before the pool drains. A
// failed init gives null.
QuestResultTreasurePrince* QuestResultTreasurePrince::create() {
    auto* p = new QuestResultTreasurePrince();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

namespace {
// The member `content` moves into a clipping node cut by the member `mask`, which joins `base`.
void clipInto(PartsBase* part, const char* mask, const char* content, const char* base) {
    engine::Node* stencil = part->getObject(mask);
    engine::Node* inside = part->getObject(content);
    engine::Node* parent = part->getObject(base);
    // All three nodes are looked up before any is moved, so a missing one leaves the layout as it
    // was.
    if (!stencil || !inside || !parent) return;
    engine::RefPtr<engine::Node> keepStencil(stencil), keepInside(inside); // alive across the moves
    // A node can have only one parent, so the content must be detached before the clipper takes
    // it; the mask leaves the tree so that it serves as stencil only.
    stencil->removeFromParent();
    inside->removeFromParent();
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // The cut follows the mask picture's alpha, not its rectangle: a pixel of alpha 0.5 lets the
    // content through, one of alpha 0 hides it.
    clip->setAlphaThreshold(0.01f);
    clip->addChild(inside);
    parent->addChild(clip);
}
} // namespace

// Call it once per object, as each call adds another picture and label without removing earlier
// ones.
void QuestResultTreasurePrince::setDispData(long cardId, bool multipleTimes) {
    const float scale = multipleTimes ? 0.4f : 0.5f;
    if (EmotionalPrince* picture = EmotionalPrince::create(CardViewSituationType(1002))) {
        picture->setTextureScale(scale);
        picture->setCardId(cardId);
        picture->reload();
        picture->setAnchorPointToFaceCenter();
        picture->setScale(scale);
        picture->startBlinking();
        addChildObject("node_prince", picture);
    }
    clipInto(this, "mask_prince", "node_prince", "node_prince_base");
    // Drawn once and used for both text and sound, so the two belong to the same line.
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, static_cast<CardVoiceType>(kVoiceType));
    if (engine::Node* area = getObject("node_serif_area")) {
        CharByCharLabel* label = CharByCharLabel::createWithSysData(
            voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(),
            0.2f, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        if (label) {
            const engine::Size size = area->getContentSize();
            label->setTextColor(engine::Color4B(64, 38, 0, 255));
            // Rounded down to stay inside the area: 100.7 by 40.2 becomes 100 by 40.
            label->setDimensions(std::floor(size.width), std::floor(size.height));
            label->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
            label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(engine::Vec2(0, 0));
            area->addChild(label);
            setNodeVisible("node_baloon", false);
            // A line without a sound file is still shown, just silently.
            if (!voice.voiceFileId.empty())
                PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
            label->start();
        }
    }
    if (multipleTimes) clipInto(this, "mask_tile", "img_tile", "node_tile_base");
    runAnimationsForSequenceNamed(multipleTimes ? "multiple times" : "once", 0);
}
