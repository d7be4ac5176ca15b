#pragma once
// One row of the guild management menu: its caption and a badge counting what waits. The
// list reports the touch of the whole row and runs the row's action.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class Label;
}
class LabeledAttensionBadge;

struct GuildMenuItem {
    std::string label;  // already looked up
    int badgeCount = 0; // 0 or less: no badge
    std::function<void()> action;
};

class GuildMenuCellNode : public CoreCCBNode,
                          public engine::LayoutNodeLoaderListener,
                          public ListboxCell<GuildMenuItem> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/GuildMenuCellNode";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildMenuCellNode";

    static GuildMenuCellNode* create();
    // Null when the file gives another kind of node.
    static GuildMenuCellNode* createFromFile();
    ~GuildMenuCellNode() override;
    const char* getTypeName() const override { return "GuildMenuCellNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void setDispData(const GuildMenuItem& item) override;

private:
    engine::Label* _buttonLabel = nullptr;       // retained
    LabeledAttensionBadge* _badgeNode = nullptr; // retained
};
