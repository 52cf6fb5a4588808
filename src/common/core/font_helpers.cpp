#include "common/core/font_helpers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace {

bool HasFontDatabase()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString ValidFontName(const QString& name)
{
    static const QString defaultFont = QStringLiteral("Arial");
    if (name.isEmpty() || !HasFontDatabase())
        return defaultFont;
    const QStringList families = QFontDatabase::families();
    const bool found = std::any_of(families.cbegin(), families.cend(), [&name](const QString& family) {
        return family.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found ? name : defaultFont;
}

bool IsTrueTypeFont(const QFont& font)
{
    return HasFontDatabase() && QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive) &&
           QFontDatabase::isSmoothlyScalable(font.family());
}

int32_t FontStyleBit(int styleIndex)
{
    return styleIndex >= 0 && styleIndex < 4 ? int32_t{1} << styleIndex : 0;
}
