#include "Classes/pelmora/logic/SortedMemopiContainer.h"

#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

const TUserMemoryPiece& SortedMemopiContainer::at(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_list.size()) return TUserMemoryPieceDao::NullObject;
    return m_list[static_cast<std::size_t>(index)];
}
