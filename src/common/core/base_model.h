#pragma once

// DorvBaseModelClass, a model object that is a file of its own: the root element of one XML data file.
// It keeps the data version read from the file, the folders and the file name it belongs to, writes the
// whole document, and is where change marks stop travelling up the parent chain.

#include "common/core/object.h"

class DorvBaseModelClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;

    static constexpr int PathLength = 255;

    int32_t GetversionNumber() const { return versionNumber_; }
    void SetversionNumber(int32_t versionNumber) { versionNumber_ = versionNumber; }
    const QString& GetdataBaseSystemPath() const { return dataBaseSystemPath_; }
    const QString& GetdataPath() const { return dataPath_; }
    const QString& GetfileName() const { return fileName_; }
    // The file name followed by the data extension.
    QString GetfullFileName() const { return fileName_ + GetdataExtensionXML(); }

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

    void RestoreAttribute(const QString& name, const QString& value) override;
    void SaveIt(DorvStream& stream) override;
    void RestoreIt(DorvObjectClass* parent, DorvStream& stream) override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;
    // Redraw requests from inside a model are not passed above it.
    void SetToRedraw() override {}

protected:
    void AfterCreate() override;
    // Adds "VersionNumber" with the newest data version; the file-level classes that carry a version
    // call it from their SaveXMLAttributes.
    static void AddVersionNumber(DorvXmlAttributes& attributes);

private:
    void TransferRecord(DorvRecordIo& io);

    int32_t versionNumber_ = 0;
    QString dataBaseSystemPath_;
    QString dataPath_;
    QString fileName_;
};

// Registers the file-level base classes.
void RegisterBaseModelClasses();
