#pragma once
// The popups of balance tending: the question before an item is used (the held count and
// both balance values before and after), the balance after a use, and why an item cannot
// be used now (the balance is even, or already leans to the item's side).
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

namespace testsupport {
struct TestAccess;
}

// What the three share: a touch outside the frame acts as the back key, which closes with
// "11002"; closed, the popup leaves its parent.
class PrinceTendingPopupBase : public AbstractPopupBase {
public:
    void onTouchedOutOfFrame() override { onKeyBackClicked(nullptr); }
    void onCompletedOpen() override {}
    void onCompletedClose() override { removeFromParent(); }
    void onKeyBackClicked(engine::Event* event) override;
    void onClickOk(engine::Ref* sender, unsigned int event);

protected:
    // The labels side by side, the line centred on x = 0 of their parent.
    void centreRow(const std::vector<const char*>& members);
};

// The use question and the result: the item and the two sides' values before and after.
class PrinceTendingBalancePopup : public PrinceTendingPopupBase {
public:
    static CharacterType convertItemTypeToCharacterType(int itemType);
    // The item's side colour, or a neutral brown for an item of neither side.
    static engine::Color3B itemColour(const MItem& item);

    void initialize(const std::string& title, CharacterType firstType, int firstValue,
                    CharacterType secondType, int secondValue, const MItem& item);
    const std::string& getTitle() const { return title; }

protected:
    void setBalanceLabels();

    std::string title;
    CharacterType firstType = CharacterType::None;
    int firstValue = -1;
    CharacterType secondType = CharacterType::None;
    int secondValue = -1;
    MItem item;
};

class PrinceTendingUsePopup : public PrinceTendingBalancePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTendingUsePopup";
    static const char* getPopupName() { return "PrinceTendingUsePopup"; }

    static PrinceTendingUsePopup* create();
    // Null when the layout cannot be read.
    static PrinceTendingUsePopup* createPopup(const std::string& title, CharacterType firstType,
                                              int firstValue, CharacterType secondType, int secondValue,
                                              const MItem& item, int possession,
                                              std::function<void()> yesCallback);
    const char* getTypeName() const override { return "PrinceTendingUsePopup"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setYesCallback(std::function<void()> f) { yesCallback = std::move(f); }
    void onClickYes(engine::Ref* sender, unsigned int event);
    void onClickNo(engine::Ref* sender, unsigned int event);

private:
    int possession = -1;
    std::function<void()> yesCallback;
};

class PrinceTendingResultPopup : public PrinceTendingBalancePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTendingResultPopup";
    static const char* getPopupName() { return "PrinceTendingResultPopup"; }

    static PrinceTendingResultPopup* create();
    // The values from before the use: the After labels then show the new ones.
    static PrinceTendingResultPopup* createPopup(const std::string& title, CharacterType firstType,
                                                 int firstValue, CharacterType secondType, int secondValue,
                                                 const MItem& item);
    const char* getTypeName() const override { return "PrinceTendingResultPopup"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
};

class PrinceTendingInfoPopup : public PrinceTendingPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTendingInfoPopup";
    static const char* getPopupName() { return "PrinceTendingInfoPopup"; }

    static PrinceTendingInfoPopup* create();
    // Both sides even.
    static PrinceTendingInfoPopup* createEvenPopup(CharacterType typeA, CharacterType typeB);
    // Already leaning to `type`.
    static PrinceTendingInfoPopup* createTiltPopup(CharacterType type);
    const char* getTypeName() const override { return "PrinceTendingInfoPopup"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

private:
    friend struct testsupport::TestAccess;

    std::vector<CharacterType> types;
};
