#pragma once
// One guild found by the entry search: the guild block, its agreement policy, and one of three
// buttons: disabled when the player has asked this guild already, else entry for a guild that
// takes players at once (policy 1), else request. The buttons hand the guild back.
#include <functional>

#include "Classes/pelmora/data/guild/GuildBasis.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildBasisRowParts.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

class GuildEntrySearchResultCellNode : public CoreCCBNode, public ListboxCell<GuildBasis> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/nonmember/GuildEntrySearchResultCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode";
    using GuildCallback = std::function<void(const GuildBasis&)>;

    static GuildEntrySearchResultCellNode* create();
    static GuildEntrySearchResultCellNode* createFromFile();
    const char* getTypeName() const override { return "GuildEntrySearchResultCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const GuildBasis& guild) override;
    void setCallbackOnClickedEntryButton(const GuildCallback& callback) { _onEntry = callback; }
    void setCallbackOnClickedRequestButton(const GuildCallback& callback) { _onRequest = callback; }
    void onClickedEntryButton(engine::Ref* sender, unsigned int event);
    void onClickedRequestButton(engine::Ref* sender, unsigned int event);

private:
    GuildBasisRowParts _guildParts;
    engine::RefPtr<engine::Label> _agreementPolicyLabel;
    engine::RefPtr<engine::Node> _requestButtonNode;
    engine::RefPtr<engine::Node> _entryButtonNode;
    engine::RefPtr<engine::Node> _disabledButtonNode;
    GuildBasis _guild;
    GuildCallback _onRequest;
    GuildCallback _onEntry;
};
