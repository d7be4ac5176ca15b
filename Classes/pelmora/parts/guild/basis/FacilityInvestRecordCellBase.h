#pragma once
// What the investment history row and the ranking row share: the member's leader prince,
// level, nickname and invested points, the prince's info button hidden, and the cell's
// actions stopped when it leaves the stage.
#include <cstdint>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"

class PrinceFace;
namespace engine {
class Label;
}

class FacilityInvestRecordCellBase : public CoreCCBNode, public engine::LayoutNodeLoaderListener {
public:
    ~FacilityInvestRecordCellBase() override;

    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    explicit FacilityInvestRecordCellBase(const char* sourcePath) : _sourcePath(sourcePath) {}
    // The points as "12,345pt".
    void showMember(std::int64_t leaderCardId, bool limitBreakMax, bool love, int dearnessLevel,
                    std::int64_t princeStyleId, int lv, const std::string& nickName, int points);
    // Binds a member of the subclass's own; false for a name that is not the layout's.
    virtual bool assignOwnMember(const std::string& name, engine::Node* node) = 0;
    const char* sourcePath() const { return _sourcePath; }

private:
    const char* _sourcePath;
    PrinceFace* _princeFace = nullptr;          // retained
    engine::Label* _levelLabel = nullptr;       // retained
    engine::Label* _nickNameLabel = nullptr;    // retained
    engine::Label* _investPointLabel = nullptr; // retained
};
