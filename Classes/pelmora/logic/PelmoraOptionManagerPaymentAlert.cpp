// The option manager's spending-alert setting is the payment-limit rules' own: both
// operations hand over to them, so it is built on their floor.
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

bool PelmoraOptionManager::getShowPaymentAlert() {
    return PaymentLimitLogic::isShowAlertPopup();
}

void PelmoraOptionManager::setShowPaymentAlert(bool on, bool flush) {
    PaymentLimitLogic::changeAlertPopupSetting(on, flush);
}
