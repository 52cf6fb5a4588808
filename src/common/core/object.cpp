#include "common/core/object.h"

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_list.h"
#include "common/core/save_record.h"
#include "platform/ini_file.h"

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

DorvObjectClass::~DorvObjectClass() = default;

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

int DorvObjectClass::GetnumberOfReferences() const
{
    return references_ ? references_->count() : 0;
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
{
    // The reference list is made when the first reference arrives: most objects are never referred
    // to, and a data file holds very many objects.
    references_.reset();
}

void DorvObjectClass::ClearLists()
{
    if (references_) {
        references_->Clear();
    }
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

void DorvObjectClass::AddReference(DorvObjectClass* object)
{
    if (!references_) {
        references_ = std::make_unique<DorvObjectListClass>(false);
    }
    if (!references_->Contains(object)) {
        references_->AddLink(object);
    }
}

void DorvObjectClass::RemoveReference(DorvObjectClass* object)
{
    if (references_) {
        references_->Remove(object);
    }
}

bool DorvObjectClass::HasAsReference(const DorvObjectClass* object) const
{
    return references_ && references_->Contains(object);
}

DorvObjectClass* DorvObjectClass::GetReference(int index) const
{
    if (!references_) {
        throw EListError(ListIndexErrorText());
    }
    return references_->GetItem(index);
}
