#pragma once

// Name migration: the tables by which the readers bring files of older data versions up to date, and
// the one lookup of each kind. Class, attribute and value names that were renamed over the releases are
// held as rows keyed on the first data version that no longer needs them; a row applies to a file whose
// version is below that threshold.
//
// Classes are named in the rows, not linked: a row that names a class this build does not register
// matches no object, and starts to apply as soon as the subsystem that holds the class registers it.

#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <span>
#include <utility>

class DorvObjectClass;
struct DorvClassType;

// Whether `object` is of the class named `className` or of a subclass of it. Registered classes are
// looked up in the class registry; the few abstract bases that are never registered are known here.
bool DorvObjectIsOfClass(const DorvObjectClass& object, QLatin1StringView className);

// -------------------- Attribute and value renames --------------------

struct DorvValueRename
{
    const char* from; // compared without regard to case, after unescaping
    const char* to;   // as stored in a file (escaped)
};

// One attribute of one class (and its subclasses) that files older than `olderThan` hold under another
// name or with other values.
struct DorvAttributeRename
{
    int32_t olderThan;
    const char* className;
    const char* attribute;    // the name in the older file, compared without regard to case
    const char* newAttribute; // the current name; nullptr: the name stays
    // Values renamed; values not listed keep their text. Empty: every value is kept.
    std::span<const DorvValueRename> values = {};
    // Applied to every value after the value renames; nullptr: none.
    QString (*convert)(const QString& value) = nullptr;
};

// Runs every row that applies to a file of `version` over the attribute, in table order, each on the
// result of the ones before; returns the name and value the object is to read.
std::pair<QString, QString> DorvTranslateAttribute(std::span<const DorvAttributeRename> table,
                                                   int32_t version, const DorvObjectClass& object,
                                                   QString name, QString value);

// The value of a stored multi-line text of the oldest files: unescaped, then each "@&" a line break.
QString DorvUnescapeOldLineBreaks(const QString& value);

// -------------------- Element substitutions --------------------

enum DorvElementRule : uint8_t
{
    er_Build,        // builds an object of `className`
    er_BuildByCount, // the element's `index`-th occurrence (from 0) under its enclosing object builds
                     // `className`; occurrences with no row of their index build nothing special
    er_BuildByOwner, // builds `className` when the enclosing object is of `ownerClass`
    er_Skip          // nothing is built or pushed; its attributes are dropped, its children go to the
                     // enclosing object
};

struct DorvElementSubstitution
{
    int32_t olderThan;
    const char* element; // the element name in the older file, compared without regard to case
    DorvElementRule rule;
    const char* className = nullptr;
    const char* ownerClass = nullptr; // er_BuildByOwner
    int index = 0;                    // er_BuildByCount
};

// What a reader does with one element of a file of `version`.
struct DorvElementAction
{
    enum Kind : uint8_t
    {
        ea_Inherited, // the ordinary handling: the element's own class, or a record
        ea_Build,
        ea_Skip
    } kind = ea_Inherited;
    const DorvClassType* type = nullptr; // ea_Build
    bool counted = false;                // the element is one counted under its enclosing object
};

// Finds what happens to element `name` of a file of `version` under `owner` (may be nullptr), the
// `counter`-th counted element under it. A row whose class this build does not register gives the
// inherited handling.
DorvElementAction DorvFindElementAction(std::span<const DorvElementSubstitution> table, int32_t version,
                                        const QString& name, const DorvObjectClass* owner, int counter);
