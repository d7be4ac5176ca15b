/*
 * Chooses layouts, images, text size and behaviour switches of the story screens from a design
 * version. Methods that take a force value first pass it through effective, where an entry of the
 * force table replaces the given version; the others judge the version exactly as passed. The
 * answers then come from a few shared groupings, so changing one grouping moves several screens at
 * once.
 */
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"

#include <map>

#include "Classes/pelmora/constants/LookupConstants.h"

namespace {

const std::map<int, DesignVersion>& forceTable() {
    return lookup::StoryDesignVersionLogic::FORCE_DESIGN_VERSION;
}

// Membership comes from the lookup set, so a version added there changes the scenario layer, text
// size, scaling and view option together.
bool partTwoOrThree(DesignVersion v) {
    return lookup::StoryDesignVersionLogic::PART_TWO_DESIGN_VERSIONS.count(v) != 0;
}

bool firstDesigns(DesignVersion v) {
    return v == DESIGN_VERSION_FIRST || v == DESIGN_VERSION_FIRST_NEW_STILL ||
           v == DESIGN_VERSION_REMINISCENCE;
}

// The part-two reminiscence design shares the part-two files, while DESIGN_VERSION_REMINISCENCE
// falls through to the other ones.
const char* byPart(DesignVersion v, const char* partTwo, const char* partThree, const char* other) {
    if (v == DESIGN_VERSION_PART_TWO || v == DESIGN_VERSION_REMINISCENCE_PART_TWO) return partTwo;
    if (v == DESIGN_VERSION_PART_THREE) return partThree;
    return other;
}

} // namespace

// A force value without a table entry means no override, so the given version stays.
DesignVersion StoryDesignVersionLogic::effective(DesignVersion version, int force) {
    auto it = forceTable().find(force);
    return it == forceTable().end() ? version : it->second;
}

// Tests the keys of the force table, the values a caller may force, not the design versions they
// map to.
bool StoryDesignVersionLogic::isDesignVersion(int value) {
    return forceTable().count(value) != 0;
}

// There is no given version to fall back on here, so an unknown value becomes part three, unlike
// in effective.
DesignVersion StoryDesignVersionLogic::convertForceDesignVersionToDesignVersion(int value) {
    auto it = forceTable().find(value);
    return it == forceTable().end() ? DESIGN_VERSION_PART_THREE : it->second;
}

std::string StoryDesignVersionLogic::findScenarioTopLayerCcbFile(DesignVersion v) {
    return byPart(v, "ccbi/scene/scenario/ScenarioPartTwoTopLayer",
                  "ccbi/scene/scenario/ScenarioPartThreeTopLayer", "ccbi/scene/scenario/ScenarioTopLayer");
}

std::string StoryDesignVersionLogic::findChapterCellCcbFile(DesignVersion v) {
    return byPart(v, "ccbi/parts/anim/scenario/storystart_label_part_two",
                  "ccbi/parts/anim/scenario/storystart_label_part_three",
                  "ccbi/parts/anim/scenario/storystart_rabel");
}

std::string StoryDesignVersionLogic::findMainStoryClearEffectFile(DesignVersion v) {
    return byPart(v, "ccbi/parts/anim/scenario/storyclear_part_two",
                  "ccbi/parts/anim/scenario/storyclear_part_three", "ccbi/parts/anim/scenario/storyclear");
}

// Only two layouts exist at this level: every version in the lookup set shares one, although the
// top layer has a part-three file of its own.
std::string StoryDesignVersionLogic::findScenarioLayerCcbFile(DesignVersion v) {
    return partTwoOrThree(v) ? "ccbi/scene/scenario/ScenarioPartTwoLayer"
                             : "ccbi/scene/scenario/ScenarioLayer";
}

std::string StoryDesignVersionLogic::findPlayerSpeakerNameBgImg(DesignVersion v, int force) {
    const DesignVersion e = effective(v, force);
    // The force value is resolved first, so a forced 2 or 7 design wins over the version passed
    // in.
    if (e == 2 || e == 7) return "images/ui/fra_storyName_princess.png";
    if (e == 6) return "images/ui/fra_storyName_reminiscence02.png";
    return "images/ui/tab_00101.png";
}

std::string StoryDesignVersionLogic::findPrinceSpeakerNameBgImg(DesignVersion v, int force) {
    const DesignVersion e = effective(v, force);
    if (e == 2 || e == 7) return "images/ui/fra_storyName_prince.png";
    // Version 6 uses the same frame for prince and player; the other branches differ between the
    // two methods.
    if (e == 6) return "images/ui/fra_storyName_reminiscence02.png";
    return "images/ui/tab_00100.png";
}

float StoryDesignVersionLogic::findStoryTextSize(DesignVersion v) {
    return partTwoOrThree(v) ? 12.f : 17.f;
}

bool StoryDesignVersionLogic::isPrinceScalingDesign(DesignVersion v, int force) {
    return partTwoOrThree(effective(v, force));
}
bool StoryDesignVersionLogic::isMessageWindowScalingDesign(DesignVersion v, int force) {
    return partTwoOrThree(effective(v, force));
}
bool StoryDesignVersionLogic::isDefaultStartSeDesign(DesignVersion v) {
    return !partTwoOrThree(v);
}
// Defined by exclusion: a version not listed in firstDesigns gets the adjustment without further
// changes.
bool StoryDesignVersionLogic::needToAdjustTwoPrincesPosition(DesignVersion v, int force) {
    return !firstDesigns(effective(v, force));
}
bool StoryDesignVersionLogic::needToCheckLineBreak(DesignVersion v, int force) {
    return !firstDesigns(effective(v, force));
}
// Takes no force value, so a forced design does not affect this answer unless the caller passes
// the resolved version.
bool StoryDesignVersionLogic::needToRunScenarioTopFullAnimation(DesignVersion v) {
    return !firstDesigns(v);
}
bool StoryDesignVersionLogic::needToChangeStillDesign(DesignVersion v, int force) {
    const DesignVersion e = effective(v, force);
    // Version 3 qualifies here whether or not the lookup set holds it.
    return e == 3 || partTwoOrThree(e);
}
bool StoryDesignVersionLogic::needToApplyPartTwoViewOption(DesignVersion v, int force) {
    return partTwoOrThree(effective(v, force));
}
// Relies on its own lookup set, apart from firstDesigns and byPart, so a new reminiscence version
// has to be considered in all three.
bool StoryDesignVersionLogic::isDesignVersionReminiscence(DesignVersion v, int force) {
    return lookup::StoryDesignVersionLogic::REMINISCENCE_DESIGN_VERSIONS.count(effective(v, force)) != 0;
}
bool StoryDesignVersionLogic::isDesignVersionPartTwo(DesignVersion v, int force) {
    return partTwoOrThree(effective(v, force));
}
