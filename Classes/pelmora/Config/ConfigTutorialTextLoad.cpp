/*
 * Turns story texts into MStoryText lines, either from a reply for one unit or from the packaged
 * file for the whole tutorial. The file's elements are dealt out to the steps that
 * ConfigTutorialInfo marks as having messages, giving a list indexed by step number.
 */
#include "Classes/pelmora/Config/ConfigTutorialTextLoad.h"

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {} // namespace

ValueMap ConfigTutorialTextLoad::putBack() {
    return ValueMap{{"unitId", Value(PelmoraFormat::format("%lld", static_cast<long long>(unitId)))}};
}

// Replaces the lines of the previous reply; a reply without any leaves the list empty.
void ConfigTutorialTextLoad::setup(const ValueMap& map) {
    storyTextList.clear();
    for (const Value& line :
         PartsBaseReader::getDataVec(PartsBaseReader::getDataMap(map, "result"), "storyTextList")) {
        MStoryText text;
        text.setup(valueAsMap(line));
        storyTextList.push_back(std::move(text));
    }
}

// A missing path and an empty text both give an empty map, so callers have one case to test.
ValueMap ConfigTutorialTextLoad::loadFromJson(const char* path) {
    if (!path || !*path) return {};
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string text = files->getStringFromFile(files->fullPathForFilename(path));
    if (text.empty()) return {};
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

void ConfigTutorialTextLoad::loadTutorialStoryText() {
    // Held in a local because elements below refers into it.
    const ValueMap file = loadFromJson(kFile);
    if (file.empty())
        engine::log(engine::LogLevel::Warn, "ConfigTutorialTextLoad: %s is missing or empty", kFile);
    const ValueVector& elements = PartsBaseReader::getDataVec(file, "storyMessageInfo");
    std::size_t n = 0;
    for (int i = 0; i < kStepCount; ++i) {
        TutorialSceneText step;
        // n moves on only for steps with messages. Steps 0, 1 and 2 take elements 0, 1 and 2, step
        // 3 takes none, and step 4 takes element 3. Once the elements run out, the remaining steps
        // stay blank.
        if (n < elements.size() && ConfigTutorialInfo::stepHasMessages(i)) {
            const ValueMap& element = valueAsMap(elements[n++]);
            step.storyId = PartsBaseReader::getDataLL(element, "sceneStoryId");
            for (const Value& unit : PartsBaseReader::getDataVec(element, "sceneMessageList")) {
                std::vector<MStoryText> lines;
                for (const Value& line : PartsBaseReader::getDataVec(valueAsMap(unit), "storyTextList")) {
                    MStoryText text;
                    text.setup(valueAsMap(line));
                    lines.push_back(std::move(text));
                }
                step.units.push_back(std::move(lines));
            }
        }
        // Blank steps are appended too, which keeps list positions equal to step numbers.
        sceneTextList.push_back(std::move(step));
    }
}

// Gives -1 outside the list, so an index out of range differs from a stored id of 0.
std::int64_t ConfigTutorialTextLoad::getStoryIdByIndex(int i) const {
    return i >= 0 && i < getTextListSize() ? sceneTextList[static_cast<std::size_t>(i)].storyId : -1;
}

std::vector<std::vector<MStoryText>> ConfigTutorialTextLoad::getStoryTextByIndex(int i) const {
    if (i < 0 || i >= getTextListSize()) return {};
    return sceneTextList[static_cast<std::size_t>(i)].units;
}
