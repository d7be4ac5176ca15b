#pragma once
// When a purchase crosses the monthly spending-alert threshold, and whether the player wants
// to see that alert.
class PaymentLimitLogic {
public:
    PaymentLimitLogic() = delete;
    // The player's choice; true until set.
    static bool isShowAlertPopup();
    static void changeAlertPopupSetting(bool show, bool flush);
    // This price takes the month's spending up to or past the next multiple of the threshold.
    static bool isAboveThreshold(int spent, int price);
};
