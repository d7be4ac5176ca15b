/*
 * Builds one mission row and translates a mission record into its labels, pictures and progress
 * bar. createByType picks the layout and stores the list type, and loading the layout binds the
 * nodes that the setters use. setData first copies the values the getters return, then runs the
 * setters, several of which branch on the list type or the reward's object type. Nodes used
 * through bound pointers are checked for null, so a layout without one of them simply lacks that
 * part of the display.
 */
#include "Classes/pelmora/parts/mission/MissionListCell.h"

#include <algorithm>
#include <type_traits>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kLimitedLayout = "ccbi/parts/mission/LimitedMissionListCell";
// Width of the full bar, of which setProgressBar shows a share.
constexpr float kBarWidth = 208.0f;

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/mission/MissionListCell";
constexpr int kPrinceStyle = 15;
constexpr int kMemoryPiece = 16;

using cnlang::lang;

struct TagType {
    int type;
    const char* image;
    const char* text;
};
// A tagType that is not in this table leaves the icon's picture and label text as they were.
constexpr TagType kTagTypes[] = {
    {1, "images/ui/lab_00002.png", "02199"},
    {2, "images/ui/lab_00003.png", "02197"},
    {3, "images/ui/lab_00004.png", "02198"},
};

std::string withComma(std::int64_t value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

} // namespace

MissionListCell* MissionListCell::create() {
    return engine::createAutoreleased<MissionListCell>();
}

MissionListCell* MissionListCell::createByType(MissionListType type) {
    const char* layout = type == MISSION_LIST_NORMAL ? kNormalLayout : kLimitedLayout;
    auto* cell = dynamic_cast<MissionListCell*>(PartsBase::loadUI(layout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as a mission row", layout);
        return nullptr;
    }
    // The layout is already bound by now, so member binding cannot depend on the type. setData
    // does depend on it and must come later.
    cell->_listType = type;
    return cell;
}

bool MissionListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (!name) return false;
    const std::string n(name);
    // The wanted node class is deduced from the pointer passed in, so one lambda serves all the
    // bound members. A node of another class leaves the pointer null and is reported, yet the name
    // still counts as handled and the base is not asked.
    auto bind = [&](auto*& slot, int line) {
        using T = std::remove_reference_t<decltype(*slot)>;
        slot = dynamic_cast<T*>(node);
        if (!slot) layoutmembers::reportAssertion(kSource, line);
        // Kept by name too, for the setters that look members up.
        assignListedMember(*this, layoutmembers::contractOf(this), name, node);
        return true;
    };
    if (n == "missionLabel") return bind(_titleLabel, __LINE__);
    if (n == "imgReward") return bind(_rewardSprite, __LINE__);
    if (n == "missionTypeIcon") return bind(_tagIcon, __LINE__);
    if (n == "iconNode") return bind(_iconNode, __LINE__);
    if (n == "topNode") return bind(_topNode, __LINE__);
    if (n == "node_img_mission_point") return bind(_missionPointImage, __LINE__);
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

float MissionListCell::progressFraction(std::int64_t clearCount, std::int64_t needCount,
                                        std::int64_t startCount, bool cleared) {
    // Reply counts anywhere in 64 bits: the differences are taken in double.
    const double range = static_cast<double>(needCount) - static_cast<double>(startCount);
    // Without a range there is nothing to divide by, so the bar is either full or empty. With need
    // 1 and start 1, a clear count of 0 gives 0 and a count of 1 gives 1, even when cleared is
    // false.
    if (range <= 0) return cleared || clearCount >= needCount ? 1.0f : 0.0f;
    const float fraction =
        static_cast<float>((static_cast<double>(clearCount) - static_cast<double>(startCount)) / range);
    // Clear 3, need 5 and start 1 give (3 - 1) / (5 - 1) = 0.5. Counts below the start or above
    // the need would fall outside 0 to 1 without the clamp.
    return std::clamp(fraction, 0.0f, 1.0f);
}

std::string MissionListCell::createRemainTimeText(std::int64_t s) {
    std::string prefix = lang("02191");
    std::int64_t number = 0;
    std::string suffix;
    // From 31 days (2678400 seconds) on, the text is a fixed 1 with its own suffix and no prefix.
    // Below that, the largest fitting unit is used and rounded down: 90000 gives 1 day, 7199 gives
    // 1 hour, 150 gives 2 minutes. Anything under 120 gives 1, including zero and negative values,
    // so an ended mission never shows 0 or a minus sign.
    if (s > 2678399) {
        prefix.clear();
        number = 1;
        suffix = lang("02196");
    } else if (s >= 86400) {
        number = s / 86400;
        suffix = lang("02192");
    } else if (s >= 3600) {
        number = s / 3600;
        suffix = lang("02194");
    } else {
        number = s < 120 ? 1 : s / 60;
        suffix = lang("02193");
    }
    return prefix + std::to_string(static_cast<long long>(number)) + suffix;
}

void MissionListCell::setData(const ConfigMission::MissionInfo& info) {
    const std::string path =
        PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(info.objectType), info.objectId);
    // Rewards of this type get an extra text in front of their name; the finished label is what
    // getRewardLabel returns.
    std::string label = info.objectType == kPrinceStyle ? lang("02682") : std::string();
    label += PelmoraResourceUtil::createItemNameAndCountString(static_cast<GameObjectType>(info.objectType),
                                                               info.amount, info.objectId, "", false);
    _missionTitle = info.title;
    _missionDetail = info.detail;
    _rewardLabel = label;
    _rewardImageId = path;
    _actionUrl = info.actionUrl;
    _actionLabel = info.actionLabel;
    _actionParam = info.actionParam;
    _missionId = info.missionId;
    _objectType = static_cast<GameObjectType>(info.objectType);
    _cleared = info.status == 1;
    _missionPoint = info.missionPoint;

    setTitle(info);
    setRemainTime(info);
    setRewardImage(path, info.objectType);
    setRewardAmount(info);
    setStyleLabel(info.objectType);
    setStatus(info);
    setMissionPointImage(info.missionPoint);
}

void MissionListCell::setTitle(const ConfigMission::MissionInfo& info) {
    setNodeVisible("missionIconNode", false);
    if (_listType == MISSION_LIST_EVENT || _listType == MISSION_LIST_NORMAL) {
        if (!_titleLabel) return;
        const float fontSize = _titleLabel->getSystemFontSize();
        // A layout gives the title its width as dimensions and no maximum line width: a width
        // of 0 would put every title, however short, in the small size.
        const float width = _titleLabel->getMaxLineWidth() > 0 ? _titleLabel->getMaxLineWidth()
                                                               : _titleLabel->getDimensions().width;
        // Same measure as twice the width over the font size: width 200 at size 10 allows a length
        // of 40, and 41 drops to size 9. The size is changed before the line feeds are inserted,
        // because that step is given the label itself.
        if (fontSize > 0 &&
            static_cast<float>(TextLabelUtil::utf8StrLength(info.title.c_str())) > 2.0f * width / fontSize)
            _titleLabel->setSystemFontSize(9);
        _titleLabel->setString(TextLabelUtil::insertLinefeedOnWidth(info.title, _titleLabel));
        return;
    }
    setNodeVisible("missionIconNode", true);
    if (_tagIcon) {
        // The size is saved because initWithFile sets the sprite up anew; it is put back after the
        // loop. The stretchable centre is a thin patch in the middle: for a preferred size of 100
        // by 40 it starts at (49, 19.6) and measures 2 by 0.8, leaving the borders unstretched.
        const engine::Size kept = _tagIcon->getContentSize();
        const engine::Size preferred = _tagIcon->getPreferredSize();
        for (const TagType& tag : kTagTypes) {
            if (tag.type != info.tagType) continue;
            const float w = preferred.width;
            const float h = preferred.height;
            _tagIcon->initWithFile(tag.image, engine::Rect(0, 0, w, h),
                                   engine::Rect(0.49f * w, 0.49f * h, 0.02f * w, 0.02f * h));
            setText("missionTypeLabel", lang(tag.text));
        }
        _tagIcon->setContentSize(kept);
    }
    if (!_titleLabel) return;
    // With the switch on, 15 spaces leave room at the start of the first line; with it off, the
    // leading line feed leaves the first line empty and the title starts below it.
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_LIMITED_MISSION_LABEL_SWITCH, true))
        _titleLabel->setString(std::string(15, ' ') + info.title);
    else
        _titleLabel->setString(
            TextLabelUtil::convertLineBreakedString(_titleLabel, "\n" + info.title, false));
}

void MissionListCell::setRemainTime(const ConfigMission::MissionInfo& info) {
    setNodeVisible("remainTime", false);
    setNodeVisible("remainTimeAttention", false);
    if (_listType == MISSION_LIST_NORMAL) return;
    const std::int64_t s = info.endDate - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::string text = createRemainTimeText(s);
    setText("remainTime", text);
    setText("remainTimeAttention", text);
    // Both labels hold the same text and exactly one is shown: 86400 seconds, a full day, still
    // uses remainTime, while 86399 uses remainTimeAttention.
    setNodeVisible("remainTime", s > 86399);
    setNodeVisible("remainTimeAttention", s < 86400);
}

void MissionListCell::setRewardImage(const std::string& path, int objectType) {
    if (!_rewardSprite || path.empty()) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return;
    // For this type the sprite keeps the texture rectangle it had, so the new texture is shown
    // through the same region; other types go through setImg.
    if (objectType == kMemoryPiece) {
        const engine::Rect rect = _rewardSprite->getTextureRect();
        _rewardSprite->setTexture(texture);
        _rewardSprite->setTextureRect(rect);
    } else {
        setImg(_rewardSprite, texture);
    }
}

void MissionListCell::setRewardAmount(const ConfigMission::MissionInfo& info) {
    std::string text;
    const int type = info.objectType;
    // An empty text means no amount is shown: the label and its background are hidden and
    // rewardMask appears instead. These three types never show one, types 3 and 6 show the number
    // without a unit, and a memory piece shows number and unit only when it is a material.
    if (type == 1 || type == kPrinceStyle || type == 26) {
        text.clear();
    } else if (type == 3 || type == 6) {
        text = withComma(info.amount);
    } else if (type == kMemoryPiece) {
        if (MemopiLogic::isMaterial(MMemoryPieceDao::selectById(info.objectId)))
            text = withComma(info.amount) +
                   PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), info.objectId, true);
    } else {
        text = withComma(info.amount) +
               PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), info.objectId, true);
    }
    setNodeVisible("rewardAmount", !text.empty());
    setNodeVisible("rewardAmountBg", !text.empty());
    setText("rewardAmount", text);
    setNodeVisible("rewardMask", text.empty());
}

void MissionListCell::setStyleLabel(int objectType) {
    setNodeVisible("imgLabStyle", objectType == kPrinceStyle);
}

void MissionListCell::setMissionPointImage(int points) {
    if (_missionPointImage) _missionPointImage->setVisible(points > 0);
}

void MissionListCell::setStatus(const ConfigMission::MissionInfo& info) {
    // The stamp and the new mark from an earlier fill are removed first, so refilling a row
    // neither stacks them nor leaves a stamp on an uncleared mission. The tag singles out the
    // stamp among the other children of the top node.
    if (_topNode) _topNode->removeChildByTag(kClearTag, true);
    if (_iconNode) _iconNode->removeAllChildren();
    setNodeVisible("progressNode", false);
    const bool cleared = info.status == 1;
    if (cleared) {
        if (engine::Node* stamp = PartsBase::loadUI(kClearLayout); stamp && _topNode) {
            stamp->setTag(kClearTag);
            _topNode->addChild(stamp);
        }
        setProgressBar(1.0f);
        return;
    }
    setNodeVisible("progressNode", true);
    setText("progressLabel",
            PelmoraFormat::format("%lld/%d", static_cast<long long>(info.clearCount), info.needCount));
    if (info.newFlg == 1 && _iconNode)
        if (engine::Node* mark = PartsBase::loadUI(kNewIconLayout)) _iconNode->addChild(mark);
    setProgressBar(progressFraction(info.clearCount, info.needCount, info.dispStartCount, false));
}

void MissionListCell::setProgressBar(float fraction) {
    auto* bar = getObjectAs<engine::Sprite>("imgProgressBar");
    if (!bar) return;
    // The bar is cropped from its left edge, not scaled: a fraction of 0.5 shows 104 of 208.
    // Taking the full width from the constant, not from the sprite's current size, keeps repeated
    // calls from shrinking it further.
    bar->setTextureRect(engine::Rect(0, 0, kBarWidth * fraction, bar->getContentSize().height));
}
