#include "common/job/click_results.h"

bool DorvClickResultClass::Contains(int32_t x, int32_t y) const
{
    return data_.X1 <= x && x < data_.X2 && data_.Y1 <= y && y < data_.Y2;
}

void DorvClickResultClass::StoreRectangle(const TDorvRect& rectangle, int32_t loadCombination)
{
    data_.X1 = rectangle.Left;
    data_.Y1 = rectangle.Top;
    data_.X2 = rectangle.Right;
    data_.Y2 = rectangle.Bottom;
    data_.LoadCombination = loadCombination;
}
