#pragma once

// Contact records: DorvClientDataClass, the address and firm of a contact, and DorvCompanyDataClass,
// the company of a settings record with its current user's name, initials and e-mail address.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/object.h"

#include <QString>

#include <span>

class TDrvIniFile;

struct DorvClientDataSaveDataType
{
    QString Address;
    QString Address2;
    QString Suburb;
    QString State;
    QString PostCode;
    QString AddressMap;
    QString Phone;
    QString Fax;
    QString Mobile;
    QString EmailAddress;
    QString CompanyName;
    QString CompanyNumber;
    bool Import = false; // in memory and snapshots only

    static const DorvFieldTable<DorvClientDataSaveDataType>& Fields();
};

class DorvClientDataClass : public DorvDeclaredFields<DorvObjectClass, DorvClientDataSaveDataType>
{
public:
    using Declared::Declared;

    QString Getaddress() const { return data_.Address; }
    QString Getaddress2() const { return data_.Address2; }
    QString Getsuburb() const { return data_.Suburb; }
    QString Getstate() const { return data_.State; }
    QString GetpostCode() const { return data_.PostCode; }
    QString GetaddressMap() const { return data_.AddressMap; }
    QString Getphone() const { return data_.Phone; }
    QString Getfax() const { return data_.Fax; }
    QString Getmobile() const { return data_.Mobile; }
    QString GetemailAddress() const { return data_.EmailAddress; }
    QString GetcompanyName() const { return data_.CompanyName; }
    QString GetcompanyNumber() const { return data_.CompanyNumber; }
    bool Getimport() const { return data_.Import; }

    // Each stores the text cut to its width and marks the contact modified, only on an exact change.
    void Setaddress(const QString& text) { SetText(&DorvClientDataSaveDataType::Address, 60, text); }
    void Setaddress2(const QString& text) { SetText(&DorvClientDataSaveDataType::Address2, 60, text); }
    void Setsuburb(const QString& text) { SetText(&DorvClientDataSaveDataType::Suburb, 40, text); }
    void Setstate(const QString& text) { SetText(&DorvClientDataSaveDataType::State, 8, text); }
    void SetpostCode(const QString& text) { SetText(&DorvClientDataSaveDataType::PostCode, 8, text); }
    void SetaddressMap(const QString& text) { SetText(&DorvClientDataSaveDataType::AddressMap, 16, text); }
    void Setphone(const QString& text) { SetText(&DorvClientDataSaveDataType::Phone, 16, text); }
    void Setfax(const QString& text) { SetText(&DorvClientDataSaveDataType::Fax, 16, text); }
    void Setmobile(const QString& text) { SetText(&DorvClientDataSaveDataType::Mobile, 16, text); }
    void SetemailAddress(const QString& text)
    {
        SetText(&DorvClientDataSaveDataType::EmailAddress, 128, text);
    }
    void SetcompanyName(const QString& text) { SetText(&DorvClientDataSaveDataType::CompanyName, 128, text); }
    void SetcompanyNumber(const QString& text)
    {
        SetText(&DorvClientDataSaveDataType::CompanyNumber, 25, text);
    }
    void Setimport(bool import) { data_.Import = import; }

    // Empties the name and every text through the setters; the import mark stays.
    void ClearData();
    // Fills the contact from the section `section` of an older INI client file: the name is the
    // section's, the details its keys' (missing keys give empty texts). The company number is not read.
    void SetPropertiesFromFile(const TDrvIniFile& file, const QString& section);

    // A paste that changes a text marks the target modified.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    void SetText(QString DorvClientDataSaveDataType::*field, int width, const QString& text);
};

struct DorvCompanyDataSaveDataType
{
    QString UserName;
    QString UserInitials;
    QString UserEmailAddress;

    static const DorvFieldTable<DorvCompanyDataSaveDataType>& Fields();
};

class DorvCompanyDataClass : public DorvDeclaredFields<DorvClientDataClass, DorvCompanyDataSaveDataType>
{
public:
    using Declared::Declared;

    QString GetuserName() const { return data_.UserName; }
    QString GetuserInitials() const { return data_.UserInitials; }
    QString GetuserEmailAddress() const { return data_.UserEmailAddress; }
    void SetuserName(const QString& text) { SetText(&DorvCompanyDataSaveDataType::UserName, 80, text); }
    void SetuserInitials(const QString& text)
    {
        SetText(&DorvCompanyDataSaveDataType::UserInitials, 4, text);
    }
    void SetuserEmailAddress(const QString& text)
    {
        SetText(&DorvCompanyDataSaveDataType::UserEmailAddress, 128, text);
    }

    // A paste that changes a text marks the target modified.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    void SetText(QString DorvCompanyDataSaveDataType::*field, int width, const QString& text);
};
