/*
 * Fills the detail block from either an owned piece or a master record, and splits each into the
 * piece or the material look by its master. For a piece, the pages are pushed to pageTypes and
 * filled, then the tabs are built from that list and the first one is opened; this order matters,
 * because both later steps read the list. A tab press comes back through btnEvent, the slot's
 * callback and activePieceTab. A material uses no tabs, so the list and the callbacks stay empty.
 * Positions and pages are changed relative to what is there, which is why one object takes one
 * fill.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardCustomDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

// The prince slots are numbered from 00 to 09; rows past the tenth are not shown.
constexpr int kRelationSlots = 10;

} // namespace

namespace {

// Indexed by the place of a tab on screen, while kTitles is indexed by PageType. The two differ as
// soon as a page is left out: without the status page, slot 0 holds PAGE_MEMORY and takes title 1,
// "02340".
const char* const kSlots[MemopiDetailStatus::kTabCount] = {"left", "center", "right"};
const char* const kTitles[] = {"02339", "02340", "02341"};
const engine::Color3B kFullGreen(21, 227, 116);

using cnlang::lang;

// Builds a node name from the slot, for example slotMember(1, "txt_", "_deactive") gives
// "txt_center_tab_deactive". The names must match the layout exactly.
std::string slotMember(int slot, const char* prefix, const char* suffix = "") {
    return std::string(prefix) + kSlots[slot] + "_tab" + suffix;
}

// Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most, so the
// buffer holds any pair.
std::string ratio(int value, int max) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, max);
    return text;
}

} // namespace

MemopiDetailStatus* MemopiDetailStatus::create() {
    return engine::createAutoreleased<MemopiDetailStatus>();
}

void MemopiDetailStatus::setDispDataByUserMemoryPiece(long userMemoryPieceId) {
    setDispDataByUserMemoryPiece(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}

// The master decides the look. A material needs nothing from the owned record, so only the master
// is passed on.
void MemopiDetailStatus::setDispDataByUserMemoryPiece(const TUserMemoryPiece& piece) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    if (MemopiLogic::isPiece(master))
        setPiece(piece);
    else
        setMaterial(master);
}

// With no owned record there are no levels or skills to show, so a piece gets the overload with
// two pages.
void MemopiDetailStatus::setDispDataByMemoryPiece(long memoryPieceId) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(memoryPieceId);
    if (MemopiLogic::isPiece(master))
        setPiece(master);
    else
        setMaterial(master);
}

// Three pages in the order status, memory, relation, which puts them in the left, center and right
// slots.
void MemopiDetailStatus::setPiece(const TUserMemoryPiece& piece) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    pageTypes.push_back(PAGE_STATUS);
    setPieceStatusPage(piece);
    // Filled last: the shared name and stars show the normal look, even at full limit break.
    pageTypes.push_back(PAGE_MEMORY);
    setPieceMemoryPage(master);
    pageTypes.push_back(PAGE_RELATION);
    setPieceRelationPage(master);
    createPieceTabPage();
    activePieceTab(0);
}

// Two pages only: memory goes to the left slot and relation to the center one.
void MemopiDetailStatus::setPiece(const MMemoryPiece& piece) {
    pageTypes.push_back(PAGE_MEMORY);
    setPieceMemoryPage(piece);
    pageTypes.push_back(PAGE_RELATION);
    setPieceRelationPage(piece);
    setNodeVisible("node_right_tab", false);
    createPieceTabPage();
    activePieceTab(0);
}

// Needs pageTypes complete. Slots past its end are hidden and keep an empty callback, which
// btnEvent tests before it calls.
void MemopiDetailStatus::createPieceTabPage() {
    for (int i = 0; i < kTabCount; ++i) {
        const bool shown = i < static_cast<int>(pageTypes.size());
        setNodeVisible(slotMember(i, "node_"), shown);
        if (!shown) continue;
        // The title goes by page and not by slot; both the active and the inactive label get it,
        // as activePieceTab only switches which node is visible.
        const std::string title = lang(kTitles[pageTypes[static_cast<std::size_t>(i)]]);
        setText(slotMember(i, "txt_"), title);
        setText(slotMember(i, "txt_", "_deactive"), title);
        // Captures the slot number by value. The callback is stored in this object, so the
        // captured pointer does not outlive it through this array.
        tabCallbacks[static_cast<std::size_t>(i)] = [this, i] { activePieceTab(i); };
    }
    setNodeVisible("node_material_tab", false);
    setNodeVisible("node_material_profile", false);
}

void MemopiDetailStatus::activePieceTab(int slot) {
    // Also covers an empty page list, where even slot 0 is out of range.
    if (slot < 0 || slot >= static_cast<int>(pageTypes.size())) return;
    for (int i = 0; i < kTabCount; ++i) {
        setNodeVisible(slotMember(i, "node_", "_active"), i == slot);
        setNodeVisible(slotMember(i, "node_", "_active_bar"), i == slot);
        setNodeVisible(slotMember(i, "node_", "_deactive"), i != slot);
    }
    // From here on the page type counts, not the slot. With the pages memory and relation, slot 1
    // shows "node_relation" alone, while slot 0 shows the memory text with the name and stars.
    const PageType t = pageTypes[static_cast<std::size_t>(slot)];
    setNodeVisible("node_name", t == PAGE_STATUS || t == PAGE_MEMORY);
    setNodeVisible("node_rarity", t == PAGE_STATUS || t == PAGE_MEMORY);
    setNodeVisible("node_status", t == PAGE_STATUS);
    setNodeVisible("node_skill", t == PAGE_STATUS);
    setNodeVisible("node_memory", t == PAGE_MEMORY);
    setNodeVisible("node_relation", t == PAGE_RELATION);
}

void MemopiDetailStatus::setMemoryPieceName(const MMemoryPiece& piece) {
    setText("txt_name", piece.name);
}

void MemopiDetailStatus::setMemoryPieceName(const TUserMemoryPiece& piece) {
    setMemoryPieceName(MMemoryPieceDao::selectById(piece.memoryPieceId));
}

// Takes only the rarity from the master. It writes to the same "ccb_rarity" as the overload for
// owned pieces, so whichever runs last is what both pages show.
void MemopiDetailStatus::setMemoryPieceRarity(const MMemoryPiece& piece) {
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_rarity")) stars->setDispData(piece.rare, false);
}

void MemopiDetailStatus::setMemoryPieceRarity(const TUserMemoryPiece& piece) {
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_rarity")) stars->setDispData(piece);
}

// The limit-break maximum comes from the master, but the level maximum from the owned record.
void MemopiDetailStatus::setPieceStatus(const TUserMemoryPiece& piece) {
    const MMemoryPiece& master = MMemoryPieceDao::selectById(piece.memoryPieceId);
    setText("txt_limit_break_count", ratio(piece.limitBreakCount, master.maxLimitBreakCount));
    setText("txt_level", ratio(piece.memoryPieceLevel, piece.maxMemoryPieceLevel));
    setText("txt_cost", std::to_string(master.cost));
    setText("txt_hp", longToStringWithComma(piece.hp, false));
    setText("txt_attack", longToStringWithComma(piece.attackPoint, false));
    setText("txt_recovery", longToStringWithComma(piece.recoveryPoint, false));
    // Reaching the maximum turns the text green: 40/40 is coloured, 39/40 keeps the layout's
    // colour. The colour is not set back here, which fits a block that is filled once.
    if (piece.memoryPieceLevel >= piece.maxMemoryPieceLevel) setTextColor("txt_level", kFullGreen);
    if (piece.limitBreakCount >= master.maxLimitBreakCount) setTextColor("txt_limit_break_count", kFullGreen);
}

// The normal and the extra skill are handled apart, so a piece may have either, both or none.
// Without a normal skill a fixed text stands in its place.
void MemopiDetailStatus::setPieceSkill(const TUserMemoryPiece& piece) {
    const bool normal = MemopiSkillLogic::hasNormalSkill(piece);
    if (normal)
        setEllipsisText("txt_skillDetail", MemopiSkillLogic::getNormalSkill(piece).skillDetail, 1);
    else
        setText("txt_skillDetail", lang("02342"));
    const bool extra = MemopiSkillLogic::hasExtraSkill(piece);
    if (extra) {
        const std::string& detail = MemopiSkillLogic::getExtraSkill(piece).skillDetail;
        if (MemopiSkillLogic::isExtraSkillReleased(piece)) {
            // A released skill needs no release condition, so that line is hidden and the detail
            // text takes over its height in the layout.
            setNodeVisible("txt_exSkillRelease", false);
            setEllipsisText("txt_exSkillDetail", detail, 1);
            // The new height is read from the release line, so the detail stays where it is when
            // the layout has no such line.
            if (getObject("txt_exSkillRelease"))
                setNodePositionY("txt_exSkillDetail", getNodePositionY("txt_exSkillRelease"));
        } else {
            // Still locked: both lines stay, the upper one naming the level that releases the
            // skill.
            const int level = MMemoryPieceDao::selectById(piece.memoryPieceId).releaseExtraSkillLevel;
            setText("txt_exSkillRelease", PelmoraFormat::format(lang("02343"), level));
            setEllipsisText("txt_exSkillDetail", detail, 1);
        }
    } else {
        setNodeVisible("node_exSkill", false);
    }
    // Hidden only when the piece has neither skill.
    setNodeVisible("node_skill_detail", normal || extra);
}

void MemopiDetailStatus::setPieceStatusPage(const TUserMemoryPiece& piece) {
    setMemoryPieceName(piece);
    setMemoryPieceRarity(piece);
    setPieceStatus(piece);
    setPieceSkill(piece);
}

// Text that fits stays a plain label in the layout. Only a label taller than "node_memory_area" is
// moved into a scroll view; an equal height still counts as fitting.
void MemopiDetailStatus::setPieceMemory(const MMemoryPiece& piece) {
    auto* label = getObjectAs<engine::Label>("txt_memory");
    engine::Node* area = getObject("node_memory_area");
    if (!label) return;
    label->setString(TextLabelUtil::convertLineBreakedString(label, piece.detail, false));
    if (!area || label->getContentSize().height <= area->getContentSize().height) return;

    // Too tall for its area: the label scrolls, with a bar that follows it.
    engine::RefPtr<engine::Label> keep(label);
    // Leaving the parent drops the parent's reference; the one in keep holds the label alive until
    // the scroll view has taken it.
    label->removeFromParentAndCleanup(false);
    // The label becomes the scrolled container, so its lower left corner has to be the origin that
    // the offsets are counted from.
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(engine::Vec2::ZERO);
    engine::ScrollView* view = engine::ScrollView::create(area->getContentSize(), label);
    if (!view) return;
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(true);
    view->setContentSize(label->getContentSize());
    // Starts at the top of the text. With an area 100 high and a label 160 high the lowest offset
    // is -60, which lines up the label's top edge with the view's. The content size has to be set
    // first, as the offset is worked out from it.
    view->setContentOffset(view->minContainerOffset(), false);
    view->setDelegate(this);
    area->addChild(view);
    if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
        // scrollViewDidScroll finds the bar by this tag; no pointer to it is kept.
        bar->setTag(kScrollBarTag);
        bar->init(view, 0);
        // Stands 14 points to the right of the view's right edge.
        bar->setPosition(view->getPosition() + engine::Vec2(view->getViewSize().width + 14, 0));
        area->addChild(bar);
    }
}

// Passes each scroll on to the bar. A scroll reported before the bar is added, or with no bar at
// all, does nothing.
void MemopiDetailStatus::scrollViewDidScroll(engine::ScrollView* view) {
    engine::Node* area = getObject("node_memory_area");
    if (!area) return;
    if (auto* bar = dynamic_cast<SpriteBuilderScrollBar*>(area->getChildByTag(kScrollBarTag)))
        bar->scrollViewDidScroll(view);
}

void MemopiDetailStatus::setPieceMemoryPage(const MMemoryPiece& piece) {
    setMemoryPieceName(piece);
    setMemoryPieceRarity(piece);
    setPieceMemory(piece);
}

// Three outcomes: view type 1 shows the "all" node and reads no rows, an empty group hides the
// prince node, and otherwise the slots are filled in row order.
void MemopiDetailStatus::setPieceRelation(const MMemoryPiece& piece) {
    if (piece.relationshipViewType == 1) {
        setNodeVisible("node_relation_all", true);
        setNodeVisible("node_relation_prince", false);
        return;
    }
    const auto rows =
        MMemoryPieceRelationshipCardCustomDao::selectByRelationshipCardGroupId(piece.relationshipCardGroupId);
    if (rows.empty()) {
        setNodeVisible("node_relation_prince", false);
        return;
    }
    char name[32];
    for (int j = 0; j < kRelationSlots; ++j) {
        std::snprintf(name, sizeof name, "node_relation_%02d", j);
        // With 3 rows, slots 00 to 02 are shown and filled, and 03 to 09 are hidden.
        const bool shown = j < static_cast<int>(rows.size());
        setNodeVisible(name, shown);
        if (!shown) continue;
        const MMemoryPieceRelationshipCard& row = rows[static_cast<std::size_t>(j)];
        std::snprintf(name, sizeof name, "ccb_relation_%02d", j);
        // Each slot is a nested part with its own image and name nodes, so the same two names work
        // for every slot.
        if (auto* prince = getObjectAs<PartsBase>(name)) {
            prince->setImg(
                "appearance_prince_img",
                PelmoraResourceUtil::getCardImagePath(row.mainCardId, PelmoraResourceUtil::CARD_IMAGE_SMALL));
            prince->setText("txt_prince_name", MCardDao::selectById(row.mainCardId).name);
        }
    }
}

void MemopiDetailStatus::setPieceRelationPage(const MMemoryPiece& piece) {
    setPieceRelation(piece);
}

// The profile has room for three lines; longer text is cut there and marked with an ellipsis.
void MemopiDetailStatus::setMaterialProfile(const MMemoryPiece& piece) {
    auto* label = getObjectAs<engine::Label>("txt_material_profile_detail");
    if (!label) return;
    const std::string whole = TextLabelUtil::convertLineBreakedString(label, piece.detail, false);
    const std::string cut = TextLabelUtil::trimLineCount(whole, 3, u'\u2026');
    label->setString(cut);
    // Cut and whole differ only if something was trimmed, so the detail node appears just when
    // there is more to read.
    setNodeVisible("node_material_profile_detail", cut != whole);
}

void MemopiDetailStatus::setMaterial(const MMemoryPiece& piece) {
    setMemoryPieceName(piece);
    setMemoryPieceRarity(piece);
    setMaterialProfile(piece);
    // Lowers the name and stars by 40 from where they stand, so a second run would lower them
    // again.
    for (const char* node : {"node_name", "node_rarity"})
        if (getObject(node)) setNodePositionY(node, getNodePositionY(node) - 40.f);
    for (const char* node : {"node_piece_tab", "node_status", "node_skill", "node_memory", "node_relation"})
        setNodeVisible(node, false);
}

// A release outside the button counts as a press too. Names not handled here go on to the base
// class.
void MemopiDetailStatus::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_skill_detail") {
        if (callbackOnSkillDetail) callbackOnSkillDetail(this);
        return;
    }
    for (int i = 0; i < kTabCount; ++i) {
        // A tab button whose slot has no page is skipped like a foreign name, so it reaches the
        // base class without the tab sound.
        if (name != slotMember(i, "btn_") || !tabCallbacks[static_cast<std::size_t>(i)]) continue;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        tabCallbacks[static_cast<std::size_t>(i)]();
        return;
    }
    PartsBase::btnEvent(sender, event);
}
