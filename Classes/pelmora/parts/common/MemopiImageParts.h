#pragma once
// Shows one memory piece's large picture, fetching it first when needed, with a
// downloading mark meanwhile, an optional grey tint and an optional largest size.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

class MemopiLoader;

class MemopiImageParts : public PartsBase {
public:
    static MemopiImageParts* create();
    MemopiImageParts();
    ~MemopiImageParts() override;
    const char* getTypeName() const override { return "MemopiImageParts"; }

    void setDispData(std::int64_t memopiId, bool isGrayOut, bool showDownloadMark,
                     std::function<void()> onShown);
    // Kept and, once the picture is shown, applied: the picture is scaled up or down
    // to just fit the box, keeping its aspect ratio.
    void setMemopiImageMaxSize(const engine::Size& maxSize);
    bool isMemopiImageDownloadFinish();

private:
    void onArrived(std::int64_t memopiId, bool isGrayOut, const std::function<void()>& onShown);

    MemopiLoader* loader = nullptr; // owned
    engine::Size maxSize;
    std::int64_t memopiId = 0;
};
