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

std::unique_ptr<DorvCompClickResultClass>
DorvCompClickResultClass::CreateClickResult(const TDorvRect& rectangle, ActionTypeSet resultType,
                                            int32_t loadCombination)
{
    auto result = DorvCreate<DorvCompClickResultClass>(nullptr);
    result->StoreRectangle(rectangle, loadCombination);
    result->resultType_ = resultType;
    return result;
}

bool DorvCompClickResultClass::Clicked(int32_t x, int32_t y, ActionTypeSet& resultType,
                                       int32_t& loadCombination) const
{
    resultType = resultType_;
    loadCombination = GetsaveData().LoadCombination;
    return Contains(x, y);
}

std::unique_ptr<DorvConnectClickResultClass>
DorvConnectClickResultClass::CreateClickResult(const TDorvRect& rectangle, ConnectResultTypeSet resultType,
                                               int32_t loadCombination)
{
    auto result = DorvCreate<DorvConnectClickResultClass>(nullptr);
    result->StoreRectangle(rectangle, loadCombination);
    result->resultType_ = resultType;
    return result;
}

bool DorvConnectClickResultClass::Clicked(int32_t x, int32_t y, ConnectResultTypeSet& resultType,
                                          int32_t& loadCombination) const
{
    resultType = resultType_;
    loadCombination = GetsaveData().LoadCombination;
    return Contains(x, y);
}
