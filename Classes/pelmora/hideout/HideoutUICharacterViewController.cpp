#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"

HideoutUICharacterViewController* HideoutUICharacterViewController::createSelectedClothes(const std::string&,
                                                                                          std::int64_t) {
    return nullptr;
}

void HideoutUICharacterViewController::playMotionByTriggerNode(const std::map<std::string, engine::Value>&) {}

void HideoutUICharacterViewController::pauseMotion() {
    pause();
}
