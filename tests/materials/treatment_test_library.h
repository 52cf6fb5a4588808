#pragma once

// A library holding timber and steel treatments that resolves a link's name as a catalogue does: within
// the catalogue of the link's kind, without regard to case.

#include "common/core/object.h"
#include "materials/treatments.h"

#include <vector>

class TreatmentTestLibrary : public DorvObjectClass, public DorvTreatmentLibrary
{
public:
    using DorvObjectClass::DorvObjectClass;
    DorvTreatmentClass* FindTreatment(SpanMaterialTypeSet kind, const QString& name) const override
    {
        for (DorvTreatmentClass* treatment : treatments) {
            const bool sameKind =
                (kind == smt_Timber && dynamic_cast<DorvTimberTreatmentClass*>(treatment)) ||
                (kind == smt_Steel && dynamic_cast<DorvSteelTreatmentClass*>(treatment));
            if (sameKind && treatment->Getname().compare(name, Qt::CaseInsensitive) == 0) {
                return treatment;
            }
        }
        return nullptr;
    }
    std::vector<DorvTreatmentClass*> treatments;
};
