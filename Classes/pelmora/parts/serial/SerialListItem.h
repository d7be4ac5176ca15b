#pragma once
// A row of the gift-code campaigns: the campaign's banner, or the layout's "no campaign"
// text for the placeholder row (a negative "campaignCd").
#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class SerialListItem : public PartsBase, public ListboxCell<MCampaign> {
public:
    static constexpr const char* kLayout = "ccbi/parts/serial/SerialListItem";

    static SerialListItem* create();
    // Null (logged) when the layout does not give this item.
    static SerialListItem* createNode();
    const char* getTypeName() const override { return "SerialListItem"; }

    void setDispData(const MCampaign& campaign) override;
};
