#pragma once
// One row of the ticket exchange: the offered prince with its skills and voice actor, and
// four buttons that hand the row's index to the screen.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Label;
}

class TicketExchangeCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/ticketExchange/TicketExchangeCell2";
    using Callback = std::function<void(int)>;
    static TicketExchangeCell* create() { return engine::createAutoreleased<TicketExchangeCell>(); }
    // Null (logged) when the layout does not load.
    static TicketExchangeCell* createFromFile();
    const char* getTypeName() const override { return "TicketExchangeCell"; }
    ~TicketExchangeCell() override;

    // Its own members are kept typed (a later assignment replaces the node held before) and
    // stay in the member map too.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        return PartsBase::onResolveCCBCCControlSelector(target, name);
    }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual Callback getCallbackOnExchange() const { return callbackOnExchange; }
    virtual void setCallbackOnExchange(Callback f) { callbackOnExchange = std::move(f); }
    virtual Callback getCallbackOnInfo() const { return callbackOnInfo; }
    virtual void setCallbackOnInfo(Callback f) { callbackOnInfo = std::move(f); }
    virtual Callback getCallbackOnSkillDetail() const { return callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback f) { callbackOnSkillDetail = std::move(f); }
    virtual Callback getCallbackOnVoice() const { return callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback f) { callbackOnVoice = std::move(f); }

    // The row always shows a prince card, whatever the type. A card whose picture cannot be
    // loaded keeps the row's previous content; only the index is the new one.
    void setDispData(GameObjectType type, long objectId, bool exchangeEnabled, int index);
    void setTickExchangeCellSpecialText(const std::string& text);
    void setTickExchangeCellSpecialTextVisible(bool visible);
    int getIndex() const { return index; }

private:
    void showSkills(std::int64_t cardId);

    // Retained while assigned.
    engine::RefPtr<engine::Label> _targetName;
    engine::RefPtr<engine::Label> _targetCv;
    engine::RefPtr<engine::Label> _battleSkillNameLabel;
    engine::RefPtr<engine::Label> _battleSkillDetailLabel;
    engine::RefPtr<engine::Label> _leaderSkillNameLabel;
    engine::RefPtr<engine::Label> _leaderSkillDetailLabel;
    engine::RefPtr<engine::Node> _remainCountNode;
    engine::RefPtr<engine::Label> _remainCountLabel;
    engine::RefPtr<engine::Label> _specialtxt;

    int index = 0;
    Callback callbackOnExchange;
    Callback callbackOnInfo;
    Callback callbackOnSkillDetail;
    Callback callbackOnVoice;
};
