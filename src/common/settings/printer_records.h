#pragma once

// The printers the settings collection has seen on this computer, each with the paper sizes its driver
// offers. These are stored records only: the settings collection builds and refreshes them from the
// printer object, and the print set-ups look printers and paper names up in them. Nothing here talks to
// a printing system.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"

#include <QString>

#include <cstdint>
#include <memory>

// The save record of DorvPaperSizeClass.
struct DorvPaperSizeSaveDataType
{
    int32_t PageWidth = 0;  // tenths of a millimetre
    int32_t PageHeight = 0; // tenths of a millimetre

    static const DorvFieldTable<DorvPaperSizeSaveDataType>& Fields();
};

// One paper size of a printer; its name is the paper name as the driver reports it. PageWidth and
// PageHeight are always written.
class DorvPaperSizeClass : public DorvDeclaredFields<DorvObjectClass, DorvPaperSizeSaveDataType>
{
public:
    using Declared::Declared;

    static int32_t RecordSize();

    int32_t GetpageWidth() const { return data_.PageWidth; }
    void SetpageWidth(int32_t width) { data_.PageWidth = width; }
    int32_t GetpageHeight() const { return data_.PageHeight; }
    void SetpageHeight(int32_t height) { data_.PageHeight = height; }
};

class DorvPaperSizeListClass : public DorvOwnedList<DorvPaperSizeClass>
{
public:
    using DorvOwnedList<DorvPaperSizeClass>::DorvOwnedList;
};

// The save record of DorvPrinterClass.
struct DorvPrinterSaveDataType
{
    // The printer could be opened and its queue read at the last refresh.
    bool IsConnected = true;

    static const DorvFieldTable<DorvPrinterSaveDataType>& Fields();
};

// One printer; its name is the printer's name as the printer object lists it. The settings collection
// uses the `selected` flag to mark the printers it still finds while refreshing. IsConnected is always
// written, then one element per paper size in list order.
class DorvPrinterClass : public DorvDeclaredFields<DorvObjectClass, DorvPrinterSaveDataType, DorvPrinterClass>
{
public:
    using Declared::Declared;

    static int32_t RecordSize();

    bool GetisConnected() const { return data_.IsConnected; }
    void SetisConnected(bool connected) { data_.IsConnected = connected; }

    int GetnumberOfPaperSizes() const { return paperSizes_->count(); }
    // 1-based.
    DorvPaperSizeClass* GetPaperSize(int index) const { return paperSizes_->GetItem(index); }
    // The first paper size whose name equals `name`, letters a to z compared without regard to case;
    // nullptr when the printer offers none of that name.
    DorvPaperSizeClass* GetPaperSizeByName(const QString& name) const;
    // Appends a paper size of zero dimensions and returns it; no change mark.
    DorvPaperSizeClass* CreateAndAddPaperSize();

    void CreateLists() override;

private:
    // Paper sizes are appended in the order they arrive; anything else restored is not the printer's
    // and is freed.
    friend Declared;
    static const DorvOwnedParts<DorvPrinterClass>& Parts();

    std::unique_ptr<DorvPaperSizeListClass> paperSizes_;
};

class DorvPrinterListClass : public DorvOwnedList<DorvPrinterClass>
{
public:
    using DorvOwnedList<DorvPrinterClass>::DorvOwnedList;
};
