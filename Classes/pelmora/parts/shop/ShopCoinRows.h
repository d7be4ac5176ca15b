#pragma once
// The coin table that the coin shop and the coin list popup share: their three lists
// (beginner items, packs, normal items), the rows built from them, and the start of a
// purchase of one item. What differs between the two is a Look.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/logic/ShopCoinRowKinds.h"
#include "engine/math/Geometry.h"

class PelmoraPurchaseManager;
namespace engine {
class TableView;
class TableViewCell;
} // namespace engine
namespace layoutmembers {
struct Member;
}

class ShopCoinRows {
public:
    using Items = std::vector<MPaymentItem>;

    // The row's kind (shopcoinrow::Kind) and its position in its list, with
    // shopcoinrow::hasNormalSaleRow(normal) worked out once by the caller: a table asks for every
    // row, and a walk over the normal items at each would be quadratic in them.
    static std::int64_t fitIdx(std::int64_t index, const Items& beginner, const Items& pack,
                               const Items& normal, bool normalSaleRow);
    static int listItemTypeByIdx(std::int64_t index, const Items& beginner, const Items& pack,
                                 const Items& normal, bool normalSaleRow);
    // The spending-limit gate: with a limit (not 0) an item is greyed when it takes the month's
    // total past it (the sum in 64 bits), and not listed when its price alone passes it.
    static bool isPaymentItemLimitOver(int limit, int monthAmount, std::int64_t amount);
    static void filterPaymentItemByLimit(Items& items, int limit);

    // The eleven layout members of the coin shop and the VIP card shop, with their kinds.
    static const layoutmembers::Member* screenMembers(std::size_t& count);
    static constexpr int kTagNormal = 100, kTagSale = 300, kTagBeginner = 500, kTagBeginnerSale = 700,
                         kTagTitle = 800, kTagPack = 900;
    // Parts a layout may put in a row: the policy buttons, the minor-user information.
    static constexpr int kTagPolicy = 200, kTagMinorInfo = 600;
    static constexpr float kRowWidth = 320.f;

    struct Look {
        const char* titleText; // the title row's text key
        bool inPopup;          // the title's colours and timeline
        bool saleRow;          // the normal sale banner (the popup keeps a 0-high row)
        bool packIntro;        // the packs' intro buttons
    };
    // A buy tap: the row kind, the item's position in its list and whether the cell is greyed.
    using BuyHandler = std::function<void(int kind, std::int64_t position, bool grayedOut)>;
    using IntroHandler = std::function<void(const MPaymentItem&)>;
    using LimitTest = std::function<bool(const MPaymentItem&)>;

    explicit ShopCoinRows(const Look& look) : _look(look) {}

    // Refills the beginner and normal lists (the pack list comes with the spending status);
    // with a limit (not 0) the three lists lose what passes it.
    void build(const ShopCoinBase& base, bool filterByLimit, int limit);
    void setPacks(const ShopCoinBase& base);
    // The pictures of the packs the master knows, in list order (to load before the rows show).
    std::vector<std::string> packImages() const;

    std::int64_t rowCount() const;
    engine::Size rowSize(std::int64_t index) const;
    // Fills a reused or new cell with the row's part.
    engine::TableViewCell* cellAt(engine::TableView* table, std::int64_t index, const LimitTest& limitOver,
                                  const BuyHandler& onBuy, const IntroHandler& onIntro) const;
    // The item a buy handler names, or null.
    const MPaymentItem* itemOf(int kind, std::int64_t position) const;
    // Turns the buy buttons of the cells on or off (the normal rows; beginner rows and packs too
    // when asked) and, unless the caller locks the scrolling itself, the table's touch with them.
    static void setBuyButtonsEnabled(engine::TableView* table, bool enable, bool allRows,
                                     bool switchTableTouch = true);
    // Hands the item to the purchase manager and starts the purchase.
    // The month card sends its order without the payment item id (sendItemId false).
    // `anySaleId`: the item's sale id goes to the manager as it is, also one without a sale row.
    // `manager`: the screen's purchase manager; none: the manager's instance.
    static void startPurchase(const MPaymentItem& item, bool sendItemId = true, bool anySaleId = false,
                              PelmoraPurchaseManager* manager = nullptr);

    Items beginner, pack, normal;
    int saleTermCount = 0;

private:
    Look _look;
    // Whether the normal items have their sale row: worked out with the row count, not per row.
    mutable bool _normalSale = false;
};
