/*
 * Shows a prince's picture for a campaign card and switches his speech on and off.
 * createEmotionalPrince has to come first: it stores the card whose lines are spoken and creates
 * the picture, and updatePrinceVoice returns at once while there is none. After that, _speaking
 * decides whether a call starts a random line or stops the current one.
 */
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"

#include <algorithm>
#include <random>
#include <vector>

#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

CampaignTopPrince* CampaignTopPrince::create() {
    return engine::createAutoreleased<CampaignTopPrince>();
}

CampaignTopPrince* CampaignTopPrince::createNode() {
    auto* prince = dynamic_cast<CampaignTopPrince*>(PartsBase::loadUI(kLayout));
    if (!prince) engine::log(engine::LogLevel::Error, "CampaignTopPrince: %s gives no prince", kLayout);
    return prince;
}

void CampaignTopPrince::createEmotionalPrince(int campaignCardId) {
    ConfigCampaign* campaign = ConfigCampaign::getInstance();
    _card = campaign->getCampaignCard(campaignCardId);
    // The node is still hidden when this method returns; showing it takes a separate
    // setNodePrinceVisible(true).
    setNodePrinceVisible(false);
    // The picture is created once. Later calls put the new card on the same object.
    if (!_prince) {
        EmotionalPrince* prince = EmotionalPrince::create(kCardViewSituation);
        if (!prince) return;
        addChildObject("node_prince", prince);
        // Without "node_prince" nothing holds the picture past this frame: it is not kept.
        if (!prince->getParent()) {
            engine::log(engine::LogLevel::Error, "CampaignTopPrince: no \"node_prince\" for the prince");
            return;
        }
        // A raw pointer is enough here because the parent node now holds the picture.
        _prince = prince;
    }
    _prince->setCardId(static_cast<long>(_card.cardId));
    // Registers the face of every line the card can speak, since updatePrinceVoice may pick any of
    // them later.
    for (const ConfigCampaign::CampaignTopVoice& voice : campaign->getCampaignTopVoiceList(_card))
        _prince->addPreloadFaceId(voice.charaFaceId);
    _prince->reload();
    _prince->setAnchorPointToFaceCenter();
    _prince->setScale(0.75f);
    _prince->startBlinking();
}

void CampaignTopPrince::updatePrinceVoice(engine::Node* balloonNode, CharByCharLabel* label) {
    if (!_prince) return;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // A call while he speaks only silences him: the first call speaks, the second stops, the third
    // speaks again.
    if (_speaking) {
        _speaking = false;
        sound->stopVOICENoWait(true);
        if (balloonNode) balloonNode->setVisible(false);
        return;
    }
    _speaking = true;
    if (balloonNode) balloonNode->setVisible(false);
    std::vector<ConfigCampaign::CampaignTopVoice> voices =
        ConfigCampaign::getInstance()->getCampaignTopVoiceList(_card);
    // No line valid now: nothing to say, and nothing read from an empty list.
    if (voices.empty()) return;
    // Shuffling the local list and taking its front gives each line the same chance, 1 in 3 for
    // three lines. Nothing remembers the last pick, so a line can repeat.
    std::shuffle(voices.begin(), voices.end(), engine::random::shared());
    const ConfigCampaign::CampaignTopVoice& voice = voices.front();
    _prince->setFaceId(voice.charaFaceId);
    _prince->reload();
    sound->playVOICE(voice.voiceField.c_str());
    // A line without text still changes the face and plays the voice; the balloon just stays
    // hidden.
    if (!label || voice.voiceText.empty()) return;
    label->setString(voice.voiceText);
    label->start();
    if (balloonNode) balloonNode->setVisible(true);
}
