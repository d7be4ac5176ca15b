#pragma once
// The story log over the reader: the lines read so far with their speakers. Closed by
// a button released without a drag of the list; the reader then looks for a choice.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"

class ScenarioLogPlayGlayScale;

class ScenarioLogDelegate {
public:
    virtual void touchUpLogBtn(ScenarioLogPlayGlayScale*) {}

protected:
    ~ScenarioLogDelegate() = default;
};

namespace testsupport {
struct TestAccess;
}

class ScenarioLogPlayGlayScale : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioLogPlayGlayScale";

    using LogEntry = ScenarioLogListBox::_LogStruct;

    static ScenarioLogPlayGlayScale* create();
    const char* getTypeName() const override { return "ScenarioLogPlayGlayScale"; }
    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual ScenarioLogDelegate* getScenarioLogDelegate() const { return _delegate; }
    virtual void setScenarioLogDelegate(ScenarioLogDelegate* d) { _delegate = d; }

    void setLog(const std::vector<MStoryText>& lines, const std::vector<std::int64_t>& charaIds);
    static void setTalkingCharaInfo(const MStoryText& line, const std::vector<std::int64_t>& charaIds,
                                    LogEntry& entry);
    void updateKeepScreenState(float);

private:
    friend struct testsupport::TestAccess;

    static std::string withoutColourTags(const std::string& text);
    void createListBox();

    ScenarioLogListBox* _listBox = nullptr; // a child of "_scrollArea"
    std::vector<LogEntry> _logEntries;
    ScenarioLogDelegate* _delegate = nullptr; // not owned
    bool _closed = false;
};

PELMORA_NAMED_NODE_LOADER(ScenarioGlayScaleBtnLoader, ScenarioLogPlayGlayScale, engine::NodeLoader);
