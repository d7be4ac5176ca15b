#pragma once
// The rows of the welcome party list: the prince, the host's message, the counts, the
// remaining time and the new icon; the host tab's row adds the badge, the invited tab's the
// host's name and one of celebrate, comment or look. A cell keeps a copy of its row and
// hands it to the list screen through its callbacks.
#include <functional>

#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class ImprovePartyListCellBaseNode : public CoreCCBNode,
                                     public PartsBaseObj,
                                     public engine::LayoutNodeLoaderListener,
                                     public ListboxCell<WelcomePartyDto> {
public:
    using RowCallback = std::function<void(const WelcomePartyDto&)>;

    ~ImprovePartyListCellBaseNode() override = default;
    void onEnter() override { CoreCCBNode::onEnter(); }
    void onExit() override { CoreCCBNode::onExit(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setDispData(const WelcomePartyDto& dto) override;

    void setCallbackViewButton(const RowCallback& callback) { _callbackViewButton = callback; }
    // The ten members of every row.
    static const layoutmembers::Contract& baseMembers();
    void onClickedViewButton(engine::Ref* sender, unsigned int event);
    const WelcomePartyDto& getDispData() const { return _dispData; }

protected:
    // The callback gets a copy: one that refills the list (and so this cell) or frees the cell
    // would otherwise read a changed or freed row.
    static void run(const RowCallback& callback, WelcomePartyDto row) {
        if (callback) callback(row);
    }
    WelcomePartyDto _dispData;

private:
    RowCallback _callbackViewButton;
    float _commentNodePositionX = 0;
};

class ImprovePartyListCellHostNode : public ImprovePartyListCellBaseNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyHostCell";
    static ImprovePartyListCellHostNode* create();
    static ImprovePartyListCellHostNode* createFromFile();
    const char* getTypeName() const override { return "ImprovePartyListCellHostNode"; }
    void setDispData(const WelcomePartyDto& dto) override;
};

class ImprovePartyListCellInvitedNode : public ImprovePartyListCellBaseNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyInvitedCell";
    static ImprovePartyListCellInvitedNode* create();
    static ImprovePartyListCellInvitedNode* createFromFile();
    const char* getTypeName() const override { return "ImprovePartyListCellInvitedNode"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const WelcomePartyDto& dto) override;
    // Exactly one of celebrate, comment and look, by the party's time and the player's part.
    void setButtonNodes();

    void setCallbackCelebrateButton(const RowCallback& callback) { _callbackCelebrateButton = callback; }
    void setCallbackCommentButton(const RowCallback& callback) { _callbackCommentButton = callback; }
    void onClickedCelebrateButton(engine::Ref* sender, unsigned int event);
    void onClickedCommentButton(engine::Ref* sender, unsigned int event);

private:
    RowCallback _callbackCelebrateButton;
    RowCallback _callbackCommentButton;
};
