#pragma once
// The present box's report of princes received straight into boxes, with the server's
// message when presents are still waiting.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class PresentReceiveDirectWarehousePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentReceiveDirectWarehousePopup";
    using Callback = std::function<void(PresentReceiveDirectWarehousePopup*)>;

    // Removes itself once its close animation has ended.
    static PresentReceiveDirectWarehousePopup* createPopup();
    ~PresentReceiveDirectWarehousePopup() override;
    const char* getTypeName() const override { return "PresentReceiveDirectWarehousePopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out is the assertion line, once the layout is read.
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    void setDispInfo(long receiveInfo, int receiveCount, int didNotReceiveCount, int messageTemplateId);
    void setCallBackOnOk(Callback f) { _onOk = std::move(f); }

private:
    Callback _onOk;
    engine::Node* _itemNode = nullptr;      // retained
    engine::Node* _numbersNode = nullptr;   // retained
    engine::Node* _colonNode = nullptr;     // retained
    engine::Node* _listNode = nullptr;      // retained
    engine::Node* _messageNode = nullptr;   // retained
    engine::Label* message_label = nullptr; // retained
    engine::Label* _numbersLabel = nullptr; // retained
    std::int64_t _receiveInfo = 0;
    int _receiveCount = 0;
    int _didNotReceiveCount = 0;
    int _messageTemplateId = -1;
    // The names the layout gave: one it left out is reported once loaded, one of another kind when bound.
    std::set<std::string> _offeredMembers;
};
