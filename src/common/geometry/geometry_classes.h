#pragma once

// Registers the persistent classes of the geometry folder: plane normals, cutting planes and plane
// points. Lines, faces and result lines are derived data and are never stored.
void RegisterGeometryClasses();
