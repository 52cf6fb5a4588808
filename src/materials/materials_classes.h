#pragma once

// Registers the persistent classes of the material library: the catalogue material base, treatments,
// timber grades and sizes, and later the timber, steel and concrete catalogues themselves.
void RegisterMaterialsClasses();
