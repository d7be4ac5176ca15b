#pragma once
// The small popups of a pickup-custom gacha: the confirmation before the princes are chosen
// again, the notice of an earned pickup prince, the confirmation of a prince picked from the
// result list and the list of chosen princes. Each callback runs at most once; a press after
// the popup began to close is ignored. Also draws the two-segment pickup gauge.
#include <cstdint>
#include <functional>
#include <map>

#include "Classes/pelmora/parts/common/PartsBase.h"

enum PICKUP_CUSTOM_MODE : std::int32_t {
    PICKUP_CUSTOM_MODE_SELECT = 0,
    PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM = 1,
    PICKUP_CUSTOM_MODE_GET = 2,
    PICKUP_CUSTOM_MODE_RESULT_SELECT = 3,
};

class PickupCustomGachaPopup : public PartsBase {
public:
    static constexpr const char* kGaugeLayout = "ccbi/parts/gacha/PickupCustom/PickupCustomGage";
    static constexpr int kZOrder = 2147483646;

    static PickupCustomGachaPopup* create();
    // Null when the mode's layout cannot be read or its root is another class.
    static PickupCustomGachaPopup* createPopup(int mode);
    static const char* layoutOf(int mode);
    ~PickupCustomGachaPopup() override;
    const char* getTypeName() const override { return "PickupCustomGachaPopup"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void close();
    PICKUP_CUSTOM_MODE getMode() const { return _mode; }
    bool isClosed() const { return _isClosed != 0; }

    void setDispDataSelectMode(const std::map<int, std::int64_t>& chosen, int resetCount);
    void setDispDataGetMode(int rarity);
    void setDispDataResultSelectMode(std::int64_t cardId);
    void setResetText(int resetCount);

    static void setPickupCustomGage(PartsBase* part, int drawCount, int rare4Need, int rare5Need,
                                    bool rare4Reached, bool rare5Reached);
    void setPickupCustomGage(int drawCount, int rare4Need, int rare5Need, bool rare4Reached,
                             bool rare5Reached);

    std::function<void()> callbackConfirm;
    std::function<void()> callbackClose;

private:
    void startHiding();

    PICKUP_CUSTOM_MODE _mode = PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM;
    std::int32_t _isClosed = 0;
};
