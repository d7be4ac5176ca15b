#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"

#include <algorithm>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

namespace {
constexpr int kTitleFontSize = 12;
constexpr int kHeadingFontSize = 18;

template <class T> T* loadRow(const char* layout) {
    auto* row = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!row) engine::log(engine::LogLevel::Error, "GachaPopupRules: %s is not a row of the list", layout);
    return row;
}
const ValueMap& asMap(const Value& v) {
    static const ValueMap empty;
    return v.getType() == Value::Type::MAP ? v.asValueMap() : empty;
}
} // namespace

GachaPopupRules* GachaPopupRules::create() {
    return engine::createAutoreleased<GachaPopupRules>();
}

GachaPopupRules::~GachaPopupRules() {
    if (auto* scroll = getObjectAs<engine::ScrollView>("scroll_rules"))
        if (scroll->getDelegate() == this) scroll->setDelegate(nullptr);
}

void GachaPopupRules::place(engine::Node* row, float x, float y) {
    row->setPosition(engine::Vec2(x, y));
    if (auto* scroll = getObjectAs<engine::ScrollView>("scroll_rules")) scroll->addChild(row);
}

void GachaPopupRules::setDispDataPrince(std::int64_t, const ValueMap& gachaData, const ValueMap&,
                                        PelmoraSceneType, bool memoryPiece) {
    auto* scroll = getObjectAs<engine::ScrollView>("scroll_rules");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "GachaPopupRules: the layout has no scroll_rules");
        return;
    }
    scroll->setDelegate(this);
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    const float width = getContentSize().width;
    auto centred = [width](float w) { return (width - w) * 0.5f + w * 0.5f; };
    auto grow = [this](float by) { _listHeight = static_cast<int>(static_cast<float>(_listHeight) + by); };
    auto title = [&](const char* id, int size, bool decorated, float above, float gap) {
        auto* row = loadRow<GachaCellRuleTitle>(GachaCellRuleTitle::kLayout);
        if (!row) return;
        row->setDispData(gachaparts::lang(id), static_cast<float>(size), decorated);
        const engine::Size s = row->getSize();
        place(row, centred(s.width), static_cast<float>(_listHeight) + s.height * 0.5f + above);
        grow(s.height + gap + above);
    };
    // The help buttons and their notice stay off the list: the help screen has no road back
    // to a gacha's rates.

    // The engine's y grows upward: rows are laid from the bottom line to the top heading.
    title("02016", kTitleFontSize, true, 0, 20);
    // A key of another kind reads as an empty list: the heading stays.
    if (gachaData.count("gachaRewardList")) {
        const engine::ValueVector& list = R::getDataVec(gachaData, "gachaRewardList");
        for (auto g = list.rbegin(); g != list.rend(); ++g) {
            const ValueMap& group = asMap(*g);
            const engine::ValueVector& rewards = R::getDataVec(group, "GachaRewardDtoList");
            for (auto r = rewards.rbegin(); r != rewards.rend(); ++r) {
                const ValueMap& reward = asMap(*r);
                auto* row = loadRow<GachaCellRulePrince>(GachaCellRulePrince::kLayout);
                if (!row) continue;
                const int type = R::getDataInt(reward, "gameObjectType");
                const long long id = R::getDataLL(reward, "rewardId");
                std::string detail, name;
                CardAttr attr{}; // no card
                if (type == 17 || type == 18 || type == 30) {
                    detail = R::getDataStr(reward, "rewardName");
                } else if (type == 16) {
                    detail = MMemoryPieceDao::selectById(id).name;
                } else {
                    const MCard& card = MCardDao::selectById(id);
                    detail = card.shortDetail;
                    name = card.name;
                    attr = static_cast<CardAttr>(card.attr);
                }
                row->setDispData(detail, name, attr, R::getDataFloat(reward, "probShow"), memoryPiece);
                const engine::Size s = row->getSize();
                place(row, centred(s.width), static_cast<float>(_listHeight) + s.height);
                grow(s.height + 5);
            }
            auto* header = loadRow<GachaCellRuleRarity>(GachaCellRuleRarity::kLayout);
            if (!header) continue;
            header->setDispData(R::getDataInt(group, "groupRare"));
            const engine::Size s = header->getContentSize();
            place(header, centred(s.width), static_cast<float>(_listHeight));
            grow(s.height + 5);
        }
        title(memoryPiece ? "02017" : "02018", kTitleFontSize, true, 0, 20);
    }
    if (gachaData.count("gachaRewardGroupList")) {
        const engine::ValueVector& list = R::getDataVec(gachaData, "gachaRewardGroupList");
        // A list the server sent empty has no rates to show.
        const engine::ValueVector empty;
        const engine::ValueVector& rows =
            list.empty() ? empty : R::getDataVec(asMap(list.front()), "GachaRewardDtoList");
        for (auto e = rows.rbegin(); e != rows.rend(); ++e) {
            const ValueMap& entry = asMap(*e);
            auto* row = loadRow<GachaCellRuleRateRarity>(GachaCellRuleRateRarity::kLayout);
            if (!row) continue;
            row->setDispData(R::getDataInt(entry, "rewardRare"),
                             gachaRateText(static_cast<float>(R::getDataInt(entry, "probShow"))));
            const engine::Size s = row->getContentSize();
            place(row, (width - s.width) * 0.5f, static_cast<float>(_listHeight));
            grow(s.height + 5);
        }
        title("02019", kTitleFontSize, true, 10, 20);
        title("02020", kHeadingFontSize, false, 0, 0);
    }
    scroll->setContentSize(engine::Size(scroll->getContentSize().width, static_cast<float>(_listHeight)));
    // The list opens with its top at the view's top, a short one too (the offset (0, -H) held
    // within the view's bounds); only a list taller than its view scrolls (and has a bar).
    const float top = scroll->getViewSize().height - static_cast<float>(_listHeight);
    scroll->setContentOffset(engine::Vec2(0, top), false);
    if (scroll->getContentOffset().y >= 0) return;
    // A bar with no holder would be kept here unowned, freed at the end of the frame, and used
    // by the next scroll: a layout without its holder lists without a bar.
    engine::Node* base = getObject("node_base");
    if (!base) {
        engine::log(engine::LogLevel::Error, "GachaPopupRules: %s has no node_base; no scroll bar", kLayout);
        return;
    }
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!_scrollBar) return;
    _scrollBar->init(scroll, 0);
    _scrollBar->setPosition(engine::Vec2(scroll->getPositionX() + width - 20, scroll->getPositionY()));
    base->addChild(_scrollBar);
}

void GachaPopupRules::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void GachaPopupRules::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11002");
    button->setEnabled(false);
    if (button->getName() == "btn_back") {
        if (_callbackOnBack) _callbackOnBack(this);
        return;
    }
    // The popup hosting the list: the running scene's child of tag 100, else (a scene without
    // one) an ancestor of that tag.
    PartsBase* host = nullptr;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        host = dynamic_cast<PartsBase*>(scene->getChildByTag(kHostTag));
    for (engine::Node* n = getParent(); n && !host; n = n->getParent())
        if (n->getTag() == kHostTag) host = dynamic_cast<PartsBase*>(n);
    if (host) host->hide(0);
}
