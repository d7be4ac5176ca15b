#pragma once
// The battle's own popups: the battle menu, the retire and continue questions, the option
// and tips popups, the target-mark and stone-buy notices, and which of them the back key
// acts on. The battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class CommonRemindPopup;
class PelmoraPopupBase;
class QuestBattleMenuPopup;
class QuestContinueConfirmPopup;
class QuestOptionPopup;
class ShopCoinListPopup;
namespace engine {
class Event;
}

class QuestBattlePopups : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattlePopups& popups() override { return *this; }
    const QuestBattlePopups& popups() const override { return *this; }
    using Done = std::function<void()>;

    using PopupCallback = std::function<bool(int)>;
    void popupTips();
    // The closing request of a lost or abandoned battle, by battle mode.
    void closeTipsAndRetire();
    void popupContinueConfirm();
    // --- in-battle popups ---
    // Popup buttons write the answer into the popup's tag.
    static constexpr int kPopupTagPositive = 10;
    static constexpr int kPopupTagNegative = 11;
    static constexpr int kPopupLocalZOrder = 35;
    static constexpr const char* kContinueDisableName = "pelmora-popup-ContinueDisable";
    static constexpr const char* kStoneBuyConfirmName = "pelmora-popup-StoneBuyConfirm";
    // Text popups on the base popup layout (not yet open); null when it cannot be read.
    PelmoraPopupBase* popupCommon(const std::vector<std::string>& lines, int fontSize);
    PelmoraPopupBase* popupCommonWithCaption(const std::string& caption,
                                             const std::vector<std::string>& lines, int fontSize);
    void popupBattleMenu(bool retreatAllowed);
    // Without its popup the question goes on by onMissing, else by onCancel.
    void popupRetireConfirm(Done onCancel = nullptr, Done onMissing = nullptr);
    PelmoraPopupBase* popupPuzzleMissionRetire();
    PelmoraPopupBase* popupRepetitionTicketRetire();
    void popupOption(Done onClose);
    void popupStoneBuyConfirm();
    void popupTargetMarkDisable();
    bool closePopupTargetMarkDisable(bool playSound);
    // Which open popup the back key acts on; always true.
    bool keyBackClickedPopup(engine::Event* event);
    QuestContinueConfirmPopup* getContinueConfirmPopup() const { return _continueConfirmPopup; }
    void popupContinueDisable();
    // --- finish errors, the closing requests of an abandoned battle, the coin purchase ---
    // False when the finish answer opened one of its error popups (both lead to the title).
    bool checkFinishResult(engine::Ref* reply);
    void popupBattleFinishValidateError(Done closed);
    void popupBattleFinishMissingError(Done closed);
    PelmoraPopupBase* getFinishValidateErrorPopup() const { return _finishValidateErrorPopup; }
    PelmoraPopupBase* getFinishMissingErrorPopup() const { return _finishMissingErrorPopup; }
    bool openFinishErrorPopup(const char* layout, PelmoraPopupBase*& slot, Done closed);
    void popupUltimateFinished();
    void sendToRetire();
    void sendToRankingBattleFinishOnRetire();
    void popupBuyCoinList();
    void showCoinAttensionPopup();
    void showPurchaseLoading();
    void hidePurchaseLoading();
    void setGrayedOut(bool grayedOut);
    // True when the battle menu opened; any refusal, or another popup id, gives false.
    virtual bool showPopup(int popupId, PopupCallback callback, float delay, bool flag);

protected:
    virtual ~QuestBattlePopups();
    // The ultimate score challenge's limit on the pause menu's openings.
    bool _isPauseMenuLimited = false;
    int _pauseMenuLeft = 3;

    // --- what the popups ask of the battle ---
    virtual bool isScoremodeUltimate() const = 0;
    virtual void setShowSkillCutIn(bool on) = 0;
    virtual bool CanUseSysReturnBtn() const = 0;
    virtual int getRestorePhase() const = 0;

    virtual void updateAnimationSpeed() = 0;
    virtual void changeScene(int sceneType) = 0;

    QuestBattleMenuPopup* _menuPopup = nullptr;
    QuestOptionPopup* _optionPopup = nullptr;
    PelmoraPopupBase* _tipsPopup = nullptr;
    QuestContinueConfirmPopup* _continueConfirmPopup = nullptr;
    ShopCoinListPopup* _shopCoinListPopup = nullptr;
    PelmoraPopupBase* _retireConfirmPopup = nullptr;
    PelmoraPopupBase* _finishValidateErrorPopup = nullptr;
    PelmoraPopupBase* _finishMissingErrorPopup = nullptr;
    PelmoraPopupBase* _backKeyPopup = nullptr;
    CommonRemindPopup* _continueRemindPopup = nullptr;
};
