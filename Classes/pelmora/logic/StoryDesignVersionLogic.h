#pragma once
// The one place that turns a story's design version (the header's, or a line's forced
// one) into the reader's layout files, name plates, text size and presentation rules.
#include <string>

#include "Classes/pelmora/constants/DesignVersion.h"

class StoryDesignVersionLogic {
public:
    // The version after a line's force value: keys 1-7 of the force table replace it
    // (4 draws as 3); any other value leaves it.
    static DesignVersion effective(DesignVersion version, int forceDesignVersion);
    static bool isDesignVersion(int value);
    static DesignVersion convertForceDesignVersionToDesignVersion(int value);

    static std::string findScenarioTopLayerCcbFile(DesignVersion v);
    static std::string findChapterCellCcbFile(DesignVersion v);
    static std::string findMainStoryClearEffectFile(DesignVersion v);
    static std::string findScenarioLayerCcbFile(DesignVersion v);
    static std::string findPlayerSpeakerNameBgImg(DesignVersion v, int force);
    static std::string findPrinceSpeakerNameBgImg(DesignVersion v, int force);
    static float findStoryTextSize(DesignVersion v);

    static bool isPrinceScalingDesign(DesignVersion v, int force);
    static bool isMessageWindowScalingDesign(DesignVersion v, int force);
    static bool isDefaultStartSeDesign(DesignVersion v);
    static bool needToAdjustTwoPrincesPosition(DesignVersion v, int force);
    static bool needToCheckLineBreak(DesignVersion v, int force);
    static bool needToRunScenarioTopFullAnimation(DesignVersion v);
    static bool needToChangeStillDesign(DesignVersion v, int force);
    static bool needToApplyPartTwoViewOption(DesignVersion v, int force);
    static bool isDesignVersionReminiscence(DesignVersion v, int force);
    static bool isDesignVersionPartTwo(DesignVersion v, int force);
};
