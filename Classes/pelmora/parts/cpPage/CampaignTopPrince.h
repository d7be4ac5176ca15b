#pragma once
// One talking prince of a campaign page: his picture for one campaign card, and on each tap
// a random line of the card's voices (face, voice, the line typed into the page's balloon),
// or silence when he was speaking.
#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class CharByCharLabel;
class EmotionalPrince;

class CampaignTopPrince : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/cpPage/CampaignTopPrince";
    static constexpr CardViewSituationType kCardViewSituation = CardViewSituationType(2900);

    static CampaignTopPrince* create();
    // Null when the layout's root is of another class.
    static CampaignTopPrince* createNode();
    const char* getTypeName() const override { return "CampaignTopPrince"; }
    // The prince has no buttons of his own.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setNodePrinceVisible(bool visible) { setNodeVisible("node_prince", visible); }
    void createEmotionalPrince(int campaignCardId);
    // Either may be null.
    void updatePrinceVoice(engine::Node* balloonNode, CharByCharLabel* label);

private:
    ConfigCampaign::CampaignTopCard _card;
    EmotionalPrince* _prince = nullptr; // a child of "node_prince"
    bool _speaking = false;
};
