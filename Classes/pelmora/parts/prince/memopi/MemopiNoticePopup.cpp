/*
 * Gives popups one shared way to fill their piece picture; the piece is set before the size limit,
 * and a part without the picture node is left alone.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiNoticePopup.h"

#include "Classes/pelmora/parts/common/MemopiImageParts.h"

namespace memopipopup {

void showPieceImage(PartsBase* part, std::int64_t memoryPieceId) {
    auto* image = dynamic_cast<MemopiImageParts*>(part->getObject("img_memopi"));
    if (!image) return;
    image->setDispData(memoryPieceId, false, true, {});
    const engine::Size frame = part->getNodeContentSize("node_memopi_frame");
    if (frame.width > 0 && frame.height > 0) image->setMemopiImageMaxSize(frame);
}

} // namespace memopipopup
