#pragma once
// The stamina recovery question of the quest map, the quest list and the story lists:
// stamina before and after, and the item to use with its stock or the stones owned. OK
// and Cancel go to the owner, which closes the popup.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class QuestStaminaRecoverConfirmPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(QuestStaminaRecoverConfirmPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestStaminaRecoverConfirmPopup2";
    static constexpr const char* kPopupName = "pelmora-popup-QuestStaminaRecoverConfirmPopup";
    static constexpr int kZOrder = 2147483647;

    // The text ids of the item sentence, the stamina now and the stock; the shop's twin
    // popup has its own.
    struct Texts {
        const char* confirm;
        const char* staminaBefore;
        const char* count;
    };
    static constexpr Texts kQuestTexts{"02429", "02430", "02431"};

    static QuestStaminaRecoverConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static QuestStaminaRecoverConfirmPopup* createPopup();
    explicit QuestStaminaRecoverConfirmPopup(const Texts& texts = kQuestTexts) : _texts(texts) {}
    ~QuestStaminaRecoverConfirmPopup() override;
    const char* getTypeName() const override { return "QuestStaminaRecoverConfirmPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Paid with stones.
    void setDispData();
    // Paid with `amount` of an item; an item outside its validity window shows as none.
    void setDispItemData(std::int64_t itemId, int amount);
    void setCallbackOnOk(const Callback& f) { okCallback = f; }
    void setCallbackOnCancel(const Callback& f) { cancelCallback = f; }
    void setTitleVisible(bool visible);
    void setRecoverMsgVisible(bool visible);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

    engine::Label* _titleLabel = nullptr; // each retained
    engine::Sprite* _itemSprite = nullptr;
    engine::Label* _confirmLabel = nullptr;
    engine::Label* _itemCountLabel = nullptr;
    engine::Label* _recoverMsgLabel = nullptr;
    engine::Label* _staminaBeforeLabel = nullptr;
    engine::Label* _staminaArrowLabel = nullptr;
    engine::Label* _staminaAfterLabel = nullptr;
    engine::ControlButton* _leftButton = nullptr;
    engine::ControlButton* _rightButton = nullptr;
    Callback okCallback;
    Callback cancelCallback;

protected:
    // Reads a popup of that class from its layout, closing removes it from its parent.
    template <class T> static T* readPopup(const char* layout) {
        return dynamic_cast<T*>(readPopupNode(layout));
    }

private:
    static QuestStaminaRecoverConfirmPopup* readPopupNode(const char* layout);
    void setStaminaTexts();
    Texts _texts;
};

// Stamina after a recovery: the full limit, or the limit on top of what is left when the
// app config lets stamina overflow.
int staminaAfterRecovery(int stamina, int staminaLimit);
