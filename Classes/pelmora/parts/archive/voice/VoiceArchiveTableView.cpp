/*
 * Builds the voice rows of one card or style, draws them and reports touches on unlocked ones.
 * buildRows scans the card voice table, keeps the listed types, decides the lock of each row and
 * sorts; setupDataSource stores the result, which the table callbacks then read by index. Each
 * table cell holds one VoiceArchiveTableCell that keeps a copy of its row, and cellTouched relies
 * on that copy. The voice type drives header, lock and condition text alike, so the type helpers
 * at the top must stay in step with each other.
 */
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <algorithm>
#include <map>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "engine/ui/TableViewCell.h"

namespace names::VoiceArchiveTableView {
// headerText replaces exactly 6 characters, the length of this text; change both together.
const std::string TYPE_PLACEHOLDER = "%type%";
} // namespace names::VoiceArchiveTableView

namespace {
const engine::Color3B kOpen(255, 255, 255);
const engine::Color3B kLocked(128, 128, 128);

// The header of each listed voice type; a type not here is not listed.
const std::map<int, const char*>& headers() {
    // The values are text keys for getCNLang, except Nice, Great and Excellent, which headerText
    // shows as they stand. Gaps in the numbers, such as 8 or 20 to 23, are types whose voices get
    // no row.
    static const std::map<int, const char*> kHeaders = {
        {1, "01768"},  {2, "01769"},  {3, "01770"},      {4, "10484"},  {5, "10485"},  {6, "01777"},
        {7, "01778"},  {9, "01779"},  {10, "01780"},     {11, "01781"}, {12, "10486"}, {13, "01785"},
        {14, "01786"}, {15, "01787"}, {16, "01788"},     {17, "01789"}, {18, "10487"}, {19, "01792"},
        {24, "Nice"},  {25, "Great"}, {26, "Excellent"}, {31, "01793"}, {33, "01794"}, {34, "01795"},
        {35, "01796"}, {36, "01797"}};
    return kHeaders;
}

// Used both for the lock in buildRows and for the empty condition text, so a type added here
// changes both at once.
bool isAlwaysOpen(int type) {
    return type == 16 || type == 33 || type == 34;
}
// The lock of these types comes from the archive info, not from having met the card. Each also has
// its own text in requiredConditionText; a type added here needs one there, or it would show the
// text for the meet status.
bool isOpenedByServer(int type) {
    return type == 31 || type == 35 || type == 36;
}

// The first evolution that yields the card, in table order; null for a base form or a style.
const MCardEvolution* evolutionInto(std::int64_t cardId) {
    // Walks the table from the start on each call, and headerText may call it once for every row
    // whose header has the placeholder. The result points into the table and is not a copy.
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

std::string headerText(int type, std::int64_t id) {
    // at() throws for a type without a header, so callers must check headers() first, as buildRows
    // does.
    const char* key = headers().at(type);
    const std::string_view plain(key);
    std::string text = plain == "Nice" || plain == "Great" || plain == "Excellent"
                           ? key
                           : CCINIParserManager::getInstance()->getCNLang(key);
    const std::size_t at = text.find(names::VoiceArchiveTableView::TYPE_PLACEHOLDER);
    // Most of the work below is needed only for a header with the placeholder; others return here
    // unchanged.
    if (at == std::string::npos) return text;
    std::string form;
    // An evolved card shows the type it evolved into, another known card the name for None, and an
    // id that is no card, such as a style, a text of its own. Evolution is asked first because the
    // card test alone would not tell an evolved form from a base form.
    if (const MCardEvolution* into = evolutionInto(id))
        form = CharacterTypeUtil::getName(into->characterType);
    else if (MCardDao::isById(id))
        form = CharacterTypeUtil::getName(CharacterType::None);
    else
        form = CCINIParserManager::getInstance()->getCNLang("10488");
    return text.replace(at, 6, form);
}
} // namespace

// ---- the cell

VoiceArchiveTableCell* VoiceArchiveTableCell::create() {
    return engine::createAutoreleased<VoiceArchiveTableCell>();
}

std::string VoiceArchiveTableCell::requiredConditionText(std::int64_t cardId, int voiceType) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    if (isAlwaysOpen(voiceType)) return {};
    // These three are answered before the meet status is asked, because meeting the card does not
    // unlock them.
    if (voiceType == 31) return texts->getCNLang("01762");
    if (voiceType == 35) return texts->getCNLang("01763");
    if (voiceType == 36) return texts->getCNLang("01764");
    // Status 1 gives a fixed text; status 2 names the evolution type that leads to the card, or
    // nothing if no evolution does. Status 0, which buildRows takes as met, falls to the empty
    // default.
    switch (CardMeetLogic::getMeetStatus(cardId)) {
    case 1:
        return texts->getCNLang("01765");
    case 2:
        if (const MCardEvolution* into = evolutionInto(cardId))
            return CharacterTypeUtil::getName(into->characterType) + texts->getCNLang("10483");
        return {};
    default:
        return {};
    }
}

void VoiceArchiveTableCell::setData(const VoiceArchiveCellData& row) {
    // The copy is what cellTouched reads later for the lock and the voice id.
    _row = row;
    const engine::Color3B& tint = row.unlocked ? kOpen : kLocked;
    setNodeColor("_frame", tint);
    setText("_textVoiceType", row.header);
    setNodeColor("_textVoiceType", tint);
    std::string line = MVoiceDao::selectById(row.voiceId).voiceText;
    // Blanks and line breaks are removed, not replaced, so "a b" becomes "ab". Only these
    // single-byte characters go; the bytes of multi-byte UTF-8 characters never match them.
    std::erase_if(line, [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\r' || c == '\n'; });
    setText("_textVoiceText", line);
    // Cells are reused for locked and unlocked rows in turn, so each visibility is set both ways
    // here; setting only the visible ones would leave marks of the row before.
    setNodeVisible("_textVoiceText", row.unlocked);
    setText("_textRequiredCondition", requiredConditionText(row.cardId, row.voiceType));
    setNodeVisible("_textRequiredCondition", !row.unlocked);
    setNodeVisible("_textUnreleased", !row.unlocked);
}

// ---- the list

VoiceArchiveTableView* VoiceArchiveTableView::create(const engine::Size& viewSize) {
    return createList<VoiceArchiveTableView>(viewSize);
}

std::vector<VoiceArchiveCellData> VoiceArchiveTableView::buildRows(long id,
                                                                   const ConfigCardArchiveInfo* info) {
    std::vector<VoiceArchiveCellData> rows;
    // One status serves all rows, since every kept voice belongs to this same id.
    const bool met = CardMeetLogic::getMeetStatus(id) == 0;
    auto [it, end] = MCardVoiceDao::selectAll();
    for (; it != end; ++it) {
        const MCardVoice& voice = it->second;
        const int type = static_cast<int>(voice.voiceType);
        // The header check also protects headerText below, which throws for an unlisted type.
        if (voice.cardId != id || !headers().count(type)) continue;
        VoiceArchiveCellData row;
        row.cardId = voice.cardId;
        row.voiceType = type;
        row.voiceId = voice.voiceId;
        row.seqNo = voice.seqNo;
        row.header = headerText(type, id);
        // The order is always open, then archive info, then met. Without archive info, types 31,
        // 35 and 36 stay locked even for a card that has been met.
        row.unlocked = isAlwaysOpen(type)       ? true
                       : isOpenedByServer(type) ? info && info->isEnableVoiceType(id, voice.voiceType)
                                                : met;
        rows.push_back(std::move(row));
    }
    // An evolved form lists only the voices that are its own.
    if (const MCardEvolution* into = evolutionInto(id)) {
        const std::int64_t before = into->cardId;
        // Voices are matched by voice id, not by type. If the form before has voices 10 and 11 and
        // this one has 10 and 12, only 12 stays. Only the form directly before is compared, and
        // its voices are read from the whole table, whether their type is listed or not.
        std::erase_if(rows, [before](const VoiceArchiveCellData& row) {
            auto [v, vEnd] = MCardVoiceDao::selectAll();
            for (; v != vEnd; ++v)
                if (v->second.cardId == before && v->second.voiceId == row.voiceId) return true;
            return false;
        });
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const VoiceArchiveCellData& a, const VoiceArchiveCellData& b) {
                         // The lock outranks the type: an open type 16 comes before a locked type
                         // 3. Rows equal in lock, type and number keep their table order, as the
                         // sort is stable.
                         if (a.unlocked != b.unlocked) return a.unlocked;
                         if (a.voiceType != b.voiceType) return a.voiceType < b.voiceType;
                         return a.seqNo < b.seqNo;
                     });
    return rows;
}

void VoiceArchiveTableView::setupDataSource(long id, ConfigCardArchiveInfo* archiveInfo) {
    // Replaces the whole list. The archive info is read only during this call and not kept, so
    // later changes to it show only after another call.
    _rows = buildRows(id, archiveInfo);
}

engine::Size VoiceArchiveTableView::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t VoiceArchiveTableView::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.size());
}

engine::TableViewCell* VoiceArchiveTableView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        // All rows use the same layout, so the part is loaded once per table cell and only
        // refilled on reuse.
        if (auto* part =
                dynamic_cast<VoiceArchiveTableCell*>(PartsBase::loadUI(VoiceArchiveTableCell::kLayout))) {
            part->setName(VoiceArchiveTableCell::kName);
            cell->addChild(part);
        }
    }
    // Looked up by name for new and reused cells alike; it is null if the layout failed to load,
    // and the cell then stays empty.
    auto* part = dynamic_cast<VoiceArchiveTableCell*>(cell->getChildByName(VoiceArchiveTableCell::kName));
    if (part && idx >= 0 && static_cast<std::size_t>(idx) < _rows.size())
        part->setData(_rows[static_cast<std::size_t>(idx)]);
    return cell;
}

void VoiceArchiveTableView::onEnter() {
    PelmoraTableView::onEnter();
    _delegate->callbackOnTouched = [this](engine::TableView*, engine::TableViewCell* cell) {
        cellTouched(cell);
    };
}

void VoiceArchiveTableView::cellTouched(engine::TableViewCell* cell) {
    auto* part =
        cell ? dynamic_cast<VoiceArchiveTableCell*>(cell->getChildByName(VoiceArchiveTableCell::kName))
             : nullptr;
    // The check uses the row the part shows, not the cell's index, so the touch matches what is on
    // screen even if the list has been replaced since.
    if (!part || !part->getData().unlocked) return;
    part->show(0.f);
    if (_onClicked) _onClicked(static_cast<long>(part->getData().voiceId));
}
