#pragma once
// Up to three princes who start visiting a facility after its level-up. OK only calls back.
#include <array>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MFacilityVisitCard.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class NewVisitorPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/NewVisitorPopup";
    static constexpr const char* kName = "NewVisitorPopup";
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/NewVisitorPopup";
    static NewVisitorPopup* create();
    static NewVisitorPopup* createFromFile();
    ~NewVisitorPopup() override;
    const char* getTypeName() const override { return "NewVisitorPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackOnOk(const std::function<void()>& callback) { _onOk = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void invokeEventOkButton();
    void onEnter() override;
    // The cards arrive by level; only the first three are shown.
    void setDispData(int facilityId, const std::vector<MFacilityVisitCard>& cards);

private:
    std::function<void()> _onOk;
    engine::Sprite* _messageImage = nullptr;        // retained
    engine::Node* _cardListNode = nullptr;          // retained
    std::array<engine::Node*, 3> _cardNode{};       // retained
    std::array<engine::Sprite*, 3> _cardImage{};    // retained
    std::array<engine::Label*, 3> _cardNameLabel{}; // retained
};
