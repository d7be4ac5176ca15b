#pragma once
// One facility of the guild's facility list: picture, name, level over the highest, the
// current level's bonus, the end of the investment period, an info and a select button; a
// facility outside its investment period is greyed out without buttons.
#include <functional>

#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class FacilityListCellNode : public CoreCCBNode,
                             public engine::LayoutNodeLoaderListener,
                             public ListboxCell<TGuildFacility> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityListCellNode";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityListCellNode";
    using Callback = std::function<void(const TGuildFacility&)>;

    static FacilityListCellNode* create();
    // Null when the file gives another kind of node.
    static FacilityListCellNode* createFromFile();
    ~FacilityListCellNode() override;
    const char* getTypeName() const override { return "FacilityListCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void setDispData(const TGuildFacility& facility) override;

    void setCallbackOnClickedInfoButton(const Callback& callback) { _onInfo = callback; }
    void setCallbackOnClickedSelectButton(const Callback& callback) { _onSelect = callback; }
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);

private:
    TGuildFacility _facility;
    Callback _onInfo, _onSelect;
    engine::Sprite* _facilityImage = nullptr;            // retained
    engine::Label* _facilityNameLabel = nullptr;         // retained
    engine::Label* _currentFacilityLevelLabel = nullptr; // retained
    engine::Label* _maxFacilityLevelLabel = nullptr;     // retained
    engine::Label* _bonusNameLabel = nullptr;            // retained
    engine::Label* _bonusValueLabel = nullptr;           // retained
    engine::Label* _investDateLabel = nullptr;           // retained
    engine::Label* _selectButtonLabel = nullptr;         // retained
    engine::Node* _infoButton = nullptr;                 // retained
    engine::ControlButton* _selectButton = nullptr;      // retained
    engine::Node* _maskNode = nullptr;                   // retained
};
