#pragma once

// A revision: a named, dated entry of a revision history, with a description and the user who made it.
// The job's top model keeps the job's revisions, members name one of them, and each catalogue material
// keeps revisions of its own. Its number is its place in its owner's list.

#include "common/core/declared_fields.h"
#include "common/core/object_list.h"

#include <QString>

struct DorvRevisionSaveDataType
{
    static constexpr int DescriptionLength = 255;
    static constexpr int UserNameLength = 80;
    static constexpr int UserInitialsLength = 4;

    QString Description;
    double CreationDate = 0;
    QString UserName;
    QString UserInitials;
    bool Expanded = true;

    static const DorvFieldTable<DorvRevisionSaveDataType>& Fields();
};

class DorvRevisionClass : public DorvDeclaredFields<DorvObjectClass, DorvRevisionSaveDataType>
{
public:
    using Declared::Declared;

    // The setters store a change (texts letter for letter, cut to their widths) and mark the revision
    // modified.
    QString Getdescription() const { return data_.Description; }
    void Setdescription(const QString& description);
    double GetcreationDate() const { return data_.CreationDate; }
    void SetcreationDate(double date);
    QString GetuserName() const { return data_.UserName; }
    void SetuserName(const QString& userName);
    QString GetuserInitials() const { return data_.UserInitials; }
    void SetuserInitials(const QString& userInitials);
    // The tree state of the revision editors; kept in snapshots only.
    bool Getexpanded() const { return data_.Expanded; }
    void Setexpanded(bool expanded) { data_.Expanded = expanded; }

    // The description for printing: a single line as it is (empty when blank); several lines trimmed,
    // trailing blank lines dropped, every other blank line kept as a single blank, joined by CR LF.
    QString GetDecodedDescription() const;

protected:
    // A new revision is dated today.
    void AfterCreate() override;
};

class DorvRevisionListClass : public DorvOwnedList<DorvRevisionClass>
{
public:
    using DorvOwnedList<DorvRevisionClass>::DorvOwnedList;
};
