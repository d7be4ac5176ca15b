#include "Classes/pelmora/Scene/quest/QuestResultTreasurePrince.h"

#include <cmath>

#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"

QuestResultTreasurePrince* QuestResultTreasurePrince::create() {
    auto* p = new QuestResultTreasurePrince();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

void QuestResultTreasurePrince::setDispData(long cardId, bool multipleTimes) {
    // The animated picture and its masks wait for EmotionalPrince.
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, static_cast<CardVoiceType>(kVoiceType));
    if (engine::Node* area = getObject("node_serif_area")) {
        CharByCharLabel* label = CharByCharLabel::createWithSysData(
            voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(),
            0.2f, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        if (label) {
            const engine::Size size = area->getContentSize();
            label->setTextColor(engine::Color4B(64, 38, 0, 255));
            label->setDimensions(std::floor(size.width), std::floor(size.height));
            label->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
            label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(engine::Vec2(0, 0));
            area->addChild(label);
            setNodeVisible("node_baloon", false);
            if (!voice.voiceFileId.empty())
                PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
            label->start();
        }
    }
    runAnimationsForSequenceNamed(multipleTimes ? "multiple times" : "once", 0);
}
