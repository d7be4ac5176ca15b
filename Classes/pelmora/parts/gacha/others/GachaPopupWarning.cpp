/*
 * Fills the node_content of a warning in one of two ways: as up to three labels at fixed heights,
 * or as a single label built from coloured pieces. resetContentSize then fits node_base to the
 * part's own content size and moves node_content in proportion.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"

#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "engine/2d/Label.h"

namespace {

struct Line {
    const char* name;
    const engine::Color3B& colour;
    float y;
    float compactY;
};

} // namespace

GachaPopupWarning* GachaPopupWarning::create() {
    return engine::createAutoreleased<GachaPopupWarning>();
}

GachaPopupWarning::~GachaPopupWarning() = default;

void GachaPopupWarning::onEnter() {
    PartsBase::onEnter();
}

// Each text keeps the slot of its own index, so a null line leaves its gap and the next one does
// not move up. The compact heights cut both gaps by 10: 54 and 48 become 44 and 38.
void GachaPopupWarning::setDispData(const char* line1, const char* line2, const char* line3, bool compact) {
    const Line lines[] = {
        {"txt_content1", _color3BPopupBeige, 0.f, 0.f},
        {"txt_content2", _color3BPopupBrown, -54.f, -44.f},
        {"txt_content3", _color3BPopupBeige, -102.f, -82.f},
    };
    const char* texts[] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i) {
        if (!texts[i]) continue;
        auto* label = engine::Label::createWithTTF(texts[i], PelmoraCustomLabelParts::kFont, 14.f);
        if (!label) continue;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
        label->setName(lines[i].name);
        label->setColor(lines[i].colour);
        label->setPosition(0.f, compact ? lines[i].compactY : lines[i].y);
        addChildObject("node_content", label);
    }
}

void GachaPopupWarning::setDispData(const std::vector<GachaPopupWarningData>& pieces) {
    auto* label = engine::createAutoreleased<PelmoraCustomLabelParts>();
    label->close();
    for (const GachaPopupWarningData& piece : pieces) {
        // A null text goes in as an empty piece, so the line break it carries still counts.
        label->append(piece.text ? piece.text : "", piece.colour, 14.f);
        if (piece.endsLine) label->newLine(0.9f);
    }
    label->alignment = 1;
    label->setVisible(true);
    addChildObject("node_content", label);
}

engine::Size GachaPopupWarning::resetContentSize(float offset) {
    const engine::Size size = getContentSize();
    // Read before node_base is resized, because the ratio below needs the old height. With an old
    // height of 200, a new one of 300, the content at 50 and an offset of 10, the content goes to
    // 300 * (50 / 200) + 10 = 85.
    const float oldBase = getNodeContentSizeHeight("node_base");
    setNodeContentSize("node_base", size);
    setNodePositionY("node_base", size.height * 0.5f);
    // A base without height keeps the content where it is, moved by the offset.
    const float y = getNodePositionY("node_content");
    setNodePositionY("node_content", (oldBase != 0 ? size.height * (y / oldBase) : y) + offset);
    return size;
}
