#include "Classes/pelmora/hideout/HideoutWork.h"

std::int64_t HideoutWork::getTargetCharacterClothesId(const std::string&) {
    return 0;
}
