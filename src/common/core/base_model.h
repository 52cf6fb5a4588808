#pragma once

// DorvBaseModelClass, a model object that is a file of its own: the root element of one XML data file.
// It keeps the data version read from the file, the folders and the file name it belongs to, writes the
// whole document, and is where change marks stop travelling up the parent chain.

#include "common/core/declared_fields.h"

struct DorvBaseModelSaveDataType
{
    static constexpr int PathLength = 255;

    int32_t VersionNumber = 0;
    QString DataBaseSystemPath;
    QString DataPath;
    QString FileName;

    static const DorvFieldTable<DorvBaseModelSaveDataType>& Fields();
};

class DorvBaseModelClass : public DorvDeclaredFields<DorvObjectClass, DorvBaseModelSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int PathLength = DorvBaseModelSaveDataType::PathLength;

    int32_t GetversionNumber() const { return data_.VersionNumber; }
    void SetversionNumber(int32_t versionNumber) { data_.VersionNumber = versionNumber; }
    const QString& GetdataBaseSystemPath() const { return data_.DataBaseSystemPath; }
    const QString& GetdataPath() const { return data_.DataPath; }
    const QString& GetfileName() const { return data_.FileName; }
    // The file name followed by the data extension.
    QString GetfullFileName() const { return data_.FileName + GetdataExtensionXML(); }

    // The extension of the model's data file, with its dot; empty for the base.
    virtual QString GetdataExtensionXML() const { return {}; }
    // Writes the model as a data file. The file is replaced only when the whole document was written;
    // errors (the file cannot be created or written) raise.
    virtual void SaveToFile(const QString& fileName, DorvProgressClass* progress);

    // Stores the three texts, each cut to 255 characters; marks nothing.
    void SetDataPaths(const QString& systemPath, const QString& dataPath, const QString& fileName);
    // Writes the model as the root element of an open document.
    void SaveRootToXML(DorvXmlDocumentWriter& writer, DorvProgressClass* progress,
                       const QString& elementName = QString());

    // The data version, from "VersionNumber" or the oldest files' decimal "MVersionNumber".
    void RestoreAttribute(const QString& name, const QString& value) override;
    // Redraw requests from inside a model are not passed above it.
    void SetToRedraw() override {}

protected:
    void AfterCreate() override;
    // Adds "VersionNumber" with the newest data version; the file-level classes that carry a version
    // call it from their SaveXMLAttributes.
    static void AddVersionNumber(DorvXmlAttributes& attributes);
};

// Registers the file-level base classes.
void RegisterBaseModelClasses();
