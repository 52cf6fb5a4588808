#pragma once

// The concrete material a size asks for its family and costs, for the size and shape tests.

#include "materials/catalogue_material.h"
#include "materials/concrete_size.h"

class TestConcreteMaterial : public DorvMaterialClass, public DorvConcreteSizeMaterial
{
public:
    using DorvMaterialClass::DorvMaterialClass;
    ConcreteType GetTypeOfConcrete() const override { return family; }

    ConcreteType family = ct_UB;
};
