#pragma once
// The story log over the reader: the lines read so far with their speakers. Closed by
// a button released without a drag of the list; the reader then looks for a choice.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ScenarioLogPlayGlayScale;

class ScenarioLogDelegate {
public:
    virtual void touchUpLogBtn(ScenarioLogPlayGlayScale*) {}

protected:
    ~ScenarioLogDelegate() = default;
};

class ScenarioLogPlayGlayScale : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioLogPlayGlayScale";

    // Who speaks a log entry.
    enum DispType : int {
        DISP_PLAYER = 0,
        DISP_PRINCE = 1,
        DISP_MOB = 2,
        DISP_HIDDEN = 3,
        DISP_NONE = 4,
        DISP_UNKNOWN = 5,
    };
    struct LogEntry {
        std::string name;
        std::string text;
        std::int64_t speakerId = 0;
        DispType dispType = DISP_NONE;
        std::string voiceId;
        float cellHeight = 0.f;
    };

    static ScenarioLogPlayGlayScale* create();
    const char* getTypeName() const override { return "ScenarioLogPlayGlayScale"; }
    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setLog(const std::vector<MStoryText>& lines, const std::vector<std::int64_t>& charaIds);
    static void setTalkingCharaInfo(const MStoryText& line, const std::vector<std::int64_t>& charaIds,
                                    LogEntry& entry);
    static std::string withoutColourTags(const std::string& text);
    void setScenarioLogDelegate(ScenarioLogDelegate* d) { _delegate = d; }
    ScenarioLogDelegate* getScenarioLogDelegate() const { return _delegate; }
    const std::vector<LogEntry>& getLogEntries() const { return _logEntries; }
    // A drag of the list since the touch began keeps the log open once.
    void setScrolled(bool scrolled) { _scrolled = scrolled; }

private:
    void createListBox();

    std::vector<LogEntry> _logEntries;
    ScenarioLogDelegate* _delegate = nullptr; // not owned
    bool _scrolled = false;
    bool _closed = false;
};
