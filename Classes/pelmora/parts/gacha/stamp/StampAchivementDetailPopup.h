#pragma once
// The stamp card in a popup: the card on a draw confirmation, the small banner of a prince
// gacha cell, and the achievement popup that shows the player's card and, once open, the
// stamp a draw earned.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"

class INetworkManager;
class InformationPopup;

// A stamp card in progress mode with its push-count label.
class GachaPopupStampCard : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaPopupStampCard";
    static GachaPopupStampCard* create();
    static GachaPopupStampCard* createFromCcb();
    ~GachaPopupStampCard() override = default;
    const char* getTypeName() const override { return "GachaPopupStampCard"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    INetworkManager* networkDelegate = nullptr; // not owned
    void setData(const GachaStampCard::Parameter& parameter);
    void runStampAction(int before, int after, std::int64_t stampCardId);
    InformationPopup* getInformationPopup() const;
};

// The banner on a prince gacha cell: the player's card, or the list of all cards.
class GachaStampCardCheckBanner : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaStampCardCheckBanner";
    struct Parameter {
        std::int64_t stampCardId = 0;
        int displayCardNumber = 0;
        int progressCount = 0;
        int dream = 0; // 1 on a dream gacha
    };
    static GachaStampCardCheckBanner* create();
    static GachaStampCardCheckBanner* createFromCcb();
    const char* getTypeName() const override { return "GachaStampCardCheckBanner"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setData(Parameter parameter);
    void pressedShowGachaStamp(engine::Ref* sender, unsigned int event);
    void pressedShowGachaStampList(engine::Ref* sender, unsigned int event);

private:
    std::string _pushCountFormat;
    std::int64_t _stampCardId = 0;
    int _displayCardNumber = 0;
    int _progressCount = 0;
    int _dream = 0;

public:
    INetworkManager* networkDelegate = nullptr; // not owned
};

class StampAchivementDetailPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/StampAchivementDetailPopup";
    static constexpr const char* kName = "StampAchivementDetailPopup";
    using OkCallback = std::function<void(StampAchivementDetailPopup*)>;

    static StampAchivementDetailPopup* create();
    static StampAchivementDetailPopup* createFromFile();
    ~StampAchivementDetailPopup() override;
    const char* getTypeName() const override { return "StampAchivementDetailPopup"; }
    using PelmoraPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setData(int progressCount, std::int64_t stampCardId, int displayCardNumber);
    void setCallBackOnOk(OkCallback callback) { _onOk = std::move(callback); }
    // Once open, the stamps from `before` to `after` are pushed; closed, it leaves its parent.
    void setCallBackPopupAnimation(int before, int after, std::int64_t stampCardId);
    // Closes the card's notice when it is open (true), else the popup itself (false).
    bool closeFrontPopup();
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    GachaPopupStampCard* getCardPart() const { return _card; }

private:
    GachaPopupStampCard* _card = nullptr; // retained
    OkCallback _onOk;

public:
    INetworkManager* networkDelegate = nullptr; // not owned
};
