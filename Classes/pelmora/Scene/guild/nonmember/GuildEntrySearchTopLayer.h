#pragma once
// The guild entry search form (129): a guild name and the two policies. The criteria are the
// scene history's own parameter, edited in place, so a return from the result shows the last
// search.
#include <memory>

#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"
#include "engine/base/Ref.h"

class GuildEntrySearchTopLayerParameter;
namespace engine {
class EditBox;
class Label;
} // namespace engine

class GuildEntrySearchTopLayer : public GuildSearchLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/nonmember/GuildEntrySearchTopLayer";

    GuildEntrySearchTopLayer();
    ~GuildEntrySearchTopLayer() override;
    static GuildEntrySearchTopLayer* create();
    const char* getTypeName() const override { return "GuildEntrySearchTopLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setSceneParameter(GuildEntrySearchTopLayerParameter* parameter);
    void updateContent();

    void onClickedPlayingPolicyEditButton(engine::Ref* sender, unsigned int event);
    void onClickedAgreementPolicyEditButton(engine::Ref* sender, unsigned int event);
    void onClickedSearchButton(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::EditBox> _guildNameField;
    engine::RefPtr<engine::Label> _playingPolicyLabel;
    engine::RefPtr<engine::Label> _agreementPolicyLabel;
    // The scene history's parameter (not owned); a form opened without one keeps its own.
    GuildEntrySearchTopLayerParameter* _criteria = nullptr;
    std::unique_ptr<GuildEntrySearchTopLayerParameter> _ownCriteria;
};
