/*
 * Lists the names of cards whose stories or voices have become available, with titles and name
 * source chosen by ConfigGacha's popup mode. Entering the scene starts it all: onEnter plays the
 * sound and calls setDispData, which gets the joined names and their count from namesText. The
 * count then picks the layout: a short list goes into the layout's own label and the frame grows
 * with it, a longer one goes into a scroll view inside a frame of fixed height. The mode and the
 * result lists must therefore be set before the popup enters the scene.
 */
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// The largest number of names shown without scrolling: ten still use the plain label, eleven
// switch to the scroll view.
constexpr int kPlainNames = 10;

} // namespace

namespace {

// Accepts a null label, so a layout that binds only some of the titles still works.
void setLabel(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The line break goes in front of every name but the first, so the text has no trailing empty line
// to add to the measured height. Adding "A" and "B" gives "A\nB" and a count of 2.
void append(std::string& text, int& count, const std::string& name) {
    if (count > 0) text += "\n";
    text += name;
    ++count;
}

} // namespace

GachaStoryPopup* GachaStoryPopup::create() {
    return engine::createAutoreleased<GachaStoryPopup>();
}

// A missing root and a root of another class both end as null after the cast, and the caller gets
// null. The popup still has no names at this point; they are read when it enters the scene.
GachaStoryPopup* GachaStoryPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<GachaStoryPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "GachaStoryPopup: layout %s unreadable", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

GachaStoryPopup::~GachaStoryPopup() = default;

// Each of the eleven is this popup's alone (the frame too: the base's uses of its frame, the
// outside-touch test and the item column, are not this popup's); other names go to the base.
bool GachaStoryPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_popupNode", _popupNode)
        PELMORA_BIND_MEMBER("_topNode", _topNode)
        PELMORA_BIND_MEMBER("_bottomNode", _bottomNode)
        PELMORA_BIND_MEMBER("_scroll", _scroll)
        PELMORA_BIND_MEMBER("_scrollArea", _scrollArea)
        PELMORA_BIND_MEMBER("_princeName", _princeName)
        PELMORA_BIND_MEMBER("popupFrame", _popupFrame)
        PELMORA_BIND_MEMBER("txt_title[0]", _titles[0])
        PELMORA_BIND_MEMBER("txt_title[1]", _titles[1])
        PELMORA_BIND_MEMBER("txt_message[0]", _messages[0])
        PELMORA_BIND_MEMBER("txt_message[1]", _messages[1])
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// The popup's own button table is searched first; a name it lacks, or another target, goes on to
// the base.
engine::SEL_CCControlHandler GachaStoryPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<GachaStoryPopup> kButtons[] = {
        {"onClickedOkButton", &GachaStoryPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The names are read here and not at creation, so what counts is the state of the config objects
// at the moment of entering. The voice is played in mode 0 only.
void GachaStoryPopup::onEnter() {
    PelmoraBaseNode::onEnter();
    gachaparts::playSE("13013");
    setDispData();
    if (ConfigGacha::getInstance()->getPopupMode() == 0)
        PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(6668).voiceFileId.c_str());
}

// The popup does not close itself on OK; that is left to the callback, and without one the tap has
// no effect.
void GachaStoryPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // The callers close it in the callback: a second tap while it closes would open their next step twice.
    if (!isOpen()) return;
    if (_onOk) _onOk(this);
}

// Returns the names joined by line breaks and resets count before adding to it, so the caller's
// old value does not matter. A mode other than 0, 1 or 2 gives an empty text and a count of 0.
std::string GachaStoryPopup::namesText(int& count) {
    std::string text;
    count = 0;
    switch (static_cast<int>(ConfigGacha::getInstance()->getPopupMode())) {
    case 0:
        for (const engine::Value& value : ConfigGacha::getInstance()->getResultList()) {
            if (value.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& result = value.asValueMap();
            // Only results flagged as new go on, and of those only cards with a story row whose
            // type and subtype are both 0. Of three results, one not new and one without such a
            // row, a single name is left.
            if (PartsBaseObj::getDataInt(result, "newFlg") == 0) continue;
            const std::int64_t cardId = PartsBaseObj::getDataLL(result, "cardId");
            // Fetched again for each result, because the loop below uses up the iterator.
            auto [it, end] = MCardStoryDao::selectAll();
            for (; it != end; ++it) {
                const MCardStory& story = it->second;
                if (story.cardId != cardId || story.cardStoryType != 0 || story.cardStorySubType != 0)
                    continue;
                append(text, count, MCardDao::selectById(cardId).name);
                // One matching row is enough; without the break, a card with several such stories
                // would be named once for each.
                break;
            }
        }
        break;
    case 1:
        for (std::int64_t cardId : ConfigGacha::getInstance()->gethideoutVoiceList()) {
            // An id without a card row is skipped, so it neither adds an empty line nor raises the
            // count that picks the layout.
            if (MCardDao::isById(cardId)) append(text, count, MCardDao::selectById(cardId).name);
        }
        break;
    // Mode 2 takes its ids from the evolution config, not the gacha config, and strips the
    // evolution type from each name.
    case 2:
        for (std::int64_t cardId : ConfigPrinceEvolution::getInstance()->gethideoutVoiceList()) {
            if (MCardDao::isById(cardId))
                append(
                    text, count,
                    CharacterLogic::removeEvolutionTypeNameFromPrinceName(MCardDao::selectById(cardId).name));
        }
        break;
    default:
        break;
    }
    return text;
}

void GachaStoryPopup::setDispData() {
    const int mode = static_cast<int>(ConfigGacha::getInstance()->getPopupMode());
    // Mode 0 keeps the titles and messages of the layout. Mode 1 replaces the second title only,
    // mode 2 both, and each of them hides the two messages.
    if (mode == 1) {
        setLabel(_titles[1].get(), gachaparts::lang("10540"));
    } else if (mode == 2) {
        setLabel(_titles[0].get(), gachaparts::lang("10541"));
        setLabel(_titles[1].get(), gachaparts::lang("10542"));
    }
    if (mode == 1 || mode == 2) {
        for (const auto& message : _messages)
            if (message) message->setVisible(false);
    }
    int count = 0;
    const std::string text = namesText(count);
    engine::Scale9Sprite* frame = _popupFrame.get();
    engine::Label* name = _princeName.get();
    if (!frame || !name) return;
    // A copy, so f.height still holds the old height after resize has changed the frame; the sums
    // below rely on that.
    const engine::Size f = frame->getContentSize();
    const float cx = f.width * 0.5f;
    // The label's height with its layout text, taken before the names go in. It is the base for
    // the growth of a short list and the margin of a long one.
    const float n = name->getContentSize().height;
    // Sets positions only: the frame at half the height, the top node 30 below the upper edge and
    // the bottom node at a fixed 41, so added height opens up between the two.
    auto place = [&](float height) {
        frame->setPosition(cx, height * 0.5f);
        if (_topNode) _topNode->setPosition(cx, height - 30);
        if (_bottomNode) _bottomNode->setPosition(cx, 41);
    };
    auto resize = [&](float height) {
        if (_popupNode) _popupNode->setContentSize(engine::Size(f.width, height));
        frame->setPreferredSize(engine::Size(f.width, height));
        frame->setContentSize(engine::Size(f.width, height));
    };
    if (count <= kPlainNames) {
        name->setString(text);
        // The extra height the names need. If the label grows from 20 to 170, d is 150 and a frame
        // of 300 becomes 450, with its centre at 225 and the top node at 420.
        const float d = name->getContentSize().height - n;
        if (d > 0) resize(f.height + d);
        place(f.height + d);
        return;
    }
    name->setVisible(false);
    if (_scroll) _scroll->setVisible(true);
    engine::Node* area = _scrollArea.get();
    if (!area) return;
    const engine::Size a = area->getContentSize();
    auto* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2::ZERO);
    container->setPosition(engine::Vec2::ZERO);
    auto* view = engine::ScrollView::create(a, container);
    area->addChild(view);
    view->setDelegate(this);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    auto* label = engine::Label::createWithTTF(text, "fonts/ModeMinAStd-B.ttf", 15.f);
    if (label) {
        label->setColor(engine::Color3B(64, 38, 0));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
        container->addChild(label);
        // The old label height is added as a margin, and centring the label splits it evenly. With
        // n = 20 and a label of 300, t is 320, the label sits at 160 and 10 stays free above and
        // below.
        const float t = n + label->getContentSize().height;
        label->setPosition(a.width * 0.5f, t * 0.5f);
        container->setContentSize(engine::Size(a.width, t));
        // The content's origin is at its bottom, so this offset brings its top to the top of the
        // view: an area of 200 and a content of 320 give -120, and the list opens at the first
        // name.
        view->setContentOffset(engine::Vec2(0, a.height - t), false);
    }
    view->setViewSize(a);
    if (auto* bar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"))) {
        area->addChild(bar);
        bar->init(view, 0);
        bar->setPosition(a.width - 3, 0);
        // Stored only after init has tied the bar to the view, so scroll calls are not passed to a
        // bar that is not set up yet.
        _scrollBar = bar;
    }
    // The names scroll, so the frame gets a fixed height however many there are. The positions
    // below match what place(440) would set: 220 is half of it and 410 is 30 below the top.
    resize(440);
    frame->setPosition(cx, 220);
    if (_topNode) _topNode->setPosition(cx, 410);
    if (_bottomNode) _bottomNode->setPosition(cx, 41);
    if (_scroll) _scroll->setPosition(0, -48);
}

// The view's delegate is set before the bar is loaded, so a call can come while there is none; it
// is dropped, as it is when the bar's layout fails to load.
void GachaStoryPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
