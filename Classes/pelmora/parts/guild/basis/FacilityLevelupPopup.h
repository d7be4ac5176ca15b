/*
 * A modal step of the level-up sequence: it is created from its layout, filled through setDispData
 * and given an OK callback before it is opened. The nodes it shows are bound by name while the
 * layout loads, so data has to come after createFromFile. Closing is left to the callback's owner,
 * which here also moves on to the next popup.
 */
#pragma once
// A facility at its new level with what the level's bonus brings. OK only calls back.
#include <array>
#include <functional>

#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class FacilityLevelupPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityLevelupPopup";
    static constexpr const char* kName = "FacilityLevelupPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup";
    static FacilityLevelupPopup* create();
    static FacilityLevelupPopup* createFromFile();
    ~FacilityLevelupPopup() override;
    const char* getTypeName() const override { return "FacilityLevelupPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Holds one callback; a second call replaces the first.
    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void invokeEventOkButton();
    void onEnter() override;
    void setDispData(const FacilityLevelupStatus& status);

private:
    std::function<void()> _onOk;
    engine::Node* _facilityInfoNode = nullptr;          // retained
    // The braces start all six entries as null, so a label that the layout doesn't bind can be
    // told apart by a null check.
    std::array<engine::Label*, 6> _facilityInfoLabel{}; // retained
    engine::Sprite* _facilityImage = nullptr;           // retained
    engine::Label* _noticeLabel = nullptr;              // retained
};
