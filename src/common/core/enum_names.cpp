#include "common/core/enum_names.h"

#include <algorithm>

namespace {

char asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char>(c - u'A' + u'a') : static_cast<char>(c);
}

// Names are ASCII; a character outside ASCII matches none of their characters.
bool sameAsciiText(std::string_view name, QStringView text)
{
    if (text.size() != static_cast<qsizetype>(name.size())) {
        return false;
    }
    return std::equal(name.begin(), name.end(), text.begin(), [](char nameChar, QChar textChar) {
        const char16_t unit = textChar.unicode();
        return unit < 0x80 && asciiLower(static_cast<char16_t>(nameChar)) == asciiLower(unit);
    });
}

} // namespace

int DorvEnumIndexOf(std::span<const std::string_view> names, QStringView name)
{
    const auto match = std::find_if(names.begin(), names.end(), [name](std::string_view candidate) {
        return sameAsciiText(candidate, name);
    });
    if (match == names.end()) {
        return -1;
    }
    return static_cast<int>(match - names.begin());
}
