#include "materials/missing_entries.h"

// Each level writes its own lists before its base's, so a timber record holds its depths, widths, sizes
// and grades in that order, in files and in snapshots alike.

const DorvOwnedParts<MatchMissingMaterialClass>& MatchMissingMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<MatchMissingMaterialClass> parts[] = {
        DorvOwnedItems<&MatchMissingMaterialClass::grades_>("grades", dow_Always),
    };
    static constexpr DorvOwnedParts<MatchMissingMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

void MatchMissingMaterialClass::CreateLists()
{
    Declared::CreateLists();
    grades_ = std::make_unique<MatchMissingGradeListClass>(this);
}

MatchMissingGradeClass* MatchMissingMaterialClass::FindMatchMissingGrade(const QString& missingName,
                                                                         bool createNew)
{
    return FindMatchMissingIn<MatchMissingGradeClass>(*grades_, missingName, createNew);
}

MatchMissingGradeClass* MatchMissingMaterialClass::CreateAndAddMatchMissingGrade(const QString& missingName)
{
    return AddMatchMissingTo<MatchMissingGradeClass>(*grades_, missingName);
}

const DorvOwnedParts<MatchMissingSteelMaterialClass>& MatchMissingSteelMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<MatchMissingSteelMaterialClass> parts[] = {
        DorvOwnedItems<&MatchMissingSteelMaterialClass::sizes_>("sizes", dow_Always),
    };
    static constexpr DorvOwnedParts<MatchMissingSteelMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

void MatchMissingSteelMaterialClass::CreateLists()
{
    Declared::CreateLists();
    sizes_ = std::make_unique<MatchMissingSizeListClass>(this);
}

MatchMissingSizeClass* MatchMissingSteelMaterialClass::FindMatchMissingSize(const QString& missingName,
                                                                            bool createNew)
{
    return FindMatchMissingIn<MatchMissingSizeClass>(*sizes_, missingName, createNew);
}

MatchMissingSizeClass*
MatchMissingSteelMaterialClass::CreateAndAddMatchMissingSize(const QString& missingName)
{
    return AddMatchMissingTo<MatchMissingSizeClass>(*sizes_, missingName);
}

const DorvOwnedParts<MatchMissingTimberMaterialClass>& MatchMissingTimberMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<MatchMissingTimberMaterialClass> parts[] = {
        DorvOwnedItems<&MatchMissingTimberMaterialClass::depths_>("depths", dow_Always),
        DorvOwnedItems<&MatchMissingTimberMaterialClass::widths_>("widths", dow_Always),
    };
    static constexpr DorvOwnedParts<MatchMissingTimberMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

void MatchMissingTimberMaterialClass::CreateLists()
{
    Declared::CreateLists();
    depths_ = std::make_unique<MatchMissingDepthListClass>(this);
    widths_ = std::make_unique<MatchMissingWidthListClass>(this);
}

MatchMissingDepthClass* MatchMissingTimberMaterialClass::FindMatchMissingDepth(const QString& missingName,
                                                                               bool createNew)
{
    return FindMatchMissingIn<MatchMissingDepthClass>(*depths_, missingName, createNew);
}

MatchMissingDepthClass*
MatchMissingTimberMaterialClass::CreateAndAddMatchMissingDepth(const QString& missingName)
{
    return AddMatchMissingTo<MatchMissingDepthClass>(*depths_, missingName);
}

MatchMissingWidthClass* MatchMissingTimberMaterialClass::FindMatchMissingWidth(const QString& missingName,
                                                                               bool createNew)
{
    return FindMatchMissingIn<MatchMissingWidthClass>(*widths_, missingName, createNew);
}

MatchMissingWidthClass*
MatchMissingTimberMaterialClass::CreateAndAddMatchMissingWidth(const QString& missingName)
{
    return AddMatchMissingTo<MatchMissingWidthClass>(*widths_, missingName);
}
