#pragma once
// A memory-piece cell of the piece grids, shown by its display status.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiThumbnailViewItem : public PartsBase {
public:
    struct Status {
        std::int64_t memoryPieceId = 0;
        // The plain look inside a detail popup: no marks, touches disabled.
        static Status createDetailInfoPopupStatus(std::int64_t memoryPieceId);
    };

    static MemopiThumbnailViewItem* create();
    const char* getTypeName() const override { return "MemopiThumbnailViewItem"; }
    void setStatus(const Status& status) { m_status = status; }
    const Status& getStatus() const { return m_status; }

private:
    Status m_status;
};
