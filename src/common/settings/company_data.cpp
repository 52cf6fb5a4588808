#include "common/settings/company_data.h"

#include "common/core/text_helpers.h"
#include "platform/legacy_ini.h"

#include <array>

namespace {

using Client = DorvClientDataSaveDataType;
using Company = DorvCompanyDataSaveDataType;

// Contacts write every attribute of their own level, empty ones included.
constexpr std::array<DorvFieldRow<Client>, 13> clientFields{{
    {"Address", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Address, 60>()},
    {"Address2", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Address2, 60>()},
    {"Suburb", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Suburb, 40>()},
    {"State", nullptr, dfr_File, dcr_Copy, DorvField<&Client::State, 8>()},
    {"PostCode", nullptr, dfr_File, dcr_Copy, DorvField<&Client::PostCode, 8>()},
    {"AddressMap", nullptr, dfr_File, dcr_Copy, DorvField<&Client::AddressMap, 16>()},
    {"Phone", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Phone, 16>()},
    {"Fax", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Fax, 16>()},
    {"Mobile", nullptr, dfr_File, dcr_Copy, DorvField<&Client::Mobile, 16>()},
    {"EmailAddress", nullptr, dfr_File, dcr_Copy, DorvField<&Client::EmailAddress, 128>()},
    {"CompanyName", nullptr, dfr_File, dcr_Copy, DorvField<&Client::CompanyName, 128>()},
    {"CompanyNumber", nullptr, dfr_File, dcr_Copy, DorvField<&Client::CompanyNumber, 25>()},
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&Client::Import>()},
}};

constexpr std::array<DorvFieldRow<Company>, 3> companyFields{{
    {"UserName", nullptr, dfr_File, dcr_Copy, DorvField<&Company::UserName, 80>()},
    {"UserInitials", nullptr, dfr_File, dcr_Copy, DorvField<&Company::UserInitials, 4>()},
    {"UserEmailAddress", nullptr, dfr_File, dcr_Copy, DorvField<&Company::UserEmailAddress, 128>()},
}};

// The keys of a contact's section in the older INI client file, with the text each fills.
struct LegacyContactKey
{
    const char* key;
    void (DorvClientDataClass::*setter)(const QString&);
};
constexpr std::array<LegacyContactKey, 11> legacyContactKeys{{
    {"Address", &DorvClientDataClass::Setaddress},
    {"Address2", &DorvClientDataClass::Setaddress2},
    {"Town", &DorvClientDataClass::Setsuburb},
    {"State", &DorvClientDataClass::Setstate},
    {"PostCode", &DorvClientDataClass::SetpostCode},
    {"Map", &DorvClientDataClass::SetaddressMap},
    {"Phone", &DorvClientDataClass::Setphone},
    {"Fax", &DorvClientDataClass::Setfax},
    {"Mobile", &DorvClientDataClass::Setmobile},
    {"email", &DorvClientDataClass::SetemailAddress},
    {"CompanyName", &DorvClientDataClass::SetcompanyName},
}};

template <class Record>
void SetTextField(DorvObjectClass& owner, Record& record, QString Record::*field, int width,
                  const QString& text)
{
    if (StoreCutText(record.*field, text, width)) {
        owner.SetModified();
    }
}

} // namespace

const DorvFieldTable<Client>& DorvClientDataSaveDataType::Fields()
{
    static const DorvFieldTable<Client> table("DorvClientDataClass", clientFields);
    return table;
}

const DorvFieldTable<Company>& DorvCompanyDataSaveDataType::Fields()
{
    static const DorvFieldTable<Company> table("DorvCompanyDataClass", companyFields);
    return table;
}

// -------------------- DorvClientDataClass --------------------

void DorvClientDataClass::SetText(QString Client::*field, int width, const QString& text)
{
    SetTextField(*this, data_, field, width, text);
}

void DorvClientDataClass::ClearData()
{
    Setname(QString());
    for (const auto& field : Client::Fields()) {
        if (field.ops.text) {
            SetText(field.ops.text, field.ops.width, QString());
        }
    }
}

void DorvClientDataClass::SetPropertiesFromFile(const TDrvIniFile& file, const QString& section)
{
    Setname(section);
    for (const LegacyContactKey& entry : legacyContactKeys) {
        (this->*entry.setter)(file.ReadString(section, QString::fromLatin1(entry.key), QString()));
    }
}

void DorvClientDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvObjectClass::PastePropertiesTo(target, copyName);
    if (PasteFields(target)) {
        target.SetModified();
    }
}

// -------------------- DorvCompanyDataClass --------------------

void DorvCompanyDataClass::SetText(QString Company::*field, int width, const QString& text)
{
    SetTextField(*this, data_, field, width, text);
}

void DorvCompanyDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    DorvClientDataClass::PastePropertiesTo(target, copyName);
    if (PasteFields(target)) {
        target.SetModified();
    }
}
