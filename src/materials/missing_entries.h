#pragma once

// The replacements a catalogue remembers for the entries a job names but the catalogue lacks: one record
// per missing material name, holding the replacements of the missing grade, size (or product code), depth
// and width names below that material. The catalogues own the material records and save them in their
// library files, so that the next job with the same missing names is offered the same replacements.
//
// A record belongs to its owner's list, with the owner as its parent: choosing a replacement marks the
// record and the catalogue above it modified, so the choice reaches the library file at the next save.

#include "common/core/declared_fields.h"
#include "common/core/missing_data_matches.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"

#include <QString>

#include <memory>

class MatchMissingGradeClass : public MatchMissingClass
{
public:
    using MatchMissingClass::MatchMissingClass;
};

// A missing size name, or for timber a missing manufactured product code.
class MatchMissingSizeClass : public MatchMissingClass
{
public:
    using MatchMissingClass::MatchMissingClass;
};

class MatchMissingDepthClass : public MatchMissingClass
{
public:
    using MatchMissingClass::MatchMissingClass;
};

class MatchMissingWidthClass : public MatchMissingClass
{
public:
    using MatchMissingClass::MatchMissingClass;
};

// One list per kind of record, so that a record read back returns to the list of its kind.
class MatchMissingGradeListClass : public DorvOwnedList<MatchMissingGradeClass>
{
public:
    using DorvOwnedList<MatchMissingGradeClass>::DorvOwnedList;
};
class MatchMissingSizeListClass : public DorvOwnedList<MatchMissingSizeClass>
{
public:
    using DorvOwnedList<MatchMissingSizeClass>::DorvOwnedList;
};
class MatchMissingDepthListClass : public DorvOwnedList<MatchMissingDepthClass>
{
public:
    using DorvOwnedList<MatchMissingDepthClass>::DorvOwnedList;
};
class MatchMissingWidthListClass : public DorvOwnedList<MatchMissingWidthClass>
{
public:
    using DorvOwnedList<MatchMissingWidthClass>::DorvOwnedList;
};

// A new record of class `New` for the missing name, appended to `list` (which makes its owner the
// parent). Its replacement stays empty and nothing is marked: only a chosen replacement is worth saving.
template <class New, class Item>
New* AddMatchMissingTo(DorvOwnedList<Item>& list, const QString& missingName)
{
    auto record = DorvCreate<New>(nullptr);
    record->SetorigName(missingName);
    record->ReSetModified();
    New* added = record.get();
    list.Add(std::move(record));
    return added;
}

// The first record of `list` for the missing name, compared without regard to case; when there is none
// and `createNew` is set, a new record of class `New` (AddMatchMissingTo); otherwise nullptr.
template <class New, class Item>
Item* FindMatchMissingIn(DorvOwnedList<Item>& list, const QString& missingName, bool createNew)
{
    for (Item* record : list) {
        if (record->GetorigName().compare(missingName, Qt::CaseInsensitive) == 0) {
            return record;
        }
    }
    return createNew ? AddMatchMissingTo<New>(list, missingName) : nullptr;
}

// A missing material name, with the replacements of the missing grade names below it.
class MatchMissingMaterialClass : public DorvDeclaredParts<MatchMissingClass, MatchMissingMaterialClass>
{
public:
    using Declared::Declared;

    MatchMissingGradeClass* FindMatchMissingGrade(const QString& missingName, bool createNew);
    MatchMissingGradeClass* CreateAndAddMatchMissingGrade(const QString& missingName);
    MatchMissingGradeClass* GetMatchMissingGrade(int index) const { return grades_->GetItem(index); }
    int GetnumberOfMatchMissingGrades() const { return grades_->count(); }

    void CreateLists() override;

private:
    friend Declared;
    static const DorvOwnedParts<MatchMissingMaterialClass>& Parts();

    std::unique_ptr<MatchMissingGradeListClass> grades_;
};

// A missing timber support material; the timber catalogue keeps these as they were read.
class MatchMissingSupportMaterialClass : public MatchMissingMaterialClass
{
public:
    using MatchMissingMaterialClass::MatchMissingMaterialClass;
};

// A missing steel material: grades and the missing size names below it.
class MatchMissingSteelMaterialClass
    : public DorvDeclaredParts<MatchMissingMaterialClass, MatchMissingSteelMaterialClass>
{
public:
    using Declared::Declared;

    MatchMissingSizeClass* FindMatchMissingSize(const QString& missingName, bool createNew);
    MatchMissingSizeClass* CreateAndAddMatchMissingSize(const QString& missingName);
    MatchMissingSizeClass* GetMatchMissingSize(int index) const { return sizes_->GetItem(index); }
    int GetnumberOfMatchMissingSizes() const { return sizes_->count(); }

    void CreateLists() override;

private:
    friend Declared;
    static const DorvOwnedParts<MatchMissingSteelMaterialClass>& Parts();

    std::unique_ptr<MatchMissingSizeListClass> sizes_;
};

class MatchMissingConcreteMaterialClass : public MatchMissingSteelMaterialClass
{
public:
    using MatchMissingSteelMaterialClass::MatchMissingSteelMaterialClass;
};

// A missing timber material: grades, product codes (the size list), depths and widths below it.
class MatchMissingTimberMaterialClass
    : public DorvDeclaredParts<MatchMissingSteelMaterialClass, MatchMissingTimberMaterialClass>
{
public:
    using Declared::Declared;

    MatchMissingDepthClass* FindMatchMissingDepth(const QString& missingName, bool createNew);
    MatchMissingDepthClass* CreateAndAddMatchMissingDepth(const QString& missingName);
    MatchMissingDepthClass* GetMatchMissingDepth(int index) const { return depths_->GetItem(index); }
    int GetnumberOfMatchMissingDepths() const { return depths_->count(); }
    MatchMissingWidthClass* FindMatchMissingWidth(const QString& missingName, bool createNew);
    MatchMissingWidthClass* CreateAndAddMatchMissingWidth(const QString& missingName);
    MatchMissingWidthClass* GetMatchMissingWidth(int index) const { return widths_->GetItem(index); }
    int GetnumberOfMatchMissingWidths() const { return widths_->count(); }

    void CreateLists() override;

private:
    friend Declared;
    static const DorvOwnedParts<MatchMissingTimberMaterialClass>& Parts();

    std::unique_ptr<MatchMissingDepthListClass> depths_;
    std::unique_ptr<MatchMissingWidthListClass> widths_;
};

// The material records of a catalogue, 1-based, owning its items.
class MatchMissingMaterialListClass : public DorvOwnedList<MatchMissingMaterialClass>
{
public:
    using DorvOwnedList<MatchMissingMaterialClass>::DorvOwnedList;
};
