#pragma once
// The supporter screens hand the back key to the popups about a supporter before their own
// back: the skill popups first, then the other player's supporters.
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "engine/scene/Node.h"

// True when one of them is a child of the screen and took the key.
inline bool passBackKeyToSupporterPopups(engine::Node* screen, const char* infoPopupName) {
    if (auto* skill = dynamic_cast<PrinceSkillPopup*>(screen->getChildByName(PrinceSkillPopup::kNodeName))) {
        skill->keyBackClicked();
        return true;
    }
    if (auto* memopi = dynamic_cast<MemopiSkillPopup*>(screen->getChildByName(MemopiSkillPopup::kNodeName))) {
        memopi->keyBackClicked();
        return true;
    }
    if (auto* info = dynamic_cast<SupporterInfoPopup*>(screen->getChildByName(infoPopupName))) {
        info->keyBackClicked();
        return true;
    }
    return false;
}
