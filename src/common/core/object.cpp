#include "common/core/object.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "platform/ini_file.h"

#include <algorithm>
#include <unordered_set>

void DorvObjectSaveDataType::Transfer(DorvRecordIo& io)
{
    io.Text(Name, NameLength);
    io.Int32(SaveNumber);
    io.Bool(Modified);
    io.Bool(JustModified);
    io.Bool(Calculated);
    io.Int32(Color);
    io.Bool(Selected);
    io.Bool(Visible);
    io.Bool(Process);
    io.Bool(ModifySelf);
    io.Bool(ModifyParent);
}

DorvObjectClass::DorvObjectClass(DorvCreateKey, DorvObjectClass* parent) : parent_(parent)
{}

DorvObjectClass::~DorvObjectClass()
{
    // Every link to this object is emptied before its holder can read it again; an observer told here
    // may move or drop other links, so the registry is read afresh each time.
    while (DorvLinkBase* link = referrers_) {
        link->Detach();
        if (link->observer_) {
            link->observer_->LinkCleared(*link);
        }
    }
}

void DorvObjectClass::Initialise()
{
    CreateLists();
    CreateOwnedObjects();
    data_.Name = GetDefaultName().left(DorvObjectSaveDataType::NameLength);
    data_.Color = GetDefaultColor();
    AfterCreate();
}

int32_t DorvObjectClass::ClassIDOf(const std::type_info& type)
{
    const int32_t id = ClassRegistry().FindID(std::type_index(type));
    if (id == 0) {
        throw EDorvException(QStringLiteral("Class %1 not registered").arg(DorvClassName(type)));
    }
    return id;
}

const DorvClassType* DorvObjectClass::GetClassReferenceByID(int32_t classID)
{
    return ClassRegistry().Find(classID);
}

const DorvClassType* DorvObjectClass::GetClassReferenceByName(const QString& name)
{
    return ClassRegistry().Find(name);
}

std::vector<DorvObjectClass*> DorvObjectClass::Referrers() const
{
    std::vector<DorvObjectClass*> holders;
    const DorvLinkBase* link = referrers_;
    if (!link) {
        return holders;
    }
    // A holder with two links here (a span from a node back to it) is one referring object, kept at its
    // first place.
    std::unordered_set<const DorvObjectClass*> seen;
    do {
        if (link->holder_ && seen.insert(link->holder_).second) {
            holders.push_back(link->holder_);
        }
        link = link->next_;
    } while (link != referrers_);
    return holders;
}

int DorvObjectClass::GetnumberOfReferences() const
{
    return static_cast<int>(Referrers().size());
}

TDorvRectF DorvObjectClass::GetEmptyBoundingRect() const
{
    // Left of its right side and below its bottom: a union with any real extent yields that extent.
    return TDorvRectF::Create(100000, -100000, -100000, 100000);
}

TDorvVolumeF DorvObjectClass::GetEmptyBoundingVolume() const
{
    return TDorvVolumeF::Create(100000, -100000, -100000, -100000, 100000, 100000);
}

void DorvObjectClass::Setsource(DorvObjectClass* source)
{
    if (!source_) {
        if (!source) {
            return;
        }
        source_ = std::make_unique<DorvLink<DorvObjectClass>>();
    }
    source_->Set(source);
}

void DorvObjectClass::Setcolor(TColor color)
{
    if (data_.Color != color) {
        data_.Color = color;
    }
}

void DorvObjectClass::Setname(const QString& name)
{
    if (name == data_.Name) {
        return;
    }
    data_.Name = name.left(DorvObjectSaveDataType::NameLength);
    SetModified();
}

bool DorvObjectClass::GethasReference() const
{
    return GetnumberOfReferences() > 0;
}

void DorvObjectClass::CreateLists()
{}

void DorvObjectClass::ClearLists()
{
    // The referring objects are read from the links themselves, which their holders keep or drop.
}

void DorvObjectClass::SaveObjects(DorvStream& stream)
{
    stream.writeInt32(0);
}

void DorvObjectClass::RestoreObject(std::unique_ptr<DorvObjectClass> /*object*/)
{}

void DorvObjectClass::DoBeforeUndoRedo()
{
    RenumberComponents();
    StoreSaveData();
}

void DorvObjectClass::DoAfterRestoreItUndoRedo()
{
    RenumberComponents();
    FixUp();
}

void DorvObjectClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    RenumberComponents();
    target.ClearLists();
    if (copyName) {
        target.Setname(Getname());
    }
    target.Setcolor(Getcolor());
}

void DorvObjectClass::PasteDrawPropertiesTo(DorvObjectClass& target)
{
    target.Setvisible(Getvisible());
}

void DorvObjectClass::LoadFromIniFile(const DorvIniFile& file, const QString& prefix)
{
    const QString section = prefix + QString::number(Getnumber()) + QStringLiteral("DrvObjectClass");
    data_.Name =
        file.ReadString(section, QStringLiteral("Name"), QString()).left(DorvObjectSaveDataType::NameLength);
    data_.SaveNumber = file.ReadInteger(section, QStringLiteral("SaveNumber"), 0);
}

void DorvObjectClass::SetModified()
{
    if (!data_.ModifySelf) {
        return;
    }
    data_.Modified = true;
    if (parent_ && data_.ModifyParent) {
        parent_->SetModified();
    }
    data_.JustModified = true;
}

void DorvObjectClass::SetToRedraw()
{
    if (data_.ModifySelf && parent_ && data_.ModifyParent) {
        parent_->SetToRedraw();
    }
}

void DorvObjectClass::SetToCalculate()
{
    if (!data_.ModifySelf) {
        return;
    }
    data_.Calculated = false;
    // An ancestor that is already to be calculated has told its own ancestors: a change deep in a tree
    // does not walk the whole chain again.
    if (parent_ && data_.ModifyParent && parent_->data_.Calculated) {
        parent_->SetToCalculate();
    }
}

DorvObjectClass* DorvObjectClass::GetParent(const DorvClassType& type) const
{
    for (DorvObjectClass* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (type.isInstance(ancestor)) {
            return ancestor;
        }
    }
    return nullptr;
}

bool DorvObjectClass::HasAsReference(const DorvObjectClass* object) const
{
    const std::vector<DorvObjectClass*> holders = Referrers();
    return std::find(holders.begin(), holders.end(), object) != holders.end();
}

DorvObjectClass* DorvObjectClass::GetReference(int index) const
{
    const std::vector<DorvObjectClass*> holders = Referrers();
    if (index < 1 || index > static_cast<int>(holders.size())) {
        throw EListError(ListIndexErrorText());
    }
    return holders[static_cast<size_t>(index - 1)];
}
