#pragma once

// The class registry: the one table that maps every persistent model class to a class ID (stored in
// binary snapshots) and to its name (stored as the element name of XML data files). Each folder has
// one Register...Classes() function; RegisterAllClasses() (all_classes.h, above every subsystem) calls
// them in subsystem order at program and test start-up, before any model object exists. IDs are given from 1
// in registration order and only have to agree within one run of one build.

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class DorvObjectClass;

// What the registry knows of one C++ model class: its name, how to make an instance and how to test
// whether an object is of it or of a subclass. One per class, whatever the number of registrations.
struct DorvClassType
{
    QString name;
    std::type_index type;
    // A new object under `parent`, constructed and initialised like one the program creates.
    std::unique_ptr<DorvObjectClass> (*create)(DorvObjectClass* parent);
    // A new object under `parent`, constructed only, to be filled from a snapshot.
    std::unique_ptr<DorvObjectClass> (*createBare)(DorvObjectClass* parent);
    bool (*isInstance)(const DorvObjectClass* object);
};

// The class name as the system spells it (the C++ class name, which carries no namespace).
QString DorvClassName(const std::type_info& type);

// One entry of the registry.
struct DorvObjectClassReferenceClass
{
    int32_t classID = 0;
    QString classText; // the class name in upper case
    const DorvClassType* classReference = nullptr;
};

enum ClassRegistrySortOrderType
{
    _soID,
    _soName
};

// Lookups by ID, by name and by C++ class are answered from indexes that each registration extends at
// once, so a lookup never sorts and writing an object never scans the table. A class registered after
// the program's start-up (a test's own classes) is indexed the same way.
class TClassRegistryListClass
{
public:
    TClassRegistryListClass() = default;
    TClassRegistryListClass(const TClassRegistryListClass&) = delete;
    TClassRegistryListClass& operator=(const TClassRegistryListClass&) = delete;

    // Appends an entry for `type` with the next ID; returns the ID.
    int32_t Add(const DorvClassType& type);
    const DorvClassType* Find(int32_t classID) const;
    // Whatever the case of `name`.
    const DorvClassType* Find(const QString& name) const;
    // The lowest ID registered for `type`; 0 when there is none.
    int32_t FindID(std::type_index type) const;
    int count() const { return static_cast<int>(entries_.size()); }
    // 0-based, in the current sort order.
    const DorvObjectClassReferenceClass& GetItem(int index) const;
    ClassRegistrySortOrderType sortOrder() const { return sortOrder_; }
    void setSortOrder(ClassRegistrySortOrderType order) { sortOrder_ = order; }

private:
    // In ID order: the entry of ID n is at n - 1.
    std::vector<std::unique_ptr<DorvObjectClassReferenceClass>> entries_;
    // The first entry of each upper-case name and of each class.
    QHash<QString, const DorvObjectClassReferenceClass*> byName_;
    std::unordered_map<std::type_index, int32_t> byType_;
    // The entries in name order, for listing.
    std::vector<const DorvObjectClassReferenceClass*> nameOrder_;
    ClassRegistrySortOrderType sortOrder_ = _soID;
};

// The process-wide registry, created by the first registration.
TClassRegistryListClass& ClassRegistry();

// Registers the classes of the object model core.
void RegisterCoreClasses();
