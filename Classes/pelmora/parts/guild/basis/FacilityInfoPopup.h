#pragma once
// One facility of the player's guild: name, level over the highest, picture, the level's
// bonus, the points to the next level and, where princes visit, who visits and from which
// level the others will. OK leads to investing; the opener's callbacks close it.
#include <array>
#include <functional>

#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class FacilityVisitPrinceNode;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class FacilityInfoPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityInfoPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityInfoPopup";

    static FacilityInfoPopup* create();
    static FacilityInfoPopup* createFromFile(bool withPrinces);
    ~FacilityInfoPopup() override;
    const char* getTypeName() const override { return "FacilityInfoPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const TGuildFacility& facility);
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _onCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    engine::Node* _titleNode = nullptr;                     // retained
    std::array<engine::Label*, 6> _titleLabel{};            // retained
    engine::Sprite* _facilityImage = nullptr;               // retained
    engine::Label* _bonusNameLabel = nullptr;               // retained
    engine::Label* _bonusValueLabel = nullptr;              // retained
    engine::Label* _facilityTextLabel = nullptr;            // retained
    engine::Label* _nextLevelUpLabel = nullptr;             // retained
    engine::ControlButton* _okButton = nullptr;             // retained
    engine::Label* _okButtonLabel = nullptr;                // retained
    engine::Label* _currentVisitCardNumLabel = nullptr;     // retained
    engine::Label* _maxVisitCardNumLabel = nullptr;         // retained
    std::array<FacilityVisitPrinceNode*, 5> _visitPrince{}; // retained
    std::function<void()> _onOk, _onCancel;
    bool _withPrinces = false;
};
