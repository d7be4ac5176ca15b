#pragma once
// A bonus just received: its picture and one line of name and count, under a title when the
// opener gives one.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"
#include "Classes/pelmora/data/card/CardTypes.h"

class HideoutGiftBonusPopup : public HideoutNoticePopupBase<HideoutGiftBonusPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutGiftBonusPopup";
    static HideoutGiftBonusPopup* create();
    static HideoutGiftBonusPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftBonusPopup"; }

    void setData(GameObjectType type, std::int64_t objectId, int count);
    void setDataWithTitle(const std::string& title, GameObjectType type, std::int64_t objectId, int count);

    std::function<void()> callbackOnClose;
    bool _isBackSoundOnCancel = false;

private:
    friend class HideoutNoticePopupBase<HideoutGiftBonusPopup>;
    const char* cancelSound() const { return _isBackSoundOnCancel ? "11002" : "11001"; }
};
