#include "common/core/class_registry.h"

#include "common/core/base_model.h"
#include "common/core/common_data.h"
#include "common/core/missing_data_matches.h"
#include "common/core/object.h"

#include <algorithm>

#include <cxxabi.h>

namespace {

QString DemangledClassName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
    // Model classes live at global scope; a class declared inside a namespace (a test's or a
    // benchmark's) is still known by its own name, which is what element names need.
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

} // namespace

QString DorvClassName(const std::type_info& type)
{
    // Every persistent class's name is asked for each object written; demangle once per class.
    static std::unordered_map<std::type_index, QString> names;
    const auto known = names.find(std::type_index(type));
    if (known != names.end()) {
        return known->second;
    }
    return names.emplace(std::type_index(type), DemangledClassName(type)).first->second;
}

int32_t TClassRegistryListClass::Add(const DorvClassType& type)
{
    auto entry = std::make_unique<DorvObjectClassReferenceClass>();
    entry->classID = count() + 1;
    entry->classText = type.name.toUpper();
    entry->classReference = &type;
    // A class registered twice is known by its first entry.
    if (!byName_.contains(entry->classText)) {
        byName_.insert(entry->classText, entry.get());
    }
    byType_.try_emplace(type.type, entry->classID);
    // Ordinal order of the upper-case texts; a class registered twice keeps its entries in ID order.
    const auto place = std::upper_bound(
        nameOrder_.begin(), nameOrder_.end(), entry->classText,
        [](const QString& text, const auto* other) { return QString::compare(text, other->classText) < 0; });
    nameOrder_.insert(place, entry.get());
    entries_.push_back(std::move(entry));
    return count();
}

const DorvObjectClassReferenceClass& TClassRegistryListClass::GetItem(int index) const
{
    const auto position = static_cast<size_t>(index);
    return sortOrder_ == _soName ? *nameOrder_.at(position) : *entries_.at(position);
}

const DorvClassType* TClassRegistryListClass::Find(int32_t classID) const
{
    return classID >= 1 && classID <= count() ? entries_[static_cast<size_t>(classID - 1)]->classReference
                                              : nullptr;
}

const DorvClassType* TClassRegistryListClass::Find(const QString& name) const
{
    const DorvObjectClassReferenceClass* entry = byName_.value(name.toUpper());
    return entry ? entry->classReference : nullptr;
}

int32_t TClassRegistryListClass::FindID(std::type_index type) const
{
    const auto it = byType_.find(type);
    return it != byType_.end() ? it->second : 0;
}

TClassRegistryListClass& ClassRegistry()
{
    static TClassRegistryListClass registry;
    return registry;
}

void RegisterCoreClasses()
{
    DorvObjectClass::RegisterClass<DorvObjectClass>();
    RegisterBaseModelClasses();
    RegisterCommonDataClasses();
    RegisterMissingDataMatchClasses();
}
