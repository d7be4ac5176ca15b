/*
 * Declares the confirmation popup, whose owner creates it, sets a callback for each button, fills
 * in the texts and pictures and then opens it. The layout loader supplies the nodes and connects
 * the buttons by name, and a press reaches the owner through the matching callback with the popup
 * as its argument.
 */
#pragma once
// The question before a ticket exchange: what is paid, what is received and how many of
// the paid object the player owns. Its two buttons act once between them.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

class TicketExchangeConfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/ticketExchange/TicketExchangeConfirmPopup";
    using Callback = std::function<void(TicketExchangeConfirmPopup*)>;
    // Makes the bare object and reads no layout, so the node fields are null until the loader
    // binds them.
    static TicketExchangeConfirmPopup* create() {
        return engine::createAutoreleased<TicketExchangeConfirmPopup>();
    }
    // Not yet opened; null (logged) when the layout does not load as this popup.
    static TicketExchangeConfirmPopup* createPopup();
    const char* getTypeName() const override { return "TicketExchangeConfirmPopup"; }
    ~TicketExchangeConfirmPopup() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void onClickedLeftButton(engine::Ref* sender, unsigned int event);
    virtual void onClickedRightButton(engine::Ref* sender, unsigned int event);

    void setDispData(GameObjectType useType, long useId, int useCount, GameObjectType targetType,
                     long targetId, int targetCount, int ownedCount);
    // The callback may be replaced up to the press. An empty one makes its button do nothing.
    void setCallbackOnClickedLeftButton(Callback f) { callbackOnClickedLeftButton = std::move(f); }
    void setCallbackOnClickedRightButton(Callback f) { callbackOnClickedRightButton = std::move(f); }
    void setTitle(const std::string& path);
    void setExchangeItemImage(GameObjectType type, long id);

private:
    // The shared end of both click handlers.
    void press(const Callback& handler);

    // RefPtr retains each bound node, so it stays valid even if it is taken off the tree. A field
    // is null when the layout lacks the name or has another kind of node under it.
    engine::RefPtr<engine::Sprite> _titleBackSprite;
    engine::RefPtr<engine::Sprite> _titleSprite;
    engine::RefPtr<engine::Sprite> _exchangeItemSprite;
    engine::RefPtr<engine::Node> _messageNode;
    engine::RefPtr<engine::ControlButton> _leftButton;
    engine::RefPtr<engine::Label> _leftButtonLabel;
    engine::RefPtr<engine::ControlButton> _rightButton;
    engine::RefPtr<engine::Label> _rightButtonLabel;
    Callback callbackOnClickedLeftButton;
    Callback callbackOnClickedRightButton;
    // Never set back to false, so another question needs a new popup.
    bool _answered = false;
};
