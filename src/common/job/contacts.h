#pragma once

// The contacts of a job and of the client database: the record of a contact (DorvClientDataClass, kept
// with the settings' company record, which extends it) in each of its roles. A role adds nothing to the
// record; the class alone tells the role, in the job and in the client database's files.

#include "common/core/editing_types.h"
#include "common/settings/company_data.h"

#include <array>

// The roles of the client database (ClientDataTypeSet), in the order its lists and files keep them.
inline constexpr std::array<ClientDataTypeSet, 5> AllClientDataTypes{cdt_Client, cdt_Architect, cdt_Geologist,
                                                                     cdt_Builder, cdt_BuildingSurveyor};

constexpr bool IsClientDataType(ClientDataTypeSet role)
{
    return role <= cdt_BuildingSurveyor;
}

// The client of a job.
class DorvClientClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

// The site address of a job.
class DorvJobDataClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

class DorvArchitectClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

class DorvGeologistClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

class DorvBuilderClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

class DorvBuildingSurveyorClass : public DorvClientDataClass
{
public:
    using DorvClientDataClass::DorvClientDataClass;
};

// Registers the six role classes (the contact and company records are the settings').
void RegisterContactClasses();
