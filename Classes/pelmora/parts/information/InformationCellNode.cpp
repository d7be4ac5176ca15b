/*
 * Creates, sizes and fills one notice cell. createFromFile picks the layout and calls setCellSize,
 * which works out the height from the title's lines and whether there is a picture. setDispData
 * then stores the notice and fills in label, date, title and picture, without touching the height,
 * so it should receive a notice that needs the same room. A missing picture is looked for by a
 * timer that ends when refreshBannerImage returns true.
 */
#include "Classes/pelmora/parts/information/InformationCellNode.h"

#include <ctime>

#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/InformationLogic.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kImportantLayout = "ccbi/parts/information/InformationCellNode_important";

} // namespace

namespace {
// One key for starting, checking and stopping the timer, so a cell has at most one picture search
// running.
constexpr const char* kBannerKey = "InformationCellNode.banner";

// Turns each written pair of backslash and n into a real line break, two characters into one. The
// search resumes just behind the inserted break.
std::string withLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
} // namespace

InformationCellNode* InformationCellNode::create() {
    return engine::createAutoreleased<InformationCellNode>();
}

// A class without a case gives an empty path, and setCellLabel then leaves the label slot as it
// is.
const char* InformationCellNode::labelLayoutOf(int informationClass) {
    switch (informationClass) {
    case 1:
        return "ccbi/parts/information/informationLabelInfo";
    case 11:
        return "ccbi/parts/information/informationLabelImportant";
    case 12:
        return "ccbi/parts/information/informationLabelEvent";
    case 13:
        return "ccbi/parts/information/informationLabelGacha";
    case 14:
        return "ccbi/parts/information/informationLabelCampaign";
    default:
        return "";
    }
}

InformationCellNode* InformationCellNode::createFromFile(const InformationListItemDto& item) {
    auto* cell = dynamic_cast<InformationCellNode*>(
        PartsBase::loadUI(InformationLogic::isImportantCell(item) ? kImportantLayout : kNormalLayout));
    if (cell) cell->setCellSize(item);
    return cell;
}

// Adds to the present sizes rather than setting them from a base, so a second call on the same
// cell would grow it again.
void InformationCellNode::setCellSize(const InformationListItemDto& item) {
    float grown = 0.f;
    // Stretches the background and adds up the total, which the cell itself gets further down; the
    // two must grow by the same amount.
    auto grow = [this, &grown](float h) {
        if (auto* bg = dynamic_cast<engine::Node*>(getObject("_cellBg"))) {
            engine::Size size = bg->getContentSize();
            size.height += h;
            bg->setContentSize(size);
        }
        grown += h;
    };
    int lines = 1;
    if (auto* title = getObjectAs<engine::Label>("_titleLabel")) {
        // The title is put in just long enough to count its lines, then cleared; setDispData
        // writes it for good.
        title->setString(withLineBreaks(item.title));
        lines = std::max(1, title->getStringNumLines());
        title->setString("");
    }
    if (lines > 1) {
        // The layout already has room for one line. Three lines add 2 * 15 = 30, and a picture
        // adds 58 more, so the cell grows by 88.
        const float extra = static_cast<float>(lines - 1) * kLineHeight;
        grow(extra);
        // Moves down by the extra title lines alone, as the picture's own height does not push it.
        if (engine::Node* banner = getObject("_node_banner"))
            banner->setPositionY(banner->getPositionY() - extra);
    }
    if (!item.titleImageName.empty()) grow(kPictureHeight);
    engine::Size size = getContentSize();
    size.height += grown;
    setContentSize(size);
    if (engine::Node* content = getObject("_node_content")) {
        const float space = getObject("node_space") ? getObject("node_space")->getContentSize().height : 0.f;
        // Its place measured in the cell's own space, wherever the block hangs in the layout.
        const engine::Vec2 at = content->getPosition();
        engine::Node* parent = content->getParent();
        const engine::Vec2 inCell = parent ? convertToNodeSpace(parent->convertToWorldSpace(at)) : at;
        // Puts the block at the cell's new top edge plus the space. With at.y 10, inCell.y 40,
        // height 128 and no space, it moves to 10 - (40 - 128) = 98, which is 128 in the cell.
        content->setPositionY(at.y - (inCell.y - size.height) + space);
    }
}

void InformationCellNode::setDispData(const InformationListItemDto& item) {
    // The cell may have shown another notice, so the optional parts are hidden and the picture's
    // scale is restored before anything is filled in.
    setNodeScale("_node_title_image", 1.f, 1.f);
    setNodeVisible("_startDateLabel", false);
    setNodeVisible("_node_afterWrite", false);
    setNodeVisible("_newBadgeNode", false);
    // Stored before the steps below, which read _item and not the parameter.
    _item = item;
    setCellLabel();
    // A date of 0 or less counts as none, and its label stays hidden. Others are seconds since the
    // epoch, shown in the device's local time.
    if (_item.displayDate > 0) {
        const std::time_t when = static_cast<std::time_t>(_item.displayDate);
        std::tm local{};
        localtime_r(&when, &local);
        char text[32];
        std::strftime(text, sizeof text, "%m/%d %H:%M", &local);
        setText("_startDateLabel", text);
        setNodeVisible("_startDateLabel", true);
    }
    // Shown when the display date is later than the start date; equal dates hide it.
    setNodeVisible("_node_afterWrite", _item.startDate < _item.displayDate);
    setText("_titleLabel", withLineBreaks(_item.title));
    setBanner();
    updateView();
}

void InformationCellNode::setCellLabel() {
    const std::string layout = labelLayoutOf(_item.informationClass);
    if (layout.empty()) return;
    auto* label = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout.c_str()));
    if (!label) return;
    // With no text in the notice, the label keeps the one from its layout.
    if (!_item.labelText.empty()) label->setText("_labelText", _item.labelText);
    // Emptied just before the new label goes in, so the slot does not collect labels when the cell
    // is filled again.
    removeAllChildrenObject("_node_label");
    addChildObject("_node_label", label);
}

void InformationCellNode::setBanner() {
    // Stops the search for the previous notice's picture, also when the new notice has none.
    if (isScheduled(kBannerKey)) unschedule(kBannerKey);
    if (_item.titleImageName.empty()) {
        setNodeVisible("_node_title_image", false);
        return;
    }
    if (refreshBannerImage()) return;
    schedule(
        [this](float) {
            if (refreshBannerImage()) unschedule(kBannerKey);
        },
        1.0f, kBannerKey);
}

void InformationCellNode::passTouchesThrough(engine::Node* picture) {
    // The picture claims no touch, so a touch on it still scrolls and selects in the list.
    engine::EventDispatcher* dispatcher = picture->getEventDispatcher();
    // Clears earlier listeners, so that repeated calls do not stack them up.
    dispatcher->removeEventListenersForTarget(picture);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, picture);
}

// True means the search is over: either the picture is shown or its name was refused. A valid name
// whose file is not there yet gives false, and the timer goes on.
bool InformationCellNode::refreshBannerImage() {
    engine::Node* picture = getObject("_node_title_image");
    PelmoraDownloader::TargetInfo target;
    // A name that could reach outside the cache is never shown.
    const bool named = PelmoraDownloader::makeVolatileTarget(_item.titleImageName, target);
    if (named && engine::FileUtils::getInstance()->isFileExist(target.path)) {
        setNodeVisible("_node_title_image", true);
        setImg("_node_title_image", target.path);
        if (picture) {
            picture->runAction(engine::ScaleTo::create(0.1f, 1.f));
            passTouchesThrough(picture);
        }
        return true;
    }
    setNodeVisible("_node_title_image", false);
    // Left small while hidden, so that the arriving picture grows from 0.6 to 1 in a tenth of a
    // second.
    setNodeScale("_node_title_image", 0.6f, 0.6f);
    return !named;
}

// Depends on _item alone, so it can be called by itself to refresh the badge without filling the
// cell again.
void InformationCellNode::updateView() {
    setNodeVisible("_newBadgeNode", InformationLogic::needNewBadge(_item));
    partsRunAnimationsForSequenceNamed("ccb_new", "idle", 0.f);
}
