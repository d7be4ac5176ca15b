/*
 * Hides the old picture, asks the loader for the new one and shows it when the loader reports the
 * id back. The id last asked for is kept in memopiId, and an arrival for a different one is
 * dropped, so quick changes of piece cannot end on the wrong picture. The visibility of image_node
 * doubles as the "shown" state that the sizing and the finish query read.
 */
#include "Classes/pelmora/parts/common/MemopiImageParts.h"

#include <algorithm>

#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

MemopiImageParts* MemopiImageParts::create() {
    return engine::createAutoreleased<MemopiImageParts>();
}

MemopiImageParts::MemopiImageParts() : loader(new MemopiLoader()) {}

MemopiImageParts::~MemopiImageParts() {
    // Cancels a download under way: no arrival reaches a destroyed part.
    delete loader;
}

void MemopiImageParts::setDispData(std::int64_t id, bool isGrayOut, bool showDownloadMark,
                                   std::function<void()> onShown) {
    setNodeVisible("image_node", false);
    setNodeVisible("dl_node", showDownloadMark);
    // Set before load, which calls back within the call itself when the picture is already
    // current: onArrived would otherwise compare with the previous id and drop the picture.
    memopiId = id;
    loader->load(id, [this, isGrayOut, onShown = std::move(onShown)](std::int64_t arrived) {
        onArrived(arrived, isGrayOut, onShown);
    });
}

void MemopiImageParts::onArrived(std::int64_t arrived, bool isGrayOut, const std::function<void()>& onShown) {
    if (arrived != memopiId) return; // a later piece was asked for
    auto* picture = getObjectAs<engine::Sprite>("memopi_image");
    const std::string path = loader->getMemopiImagePath(static_cast<long>(arrived));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (texture) {
        setImg(picture, texture);
    } else if (picture) {
        // An unreadable file shows no picture rather than the previous piece's.
        engine::log(engine::LogLevel::Warn, "MemopiImageParts: picture of memory piece %lld cannot be read",
                    static_cast<long long>(arrived));
        picture->setTexture(static_cast<engine::Texture2D*>(nullptr));
        picture->setTextureRect(engine::Rect(0, 0, 0, 0));
    }
    setNodeVisible("image_node", true);
    setNodeVisible("dl_node", false);
    // Must follow the showing of image_node, since setMemopiImageMaxSize returns early while that
    // node is hidden.
    if (maxSize.width > 0 && maxSize.height > 0) setMemopiImageMaxSize(maxSize);
    setNodeColor("memopi_image", isGrayOut ? _color3BGray : _color3BWhite);
    if (onShown) onShown();
}

void MemopiImageParts::setMemopiImageMaxSize(const engine::Size& size) {
    maxSize = size;
    if (!getNodeVisible("image_node")) return;
    const engine::Size content = getNodeContentSize("memopi_image");
    // No picture to fit (an unreadable file): leave the scale alone.
    if (content.width <= 0 || content.height <= 0) return;
    const float byWidth = maxSize.width / content.width;
    const float byHeight = maxSize.height / content.height;
    // The smaller factor keeps both sides inside the box: an 800 x 600 picture in a 400 x 400 box
    // gives 0.5 and 0.67, so 0.5 is used and it shows at 400 x 300.
    const float scale = byHeight < byWidth ? byHeight : byWidth;
    setNodeScale("memopi_image", scale, scale);
}

// Also true after an unreadable file, as onArrived shows image_node in that case too.
bool MemopiImageParts::isMemopiImageDownloadFinish() {
    return getNodeVisible("image_node");
}
