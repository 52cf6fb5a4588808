#pragma once

// Click results: rectangles of a drawn result page (a diagram, a line of a member's result report),
// each with the load combination and the kind of result shown there, so that a click on the page can
// become a request to show that result for that load combination. The member-design member and the
// connection member each keep a list, filled while their result pages are drawn and searched when the
// user clicks. They live only as long as the page: neither files nor snapshots hold them.

#include "common/core/geometry_types.h"
#include "common/core/load_types.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <cstdint>
#include <memory>

// The results of a connection check that a click can ask for.
enum ConnectResultTypeSet : uint8_t
{
    crt_FlangeWeld,
    crt_WebWeld,
    crt_CapPlateTension,
    crt_CapPlateColumnWeldShear,
    crt_CapPlateColumnBoltShear,
    crt_CapPlateRafterWeldShear,
    crt_CapPlateRafterBoltShear,
    crt_CleatWeldColumn,
    crt_CleatWeldRafter,
    crt_BoltShear,
    crt_BoltBearing,
    crt_BoltTension,
    crt_EndPlateFlexure,
    crt_EndPlateShear,
    crt_WebTensStiffener,
    crt_WebCompStiffener,
    crt_WebDiagStiffener,
    crt_WebTension,
    crt_ColTensionFlange,
    crt_ColDiagFlange,
    crt_ColumnCapBoltShear,
    crt_None
};

struct DorvClickResultSaveDataType
{
    // Pixels of the drawn page: left, top, right, bottom.
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    int32_t LoadCombination = 0;
};

class DorvClickResultClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    const DorvClickResultSaveDataType& GetsaveData() const { return data_; }
    // Whether the pixel lies in the rectangle: its left and top edges inside, right and bottom outside.
    bool Contains(int32_t x, int32_t y) const;

protected:
    void StoreRectangle(const TDorvRect& rectangle, int32_t loadCombination);

private:
    DorvClickResultSaveDataType data_;
};

// A click result whose result is of type T, for the page class `Derived`.
template <class Derived, class T>
class DorvTypedClickResultClass : public DorvClickResultClass
{
public:
    using DorvClickResultClass::DorvClickResultClass;
    using ResultType = T;

    // A free-standing result with the rectangle, the result type and the load combination.
    static std::unique_ptr<Derived> CreateClickResult(const TDorvRect& rectangle, ResultType resultType,
                                                      int32_t loadCombination)
    {
        auto result = DorvCreate<Derived>(nullptr);
        result->StoreRectangle(rectangle, loadCombination);
        result->resultType_ = resultType;
        return result;
    }

    ResultType GetresultType() const { return resultType_; }
    // Whether the pixel lies in the rectangle; the result type and load combination are handed back
    // either way.
    bool Clicked(int32_t x, int32_t y, ResultType& resultType, int32_t& loadCombination) const
    {
        resultType = resultType_;
        loadCombination = GetsaveData().LoadCombination;
        return Contains(x, y);
    }

private:
    ResultType resultType_{};
};

// A rectangle of a member-design result page.
class DorvCompClickResultClass : public DorvTypedClickResultClass<DorvCompClickResultClass, ActionTypeSet>
{
public:
    using DorvTypedClickResultClass::DorvTypedClickResultClass;
};

// A rectangle of a connection result page.
class DorvConnectClickResultClass
    : public DorvTypedClickResultClass<DorvConnectClickResultClass, ConnectResultTypeSet>
{
public:
    using DorvTypedClickResultClass::DorvTypedClickResultClass;
};

class DorvClickResultListClass : public DorvOwnedList<DorvClickResultClass>
{
public:
    using DorvOwnedList<DorvClickResultClass>::DorvOwnedList;

    // The first result of class T (the results of the other kind passed over) that holds the pixel,
    // in the order added; false when none does, the outputs untouched.
    template <class T>
    bool ClickedResult(int32_t x, int32_t y, typename T::ResultType& resultType,
                       int32_t& loadCombination) const
    {
        for (const DorvClickResultClass* item : *this) {
            const auto* result = dynamic_cast<const T*>(item);
            typename T::ResultType type{};
            int32_t combination = 0;
            if (result && result->Clicked(x, y, type, combination)) {
                resultType = type;
                loadCombination = combination;
                return true;
            }
        }
        return false;
    }
};
