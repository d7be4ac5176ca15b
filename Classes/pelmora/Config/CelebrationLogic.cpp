/*
 * Works out the pass's levels and rewards by joining the state in _info with the crown and reward
 * tables. The crown count decides the level, and the level in turn decides the max-level check and
 * the progress figures. Tables are walked anew on each call, so the answers follow the current
 * _info. Without an _info the crown count is 0, and reward queries give 0, false or an empty
 * string.
 */
#include "Classes/pelmora/Config/CelebrationLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kBoxImageDir = "images/anniversary/boxImage/";

} // namespace

namespace {

constexpr const char* kNumberImageDir = "images/anniversary/numbder/";
CelebrationLogic* s_instance = nullptr;

std::vector<MBpCrownQoro> crownRows() {
    std::vector<MBpCrownQoro> rows;
    const auto [begin, end] = MBpCrownQoroDao::selectAll();
    for (auto it = begin; it != end; ++it)
        rows.push_back(it->second);
    // getCurrentShowLevel stops at the first row out of reach, which is right only when the rows
    // ascend by level.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.lv < b.lv; });
    return rows;
}

int crownsOf(int level) {
    return MBpCrownQoroDao::selectById(level).num;
}

} // namespace

CelebrationLogic* CelebrationLogic::getInstance() {
    if (!s_instance) s_instance = new CelebrationLogic();
    return s_instance;
}

void CelebrationLogic::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

CelebrationLogic::CelebrationLogic()
    : _info(ConfigBpInfo::create()), _purchase(ConfigBpPurchase::create()),
      _receive(ConfigBpReceive::create()) {}

CelebrationLogic::~CelebrationLogic() {
    // A reply after the logic is gone must reach no screen.
    for (ConfigBase* request :
         {static_cast<ConfigBase*>(_info.get()), static_cast<ConfigBase*>(_purchase.get()),
          static_cast<ConfigBase*>(_receive.get())})
        if (request) request->setDelegate(nullptr);
}

int CelebrationLogic::getCurrentShowLevel() const {
    const std::vector<MBpCrownQoro> rows = crownRows();
    const int crowns = crownNum();
    int reached = 0;
    for (const MBpCrownQoro& row : rows) {
        // With rows needing 0, 10 and 30 crowns, 15 crowns pass the first two and stop at the
        // third, giving 2. The result is a count of rows that callers use as a level, so the
        // table's levels must run 1, 2, 3 without gaps.
        if (crowns < row.num) break;
        ++reached;
    }
    return reached;
}

bool CelebrationLogic::isMaxLevel() const {
    // The top level comes from the reward table, while the reached level comes from the crown
    // table.
    return getCurrentShowLevel() >= getMBpRewardQoroMaxLevel();
}

// Gives the full width of the current step, not what is still missing. With levels 2 and 3 at 10
// and 30 crowns, a player at level 2 gets 20 here, whatever the crowns already gathered.
int CelebrationLogic::getUpgradeNeedCrownNum() const {
    const int level = getCurrentShowLevel();
    // Table and reply numbers: the next level and the differences saturate.
    return saturate::sub(crownsOf(saturate::add(level, 1)), crownsOf(level));
}

int CelebrationLogic::getCurrentCrownNum() const {
    // Crowns gathered since the current level began: 15 crowns with level 2 at 10 give 5, the part
    // of the step already done.
    return saturate::sub(crownNum(), crownsOf(getCurrentShowLevel()));
}

bool CelebrationLogic::isCanReceiveReward() const {
    if (!_info) return false;
    for (const BpInfoRewardDto& dto : _info->getRewardDtoList())
        if (dto.state == ConfigBpInfo::kStateReceivable) return true;
    return false;
}

void CelebrationLogic::receiveAllLogic() {
    if (_info) _info->receiveAllLogic();
}

void CelebrationLogic::receiveLogic(int level) {
    if (_info) _info->receiveLogic(level);
}

int CelebrationLogic::getBpQoroInfoRewardState(int level, ConfigBpInfo::BpRewardType type) const {
    if (!_info) return 0;
    for (const BpInfoRewardDto& dto : _info->getRewardDtoList())
        if (dto.lv == level && dto.type == type) return dto.state;
    // 0 is also the answer when no entry matches, so callers cannot tell a missing reward from one
    // in state 0.
    return 0;
}

MBpRewardQoro CelebrationLogic::getMBpRewardQoroData(int level, int type) const {
    return MBpRewardQoroDao::selectById(level, type);
}

int CelebrationLogic::getMBpRewardQoroMaxLevel() const {
    int highest = 0;
    const auto [begin, end] = MBpRewardQoroDao::selectAll();
    for (auto it = begin; it != end; ++it)
        highest = std::max(highest, it->second.lv);
    return highest;
}

std::vector<int> CelebrationLogic::getMBpRewardQoroLevelArray() const {
    std::vector<int> levels;
    const auto [begin, end] = MBpRewardQoroDao::selectAll();
    // A level can have several rows, one for each reward type, so repeats are dropped before
    // sorting.
    for (auto it = begin; it != end; ++it)
        if (std::find(levels.begin(), levels.end(), it->second.lv) == levels.end())
            levels.push_back(it->second.lv);
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::vector<MBpRewardQoro> CelebrationLogic::getUnlockRewardDatas() {
    std::vector<MBpRewardQoro> merged;
    const auto [begin, end] = MBpRewardQoroDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MBpRewardQoro& row = it->second;
        // Only paid rewards count as unlocked by the purchase. Rows for the same object type and
        // id are joined: amounts of 5 and 10 become one entry of 15, which keeps the level and
        // other fields of the first row found.
        if (row.type != ConfigBpInfo::BP_REWARD_PAID) continue;
        auto same = std::find_if(merged.begin(), merged.end(), [&](const MBpRewardQoro& m) {
            return m.objectType == row.objectType && m.objectId == row.objectId;
        });
        if (same != merged.end())
            saturate::addTo(same->amount, row.amount);
        else
            merged.push_back(row);
    }
    return merged;
}

std::string CelebrationLogic::getBpDateInfoStr() const {
    return _info ? _info->getDateInfo() : std::string();
}

engine::Node* CelebrationLogic::getImageNumber(int number, bool on) {
    engine::Node* node = engine::Node::create();
    if (!node || number < 0) return node;
    std::vector<engine::Sprite*> digits; // units first
    float total = 0;
    // The body runs before the test, so 0 still draws one digit. 120 yields 0, 2, 1, which is why
    // the sprites are placed from right to left.
    do {
        const int digit = number % 10;
        const std::string file =
            std::string(kNumberImageDir) + std::to_string(digit) + (on ? "_on.png" : "_off.png");
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            // The anchor sits on the right edge, so x below is the right edge of each digit. Three
            // digits 20 wide total 60: their right edges fall at 30, 10 and -10, and the number
            // spans -30 to 30.
            sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            total += sprite->getContentSize().width;
            digits.push_back(sprite);
        } else {
            // A missing image is left out of both the width and the list, so the remaining digits
            // stay centred without a gap.
            engine::log(engine::LogLevel::Error, "CelebrationLogic: digit image %s is missing", file.c_str());
        }
        number /= 10;
    } while (number != 0);
    float x = total * 0.5f;
    for (engine::Sprite* sprite : digits) {
        sprite->setPosition(engine::Vec2(x, 0));
        node->addChild(sprite);
        x -= sprite->getContentSize().width;
    }
    return node;
}

std::string CelebrationLogic::getBoxImagePath(const std::string& path) const {
    const std::vector<std::string> pieces = PlatformUtils::split(path, '/');
    const std::string file = pieces.empty() ? path : pieces.back();
    // Only files listed in the box table have a boxed picture; others keep their given path. A
    // listed "a/b/item.png" becomes "images/anniversary/boxImage/item_qoro_box.png".
    if (!MImageBoxQoroDao::isById(file)) return path;
    const std::vector<std::string> parts = PlatformUtils::split(file, '.');
    // The suffix goes between name and extension, so a name with no dot or more than one, such as
    // "item.v2.png", is returned unchanged.
    if (parts.size() != 2) return path;
    return std::string(kBoxImageDir) + parts[0] + "_qoro_box." + parts[1];
}
