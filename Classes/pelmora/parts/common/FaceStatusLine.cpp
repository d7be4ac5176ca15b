/*
 * Fills the status labels of a part that the caller owns, addressing each by its layout name, and
 * keeps no state of its own. fill and fillItemAmount each show one of two nodes, node_status or
 * node_possession_count, and hide the other, so the last one called decides which line is seen.
 * reposition measures the texts as they stand, so it belongs after the texts have been set.
 */
#include "Classes/pelmora/parts/common/FaceStatusLine.h"

#include <cstdio>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace facestatus {

std::string format(const char* pattern, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

void fill(PartsBaseObj& part, bool material, int count, const std::string& caption, const std::string& value,
          bool atMaximum, const std::string& noCountText) {
    part.setNodeVisible("node_possession_count", false);
    part.setNodeVisible("node_status", true);
    const bool showCount = material && count != -1;
    part.setText("txt_statusCaption", showCount ? std::string() : caption);
    // White is set again on each call because a reused part may still be green from an earlier
    // value at its maximum.
    part.setTextColor("txt_statusValue", PartsBaseObj::_color3BWhite);
    if (!material) {
        part.setText("txt_statusValue", value);
        if (atMaximum) part.setTextColor("txt_statusValue", PartsBaseObj::_color3BGreen);
    } else if (count == -1) {
        part.setText("txt_statusValue", noCountText);
    } else {
        part.setText("txt_statusValue", format(kTimes, count));
    }
}

void fillItemAmount(PartsBaseObj& part, int amount) {
    part.setNodeVisible("node_status", false);
    part.setNodeVisible("node_possession_count", true);
    const int cap = PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_MATERIAL_BLOCK_MAX_COUNT, 0);
    // An amount equal to the cap shows no plus: with a cap of 99, 99 gives "×99" alone, while 100
    // gives "×99" with txt_plus.
    const bool over = amount > cap;
    part.setText("txt_possession_count", format(kTimes, over ? cap : amount));
    part.setNodeVisible("txt_plus", over);
}

void reposition(PartsBaseObj& part, float centreX) {
    const float captionWidth = part.getNodeContentSizeWidth("txt_statusCaption");
    float width = captionWidth + part.getNodeContentSizeWidth("txt_statusValue");
    // A reused cell may have been shrunk for a wider value: narrow values get scale 1 back.
    float scale = 1.0f;
    // Up to 32 keeps full size. A total of 36 is scaled by 0.9 to 32.4, and a total of 45 by 0.8
    // to 36.
    if (width > 32) scale = width < 40 ? 0.9f : 0.8f;
    part.setNodeScale("txt_statusCaption", scale, scale);
    part.setNodeScale("txt_statusValue", scale, scale);
    width *= scale;
    const float x = centreX - width / 2;
    part.setNodePositionX("txt_statusCaption", x);
    part.setNodePositionX("txt_statusValue", x + captionWidth);
}

} // namespace facestatus
