#pragma once
// What the story reader and the memory-piece reader share of a text unit: its request
// through the shared preloader, the lines in reading order, the player's name in a text,
// the popup of a unit without lines and the loading cover's way out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"

class CharByCharLabel;
class PelmoraCoreLayer;
namespace engine {
class Label;
struct Size;
} // namespace engine

namespace scenariotext {

using Lines = std::vector<MStoryText>;

// The layer becomes the preloader's listener for the unit's requests; receive gets the
// unit's lines at once when it is cached, else once it has been loaded.
void request(PelmoraCoreLayer* layer, std::int64_t storyId, std::int64_t unitId, bool flag,
             std::function<void(const Lines&)> receive);

// Ascending seqNo; lines of one seqNo keep the order they came in.
void sortBySeqNo(Lines& lines);

// Every occurrence of mark replaced by value.
std::string replaceAll(const std::string& text, const std::string& mark, const std::string& value);

struct EmptyUnitTexts {
    const char* title; // null: a popup without a title
    const char* message;
    const char* leaveLabel;
    const char* retryLabel; // an id, or empty for a button without text
};
// The two-button popup of a unit without lines: the first leaves (sound "11002"), the
// second closes the popup and retries (sound "11001").
void showEmptyUnitPopup(PelmoraCoreLayer* layer, const EmptyUnitTexts& texts, std::function<void()> leave,
                        std::function<void()> retry);

// 1.0 s after the lines have arrived the loading cover fades out over fade seconds (0: it
// goes at once), then then.
void hideCoverAfterLoad(PelmoraCoreLayer* layer, std::function<void()> then, float fade = 0.2f);

// text with line breaks where label's font would wrap it: "" for no label or an empty
// text; measured on measure at label's font size, or on a fresh label of fallbackSize.
std::string lineBrokeText(const std::string& text, CharByCharLabel* label, engine::Label* measure,
                          const engine::Size& fallbackSize);

} // namespace scenariotext
