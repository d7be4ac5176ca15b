/*
 * Keeps the layout of the favourite prince photo studio: background, foreground, princes and
 * stamps, held in parallel lists. A new instance starts from the defaults; load replaces them with
 * the saved layout and save writes the present one to the user defaults. Each prince or stamp is
 * stored as one text of fields joined by '=', so the make and parse functions must agree on the
 * field order. Prince entries use list indices 1 to 5, while their stored keys count from 0.
 */
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/base/Log.h"

namespace {

// Created by the first getInstance and owned here; pointers obtained earlier are dangling after
// destroyInstance.
FavoritePrinceStudioLogic* s_instance = nullptr;
constexpr int kFavoriteOption = 2;
constexpr int kPrinceSlots = 5;

// Unreadable numbers read as 0; values beyond the type are clamped instead of overflowing.
int toInt(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    // The text "3000000000" becomes 2147483647, the largest int.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

float toFloat(const std::string& text) {
    const double v = std::strtod(text.c_str(), nullptr);
    // NaN is the one value unequal to itself; it has to be caught here because the clamp's
    // comparisons would let it through.
    if (!(v == v)) return 0.f; // not a number
    return static_cast<float>(std::clamp<double>(v, -FLT_MAX, FLT_MAX));
}

// Fields separated by '='; once the text is used up a field repeats the last token read.
class Fields {
public:
    explicit Fields(const std::string& text) : _text(text) {}
    void next(std::string& token) {
        // The token is left untouched at the end of the text: reading "3=1" three times gives 3, 1
        // and 1 again.
        if (_done) return;
        const std::size_t eq = _text.find('=', _pos);
        if (eq == std::string::npos) {
            token = _text.substr(_pos);
            _done = true;
        } else {
            token = _text.substr(_pos, eq - _pos);
            _pos = eq + 1;
        }
    }

private:
    // A reference, not a copy: the text must outlive the reader.
    const std::string& _text;
    std::size_t _pos = 0;
    bool _done = false;
};

// Whether every list has an entry at index.
template <class... Lists> bool allHold(int index, const Lists&... lists) {
    // One list that is too short is enough to refuse the index.
    return index >= 0 && ((static_cast<std::size_t>(index) < lists.size()) && ...);
}

// The pattern must hold exactly one int conversion; a result longer than 63 characters is cut.
std::string key(const char* pattern, int index) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, index);
    return buf;
}

bool expired(const std::string& endDate) {
    // An empty end date never expires, and the end moment itself still counts as valid.
    return !endDate.empty() &&
           TimeSyncLogic::getInstance()->getSyncedUnixTime() > DateUtil::timeValueOf(endDate);
}

} // namespace

FavoritePrinceStudioLogic* FavoritePrinceStudioLogic::getInstance() {
    if (!s_instance) s_instance = new FavoritePrinceStudioLogic();
    return s_instance;
}

// The next getInstance builds a fresh object with default settings; a layout that was not saved is
// lost.
void FavoritePrinceStudioLogic::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

FavoritePrinceStudioLogic::FavoritePrinceStudioLogic() {
    resetSetting();
}

// The default is the first row with sequence number 1, or 0 when the table has none.
int FavoritePrinceStudioLogic::getDefaultBackgroundId() const {
    auto [it, end] = MPhotoBackgroundDao::selectAll();
    for (; it != end; ++it)
        if (it->second.seq == 1) return it->second.photoBackgroundId;
    return 0;
}

// Restores the layout but not the prince count or the player info flag, which keep their values;
// the ranks depend on that count, so it must be set beforehand.
void FavoritePrinceStudioLogic::resetSetting() {
    princeVisibleList = {0, 1, 1, 1, 1, 1};
    // In this and the other prince lists entry 0 is a filler, so that a slot number can serve
    // directly as an index.
    princePositionList = {{0, 0}, {0, -100}, {150, -100}, {50, -4}, {-80, -4}, {-150, -100}};
    princeScaleList = {0.f, 0.7f, 0.7f, 0.55f, 0.55f, 0.7f};
    princeOrderList = {0, 1, 2, 4, 5, 3};
    // With fewer princes the ranks close up, and slots beyond the count get none.
    for (int& rank : princeOrderList) {
        if (rank > 3 && princeCount != 5) --rank;
        if (rank > princeCount) rank = 0;
    }
    princeFaceIndexList.assign(6, 0);
    princeRotationList.assign(6, 0.f);
    foregroundId = getDefaultForegroundId();
    backgroundId = getDefaultBackgroundId();
    stampIdList.clear();
    stampPositionList.clear();
    stampScaleList.clear();
    stampRotationList.clear();
    stampOrderList.clear();
    // The count is kept apart from the stamp lists and has to be cleared along with them.
    stampCount = 0;
}

void FavoritePrinceStudioLogic::reset() {
    // Only the flag is withdrawn. The other keys stay in the store, but load does not read them
    // while the flag is false.
    CNUserDefault::setBoolForKey("studio_data_saved", false);
    CNUserDefault::flush();
    resetSetting();
}

bool FavoritePrinceStudioLogic::hasSavedData() const {
    return CNUserDefault::getBoolForKey("studio_data_saved", false);
}

// An index beyond a list gives the empty text: a thrown range error would end the app.
std::string FavoritePrinceStudioLogic::makePrinceInfoString(int slot) const {
    if (!allHold(slot, princeOrderList, princeFaceIndexList, princePositionList, princeScaleList,
                 princeRotationList, princeVisibleList))
        return {};
    const auto i = static_cast<std::size_t>(slot);
    char buf[256];
    // The field order is the stored format that parsePrinceInfo reads. With the default layout and
    // at least one prince, slot 1 gives "1=0=0.000000=-100.000000=0.700000=0.000000=1".
    std::snprintf(buf, sizeof buf, "%d=%d=%f=%f=%f=%f=%d", princeOrderList[i],
                  static_cast<int>(princeFaceIndexList[i]), princePositionList[i].x, princePositionList[i].y,
                  princeScaleList[i], princeRotationList[i], princeVisibleList[i]);
    return buf;
}

std::string FavoritePrinceStudioLogic::makeStampInfoString(int index) const {
    if (!allHold(index, stampPositionList, stampRotationList, stampScaleList, stampIdList, stampOrderList))
        return {};
    const auto i = static_cast<std::size_t>(index);
    char buf[256];
    // The order differs from the prince text: position, rotation, scale, then id and rank.
    // parseStampInfo relies on it.
    std::snprintf(buf, sizeof buf, "%f=%f=%f=%f=%d=%d", stampPositionList[i].x, stampPositionList[i].y,
                  stampRotationList[i], stampScaleList[i], stampIdList[i], stampOrderList[i]);
    return buf;
}

void FavoritePrinceStudioLogic::save() const {
    CNUserDefault::setBoolForKey("studio_data_saved", true);
    CNUserDefault::setIntegerForKey("studio_foreground_id", foregroundId);
    CNUserDefault::setIntegerForKey("studio_background_id", backgroundId);
    CNUserDefault::setIntegerForKey("num_studio_prince", princeCount);
    CNUserDefault::setBoolForKey("studio_player_info_flag", playerInfoFlag);
    // All five keys are written, unused ones as empty text, so princes from an earlier, larger
    // layout do not linger in the store.
    for (int i = 0; i < kPrinceSlots; ++i) {
        std::string text;
        if (i < princeCount) {
            // Key number i belongs to slot i + 1: studio_prince0 holds slot 1.
            text = makePrinceInfoString(i + 1);
            if (text.empty())
                engine::log(engine::LogLevel::Error,
                            "FavoritePrinceStudioLogic: prince slot %d of %d is missing from a list "
                            "(%zu/%zu/%zu/%zu/%zu/%zu entries); saved empty",
                            i + 1, princeCount, princeOrderList.size(), princeFaceIndexList.size(),
                            princePositionList.size(), princeScaleList.size(), princeRotationList.size(),
                            princeVisibleList.size());
        }
        CNUserDefault::setStringForKey(key("studio_prince%d", i).c_str(), text);
    }
    // Only stamps that every list holds are written, so a count beyond the lists is not
    // read past their end.
    const std::size_t held = std::min({stampIdList.size(), stampPositionList.size(), stampScaleList.size(),
                                       stampRotationList.size(), stampOrderList.size()});
    // With 4 stamps counted and a shortest list of 3 entries, 3 are saved; a negative count saves
    // none.
    const int count = std::clamp(stampCount, 0, static_cast<int>(held));
    if (count != stampCount)
        engine::log(engine::LogLevel::Error,
                    "FavoritePrinceStudioLogic: %d stamps counted but every list holds only %zu "
                    "(%zu/%zu/%zu/%zu/%zu entries); %d saved",
                    stampCount, held, stampIdList.size(), stampPositionList.size(), stampScaleList.size(),
                    stampRotationList.size(), stampOrderList.size(), count);
    // Stamp keys at or above this count may remain from an earlier save; the stored count keeps
    // load from reading them.
    CNUserDefault::setIntegerForKey("num_studio_stamp", count);
    for (int j = 0; j < count; ++j)
        CNUserDefault::setStringForKey(key("studio_stamp%d", j).c_str(), makeStampInfoString(j));
    CNUserDefault::flush();
}

void FavoritePrinceStudioLogic::parsePrinceInfo(const std::string& text, int slot) {
    // The lists are public and may have been resized: a slot outside any of them would be
    // written past its end.
    if (!allHold(slot, princeOrderList, princeFaceIndexList, princePositionList, princeScaleList,
                 princeRotationList, princeVisibleList)) {
        engine::log(engine::LogLevel::Error, "FavoritePrinceStudioLogic: prince slot %d is outside the lists",
                    slot);
        return;
    }
    const auto i = static_cast<std::size_t>(slot);
    // An empty text reads as 0 in every field except the shown flag, which becomes 1.
    Fields fields(text);
    std::string token;
    fields.next(token);
    princeOrderList[i] = toInt(token);
    fields.next(token);
    princeFaceIndexList[i] = toInt(token);
    fields.next(token);
    princePositionList[i].x = toFloat(token);
    fields.next(token);
    princePositionList[i].y = toFloat(token);
    fields.next(token);
    princeScaleList[i] = toFloat(token);
    fields.next(token);
    princeRotationList[i] = toFloat(token);
    // A text written before the shown flag existed shows the prince.
    token.clear();
    // When the text is used up, next leaves the token alone; without the clear above, the rotation
    // would be read again as the flag.
    fields.next(token);
    princeVisibleList[i] = token.empty() ? 1 : toInt(token);
}

void FavoritePrinceStudioLogic::parseStampInfo(const std::string& text, int) {
    Fields fields(text);
    std::string token;
    float v[4];
    // The four numbers are x, y, rotation and scale. They are read even for a stamp that is then
    // dropped, since the id and rank come after them.
    for (float& value : v) {
        fields.next(token);
        value = toFloat(token);
    }
    fields.next(token);
    const int id = toInt(token);
    fields.next(token);
    const int rank = toInt(token);
    if (!isAvailablePhotoStamp(id)) {
        // The rank of a dropped stamp is remembered so that reorderStampOrder can close the gap it
        // leaves.
        removedStampOrderList.push_back(rank);
        return;
    }
    // All five lists grow together, which keeps one index valid for the same stamp in each of
    // them.
    stampPositionList.emplace_back(v[0], v[1]);
    stampRotationList.push_back(v[2]);
    stampScaleList.push_back(v[3]);
    stampIdList.push_back(id);
    stampOrderList.push_back(rank);
}

void FavoritePrinceStudioLogic::reorderStampOrder() {
    if (removedStampOrderList.empty()) return;
    std::vector<int> removed = removedStampOrderList;
    std::sort(removed.rbegin(), removed.rend());
    for (int& rank : stampOrderList) {
        // Each rank moves down by the number of dropped ranks below it: if rank 2 of 1, 2, 3, 4
        // was dropped, the remaining 1, 3, 4 become 1, 2, 3.
        const auto k = std::count_if(removed.begin(), removed.end(), [rank](int r) { return r < rank; });
        rank -= static_cast<int>(k);
    }
}

int FavoritePrinceStudioLogic::loadForegroundId() const {
    const int id = CNUserDefault::getIntegerForKey("studio_foreground_id", 0);
    // Only the end date is checked; a saved id whose row has none is kept.
    return expired(MPhotoForegroundDao::selectById(id).endDate) ? getDefaultForegroundId() : id;
}

int FavoritePrinceStudioLogic::loadBackgroundId() const {
    const int id = CNUserDefault::getIntegerForKey("studio_background_id", 0);
    return expired(MPhotoBackgroundDao::selectById(id).endDate) ? getDefaultBackgroundId() : id;
}

// Without a saved layout this is the same as resetSetting. Otherwise the prince entries are
// overwritten in place, and slots that are not read keep what they held before.
void FavoritePrinceStudioLogic::load() {
    if (!hasSavedData()) {
        resetSetting();
        return;
    }
    backgroundId = loadBackgroundId();
    foregroundId = loadForegroundId();
    playerInfoFlag = CNUserDefault::getBoolForKey("studio_player_info_flag", true);
    princeCount = CNUserDefault::getIntegerForKey("num_studio_prince", 0);
    for (int i = 0; princeCount != 0 && i < kPrinceSlots; ++i) {
        parsePrinceInfo(CNUserDefault::getStringForKey(key("studio_prince%d", i).c_str(), ""), i + 1);
        // Checked after the slot is read: a count of 2 reads keys 0 and 1 and stops, and a count
        // above 5 ends with the fifth slot.
        if (i + 1 == princeCount) break;
    }
    stampCount = CNUserDefault::getIntegerForKey("num_studio_stamp", 0);
    // A damaged store's negative count would never stop the loop below before the limit.
    if (stampCount < 0) {
        engine::log(engine::LogLevel::Warn, "FavoritePrinceStudioLogic: stored stamp count %d read as 0",
                    stampCount);
        stampCount = 0;
    }
    // parseStampInfo appends, so a second load without these clears would double the stamps, and
    // old dropped ranks would shift the new ones.
    stampIdList.clear();
    stampPositionList.clear();
    stampScaleList.clear();
    stampRotationList.clear();
    stampOrderList.clear();
    removedStampOrderList.clear();
    // Each stamp is a key read and a rank kept: a master limit of millions would stall the load.
    const int limit =
        static_cast<int>(replylimits::bounded(PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_PHOTO_STAMP_NUM, 0),
                                              replylimits::kMaxPhotoStamps, "max_photo_stamp_num"));
    // Ends at the limit or the stored count, whichever is lower: 5 stored stamps under a limit of
    // 3 give 3.
    for (int i = 0; i < limit && i != stampCount; ++i)
        parseStampInfo(CNUserDefault::getStringForKey(key("studio_stamp%d", i).c_str(), ""), i);
    // Has to wait until every stamp is read, because a stamp dropped late can lower the rank of
    // one kept earlier.
    reorderStampOrder();
}

// The stamp must exist in the table and the time lie in its period, both ends included; an empty
// date leaves that end open.
bool FavoritePrinceStudioLogic::isAvailablePhotoStamp(int photoStampId) {
    if (!MPhotoStampDao::isById(photoStampId)) return false;
    const MPhotoStamp& stamp = MPhotoStampDao::selectById(photoStampId);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (!stamp.startDate.empty() && now < DateUtil::timeValueOf(stamp.startDate)) return false;
    return stamp.endDate.empty() || now <= DateUtil::timeValueOf(stamp.endDate);
}

bool FavoritePrinceStudioLogic::isAvailablePrinceStudio() const {
    // Reaching the opening level exactly is enough.
    return TMyAccountDao::selectMyTAccount().lv >=
           PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
}

bool FavoritePrinceStudioLogic::isSelectedFavoritePrince() const {
    // A stored set suffices; the cards inside it are not looked at.
    return TUserFavoritePrinceDao::countAll() > 0;
}

// Depends on tutorial progress alone; the level condition of isAvailablePrinceStudio is a separate
// question.
bool FavoritePrinceStudioLogic::isAvailableFavoritePrinceChangeButton() const {
    return ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TOP, kFavoriteOption);
}
