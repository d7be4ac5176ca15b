#pragma once
// The daily-mission gauge: the mission line with its progress, the first reward's image, a
// nine-slice gauge and one button that hands the press to the screen.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ScoreModeMission : public PartsBase {
public:
    using Callback = std::function<void(ScoreModeMission*)>;
    static ScoreModeMission* create() { return engine::createAutoreleased<ScoreModeMission>(); }
    const char* getTypeName() const override { return "ScoreModeMission"; }

    virtual Callback getCallbackOnMission() const { return _onMission; }
    virtual void setCallbackOnMission(Callback cb) { _onMission = std::move(cb); }
    virtual float getMissionProg() const { return _progress; }
    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void dispData();
    // The mission line of a score type.
    static std::string missionText(int scoreType, const std::string& text, std::int64_t progress,
                                   std::int64_t passing);
    // The fill ratio, 0 to 1.
    static float progressOf(std::int64_t progress, std::int64_t passing);

private:
    Callback _onMission;
    float _progress = 0;
    float _fullWidth = 0; // the gauge's width in the layout, taken once
};
