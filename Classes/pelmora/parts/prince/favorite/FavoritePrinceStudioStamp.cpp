/*
 * Puts a stamp's cached picture into the layout's "img_stamp" node and keeps the size of
 * "img_frame" in step with it.
 */
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"

#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr float kFrameSide = 570.0f;

} // namespace

FavoritePrinceStudioStamp* FavoritePrinceStudioStamp::create() {
    return engine::createAutoreleased<FavoritePrinceStudioStamp>();
}

FavoritePrinceStudioStamp* FavoritePrinceStudioStamp::createFromFile() {
    return dynamic_cast<FavoritePrinceStudioStamp*>(PartsBase::loadUI(kLayout));
}

void FavoritePrinceStudioStamp::setDispData(int stampId) {
    if (!MPhotoStampDao::isById(stampId)) return;
    std::string path;
    const std::string root = PelmoraDownloader::getCachePath() + "pelmora/stamp/";
    // An unknown id has already returned without a word; a name the join refuses is logged, and
    // the previous texture stays.
    if (!SafePathJoin::join(root, PelmoraResourceUtil::getPhotoStampFileName(stampId, 1), path)) {
        engine::log(engine::LogLevel::Error, "FavoritePrinceStudioStamp: stamp %d has no usable file name",
                    stampId);
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_stamp"))) sprite->setTexture(path);
}

void FavoritePrinceStudioStamp::showFrameVisible(bool visible) {
    setNodeVisible("img_frame", visible);
}

// The picture is scaled as a node, while the frame gets a new content size and keeps its own node
// scale. At scale 0.5 the frame becomes 285 by 285. Both values are set from the argument alone,
// so repeated calls do not add up.
void FavoritePrinceStudioStamp::setStampScale(float scale) {
    if (engine::Node* stamp = getObject("img_stamp")) stamp->setScale(scale, scale);
    if (engine::Node* frame = getObject("img_frame"))
        frame->setContentSize(engine::Size(kFrameSide * scale, kFrameSide * scale));
}
