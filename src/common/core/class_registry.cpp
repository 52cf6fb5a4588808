#include "common/core/class_registry.h"

#include "common/core/base_model.h"
#include "common/core/common_data.h"
#include "common/core/missing_data_matches.h"
#include "common/core/object.h"

#include <algorithm>
#include <unordered_map>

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
    entries_.push_back(std::move(entry));
    modified_ = true;
    return count();
}

void TClassRegistryListClass::setSortOrder(ClassRegistrySortOrderType order)
{
    if (order == sortOrder_ && !modified_) {
        return;
    }
    sortOrder_ = order;
    if (entries_.size() > 1) {
        if (order == _soID) {
            std::stable_sort(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) { return a->classID < b->classID; });
        } else {
            // Ordinal comparison of the upper-case texts; a class registered twice keeps its entries
            // in ID order.
            std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return QString::compare(a->classText, b->classText, Qt::CaseSensitive) < 0;
            });
        }
    }
    modified_ = false;
}

const DorvClassType* TClassRegistryListClass::Find(int32_t classID)
{
    setSortOrder(_soID);
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), classID,
                                     [](const auto& entry, int32_t id) { return entry->classID < id; });
    return it != entries_.end() && (*it)->classID == classID ? (*it)->classReference : nullptr;
}

const DorvClassType* TClassRegistryListClass::Find(const QString& name)
{
    setSortOrder(_soName);
    const QString key = name.toUpper();
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), key, [](const auto& entry, const QString& k) {
            return QString::compare(entry->classText, k, Qt::CaseSensitive) < 0;
        });
    return it != entries_.end() && (*it)->classText == key ? (*it)->classReference : nullptr;
}

int32_t TClassRegistryListClass::FindID(std::type_index type) const
{
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const auto& entry) { return entry->classReference->type == type; });
    return it != entries_.end() ? (*it)->classID : 0;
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
