#pragma once
// The search of the event story lists: part of a card's name typed in, or one prince of the
// event stories picked from a list. It keeps the two choices; the list screen reads them
// back on OK, applies them and closes the popup.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/EventStoryPrinceSelectParam.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}

class PrinceSearchEventStoryPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceSearchEventStoryPopup";
    static constexpr const char* kPopupName = "pelmora-popup-search";
    static constexpr int kMaxNameLength = 100;

    // Null (logged) when the layout cannot be read; removes itself once closed.
    static PrinceSearchEventStoryPopup* createFromFile();
    static PrinceSearchEventStoryPopup* create();
    ~PrinceSearchEventStoryPopup() override;
    const char* getTypeName() const override { return "PrinceSearchEventStoryPopup"; }

    // Cards whose name holds the text as it is typed (an empty text: every card).
    static CardSelectCondtion createCardNameCondition(const std::string& text);
    static CardSelectCondtion createDefaultCardNameCondition();
    // The default search: no name, every prince.
    static EventStoryPrinceSelectParam createDefaultSelectParam();

    void setSelectParam(const EventStoryPrinceSelectParam& param);
    const EventStoryPrinceSelectParam& getSelectParam() const { return selectParam; }
    void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    void setCallbackOnClose(Callback f) { callbackOnClose = std::move(f); }
    void updateContent();

    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedResetButton(engine::Ref* sender, unsigned int event);
    void onClickedPrinceButton(engine::Ref* sender, unsigned int event);
    // The picker over the screen, above this popup; a pick goes to onSelect, then the labels.
    void showSelectItemPopup(const std::string& title, const std::vector<CardSelectCondtion>& entries,
                             std::function<void(const CardSelectCondtion&)> onSelect);

private:
    engine::EditBox* _cardNameField = nullptr;   // retained
    engine::Label* _princeButtonLabel = nullptr; // retained
    EventStoryPrinceSelectParam selectParam;
    Callback callbackOnOk;
    Callback callbackOnClose;
};
