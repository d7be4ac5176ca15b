#pragma once
// The small attention badge with a number or a short text; a count beyond the limit
// shows as the limit with a plus sign.
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

class LabeledAttensionBadge : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/LabeledAttensionBadge";
    static LabeledAttensionBadge* create();
    static LabeledAttensionBadge* createFromFile();
    ~LabeledAttensionBadge() override;
    const char* getTypeName() const override { return "LabeledAttensionBadge"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setLabelText(const std::string& text);
    void setLabelNumText(int count, int limit);

private:
    friend struct testsupport::TestAccess;

    engine::Label* m_badgeLabel = nullptr; // retained
};

class LabeledAttensionBadgeLoader : public engine::NodeLoader {
public:
    static LabeledAttensionBadgeLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
