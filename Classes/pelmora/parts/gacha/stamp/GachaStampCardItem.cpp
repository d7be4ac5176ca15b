/*
 * Shows one reward slot as an icon, a push gauge and a stamped or unstamped timeline. The layout
 * loader first binds the three retained nodes, then onNodeLoaded records the gauge's full width,
 * which later gauge widths are computed from. setCardType must come before setData, which sets the
 * resting state; startProgressAnimation then changes the gauge and, if asked, plays the stamp
 * before calling back.
 */
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kGaugeNode = "_gachaStampCardItemProgressGaugeNode";

// Retains the new node before releasing the old, so binding the same node twice cannot free it in
// between. A node of the wrong class is reported and leaves the member null, which is why the
// users of these members test them.
template <class T> void bindRetained(T*& member, engine::Node* node, int line) {
    T* bound = dynamic_cast<T*>(node);
    if (!bound) layoutmembers::reportAssertion("Classes/pelmora/parts/gacha/stamp/GachaStampCardItem", line);
    if (bound) bound->retain();
    if (member) member->release();
    member = bound;
}

// Decides whether the common icon displays the object's count; types not listed show the icon
// without one.
bool showsAmount(GameObjectType type) {
    switch (static_cast<int>(type)) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 9:
    case 13:
    case 22:
        return true;
    default:
        return false;
    }
}

} // namespace

GachaStampCardItem* GachaStampCardItem::create() {
    return engine::createAutoreleased<GachaStampCardItem>();
}

GachaStampCardItem* GachaStampCardItem::createFromCcb() {
    return dynamic_cast<GachaStampCardItem*>(PartsBase::loadUI(kLayout));
}

GachaStampCardItem::~GachaStampCardItem() {
    if (_itemIcon) _itemIcon->release();
    if (_clothesIcon) _clothesIcon->release();
    if (_gaugeSprite) _gaugeSprite->release();
}

// A matching name counts as handled even if the cast failed, since bindRetained has already
// reported it. Other names go to the base class. A null name becomes an empty string so that the
// comparisons are valid.
bool GachaStampCardItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    const std::string n = name ? name : "";
    if (target == this && n == "_commonItemIcon") {
        bindRetained(_itemIcon, node, __LINE__);
        return true;
    }
    if (target == this && n == "_hideoutClothesIcon") {
        bindRetained(_clothesIcon, node, __LINE__);
        return true;
    }
    if (target == this && n == "_gachaStampCardItemProgressGaugeSprite") {
        bindRetained(_gaugeSprite, node, __LINE__);
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void GachaStampCardItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_gaugeSprite) _gaugeFullWidth = _gaugeSprite->getContentSize().width;
}

void GachaStampCardItem::setData(const Parameter& p) {
    // Set before setProgressGauge, which divides by it.
    _gaugeMax = p.maximum;
    setItemIcon(p.object, p.imageId);
    setProgressGauge(p.progress);
    const bool progressMode = _cardType == GACHA_STAMP_CARD_PROGRESS;
    // Three outcomes in progress mode, for a maximum of 5: progress 5 and reached is stamped with
    // no gauge; 3 and reached shows the gauge at 3/5; a slot not reached hides the gauge. List
    // mode hides the gauge and starts no timeline here.
    if (p.progress >= p.maximum && p.reached) {
        setNodeVisible(kGaugeNode, false);
        if (progressMode) runAnimationsForSequenceNamed("Stamped", 0);
    } else if (!progressMode || !p.reached) {
        setNodeVisible(kGaugeNode, false);
        if (progressMode) runAnimationsForSequenceNamed("Default", 0);
    } else {
        setNodeVisible(kGaugeNode, true);
        runAnimationsForSequenceNamed("Default", 0);
    }
}

// The two icons share one place, so at most one is left visible: type 26 uses the clothes icon,
// type 0 hides both, and the rest use the common icon. Both must be bound, as every branch touches
// both.
void GachaStampCardItem::setItemIcon(const GameObjectDto& object, const std::string& imageId) {
    if (!_itemIcon || !_clothesIcon) return;
    const int type = static_cast<int>(object.objectType);
    if (type == 0) {
        _itemIcon->setVisible(false);
        _clothesIcon->setVisible(false);
        return;
    }
    if (type == 26) {
        _clothesIcon->setData(object.objectId, false);
        _clothesIcon->setVisible(true);
        _itemIcon->setVisible(false);
        return;
    }
    CommonItemIcon::Parameter parameter;
    parameter.gameObject = object;
    parameter.imageName = imageId;
    parameter.isAmountVisible = showsAmount(object.objectType);
    _itemIcon->setData(parameter);
    _itemIcon->setVisible(true);
    _clothesIcon->setVisible(false);
}

// Accepts a running total as well as a slot's own share, because it takes the remainder: 13 with a
// maximum of 5 gives 3/5 and three fifths of the full width. A full slot therefore comes out as
// 0/5, and setData hides the gauge in that case.
void GachaStampCardItem::setProgressGauge(int pushes) {
    if (!_gaugeSprite || _gaugeMax == 0) return;
    const int r = pushes % _gaugeMax;
    const float width = _gaugeFullWidth * static_cast<float>(r) / static_cast<float>(_gaugeMax);
    _gaugeSprite->setTextureRect(engine::Rect(0, 0, width, _gaugeSprite->getContentSize().height));
    setText("_gachaStampCardItemProgressLabel", PelmoraFormat::format("%d/%d", r, _gaugeMax));
}

// Sets the end value at once, without using the start value, and calls done before returning.
void GachaStampCardItem::startProgressGaugeAnimation(int, int to, std::function<void()> done) {
    setProgressGauge(to);
    if (done) done();
}

void GachaStampCardItem::startStampAnimation(std::function<void()> done) {
    // The callback is given a timeline name, so it is compared before done runs. It is installed
    // before the timeline starts in order to catch its end.
    setAnimCallback([done](const char* name) {
        if (name && std::string(name) == "Stamp" && done) done();
    });
    runAnimationsForSequenceNamed("Stamp", 0);
}

// With stampAfter the gauge gives way to the stamp, and done runs when the "Stamp" timeline
// reports its end. Without it the gauge stays visible at the new value and done is not called.
void GachaStampCardItem::startProgressAnimation(int from, int to, bool stampAfter,
                                                std::function<void()> done) {
    setNodeVisible(kGaugeNode, true);
    startProgressGaugeAnimation(from, to, [this, to, stampAfter, done] {
        if (stampAfter) {
            setNodeVisible(kGaugeNode, false);
            startStampAnimation(done);
        } else {
            setNodeVisible(kGaugeNode, true);
            setProgressGauge(to);
        }
    });
}
