#pragma once
// The registration as waiting for an invitation (131): a playing policy and a favourite card,
// shown from the player's stored registration and replaced by each OK.
#include <string>

#include "Classes/pelmora/Scene/guild/GuildPolicyCardFormLayer.h"
#include "engine/base/Ref.h"

class ConfigGuildAwaiting;

class GuildAwaitingLayer : public GuildPolicyCardFormLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildAwaitingLayer";

    GuildAwaitingLayer();
    ~GuildAwaitingLayer() override;
    static GuildAwaitingLayer* create();
    const char* getTypeName() const override { return "GuildAwaitingLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void doUpdateConfig();

protected:
    void onFormButton() override;
    void popupClosedByBackKey(const std::string& name) override;

private:
    engine::RefPtr<ConfigGuildAwaiting> _awaiting;
};
