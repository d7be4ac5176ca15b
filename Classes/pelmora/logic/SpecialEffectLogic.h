#pragma once
// A staged presentation of princes speaking their lines, as the server describes it.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Value.h"

class SpecialEffectLayerParameter;

class SpecialEffectLogic {
public:
    struct SpecialEffectCard {
        std::int64_t cardId = 0;
        std::int64_t voiceId = 0;
        std::string voiceText;
    };
    struct SpecialEffect {
        std::string commonCcbFile;
        std::string baseCcbFile;
        std::vector<SpecialEffectCard> cardList;
    };

    SpecialEffectLogic() = delete;
    // From the "specialEffect" map of a reply; numbers may come as numbers or as texts.
    static SpecialEffect createSpecialEffect(engine::ValueMap map);
    // Whether the map holds every key a presentation needs.
    static bool isComplete(const engine::ValueMap& map);
    // The special-effect screen's arguments from a reply of "event/banner/specialEffect",
    // back to the home screen at its end; null when the reply holds no complete effect.
    static SpecialEffectLayerParameter* createLayerParameter(const engine::ValueMap& reply);
    // The screen's arguments from a "specialEffect" map, whatever it holds, back to the home
    // screen at its end (the screen hands back when it cannot start).
    static SpecialEffectLayerParameter* createHomeLayerParameter(const engine::ValueMap& effect);
};

// The special-effect screen's arguments; built here from the reply, so it sits with the rule.
class SpecialEffectLayerParameter : public SceneParameter {
public:
    static constexpr int kReturnLoginSequence = 1; // any other kind returns to the home screen
    static constexpr int kReturnHome = 2;
    std::string commonCcbFile;
    std::string baseCcbFile;
    std::vector<SpecialEffectLogic::SpecialEffectCard> cardList;
    int returnKind = kReturnHome;
};
