#pragma once
// The prince detail screen's argument: which kind of card it shows, which card, and why it
// was opened. Openers create it with new and hand it over with the scene change.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceDetailLayerParameter : public SceneParameter {
public:
    // dispType: what targetId names.
    static constexpr int kDispOwnPrince = 0;     // a user card id of the player
    static constexpr int kDispOthersPrince = 1;  // another player's account id (subTargetId: the card)
    static constexpr int kDispCardPreview = 2;   // a card id, level 1
    static constexpr int kDispRewardPreview = 3; // a card id; the picture ignores touches
    static constexpr int kDispNpcSupporter = 4;  // an NPC id

    // openReason: only some values change what the screen shows; the others name the opener.
    static constexpr int kOpenReasonNone = 0;
    static constexpr int kOpenReasonGachaAnim = 1;
    static constexpr int kOpenReasonTraining = 2;
    static constexpr int kOpenReasonGuildMember = 3;
    static constexpr int kOpenReasonFriend = 4;
    static constexpr int kOpenReasonTrainingMaterial = 5; // no lock button
    static constexpr int kOpenReasonWarehouse = 6;

    // One of the player's own princes; every other field 0.
    static PrinceDetailLayerParameter* createOwnPrince(std::int64_t userCardId,
                                                       int openReason = kOpenReasonNone);
    // Changes the scene at once to the detail of one of the player's princes.
    static void changeToOwnPrince(std::int64_t userCardId, int openReason = kOpenReasonNone);

    int openReason = kOpenReasonNone;
    int dispType = kDispOwnPrince;
    int initialTab = 0; // 0 stays on the first tab; 2 the outfit tab
    std::int64_t statusSkillTargetId = 0;
    bool isApplyStatusSkill = false;
    std::int64_t targetId = 0;
    std::int64_t subTargetId = 0; // dispType 1: the other player's user card id; ignored otherwise
};
