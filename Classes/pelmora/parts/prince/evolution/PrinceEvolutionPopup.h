#pragma once
// The last question before an evolution: confirm the one form, choose between two balanced
// forms, or evolve into the leading form or change the balance instead.
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class IPrinceEvolutionPopupDelegate {
public:
    virtual ~IPrinceEvolutionPopupDelegate() = default;
    virtual void selectEvolution(CharacterType type) = 0;
    virtual void changeBalance() = 0;
    virtual void executeEvolution() = 0;
};

class PrinceEvolutionPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceEvolutionPopup";

    static PrinceEvolutionPopup* create();
    // Null when the layout cannot be read or there are not one or two forms.
    static PrinceEvolutionPopup* createPopup(CharacterType first, CharacterType second, int balance,
                                             bool hasLimitBreak, IPrinceEvolutionPopupDelegate* delegate);
    static PrinceEvolutionPopup* createPopup(CharacterType form, bool hasLimitBreak,
                                             IPrinceEvolutionPopupDelegate* delegate);
    const char* getTypeName() const override { return "PrinceEvolutionPopup"; }
    static const char* getPopupName() { return "PrinceEvolutionPopup"; }

    // False (logged) for a list of neither one nor two forms.
    bool initialize(IPrinceEvolutionPopupDelegate* delegate, std::vector<CharacterType> evolutions,
                    bool hasLimitBreak, int balance);

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;

private:
    void onClickButtonLeft(engine::Ref* sender, unsigned int event);
    void onClickButtonRight(engine::Ref* sender, unsigned int event);
    void onClickButtonBottom(engine::Ref* sender, unsigned int event);
    enum class Mode { Balanced, Dominant, Confirmation };
    Mode mode() const;
    void layoutBalanced(CharacterType a, CharacterType b);
    void layoutOneForm(CharacterType form);
    void layoutDominant(CharacterType leader, CharacterType other);
    void layoutConfirmation(CharacterType form);
    void centreTitleRow();
    void cancel();

    std::vector<CharacterType> evolutions;
    int balance = 0;
    bool hasLimitBreak = false;
    IPrinceEvolutionPopupDelegate* delegate = nullptr; // not owned
};
