#pragma once

// A timber material for the tests of dimensions, grades and sizes: it owns a dimensions collection and a
// list of grades, and says whether it is round timber and whether it works with in-grade grades.

#include "common/core/object.h"
#include "common/core/object_list.h"
#include "materials/dimensions.h"
#include "materials/timber_grade.h"

#include <initializer_list>
#include <memory>

class TimberTestMaterial : public DorvObjectClass, public DorvTimberGradeMaterial
{
public:
    TimberTestMaterial(DorvCreateKey key, DorvObjectClass* parent) : DorvObjectClass(key, parent)
    {
        SetOwned(dimensions_, DorvCreate<DorvDimensionsCollectionClass>(this));
    }

    DorvDimensionsCollectionClass* GetdimensionsCollection() const override { return dimensions_.get(); }
    bool GetroundTimber() const override { return roundTimber; }
    bool GetmaterialUsesInGrade() const override { return usesInGrade; }
    int GetnumberOfGrades() const override { return grades_.count(); }
    TimberGradeClass* GetGrade(int index) const override { return grades_.GetItem(index); }

    TimberGradeClass* AddGrade() { return PutGrade(DorvCreate<TimberGradeClass>(this)); }
    // Appends a grade made elsewhere, such as one read from a file.
    TimberGradeClass* PutGrade(std::unique_ptr<TimberGradeClass> grade)
    {
        return grades_.GetItem(grades_.Add(std::move(grade)));
    }
    DorvDimensionsCollectionClass& dimensions() const { return *dimensions_; }
    // Depths and widths of the given sizes, appended in the order given.
    void AddDimensions(std::initializer_list<double> depthSizes, std::initializer_list<double> widthSizes)
    {
        for (const double size : depthSizes) {
            dimensions_->CreateAndAddDepth()->Setsize(size);
        }
        for (const double size : widthSizes) {
            dimensions_->CreateAndAddWidth()->Setsize(size);
        }
    }

    // A whole collection read under the material takes the place of its own.
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if (auto* collection = dynamic_cast<DorvDimensionsCollectionClass*>(object.get())) {
            object.release();
            SetOwned(dimensions_, std::unique_ptr<DorvDimensionsCollectionClass>(collection));
            return;
        }
        DorvObjectClass::RestoreObject(std::move(object));
    }
    // Registers the class once, for tests that read it from a file.
    static void Register()
    {
        static const bool registered = [] {
            RegisterClass<TimberTestMaterial>();
            return true;
        }();
        (void)registered;
    }

    bool roundTimber = false;
    bool usesInGrade = false;

private:
    std::unique_ptr<DorvDimensionsCollectionClass> dimensions_;
    DorvOwnedList<TimberGradeClass> grades_{this};
};
