#pragma once
// The prince menu's block of five main buttons (training, evolution, member deck, prince
// list, farewell) with the count of princes outside the warehouse against the card limit.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

class PrinceTopMainMenus : public PartsBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTopMainMenus";
    static const engine::Color3B kLimitReachedColour; // (255, 131, 138)

    static PrinceTopMainMenus* create();
    const char* getTypeName() const override { return "PrinceTopMainMenus"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onClickedEvolutionButton(engine::Ref* sender, unsigned int event);
    void onClickedGoodbyeButton(engine::Ref* sender, unsigned int event);

    // "%d/%d" of count and limit, in the warning colour once the count has reached the limit
    // (below it the layout's colour stays).
    void setCardCount(int count, int limit);

    void setCallbackOnClickedTrainingButton(Callback f) { _onTraining = std::move(f); }
    void setCallbackOnClickedEvolutionButton(Callback f) { _onEvolution = std::move(f); }
    void setCallbackOnClickedMemberDeckButton(Callback f) { _onDeck = std::move(f); }
    void setCallbackOnClickedPrinceListButton(Callback f) { _onList = std::move(f); }
    void setCallbackOnClickedGoodbyeButton(Callback f) { _onGoodbye = std::move(f); }

    // World rectangles of the buttons, for guide arrows; empty when a button is missing.
    engine::Rect getDeckButtonRect() const;
    engine::Rect getTrainingButtonRect() const;
    engine::Rect getEvolutionButtonRect() const;
    engine::Rect getGoodbyeButtonRect() const;
    engine::Rect getPrinceListButtonRect() const;

private:
    void onClickedTrainingButton(engine::Ref* sender, unsigned int event);
    void onClickedMemberDeckButton(engine::Ref* sender, unsigned int event);
    void onClickedPrinceListButton(engine::Ref* sender, unsigned int event);
    static engine::Rect worldRect(const engine::Node* button);
    static void run(const Callback& callback) {
        if (callback) callback();
    }

    engine::RefPtr<engine::Label> _princeCountLabel;
    engine::RefPtr<engine::ControlButton> _memberListButton;
    engine::RefPtr<engine::ControlButton> _memberDeckButton;
    engine::RefPtr<engine::ControlButton> _memberTrainingButton;
    engine::RefPtr<engine::ControlButton> _memberGoodbyeButton;
    engine::RefPtr<engine::ControlButton> _memberEvolutionButton;
    Callback _onTraining;
    Callback _onEvolution;
    Callback _onDeck;
    Callback _onList;
    Callback _onGoodbye;
};
