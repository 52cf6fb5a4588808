#include "common/job/module_registry.h"

#include <optional>

namespace {

// By DorvJobModule.
constexpr std::array<const char*, DorvJobModuleCount> moduleExtensions{".3BDK", ".3BRC", ".3NBM", ".3CON",
                                                                       ".3FOT", ".3FNT", ".3NLD", ".3WND"};

std::array<DorvModuleLoader, DorvJobModuleCount>& Loaders()
{
    static std::array<DorvModuleLoader, DorvJobModuleCount> loaders;
    return loaders;
}

DorvMaterialLibraryLoader& MaterialLibraryLoader()
{
    static DorvMaterialLibraryLoader loader;
    return loader;
}

std::optional<size_t> ModuleOfExtension(const QString& extension)
{
    for (size_t i = 0; i < moduleExtensions.size(); ++i) {
        if (extension.compare(QLatin1StringView(moduleExtensions[i]), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

QString DorvModuleExtension(DorvJobModule module)
{
    return QString::fromLatin1(moduleExtensions[module]);
}

void DorvRegisterModuleLoader(const QString& extension, DorvModuleLoader loader)
{
    if (const auto module = ModuleOfExtension(extension)) {
        Loaders()[*module] = std::move(loader);
    }
}

void DorvUnregisterModuleLoader(const QString& extension)
{
    DorvRegisterModuleLoader(extension, nullptr);
}

const DorvModuleLoader* DorvFindModuleLoader(DorvJobModule module)
{
    const DorvModuleLoader& loader = Loaders()[module];
    return loader ? &loader : nullptr;
}

void DorvRegisterMaterialLibraryLoader(DorvMaterialLibraryLoader loader)
{
    MaterialLibraryLoader() = std::move(loader);
}

const DorvMaterialLibraryLoader* DorvFindMaterialLibraryLoader()
{
    return MaterialLibraryLoader() ? &MaterialLibraryLoader() : nullptr;
}
