#pragma once
// The support decks' thumbnail grids are the shared thumbnail grid: one table view of rows of
// items with its scroll bar, items that tell a tap, a double tap and a half-second long tap
// and pass drags on. These names are the support screens' words for them.
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

using SupportThumbnailView = ThumbnailView;
using SupportThumbnailViewDelegate = ThumbnailViewDelegate;
using SupportThumbnailViewItem = ThumbnailViewItem;
using SupportThumbnailViewItemDelegate = ThumbnailViewItemDelegate;
