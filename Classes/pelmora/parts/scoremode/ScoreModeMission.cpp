/*
 * Shows the daily mission held by the shared ConfigScoreMode: its text line, first reward and
 * gauge. dispData() reads that state anew on each call, so it has to run again after the state
 * changes. missionText() and progressOf() are static and work from their arguments alone, while
 * the computed ratio is kept for getMissionProg().
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

void ScoreModeMission::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != kTouchUpInside && event != kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (_onMission) _onMission(this);
}

std::string ScoreModeMission::missionText(int scoreType, const std::string& text, std::int64_t progress,
                                          std::int64_t passing) {
    const char* key = nullptr;
    switch (scoreType) {
    case 21:
        key = "02457";
        break;
    case 22:
        key = "02458";
        break;
    case 23:
        key = "02459";
        break;
    case 24:
        key = "02460";
        break;
    case 25: // 25 and 26 take each other's text ids
        key = "02462";
        break;
    case 26:
        key = "02461";
        break;
    default:
        break;
    }
    // These types ignore the given text: the language entry is the whole line, and its
    // placeholders must take two long long values, progress first.
    if (key)
        return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang(key),
                                     static_cast<long long>(progress), static_cast<long long>(passing));
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "  %lld/%lld", static_cast<long long>(progress),
                  static_cast<long long>(passing));
    // Other types append the numbers to the given text: "Clear" with 3 of 10 becomes "Clear
    // 3/10".
    return text + numbers;
}

float ScoreModeMission::progressOf(std::int64_t progress, std::int64_t passing) {
    // A mission with no target counts as empty, which also avoids a division by zero. Otherwise 5
    // of 20 gives 0.25, and 30 of 20 is cut to 1.
    if (progress == 0 || passing == 0) return 0;
    const float p = static_cast<float>(progress) / static_cast<float>(passing);
    return p > 1 ? 1.f : p;
}

void ScoreModeMission::dispData() {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    setText("txt_mission", missionText(state->getScoreType(), state->getMissionText(),
                                       state->getProgressAmount(), state->getPassingAmount()));
    const engine::ValueVector& rewards = state->getMissionRewardList();
    const engine::ValueMap* first = !rewards.empty() && rewards[0].getType() == engine::Value::Type::MAP
                                        ? &rewards[0].asValueMap()
                                        : nullptr;
    scoremode::setRewardImage(*this, first);

    setNodeVisible("img_gage", false);
    auto* gauge = getObjectAs<engine::Scale9Sprite>("img_gage_slice");
    // The full width has to be read before the first resize, because the code below changes the
    // sprite's size. Read again after a half-full draw, a 200 wide gauge would pass for 100 and
    // shrink with every call.
    if (gauge && _fullWidth <= 0) _fullWidth = gauge->getContentSize().width;
    _progress = progressOf(state->getProgressAmount(), state->getPassingAmount());
    // The ratio is already stored, so getMissionProg() is right even in a layout without the gauge
    // sprite.
    if (!gauge) return;
    const float w = _progress * _fullWidth;
    const float h = gauge->getContentSize().height;
    const float caps = gauge->getInsetLeft() + gauge->getInsetRight();
    // With a full width of 200 and caps of 20, a ratio of 0.05 asks for 10: the sprite is set to
    // 20 wide and scaled by 0.5.
    if (w < caps && caps > 0) {
        // A short bar keeps its caps and is squeezed instead.
        gauge->setPreferredSize(engine::Size(caps, h));
        gauge->setScaleX(w / caps);
    } else {
        gauge->setPreferredSize(engine::Size(w, h));
        // Undoes the squeeze an earlier, shorter bar may have left.
        gauge->setScaleX(1);
    }
    gauge->setVisible(_progress > 0);
}
