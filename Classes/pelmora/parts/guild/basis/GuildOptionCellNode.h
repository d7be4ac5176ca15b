#pragma once
// One guild option in the option popups: on a select button (the policy columns) or as a
// plain row of a list box that reports touches itself (the favourite cards). And the
// column the policy popups stack their buttons in.
#include <functional>

#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

class GuildOptionCellNode : public CoreCCBNode, public ListboxCell<GuildOption> {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildOptionCellNode";
    using SelectedCallback = std::function<void(const GuildOption&)>;

    static GuildOptionCellNode* create();
    // Null when the file's root is another kind of node.
    static GuildOptionCellNode* createFromFileWithButton();
    static GuildOptionCellNode* createFromFileWithSprite();
    ~GuildOptionCellNode() override;
    const char* getTypeName() const override { return "GuildOptionCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const GuildOption& option) override;
    const GuildOption& getDispData() const { return _option; }
    void setCallbackOnSelected(const SelectedCallback& callback) { _onSelected = callback; }
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);

private:
    engine::Label* _selectButtonLabel = nullptr; // retained
    GuildOption _option;
    SelectedCallback _onSelected;
};

// Cells stacked top down without gaps, each centred across the view, the whole column
// centred in the view's height. Nothing scrolls or clips.
class GuildOptionSelectLayout : public engine::Node {
public:
    static GuildOptionSelectLayout* create(const engine::Size& viewSize);
    const char* getTypeName() const override { return "GuildOptionSelectLayout"; }
    bool initWithViewSize(const engine::Size& viewSize);
    void addCellNode(engine::Node* cell);
    engine::Node* getContainer() const { return _container; }

private:
    engine::Size _viewSize;
    engine::Node* _container = nullptr; // a child
};
