#pragma once
// The scrolling list of one prince's voices in the archive: a row per voice with its
// category, and either its line (unlocked) or the unreleased mark with what unlocks it.
// A touch on an unlocked row reports the voice id.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/archive/ArchiveTableViewBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ConfigCardArchiveInfo;
struct VoiceArchiveCellData {
    std::int64_t cardId = 0;
    int voiceType = 0;
    std::int64_t voiceId = 0;
    int seqNo = 0;
    int ordinal = 0;
    std::string header;
    bool unlocked = false;
};

namespace testsupport {
struct TestAccess;
}

class VoiceArchiveTableCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/voice/VoiceArchiveTableCell";
    static constexpr const char* kName = "VoiceArchiveTableCell";

    static VoiceArchiveTableCell* create();
    const char* getTypeName() const override { return "VoiceArchiveTableCell"; }
    void setData(const VoiceArchiveCellData& row);
    const VoiceArchiveCellData& getData() const { return _row; }

private:
    friend struct testsupport::TestAccess;

    // What unlocks a locked voice of that type and card; empty for the always-open types.
    static std::string requiredConditionText(std::int64_t cardId, int voiceType);

    VoiceArchiveCellData _row;
};

class VoiceArchiveTableView : public ArchiveTableViewBase {
public:
    static constexpr float kRowWidth = 320.f;
    static constexpr float kRowHeight = 55.f;
    using Callback = std::function<void(long)>;

    static VoiceArchiveTableView* create(const engine::Size& viewSize);
    VoiceArchiveTableView() : ArchiveTableViewBase(0) {}
    const char* getTypeName() const override { return "VoiceArchiveTableView"; }

    // The rows of a card or style id: listed types only, an evolved form without the voices of
    // the form before it, unlocked first, then by type and number.
    static std::vector<VoiceArchiveCellData> buildRows(long id, const ConfigCardArchiveInfo* archiveInfo);
    void setupDataSource(long id, ConfigCardArchiveInfo* archiveInfo);
    void onEnter() override;
    virtual Callback getCallbackOnClicked() const { return _onClicked; }
    virtual void setCallbackOnClicked(const Callback& f) { _onClicked = f; }
    const std::vector<VoiceArchiveCellData>& getRows() const { return _rows; }
    // What a touch on a table cell does.
    void cellTouched(engine::TableViewCell* cell);

private:
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    std::vector<VoiceArchiveCellData> _rows;
    Callback _onClicked;
};
