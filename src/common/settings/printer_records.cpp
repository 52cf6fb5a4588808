#include "common/settings/printer_records.h"

#include "common/core/text_helpers.h"

#include <array>

namespace {

using Paper = DorvPaperSizeSaveDataType;
using Printer = DorvPrinterSaveDataType;

// Printer records are rebuilt from the printing system, never pasted.
constexpr std::array<DorvFieldRow<Paper>, 2> paperFields{{
    {"PageWidth", nullptr, dfr_File, dcr_Keep, DorvField<&Paper::PageWidth>()},
    {"PageHeight", nullptr, dfr_File, dcr_Keep, DorvField<&Paper::PageHeight>()},
}};

constexpr std::array<DorvFieldRow<Printer>, 1> printerFields{{
    {"IsConnected", nullptr, dfr_File, dcr_Keep, DorvField<&Printer::IsConnected>()},
}};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Paper sizes

const DorvFieldTable<Paper>& DorvPaperSizeSaveDataType::Fields()
{
    static const DorvFieldTable<Paper> table("DorvPaperSizeClass", paperFields);
    return table;
}

int32_t DorvPaperSizeClass::RecordSize()
{
    return Paper::Fields().RecordSize();
}

// ---------------------------------------------------------------------------------------------------
// Printers

const DorvFieldTable<Printer>& DorvPrinterSaveDataType::Fields()
{
    static const DorvFieldTable<Printer> table("DorvPrinterClass", printerFields);
    return table;
}

int32_t DorvPrinterClass::RecordSize()
{
    return Printer::Fields().RecordSize();
}

const DorvOwnedParts<DorvPrinterClass>& DorvPrinterClass::Parts()
{
    static constexpr DorvOwnedPart<DorvPrinterClass> parts[] = {
        DorvOwnedItems<&DorvPrinterClass::paperSizes_>("paperSizes", dow_Always),
    };
    static constexpr DorvOwnedParts<DorvPrinterClass> table(parts);
    return table;
}

DorvPaperSizeClass* DorvPrinterClass::GetPaperSizeByName(const QString& name) const
{
    for (DorvObjectClass* item : *paperSizes_) {
        if (SameTextIgnoringAsciiCase(item->Getname(), name)) {
            return static_cast<DorvPaperSizeClass*>(item);
        }
    }
    return nullptr;
}

DorvPaperSizeClass* DorvPrinterClass::CreateAndAddPaperSize()
{
    auto paperSize = DorvCreate<DorvPaperSizeClass>(this);
    DorvPaperSizeClass* added = paperSize.get();
    paperSizes_->Add(std::move(paperSize));
    return added;
}

void DorvPrinterClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    paperSizes_ = std::make_unique<DorvPaperSizeListClass>(this);
}
