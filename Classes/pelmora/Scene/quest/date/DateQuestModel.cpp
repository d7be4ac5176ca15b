/*
 * Builds the board of pieces from the puzzle file and the quest's settings from the account's date
 * row, then carries the rules of play as separate steps. A turn runs as tap, choice of the pieces
 * to clear, removal, refill and return to play; no step calls the next, so the caller must keep
 * that order. The steps share pieceInfoList, the ids chosen by the last tap, state and feverPhase.
 * A repeating timer works beside them: it calls for golden pieces in the normal phase and counts
 * the time down in the fever.
 */
#include "Classes/pelmora/Scene/quest/date/DateQuestModel.h"

#include <algorithm>
#include <sstream>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

// One key for scheduling and unscheduling; with a different key in either place the timer could
// not be stopped.
constexpr const char* kTimerKey = "DateQuestModelCallbackOnTimer";

} // namespace

namespace {

// Callers in this file pass the address of a local variable, so a listener must read the value
// during the call and not keep the pointer.
void post(const char* name, void* payload = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, payload);
}

} // namespace

std::shared_ptr<DateQuestModel> DateQuestModel::create() {
    // The node is reference counted, so the shared pointer gives back the reference from new
    // through release instead of deleting the object.
    std::shared_ptr<DateQuestModel> model(new DateQuestModel(), [](DateQuestModel* m) { m->release(); });
    model->init();
    return model;
}

DateQuestModel::~DateQuestModel() {
    // The timer's callback holds a bare this and must not outlive the model.
    ScheduleUtil::unschedule(this, kTimerKey);
}

bool DateQuestModel::init() {
    if (!engine::Node::init()) return false;
    // The pieces come last because their walk needs the board that setupPuzzleLib provides.
    setupQuestSetting();
    setupPuzzleLib();
    if (!puzzle) return false;
    setupPieceInfoList();
    return true;
}

// Meant to run once per model: the face table read at the end is appended to, so a second run
// would list each threshold twice.
void DateQuestModel::setupQuestSetting() {
    const TAccountDateStatus status =
        TAccountDateStatusDao::selectById(PlatformUtils::getAccountId<long long>());
    const int timeType = static_cast<int>(status.dateTimeType);
    setting.backgroundImage = getBackgroundImage(status.dateSpotId, timeType);
    setting.bgm = getBgm(status.dateSpotId, timeType);
    setting.cardId = MCharacterDao::selectById(status.characterId).cardId;
    setting.limitTime = static_cast<float>(HideoutConfigWork::getDateQuestLimitTime());
    const auto* reply = HideoutApiResponseManager::getInstance();
    setting.goldAppearSeconds = reply->goldAppearSeconds;
    setting.rainbowNeedGoldPiece = reply->rainbowNeedGoldPiece;
    setting.feverNeedPiece = reply->feverNeedPiece;
    setting.dateQuestEndVoice = getDateEndVoice(status.characterId);
    setupdateFaceDetail(status.characterId);
}

void DateQuestModel::setupPuzzleLib() {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(ConfigPuzzle::kLibraryFile);
    const std::string text = path.empty() ? std::string() : files->getStringFromFile(path);
    // A missing file goes on as empty text and an empty map. The puzzle object is still made, but
    // without a board, and the piece list stays empty.
    const engine::ValueMap map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    if (map.empty())
        engine::log(engine::LogLevel::Error, "DateQuestModel: \"%s\" missing or unreadable",
                    ConfigPuzzle::kLibraryFile);
    setupPuzzleFromMap(map);
}

void DateQuestModel::setupPuzzleFromMap(const engine::ValueMap& map) {
    auto* lib = new ConfigPuzzle();
    lib->setup(map);
    puzzle = lib;
    // The member keeps its own reference, so the one from new is dropped here and puzzle stays the
    // owner.
    lib->release();
    // Borrowed from puzzle and null when the map has no board section; the methods that walk the
    // board test for that.
    peaceBoard = map.count("peaceBoard") ? puzzle->getBoard() : nullptr;
}

// Reads peaceBoard without a test, as columnStep does, so the caller checks it first.
int DateQuestModel::rowStep() const {
    return peaceBoard->evenColumnRowUnit > 0 ? peaceBoard->evenColumnRowUnit : 1;
}

int DateQuestModel::columnStep(int row) const {
    const int step = row % 2 ? peaceBoard->oddRowColumnUnit : peaceBoard->evenRowColumnUnit;
    return step > 0 ? step : 2;
}

// Lists the starting pieces row by row, the row's parity choosing the first column and the step.
// With start 0 for even rows, 1 for odd ones and steps of 1 and 2, a 4 by 4 board gets columns 0
// and 2 in rows 0 and 2, and columns 1 and 3 in rows 1 and 3: 8 pieces.
void DateQuestModel::setupPieceInfoList() {
    pieceInfoList.clear();
    if (!peaceBoard) return;
    if (peaceBoard->evenColumnRowUnit <= 0 || peaceBoard->oddRowColumnUnit <= 0 ||
        peaceBoard->evenRowColumnUnit <= 0)
        engine::log(engine::LogLevel::Error, "DateQuestModel: board steps of 0 or less read as 1 and 2");
    for (int r = 0; r < peaceBoard->row; r += rowStep()) {
        const int first = r % 2 ? peaceBoard->oddColumnStartIndex : peaceBoard->evenColumnStartIndex;
        // A negative start index reads as the first column.
        for (int c = std::max(first, 0); c < peaceBoard->column; c += columnStep(r))
            pieceInfoList.push_back(generatePieceInfo(r, c));
    }
    // The size a full board has; the refill compares against it to see whether anything is
    // missing.
    fullPieceCount = static_cast<int>(pieceInfoList.size());
}

DateQuestModel::PieceInfo DateQuestModel::generatePieceInfo(int row, int column) {
    PieceInfo info;
    info.pieceId = generatePieceID();
    // Pieces refilled during the fever are born golden; those already on the board were turned by
    // doLogicForFeverNeededPieceCleared.
    info.kind = feverPhase == FeverPhase::Fever ? PIECE_KIND_DATE_GOLDEN : PIECE_KIND_DATE_NORMAL;
    info.column = column;
    info.row = row;
    return info;
}

ConfigPeaceLib* DateQuestModel::getPeaceLibWithKind(int kind) const {
    if (!puzzle) return nullptr;
    // The returned entry still belongs to the puzzle's list; the caller must not release it.
    for (const auto& lib : puzzle->getPeaceLibList())
        if (lib && lib->kind == kind) return lib.get();
    return nullptr;
}

// Taps are accepted from here, but no time is counted until doLogicAfterTurnStarted.
void DateQuestModel::doLogicForReadyForPlay() {
    touchEnabled = true;
    state = DateQuestState::Ready;
}

void DateQuestModel::doLogicAfterTurnStarted() {
    turnStartTime = lastGoldenTime = TimeUtil::getTime();
    elapsedTime = 0;
    state = DateQuestState::Playing;
    // A turn started twice must not leave two timers running.
    ScheduleUtil::unschedule(this, kTimerKey);
    // The tick only sets how often the time is looked at. The time itself is read from the clock,
    // so late ticks add no error.
    ScheduleUtil::scheduleInterval(this, 0.1f, kTimerKey, [this](float dt) { timer(dt); });
}

void DateQuestModel::timer(float) {
    // The phases between Normal and Fever, while the prince is shown, pass both branches below and
    // count nothing.
    if (menuOpen || state != DateQuestState::Playing) return;
    const double now = TimeUtil::getTime();
    if (feverPhase == FeverPhase::Normal) {
        if (now - lastGoldenTime > setting.goldAppearSeconds) {
            // Moved on before the post, so the next wait starts now whether or not a piece could
            // be turned.
            lastGoldenTime = now;
            int one = 1;
            post(kEventSwitchToGoldenPiece, &one);
        }
        return;
    }
    if (feverPhase != FeverPhase::Fever) return;
    // elapsedTime stays 0 through the normal phase. If the fever begins 40 seconds into the turn,
    // its first tick sees a jump from 0 to 40, turnStartTime becomes now, and the fever gets its
    // whole limit.
    double e = now - turnStartTime;
    if (e > elapsedTime + 1.0 || e < elapsedTime) {
        // A jump of the clock (suspended app, or the fever just begun) costs no time.
        turnStartTime = lastGoldenTime = now - elapsedTime;
        e = elapsedTime;
    }
    elapsedTime = e;
    // Read after the correction above, since it is worked out from turnStartTime.
    double remaining = getRemainTurnTime();
    post(kEventUpdateRemainTime, &remaining);
    if (remaining <= 0) {
        // The timer is stopped and the state set before the event goes out, so its listeners
        // already find the play ended.
        ScheduleUtil::unschedule(this, kTimerKey);
        state = DateQuestState::TimeUp;
        post(kEventTimeUp);
    }
}

// With a limit of 15, a start at 100 and a clock at 104, 11 seconds remain. The result can fall a
// little below 0 on the last tick.
double DateQuestModel::getRemainTurnTime() const {
    return setting.limitTime + turnStartTime - TimeUtil::getTime();
}

void DateQuestModel::doLogicAfterPieceTapped(int pieceId) {
    if (state != DateQuestState::Playing) {
        // Refused (a pause came between the tap and its event): the last tap's choice must not
        // be played again as this one's.
        erasablePieceIds.clear();
        lastErasedCount = 0;
        return;
    }
    // Taps stay off until doLogicAfterGapFilled, so the board cannot change under a running clear.
    touchEnabled = false;
    setupErasablePieceIds(pieceId);
}

// Chooses what the tap clears and also does the scoring. It runs once per tap, because the
// counters only grow; the pieces stay in the list until doLogicForErasePieceInfos.
void DateQuestModel::setupErasablePieceIds(int pieceId) {
    erasablePieceIds.clear();
    const PieceInfo tapped = getPieceInfoByPieceId(pieceId);
    if (tapped.pieceId == 0) return;
    erasablePieceIds.push_back(tapped.pieceId);
    if (tapped.kind == PIECE_KIND_DATE_GOLDEN) ++goldenErasedCount;
    if (tapped.kind == PIECE_KIND_DATE_RAINBOW) {
        // Column and row offsets of the six neighbours. Cells of one column lie two rows apart, so
        // a rainbow at column 4, row 4 reaches (4,6), (3,5), (5,5), (4,2), (3,3) and (5,3).
        static constexpr int kAround[6][2] = {{0, 2}, {-1, 1}, {1, 1}, {0, -2}, {-1, -1}, {1, -1}};
        for (const auto& d : kAround) {
            const PieceInfo n = getPieceInfoByMatrix(engine::Vec2(static_cast<float>(tapped.column + d[0]),
                                                                  static_cast<float>(tapped.row + d[1])));
            // Past the board's edge there is no piece, so a rainbow there clears fewer than seven.
            // A rainbow among the neighbours is cleared as a single piece and does not spread
            // further.
            if (n.pieceId == 0) continue;
            erasablePieceIds.push_back(n.pieceId);
            if (n.kind == PIECE_KIND_DATE_GOLDEN) ++goldenErasedCount;
        }
    }
    lastErasedCount = static_cast<int>(erasablePieceIds.size());
    datePoint += lastErasedCount;
    // Counted over the whole game, so a remainder carries over: with 5 needed, 9 golden pieces are
    // due one rainbow and the tenth brings the second. A need of 0 grants none.
    const int due = setting.rainbowNeedGoldPiece > 0 ? goldenErasedCount / setting.rainbowNeedGoldPiece : 0;
    if (due > rainbowGrantedCount) {
        int grant = due - rainbowGrantedCount;
        rainbowGrantedCount = due;
        // Posted while the chosen pieces are still listed; doLogicForChangeFromNormalPiece passes
        // over them for this reason.
        post(kEventSwitchToRainbowPiece, &grant);
    }
}

bool DateQuestModel::isErasable(int pieceId) const {
    return std::find(erasablePieceIds.begin(), erasablePieceIds.end(), pieceId) != erasablePieceIds.end();
}

void DateQuestModel::doLogicForErasePieceInfos() {
    // The chosen ids may stay behind afterwards: ids are counted upwards and not reused, so no new
    // piece matches them.
    std::erase_if(pieceInfoList, [this](const PieceInfo& p) { return isErasable(p.pieceId); });
}

bool DateQuestModel::cellExists(int column, int row) const {
    if (!peaceBoard || column < 0 || row < 0 || column >= peaceBoard->column || row >= peaceBoard->row)
        return false;
    // With start index 0, column 2 has cells in rows 0, 2 and 4 but none in row 3; with another
    // start index it is the other way round.
    const bool sameParity = (column % 2) == (row % 2);
    return peaceBoard->evenColumnStartIndex == 0 ? sameParity : !sameParity;
}

// Lets the pieces fall and adds new ones on top. With rows 0, 2, 4 and 6 in a column and row 4
// cleared, row 6 stays, 2 moves to 4, 0 to 2, and one new piece takes row 0.
void DateQuestModel::doLogicForfillTheGapPieceInfo() {
    if (!peaceBoard || static_cast<int>(pieceInfoList.size()) == fullPieceCount) return;
    std::map<int, int> gaps;
    for (int c = peaceBoard->column - 1; c >= 0; --c) {
        int k = 0;
        // From the bottom up, so k holds the gaps below the piece at hand and a piece already
        // moved is not met again in its new cell.
        for (int r = peaceBoard->row - 1; r >= 0; --r) {
            if (!cellExists(c, r)) continue;
            auto it = std::find_if(pieceInfoList.begin(), pieceInfoList.end(),
                                   [c, r](const PieceInfo& p) { return p.column == c && p.row == r; });
            if (it == pieceInfoList.end()) {
                ++k;
                ++fallCount;
            } else if (k > 0) {
                it->row += 2 * k;
                ++fallCount;
            }
        }
        gaps[c] = k;
    }
    std::vector<PieceInfo> fresh = generatePieceInfoByGap(gaps);
    // Keeps the rule of one piece per cell: a listed piece gives way to a new one on the same
    // cell.
    std::erase_if(pieceInfoList, [&fresh](const PieceInfo& p) {
        return std::any_of(fresh.begin(), fresh.end(),
                           [&p](const PieceInfo& n) { return n.column == p.column && n.row == p.row; });
    });
    pieceInfoList.insert(pieceInfoList.end(), fresh.begin(), fresh.end());
}

// New pieces take the topmost cells of their column. With start index 0, a gap of 2 gives rows 2
// and 0 in an even column, and rows 3 and 1 in an odd one.
std::vector<DateQuestModel::PieceInfo>
DateQuestModel::generatePieceInfoByGap(const std::map<int, int>& gaps) {
    std::map<int, std::vector<PieceInfo>> byColumn;
    if (!peaceBoard) return {};
    for (int c = peaceBoard->column - 1; c >= 0; --c) {
        auto it = gaps.find(c);
        const int d = it == gaps.end() ? 0 : it->second;
        for (int i = d - 1; i >= 0; --i) {
            int row = 2 * i;
            const bool oddColumn = c % 2 != 0;
            if (peaceBoard->evenColumnStartIndex == 0 ? oddColumn : !oddColumn) row += 1;
            byColumn[c].push_back(generatePieceInfo(row, c));
        }
    }
    std::vector<PieceInfo> out;
    for (auto& [column, list] : byColumn)
        out.insert(out.end(), list.begin(), list.end());
    return out;
}

void DateQuestModel::doLogicAfterGapFilled() {
    // A refill that lands after the time is up must not bring play back.
    if (state == DateQuestState::TimeUp) return;
    fallCount = 0;
    state = DateQuestState::Playing;
    // With the fever just reached, taps wait for doLogicForPrinceFadedOut.
    touchEnabled = feverPhase != FeverPhase::FeverReached;
}

// Raises up to count random pieces to the given kind and returns their ids for the view to redraw.
// Fewer come back when the board runs out of suitable pieces.
std::vector<int> DateQuestModel::doLogicForChangeFromNormalPiece(int kind, int count) {
    std::vector<int> changed;
    if (kind <= PIECE_KIND_DATE_NORMAL || pieceInfoList.empty()) return changed;
    // The app's one source, so a seeded run converts the same pieces every time.
    engine::Random& random = engine::random::shared();
    std::vector<int> order(pieceInfoList.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Drawing without repeats until all were drawn is a shuffle walked from the front.
    for (std::size_t i = 0; i < order.size() && static_cast<int>(changed.size()) < count; ++i) {
        const std::size_t j =
            static_cast<std::size_t>(random.draw(static_cast<int>(i), static_cast<int>(order.size()) - 1));
        std::swap(order[i], order[j]);
        PieceInfo& piece = pieceInfoList[static_cast<std::size_t>(order[i])];
        // A skipped piece does not use up the count. Kinds compare by number, so a piece can only
        // rise.
        if (isErasable(piece.pieceId) || piece.kind >= kind) continue;
        piece.kind = static_cast<PieceKind>(kind);
        changed.push_back(piece.pieceId);
    }
    return changed;
}

void DateQuestModel::doLogicForFeverNeededPieceCleared() {
    feverPhase = FeverPhase::FeverReached;
    touchEnabled = false;
    for (auto& p : pieceInfoList)
        if (p.kind != PIECE_KIND_DATE_GOLDEN && p.kind != PIECE_KIND_DATE_RAINBOW)
            p.kind = PIECE_KIND_DATE_GOLDEN;
}

// The countdown begins with the next timer tick, not before the prince has gone.
void DateQuestModel::doLogicForPrinceFadedOut() {
    touchEnabled = true;
    feverPhase = FeverPhase::Fever;
}

void DateQuestModel::doLogicForMenuClicked() {
    // Opening and closing must alternate: a second opening would save Menu as the state to return
    // to.
    savedState = state;
    state = DateQuestState::Menu;
    menuOpen = true;
}

void DateQuestModel::doLogicForMenuClosed() {
    menuOpen = false;
    state = savedState;
    touchEnabled = true;
    // Shifts the start so that the pause costs nothing: with 6 seconds used, the start becomes now
    // minus 6. In the normal phase elapsedTime is 0, so the wait for a golden piece begins anew.
    turnStartTime = lastGoldenTime = TimeUtil::getTime() - elapsedTime;
}

void DateQuestModel::doLogicForTutorialCheck() {
    // Stored before the event, so a listener can already read which tutorial to show.
    tutorialId = getTutorialIdAtFirstTransition();
    post(tutorialId != 0 ? kEventTutorialNotFinished : kEventTutorialCleared);
}

// Returns 0 when there is nothing to show: the tutorial has no master row or is already finished.
int DateQuestModel::getTutorialIdAtFirstTransition() const {
    if (!MTutorialDao::isById(kDateTutorialId)) return 0;
    return ConfigTutorialState::getInstance()->isSectionTutorialFinished(kDateTutorialId) ? 0
                                                                                          : kDateTutorialId;
}

// Returns a copy; an unknown id gives the empty piece with id 0, which callers use as the test for
// existence.
DateQuestModel::PieceInfo DateQuestModel::getPieceInfoByPieceId(int pieceId) const {
    for (const auto& p : pieceInfoList)
        if (p.pieceId == pieceId && pieceId != 0) return p;
    return {};
}

// Takes x as the column and y as the row.
DateQuestModel::PieceInfo DateQuestModel::getPieceInfoByMatrix(const engine::Vec2& cell) const {
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    for (const auto& p : pieceInfoList)
        if (p.column == column && p.row == row) return p;
    return {};
}

// An unknown spot or time type gives an empty name, on which the view keeps the layout's picture.
std::string DateQuestModel::getBackgroundImage(std::int64_t dateSpotId, int timeType) {
    if (!MDateSpotDao::isById(dateSpotId)) return {};
    const MDateSpot spot = MDateSpotDao::selectById(dateSpotId);
    if (timeType == 1) return spot.daytimeBackground.str();
    if (timeType == 2) return spot.nightBackground.str();
    return {};
}

std::string DateQuestModel::getBgm(std::int64_t dateSpotId, int timeType) {
    if (!MDateSpotDao::isById(dateSpotId)) return {};
    const MDateSpot spot = MDateSpotDao::selectById(dateSpotId);
    if (timeType == 1) return spot.dateQuestDaytimeBgm.str();
    if (timeType == 2) return spot.dateQuestNightBgm.str();
    return {};
}

std::string DateQuestModel::getDateEndVoice(const std::string& characterId) {
    if (!MDatePrinceDao::isById(characterId)) return {};
    return MDatePrinceDao::selectById(characterId).dateQuestEndVoice.str();
}

void DateQuestModel::setupdateFaceDetail(const std::string& characterId) {
    if (!MDatePrinceDao::isById(characterId)) return;
    setupFaceDetailText(MDatePrinceDao::selectById(characterId).dateFaceDetail.str());
}

// For example "0:1,50:2,10000:3" gives the thresholds 10000, 50, 0 and the ending face 3. An entry
// without a colon is skipped.
void DateQuestModel::setupFaceDetailText(const std::string& text) {
    std::stringstream pairs(text);
    std::string pair;
    while (std::getline(pairs, pair, ',')) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) continue;
        // Clamped to the int range: a threshold past 32 bits would wrap, and a face meant for
        // a high score would show from the first point (or never).
        const int threshold = gamedata::parseTextInt(pair.substr(0, colon).c_str());
        const int face = gamedata::parseTextInt(pair.substr(colon + 1).c_str());
        // A repeated threshold stands in the list again; its face is the last one given.
        setting.faceThresholds.push_back(threshold);
        setting.faceIdByThreshold[threshold] = face;
        if (threshold == 10000) setting.endingFaceId = face;
    }
    // getFaceIdByDatePoint takes the first threshold that fits, which is the highest only in
    // descending order.
    std::sort(setting.faceThresholds.begin(), setting.faceThresholds.end(), std::greater<>());
}

// With thresholds 10000, 50 and 0, a score of 60 passes over 10000 and takes the face of 50. Below
// all thresholds the result is 0.
int DateQuestModel::getFaceIdByDatePoint() const {
    for (int threshold : setting.faceThresholds)
        if (threshold <= datePoint) return setting.faceIdByThreshold.at(threshold);
    return 0;
}

std::string DateQuestModel::getPieceAppearSeId(int kind) const {
    if (kind == PIECE_KIND_DATE_GOLDEN) return setting.goldenPieceAppearSeId;
    if (kind == PIECE_KIND_DATE_RAINBOW) return setting.rainbowPieceAppearSeId;
    return {};
}

// An empty id means no sound; the view tests for it before playing.
std::string DateQuestModel::getPieceDisappearSeId(int kind) const {
    if (kind == PIECE_KIND_DATE_NORMAL) return setting.normalPieceDisappearSeId;
    if (kind == PIECE_KIND_DATE_GOLDEN) return setting.goldenPieceDisappearSeId;
    if (kind == PIECE_KIND_DATE_RAINBOW) return setting.rainbowPieceDisappearSeId;
    return {};
}

engine::Vec2 DateQuestModel::generateHeartEffectAppearPosition(const engine::Size& size) const {
    engine::Random& random = engine::random::shared();
    // Drawn in separate statements, so the order of the draws is fixed and a seeded run repeats.
    const std::uint32_t r1 = random.next();
    const std::uint32_t r2 = random.next();
    const std::uint32_t r3 = random.next();
    // The first draw picks the side, the second a place within 130 units of it: at width 640, x is
    // 0 to 129.99 or 510 to 639.99. The height is up to 99.99 above the top.
    const float x =
        static_cast<float>(r1 % 2) * (size.width - 130.0f) + static_cast<float>(r2 % 13000) / 100.0f;
    const float y = size.height + static_cast<float>(r3 % 10000) / 100.0f;
    return {x, y};
}
