/*
 * Fills one row of the web animation list and turns touches on it into the host's callbacks. The
 * layout loader first binds nodes and button handlers by name, and setDispData then writes a
 * record into whichever nodes were bound, so it has to run after loading. The buttons report
 * through the control handlers, while the thumbnail has its own touch listener whose began, moved
 * and ended steps share _moved and _touchStart. A tap on the thumbnail ends in the same callback
 * as the watch button.
 */
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"

#include <cstring>
#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/webAnim/WebAnimSupport.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {

// The new marks show for two days from the show start.
constexpr int kNewDays = 2;

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/webAnim/WebAnimCell";
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";
} // namespace

WebAnimCell* WebAnimCell::create() {
    return engine::createAutoreleased<WebAnimCell>();
}

WebAnimCell::~WebAnimCell() = default;

// Each match binds the node and then yields true through the comma operator, so a known name
// counts as handled whatever bindMember made of the node. Other names go on to the base. A null
// name is read as an empty string, since std::string must not be built from null.
bool WebAnimCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "movieTitleLabel") return webanim::bindMember(_title, node, kSource, __LINE__), true;
    if (n == "movieImg") return webanim::bindMember(_thumbnail, node, kSource, __LINE__), true;
    if (n == "newNode") return webanim::bindMember(_newNode, node, kSource, __LINE__), true;
    if (n == "newMovieNode") return webanim::bindMember(_newMovieNode, node, kSource, __LINE__), true;
    if (n == "dateNode") return webanim::bindMember(_dateNode, node, kSource, __LINE__), true;
    if (n == "btnPrologue") return webanim::bindMember(_prologueButton, node, kSource, __LINE__), true;
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler WebAnimCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Button<WebAnimCell> kButtons[] = {
        {"onClickedInfoButton", &WebAnimCell::onClickedInfoButton},
        {"onClickedWatchButton", &WebAnimCell::onClickedWatchButton},
        {"onClickedPrologueButton", &WebAnimCell::onClickedPrologueButton},
    };
    // The own table comes first; a name it lacks is left to the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void WebAnimCell::onClickedInfoButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    if (_onInfo) _onInfo();
}

void WebAnimCell::onClickedWatchButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    if (_onWatch) _onWatch();
}

void WebAnimCell::onClickedPrologueButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    if (_onPrologue) _onPrologue();
}

// The days are added to the calendar fields, not as 48 hours, so the clock time stays the same
// across a daylight time change. mktime brings an overflowing day back into range: a start on the
// 30th of a 30-day month gives day 32, which becomes the 2nd of the next month.
std::string WebAnimCell::newPeriodEnd(const std::string& showStartDate) {
    const std::time_t start = static_cast<std::time_t>(DateUtil::timeValueOf(showStartDate));
    std::tm fields{};
    localtime_r(&start, &fields);
    fields.tm_mday += kNewDays;
    // Daylight time as the zone has it on that day, as the date reader takes it: a fixed 0
    // would end a summer window an hour late.
    fields.tm_isdst = -1;
    return DateUtil::format(kDateFormat, static_cast<std::int64_t>(std::mktime(&fields)));
}

void WebAnimCell::setDispData(MWebAnimation record) {
    if (_title) _title->setString(record.title);
    if (_dateNode) {
        if (!record.displayUpdDate.empty())
            _dateNode->setText("updateDateLabel", record.displayUpdDate);
        else
            _dateNode->setVisible(false);
    }
    webanim::setThumbnail(_thumbnail.get(), record.imageId);
    if (_thumbnail) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Unswallowed touches go on to other listeners, so a drag that starts on the thumbnail can
        // still reach them.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            return onThumbnailTouchBegan(t);
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onThumbnailTouchMoved(t); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { onThumbnailTouchEnded(t); };
        _thumbnail->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _thumbnail.get());
    }
    // The period is worked out only for a flagged record; without a flag both marks are hidden
    // whatever the dates say. With prequelNewFlag 1 and animationNewFlag 0 inside the period,
    // _newNode shows and _newMovieNode does not.
    const bool flagged = record.animationNewFlag == 1 || record.prequelNewFlag == 1;
    bool inPeriod = false;
    if (flagged)
        inPeriod = DateUtil::isStillValidNow(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                             record.showStartDate, newPeriodEnd(record.showStartDate));
    if (_newNode) _newNode->setVisible(record.prequelNewFlag == 1 && inPeriod);
    if (_newMovieNode) _newMovieNode->setVisible(record.animationNewFlag == 1 && inPeriod);
    // An area id of 0 leaves the prologue button nothing to open, so it is disabled.
    if (record.prequelAreaId == 0 && _prologueButton) _prologueButton->setEnabled(false);
}

// Returning true claims the touch, without which the listener would get no moved or ended call.
// Where the touch lies is tested only at its end.
bool WebAnimCell::onThumbnailTouchBegan(engine::Touch* touch) {
    _moved = false;
    _touchStart = touch->getLocation();
    return true;
}

void WebAnimCell::onThumbnailTouchMoved(engine::Touch* touch) {
    // Once set, _moved holds until the next touch begins, so a drag that comes back to its start
    // is still no tap.
    if (_moved) return;
    const engine::Vec2 d = touch->getLocation() - _touchStart;
    // Comparing squares saves the root. A move of 6 by 8 gives exactly 100 and is still a tap; 8
    // by 7 gives 113 and is not.
    if (d.x * d.x + d.y * d.y > kTapSlopSquared) _moved = true;
}

void WebAnimCell::onThumbnailTouchEnded(engine::Touch* touch) {
    if (_moved || !_thumbnail) return;
    engine::Node* parent = _thumbnail->getParent();
    const engine::Vec2 centre =
        parent ? parent->convertToWorldSpace(_thumbnail->getPosition()) : _thumbnail->getPosition();
    const engine::Size size = _thumbnail->getContentSize();
    const float w = size.width * _thumbnail->getScaleX();
    const float h = size.height * _thumbnail->getScaleY();
    // The position is taken as the middle of the image, in world space like the touch. A 200 by
    // 100 image at scale 0.5 centred on (300, 200) accepts x from 250 to 350 and y from 175 to
    // 225.
    if (!engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h).containsPoint(touch->getLocation())) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    if (_onWatch) _onWatch();
}
