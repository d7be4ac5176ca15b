#pragma once
// Every story of a prince's earlier form has been read: the card's picture and, when known, its
// sun and moon points with a balance mark; OK closes it, running the close callback first.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class PrincePreEvoStoryClearedPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrincePreEvoStoryClearedPopup";
    static constexpr const char* POPUP_NAME = "PrincePreEvoStoryClearedPopup";
    static constexpr int kZOrder = 2147483646;

    // Null when the layout cannot be read; the caller adds and opens it.
    static PrincePreEvoStoryClearedPopup*
    createWithBalancePoint(std::int64_t cardId, int sunPoint, int moonPoint, std::function<void()> onClose);
    static PrincePreEvoStoryClearedPopup* createWithoutBalancePoint(std::int64_t cardId,
                                                                    std::function<void()> onClose);
    static PrincePreEvoStoryClearedPopup* create();
    const char* getTypeName() const override { return "PrincePreEvoStoryClearedPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // A point below 0 hides the balance and closes up the layout around it.
    void initialize(std::int64_t cardId, int sunPoint, int moonPoint, std::function<void()> onClose);
    static std::string getBalanceImagePath(int sun, int moon);

    void onClickButtonOk(engine::Ref* sender, unsigned int event);
    void onKeyBackClicked(engine::Event* event) override;
    void onCompletedOpen() override {}
    void onTouchedOutOfFrame() override {}
    void onCompletedClose() override { removeFromParent(); }

private:
    std::function<void()> onClose;
};
