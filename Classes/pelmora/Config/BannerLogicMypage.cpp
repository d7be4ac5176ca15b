// The banner rules' one question to the home request.
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/logic/BannerLogic.h"

bool BannerLogic::isBeginnerGachaListed() {
    return ConfigMypage::getInstance()->getIsBeginnerGachaExist();
}
