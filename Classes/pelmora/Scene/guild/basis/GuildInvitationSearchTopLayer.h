#pragma once
// The invitation search form (121): a playing policy and a favourite card, both from 0 on
// every entry, and the search that opens the result.
#include "Classes/pelmora/Scene/guild/GuildPolicyCardFormLayer.h"

class GuildInvitationSearchTopLayer : public GuildPolicyCardFormLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/GuildInvitationSearchTopLayer";

    GuildInvitationSearchTopLayer();
    static GuildInvitationSearchTopLayer* create();
    const char* getTypeName() const override { return "GuildInvitationSearchTopLayer"; }

    void onEnter() override;
    void doSearch();

protected:
    void onFormButton() override;
};
