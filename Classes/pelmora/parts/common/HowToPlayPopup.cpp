/*
 * Shows a guide of one or more pages, each with a picture, a text and an optional banner button.
 * setHowToList stores the pages and fits the frame to them; setDispData then chooses a page, has
 * the pictures downloaded and calls setContentsToNode, which waits for m_loaded before filling the
 * nodes. openPopup waits for the same flag, so setDispData must have been called with pages
 * present before the popup can open. Layout nodes are kept by name in m_members, and the code
 * copes with a missing one by skipping it.
 */
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"

#include <algorithm>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {

// Marks the text label under node_char, so that the next page can find it and take it away.
constexpr int kRuleTextTag = 100;

} // namespace

namespace {
// Each member with its kind; a row's line is the one the assertion names.
constexpr layoutmembers::Member kMembers[] = {
    LAYOUT_MEMBER("img_howtoplay", engine::Sprite),
    LAYOUT_MEMBER("node_char", engine::Node),
    LAYOUT_MEMBER("node_btn", engine::Node),
    LAYOUT_MEMBER("node_btn_center", engine::Node),
    LAYOUT_MEMBER("node_next_btn", engine::Node),
    LAYOUT_MEMBER("node_ok_btn", engine::Node),
    LAYOUT_MEMBER("node_ok_center_btn", engine::Node),
    LAYOUT_MEMBER("node_banner_action_btn", engine::Node),
    LAYOUT_MEMBER("node_control_point_upper", engine::Node),
    LAYOUT_MEMBER("node_control_point_lower", engine::Node),
    LAYOUT_MEMBER("btn_next", engine::ControlButton),
    LAYOUT_MEMBER("btn_next_center", engine::ControlButton),
    LAYOUT_MEMBER("btn_back", engine::ControlButton),
    LAYOUT_MEMBER("btn_ok", engine::ControlButton),
    LAYOUT_MEMBER("btn_ok_center", engine::ControlButton),
    LAYOUT_MEMBER("btn_banner_action", engine::ControlButton),
    LAYOUT_MEMBER("txt_banner_action", engine::Label),
};
constexpr layoutmembers::Contract kContract("Classes/pelmora/parts/common/HowToPlayPopup", kMembers, false);
// The buttons that setAllButtonEnabled switches together. A name here must also stand in kMembers,
// or its node is not kept and the button is passed over.
constexpr const char* kButtons[] = {"btn_next", "btn_next_center", "btn_back",
                                    "btn_ok",   "btn_ok_center",   "btn_banner_action"};
const engine::Color4B kTextColour(palette::PartsBaseObj::_color3BMain, 255);

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Used both to measure pages in updateLayout and to show them in setRuleTextToLabel, so the
// measured height matches the text on screen.
PartialColorChangeLabel* ruleLabel(const std::string& text, float fontSize, const engine::Size& area) {
    return PartialColorChangeLabel::createWithSysData(text, HowToPlayPopup::kFont, fontSize, kTextColour,
                                                      area, engine::TextHAlignment::LEFT,
                                                      engine::TextVAlignment::TOP);
}

float pageFontSize(int fontSize) {
    // Only the value 1 selects the smaller size; anything else, 0 included, gives 13.
    return fontSize == 1 ? 11.f : 13.f;
}
} // namespace

void HowToPlayLoader::load(const std::vector<std::string>& fileNames,
                           const std::function<void()>& onFinished) {
    std::list<TargetInfo> targets;
    for (const std::string& name : fileNames) {
        TargetInfo target;
        // A name that cannot be turned into a target is left out, and the rest go as one batch
        // with a single finish callback.
        if (makeVolatileTarget(name, target)) targets.push_back(target);
    }
    downloadFiles(targets, onFinished);
}

HowToPlayPopup* HowToPlayPopup::create() {
    return engine::createAutoreleased<HowToPlayPopup>();
}

HowToPlayPopup* HowToPlayPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // The cast gives null when the layout's root is missing or of another kind, and the caller
    // then gets null too.
    auto* popup = dynamic_cast<HowToPlayPopup*>(root);
    if (!popup) return nullptr;
    popup->initRemovedOnClose();
    return popup;
}

std::vector<HowToPlayPopup::HowToInformation> HowToPlayPopup::getHowToInformationList(int groupId) {
    std::vector<HowToInformation> pages;
    auto [begin, end] = MHowtoInfoDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHowtoInfo& row = it->second;
        // Goes through the whole table and keeps the rows of one group in the table's order; seq
        // is copied but not used for sorting. A group without rows gives an empty list.
        if (row.infoGroupId != groupId) continue;
        pages.push_back({row.seq, row.imageId, row.message, row.fontSize, row.actionLabel, row.actionUrl,
                         row.actionParam});
    }
    return pages;
}

std::vector<HowToPlayPopup::HowToInformation> HowToPlayPopup::getRepetitionTicketHowToInformationList() {
    return getHowToInformationList(
        PelmoraAppConfig::getAsInt(APP_CONFIG_REPETITION_TICKET_INFORMATION_ID, 0));
}

// The popup holds the loader's first count and gives it up in the destructor.
HowToPlayPopup::HowToPlayPopup() : m_loader(new HowToPlayLoader()) {}

HowToPlayPopup::~HowToPlayPopup() {
    // A download finishing later must not reach this popup.
    m_loader->cancelAll();
    m_loader->release();
    // Gives back the count taken when the layout assigned the node. A null entry stands for a
    // member whose node was not accepted.
    for (auto& [name, node] : m_members)
        if (node) node->release();
}

bool HowToPlayPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const layoutmembers::Member* member = target == this && name ? kContract.find(name) : nullptr;
    if (member) {
        // A node of the wrong kind is reported and stored as null, so later lookups treat it as
        // absent. The name still counts as handled and is not offered to the base class.
        engine::Node* kept = kContract.accepts(*member, node) ? node : nullptr;
        if (!kept) kContract.report(*member);
        auto it = std::find_if(m_members.begin(), m_members.end(),
                               [&](const auto& m) { return m.first == member->name; });
        // The new node is retained before the old one is released: if the same node is assigned
        // twice, releasing first could free it.
        if (kept) kept->retain();
        if (it == m_members.end()) {
            m_members.emplace_back(member->name, kept);
        } else {
            if (it->second) it->second->release();
            it->second = kept;
        }
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler HowToPlayPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    // Inside this function the name hides the file's other kButtons: that one lists layout nodes,
    // this one maps handler names to methods.
    static constexpr handlertable::Button<HowToPlayPopup> kButtons[] = {
        {"onClickedNextButton", &HowToPlayPopup::onClickedNextButton},
        {"onClickedBackButton", &HowToPlayPopup::onClickedBackButton},
        {"onClickedOkButton", &HowToPlayPopup::onClickedOkButton},
        {"onClickedOkCenterButton", &HowToPlayPopup::onClickedOkCenterButton},
        {"onClickedBannerActionButton", &HowToPlayPopup::onClickedBannerActionButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Null means either that the layout never assigned the name or that its node was rejected; callers
// test for it.
engine::Node* HowToPlayPopup::member(const char* name) const {
    for (const auto& [n, node] : m_members)
        if (n == name) return node;
    return nullptr;
}

void HowToPlayPopup::setMemberVisible(const char* name, bool visible) {
    if (engine::Node* node = member(name)) node->setVisible(visible);
}

void HowToPlayPopup::setHowToList(const std::vector<HowToInformation>& pages) {
    m_pages = pages;
    m_pageIndex = 0;
    // New pages bring new pictures, so the flag is reset and the next setDispData asks for them.
    // The page itself is not shown here.
    m_loaded = false;
    updateLayout();
}

void HowToPlayPopup::setDispData(int index) {
    if (m_pages.empty()) return;
    // Out-of-range requests land on the nearest page. With three pages, Next on the last one asks
    // for index 3 and gets 2, which draws that page again and so turns its buttons back on.
    index = std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1);
    const HowToInformation& page = m_pages[static_cast<std::size_t>(index)];
    m_pageIndex = index;
    m_ruleText = page.message;
    m_imagePath = page.imageId;
    m_fontSize = pageFontSize(page.fontSize);
    // The pictures of all pages are fetched together, so once they are in, turning pages needs no
    // further download.
    if (!m_loaded) {
        // The shown page's picture first.
        std::vector<std::string> files{page.imageId};
        // The shown page's picture appears twice: for pages A, B and C with B shown, the list is
        // B, A, B, C.
        for (const HowToInformation& p : m_pages)
            files.push_back(p.imageId);
        // Pictures already in the cache finish inside load.
        m_loader->load(files, [this] { m_loaded = true; });
    }
    setMemberVisible("node_banner_action_btn", !page.actionUrl.empty());
    if (auto* label = dynamic_cast<engine::Label*>(member("txt_banner_action")))
        label->setString(page.actionLabel);
    // Called whether or not the pictures are ready; if they are not, it arranges its own retry.
    setContentsToNode();
}

void HowToPlayPopup::setContentsToNode() {
    if (!m_loaded) {
        // Tries again every 0.1 seconds under a fixed key, and the check keeps a second timer from
        // being added. Text, picture and font size are read from members at the time of filling,
        // so if the page changes during the wait, the latest choice is shown.
        if (!isScheduled("setContentsToNode"))
            schedule([this](float) { setContentsToNode(); }, 0.1f, "setContentsToNode");
        return;
    }
    if (isScheduled("setContentsToNode")) unschedule("setContentsToNode");
    if (auto* picture = dynamic_cast<engine::Sprite*>(member("img_howtoplay"))) {
        PelmoraDownloader::TargetInfo target;
        // The path is worked out from the image name in the same way as for the download. If that
        // fails, the previous picture stays.
        if (PelmoraDownloader::makeVolatileTarget(m_imagePath, target)) picture->setTexture(target.path);
    }
    setRuleTextToLabel();
    setupButton();
    // Comes last: the button handlers switched everything off, and the page is now complete.
    setAllButtonEnabled(true);
}

void HowToPlayPopup::setRuleTextToLabel() {
    engine::Node* area = member("node_char");
    if (!area) return;
    // Without this the texts of successive pages would pile up on each other.
    if (engine::Node* old = area->getChildByTag(kRuleTextTag)) old->removeFromParent();
    const engine::Size size = area->getContentSize();
    PartialColorChangeLabel* label = ruleLabel(m_ruleText, m_fontSize, size);
    label->setAlignment(engine::TextHAlignment::LEFT, label->getVerticalAlignment());
    // A height of 0 lets the label grow with its text, and the width is cut to a whole number, so
    // 250.7 becomes 250. updateLayout measures with the same settings; change both together.
    label->setDimensions(static_cast<float>(static_cast<int>(size.width)), 0);
    label->setContentSize(size);
    // With the anchor at the label's top left and the position at the area's full height, the text
    // starts in the area's top left corner and runs down.
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(engine::Vec2(0, size.height));
    area->addChild(label, 10, kRuleTextTag);
}

void HowToPlayPopup::setupButton() {
    // Of three pages, the first shows the centred Next, the second the button pair with Next, and
    // the third the pair with OK. Two pages skip the middle case, and a single page shows only the
    // centred OK.
    const int n = static_cast<int>(m_pages.size());
    const int p = m_pageIndex;
    if (n == 1) {
        setMemberVisible("node_btn", false);
        setMemberVisible("node_btn_center", false);
        setMemberVisible("node_next_btn", false);
        setMemberVisible("node_ok_btn", false);
        setMemberVisible("node_ok_center_btn", true);
    } else if (p == 0) {
        setMemberVisible("node_btn", false);
        setMemberVisible("node_btn_center", true);
        setMemberVisible("node_ok_center_btn", false);
    } else if (p < n - 1) {
        setMemberVisible("node_btn", true);
        setMemberVisible("node_btn_center", false);
        setMemberVisible("node_next_btn", true);
        setMemberVisible("node_ok_btn", false);
        setMemberVisible("node_ok_center_btn", false);
    } else {
        setMemberVisible("node_btn", true);
        setMemberVisible("node_btn_center", false);
        setMemberVisible("node_next_btn", false);
        setMemberVisible("node_ok_btn", true);
        setMemberVisible("node_ok_center_btn", false);
    }
}

// The frame fits the tallest page, so pages keep their size while the player leafs.
void HowToPlayPopup::updateLayout() {
    auto* caption = dynamic_cast<engine::Label*>(member("txt_banner_action"));
    auto* action = dynamic_cast<engine::ControlButton*>(member("btn_banner_action"));
    float widest = 0;
    for (const HowToInformation& page : m_pages) {
        if (page.actionUrl.empty() || !caption) continue;
        // The caption label serves as a ruler here and is left with the last measured text;
        // setDispData puts the right caption back for the page it shows.
        caption->setString(page.actionLabel);
        widest = std::max(widest, caption->getContentSize().width);
    }
    // The button is only ever widened, to leave 30 units beyond the longest caption: a caption of
    // 200 turns a button of 210 into one of 230, while one of 240 stays.
    if (widest > 0 && action && action->getPreferredSize().width < widest + 30)
        action->setPreferredSize(engine::Size(widest + 30, action->getPreferredSize().height));
    engine::Scale9Sprite* frame = getFrame();
    auto shrinkFrame = [frame](float by) {
        if (!frame) return;
        const engine::Size size = frame->getPreferredSize();
        frame->setPreferredSize(engine::Size(size.width, size.height - by));
    };
    engine::Node* upper = member("node_control_point_upper");
    engine::Node* lower = member("node_control_point_lower");
    // No page has a caption to show, so the banner's room is taken out of the frame and both
    // control points go to 0. The adjustment for the text below then starts from there.
    if (widest <= 0) {
        shrinkFrame(50);
        if (upper) upper->setPositionY(0);
        if (lower) lower->setPositionY(0);
        setMemberVisible("node_banner_action_btn", false);
    }
    engine::Node* area = member("node_char");
    const engine::Size areaSize = area ? area->getContentSize() : engine::Size::ZERO;
    float tallest = 0;
    for (const HowToInformation& page : m_pages) {
        if (page.message.empty()) continue;
        // These labels are only measured and never added to a node. Each page uses its own font
        // size, so a short text in large type can still be the tallest.
        PartialColorChangeLabel* measure = ruleLabel(page.message, pageFontSize(page.fontSize), areaSize);
        measure->setAlignment(engine::TextHAlignment::LEFT, measure->getVerticalAlignment());
        measure->setDimensions(static_cast<float>(static_cast<int>(areaSize.width)), 0);
        tallest = std::max(tallest, measure->getContentSize().height);
    }
    // Without any text the area is given up entirely and 10 units more: an area 200 high leaves
    // 210 to spare.
    if (tallest == 0) tallest = -10;
    const float spare = areaSize.height - tallest;
    // With an area of 300 and a tallest text of 220, the frame loses 80, the upper control point
    // drops by 40 and the lower rises by 40. A text taller than the area changes nothing, as the
    // frame is not enlarged here.
    if (spare > 0) {
        shrinkFrame(spare);
        if (upper) upper->setPositionY(upper->getPositionY() - spare * 0.5f);
        if (lower) lower->setPositionY(lower->getPositionY() + spare * 0.5f);
    }
}

void HowToPlayPopup::setAllButtonEnabled(bool enabled) {
    for (const char* name : kButtons)
        if (auto* button = dynamic_cast<engine::ControlButton*>(member(name))) button->setEnabled(enabled);
}

void HowToPlayPopup::openPopup(float) {
    // Opens at once when the pictures are in, otherwise asks again every 0.1 seconds under its own
    // key. The timer is removed before opening, so open is called once.
    if (m_loaded) {
        if (isScheduled("openPopup")) unschedule("openPopup");
        open();
        return;
    }
    if (!isScheduled("openPopup")) schedule([this](float dt) { openPopup(dt); }, 0.1f, "openPopup");
}

void HowToPlayPopup::onClickedNextButton(engine::Ref*, unsigned int) {
    // Keeps a second tap from turning another page before this one is filled in; setContentsToNode
    // switches the buttons on again.
    setAllButtonEnabled(false);
    playSE("11001");
    if (m_pageIndex < static_cast<int>(m_pages.size())) setDispData(m_pageIndex + 1);
}

void HowToPlayPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    setAllButtonEnabled(false);
    playSE("11002");
    if (m_pageIndex > 0) setDispData(m_pageIndex - 1);
}

void HowToPlayPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    setAllButtonEnabled(false);
    playSE("11001");
    // The popup does not close itself here; what follows OK is up to the owner's callback.
    if (m_onOk) m_onOk();
}

void HowToPlayPopup::onClickedOkCenterButton(engine::Ref* sender, unsigned int event) {
    onClickedOkButton(sender, event);
}

void HowToPlayPopup::onClickedBannerActionButton(engine::Ref*, unsigned int) {
    setAllButtonEnabled(false);
    // Also covers an empty list, where the index is 0 but there is no page to read.
    if (m_pageIndex < 0 || m_pageIndex >= static_cast<int>(m_pages.size())) return;
    playSE("11001");
    const HowToInformation& page = m_pages[static_cast<std::size_t>(m_pageIndex)];
    BannerAction action = BannerLogic::getBannerAction(page.actionUrl, page.actionParam, 0);
    // An owner's handler takes the action over completely; only without one does the action run by
    // itself.
    if (m_onBannerAction) {
        m_onBannerAction(action);
    } else {
        action.execute(nullptr);
    }
}
