#include "common/core/geometry_text.h"

#include "common/core/number_format.h"
#include "common/core/text_helpers.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

QString SingleToText(float value)
{
    // The shortest text that reads back as the same single: 0.1f is written "0.1", not the 15 digits
    // of its double value (0.100000001490116). to_chars writes with the C locale.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// True when the value rounds to a finite T. A single's text such as "3.4028235e+38" reads as a double a
// little above the largest single, yet rounds to it; a value beyond is no coordinate (and its cast would
// be undefined).
template <class T>
bool FitsInType(double value)
{
    if constexpr (std::is_same_v<T, float>) {
        // Halfway between the largest single and 2^128 (the next step up) is where rounding overflows.
        constexpr double overflowFrom = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
        return std::fabs(value) < overflowFrom;
    }
    return true;
}

// Sets each coordinate whose part (1-based in the split text) reads as a number.
template <class T, std::size_t N>
void ReadParts(const QString& text, const std::array<T*, N>& coordinates)
{
    const QStringList parts = SplitString(text, u' ');
    for (std::size_t index = 0; index < N && static_cast<qsizetype>(index + 1) < parts.size(); ++index) {
        const QString& part = parts[static_cast<qsizetype>(index + 1)];
        if constexpr (std::is_same_v<T, int32_t>) {
            TryTextToInteger(part, *coordinates[index]);
        } else {
            double value = 0;
            if (TryTextToFloat(part, value) && FitsInType<T>(value))
                *coordinates[index] = static_cast<T>(std::clamp<double>(
                    value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
        }
    }
}

} // namespace

QString Point3DToText(const TPoint3D& point)
{
    return SingleToText(point.X) + u' ' + SingleToText(point.Y) + u' ' + SingleToText(point.Z);
}

TPoint3D TextToPoint3D(const QString& text)
{
    TPoint3D point;
    ReadParts(text, std::array{&point.X, &point.Y, &point.Z});
    return point;
}

QString PointFToText(const TPointF& point)
{
    return SingleToText(point.X) + u' ' + SingleToText(point.Y);
}

TPointF TextToPointF(const QString& text)
{
    TPointF point;
    ReadParts(text, std::array{&point.X, &point.Y});
    return point;
}

QString PointToText(const TPointI& point)
{
    return IntToText(point.X) + u' ' + IntToText(point.Y);
}

TPointI TextToPoint(const QString& text)
{
    TPointI point;
    ReadParts(text, std::array{&point.X, &point.Y});
    return point;
}

QString DrvRectToText(const TDrvRect& rect)
{
    const std::array values{rect.X, rect.Y, rect.Width, rect.Height};
    return FloatArrayToText(values);
}

TDrvRect TextToDrvRect(const QString& text)
{
    TDrvRect rect{0, 0, -1, -1};
    ReadParts(text, std::array{&rect.X, &rect.Y, &rect.Width, &rect.Height});
    return rect;
}

QRect InitRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
