#include "common/settings/settings_record.h"

#include "common/core/dorv_stream.h"
#include "common/core/program_folder.h"
#include "common/core/save_record.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_writer.h"
#include "common/settings/change_markers.h"
#include "common/settings/company_data.h"
#include "common/settings/module_sections.h"
#include "common/settings/report_selections.h"
#include "common/settings/schedule_settings.h"
#include "common/settings/settings_collection.h"
#include "common/settings/settings_elements.h"

#include <QDate>

#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using R = DorvSystemDataSaveDataType;

// What a paste puts through the target's setters: the printer (a blank one as the default printer),
// the database folder whole and the scales as the source reads them.
void PastePrinterName(const R& source, DorvObjectClass& target);
void PasteDatabaseFolder(const R& source, DorvObjectClass& target);
double ScaleOf(const R& record, ScaleType kind);

template <ScaleType Kind>
void PasteScale(const R& source, DorvObjectClass& target)
{
    static_cast<DorvSystemDataClass&>(target).SetScale(Kind, ScaleOf(source, Kind));
}

// clang-format off
constexpr std::array<DorvFieldRow<R>, 203> systemDataFields{{
    {"PrintBorderAroundSched", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintBorderAroundSched>()},
    {"ShowIntroductionScreen", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowIntroductionScreen>()},
    {"LineStyleName", nullptr, dfr_File, dcr_Copy, DorvField<&R::LineStyleName, 100>()},
    {"LastFileCount", nullptr, dfr_File, dcr_Setter, DorvField<&R::LastFileCount>(), dww_Always,
     DorvPasteBy<DorvSystemDataClass, &DorvSystemDataClass::SetlastFileCount, &R::LastFileCount>()},
    {"SelectedPDFPrinterName", nullptr, dfr_File, dcr_Copy, DorvField<&R::SelectedPDFPrinterName, 128>()},
    {"SelectedPrinterName", nullptr, dfr_File, dcr_Setter, DorvField<&R::SelectedPrinterName, 128>(), dww_Always,
     &PastePrinterName},
    {"SubHeading", nullptr, dfr_File, dcr_Copy, DorvField<&R::SubHeading, 80>()},
    {"PractNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::PractNumber, 20>()},
    {"CompanyBMP", nullptr, dfr_File, dcr_Copy, DorvField<&R::CompanyBMP, 255>()},
    {"MainFormBMP", nullptr, dfr_File, dcr_Copy, DorvField<&R::MainFormBMP, 255>()},
    // Both halves of the folder are pasted whole with its changed mark (DBSystemPathChanged).
    {"DataBaseSystemPath1", nullptr, dfr_File, dcr_Special, DorvField<&R::DataBaseSystemPath1, 255>()},
    {"DataBaseSystemPath2", nullptr, dfr_File, dcr_Special, DorvField<&R::DataBaseSystemPath2, 255>()},
    {"NSISPath", nullptr, dfr_File, dcr_Copy, DorvField<&R::NSISPath, 255>()},
    {"PastFileName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PastFileName, 255>()},
    {"PastDataPath", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PastDataPath, 255>()},
    {"LastCADDataPath", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LastCADDataPath, 255>()},
    {"LastPDFFilePath", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LastPDFFilePath, 255>()},
    {"LastCADFile", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LastCADFile, 255>()},
    {"BeforePageNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::BeforePageNumber, 5>()},
    {"AfterPageNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::AfterPageNumber, 5>()},
    {"PrintSTDFormAsBorder", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintSTDFormAsBorder>()},
    {"ResetPageNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::ResetPageNumber>()},
    {"PrintDuplex", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDuplex>()},
    {"PrintAlternateMargins", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintAlternateMargins>()},
    {"PrintDate", "ShowDateOnPrintOuts", dfr_File, dcr_Copy, DorvField<&R::PrintDate>()},
    {"PrintColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintColor>()},
    {"PrintTime", "ShowTimeOnPrintOuts", dfr_File, dcr_Copy, DorvField<&R::PrintTime>()},
    {"PrintUserName", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintUserName>()},
    {"PrintUserEmailAddress", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintUserEmailAddress>()},
    {"PrintRegistrationNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintRegistrationNumber>()},
    {"PrintRoundBorders", "RoundBorders", dfr_File, dcr_Copy, DorvField<&R::PrintRoundBorders>()},
    {"PrintPageNumbers", "PageNumbers", dfr_File, dcr_Copy, DorvField<&R::PrintPageNumbers>()},
    {"PrintWarningMessages", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintWarningMessages>()},
    {"PrintToFit", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintToFit>()},
    {"MinimumFontSize", nullptr, dfr_File, dcr_Copy, DorvField<&R::MinimumFontSize>()},
    {"ShowRammedEarthEquation", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowRammedEarthEquation>()},
    {"DoSpellCheck", nullptr, dfr_File, dcr_Copy, DorvField<&R::DoSpellCheck>()},
    {"DoAutomaticUpdate", nullptr, dfr_File, dcr_Copy, DorvField<&R::DoAutomaticUpdate>()},
    {"SaveMarkNameInUC", nullptr, dfr_File, dcr_Copy, DorvField<&R::SaveMarkNameInUC>()},
    {"LeftMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::LeftMargin>()},
    {"RightMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::RightMargin>()},
    {"TopMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::TopMargin>()},
    {"BottomMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::BottomMargin>()},
    {"PrintDateTime", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintDateTime>()},
    {"AutomaticUpdateDate", nullptr, dfr_File, dcr_Copy, DorvField<&R::AutomaticUpdateDate>(DorvDateTimeField{})},
    {"PrintZORUradi", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintZORUradi>()},
    {"PrintDORVload", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDORVload>()},
    {"PrintMemberSchedule", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintMemberSchedule>()},
    {"PrintImportedFrameSummary", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintImportedFrameSummary>()},
    {"PrintFrameReaction", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintFrameReaction>()},
    {"PrintCalculationSummary", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintCalculationSummary>()},
    {"PrintCriticalCalculations", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintCriticalCalculations>()},
    {"PrintAllCalculations", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintAllCalculations>()},
    {"PrintMemberSummary", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintMemberSummary>()},
    {"PrintZEZIdirad", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintZEZIdirad>()},
    {"PrintDAVAvudov", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDAVAvudov>()},
    {"PrintDORVVodova", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDORVVodova>()},
    {"PrintFootingSchedule", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintFootingSchedule>()},
    {"PrintDORVFoot", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDORVFoot>()},
    {"PrintDORVConnection", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintDORVConnection>()},
    {"PrintSTDFormsToAssignedPr", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintSTDFormsToAssignedPr>()},
    {"ShowFullPrintReportsTree", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowFullPrintReportsTree>()},
    {"UserPageCount", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UserPageCount>()},
    {"UseUserPageCount", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UseUserPageCount>()},
    {"PrintBlankPages", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintBlankPages>()},
    {"StartPageNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::StartPageNumber>()},
    {"CurrentPageNumber", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::CurrentPageNumber>()},
    {"TotalPageCount", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::TotalPageCount>()},
    {"CurrentReportType", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::CurrentReportType>()},
    {"HintStyle", nullptr, dfr_File, dcr_Copy, DorvField<&R::HintStyle>()},
    {"StatusBarDataType", nullptr, dfr_File, dcr_Copy, DorvField<&R::StatusBarDataType>()},
    {"StatusBarDataWidth", nullptr, dfr_File, dcr_Copy, DorvField<&R::StatusBarDataWidth>()},
    {"PrintingJobSummary", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintingJobSummary>()},
    {"PrintingPreview", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintingPreview>()},
    {"ShowPageReference", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::ShowPageReference>()},
    {"ShowBorder", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::ShowBorder>()},
    {"UseSTDFormWorkingArea", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UseSTDFormWorkingArea>()},
    {"WarningCount", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::WarningCount>()},
    {"PrintToDummyCanvas", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintToDummyCanvas>()},
    {"PrintPortrait", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintPortrait>()},
    {"PrinterName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PrinterName, 128>()},
    {"PrinterPageWidth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PrinterPageWidth>()},
    {"PrinterPageHeight", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PrinterPageHeight>()},
    {"PaperSize", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PaperSize, 40>()},
    {"DBSystemPathChanged", nullptr, dfr_RunTime, dcr_Setter, DorvField<&R::DBSystemPathChanged>(), dww_Always,
     &PasteDatabaseFolder},
    {"PrintingFirstPage", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintingFirstPage>()},
    {"MoveDrawingsDown", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::MoveDrawingsDown>()},
    {"PrintToPDF", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PrintToPDF>()},
    {"PrintNewPage", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintNewPage>()},
    {"ValidateJobFiles", nullptr, dfr_File, dcr_Copy, DorvField<&R::ValidateJobFiles>()},
    {"ZipJobFiles", nullptr, dfr_File, dcr_Copy, DorvField<&R::ZipJobFiles>()},
    {"ZipDorvCommonFiles", "ZipDorvCompCommonFiles", dfr_File, dcr_Copy, DorvField<&R::ZipDorvCommonFiles>()},
    {"ConfirmToDelete", nullptr, dfr_File, dcr_Copy, DorvField<&R::ConfirmToDelete>()},
    {"ConfirmToCancel", nullptr, dfr_File, dcr_Copy, DorvField<&R::ConfirmToCancel>()},
    {"SaveDeletedMarks", nullptr, dfr_File, dcr_Copy, DorvField<&R::SaveDeletedMarks>()},
    {"AutomaticSaveRecovery", nullptr, dfr_File, dcr_Copy, DorvField<&R::AutomaticSaveRecovery>()},
    {"AutomaticSaveRemind", nullptr, dfr_File, dcr_Copy, DorvField<&R::AutomaticSaveRemind>()},
    {"RecoverySavingInterval", nullptr, dfr_File, dcr_Copy, DorvField<&R::RecoverySavingInterval>()},
    {"RemindSavingInterval", nullptr, dfr_File, dcr_Copy, DorvField<&R::RemindSavingInterval>()},
    {"ShowMarksInTreeView", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowMarksInTreeView>()},
    {"ScrollIncrementSpeed", nullptr, dfr_File, dcr_Copy, DorvField<&R::ScrollIncrementSpeed>()},
    {"ShowPreferredDimensions", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowPreferredDimensions>()},
    {"ShowFocusColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowFocusColor>()},
    {"ShowFocusBorder", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowFocusBorder>()},
    {"ShowFocusLabel", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowFocusLabel>()},
    {"ReturnIsTab", nullptr, dfr_File, dcr_Copy, DorvField<&R::ReturnIsTab>()},
    {"ShowDimmerForm", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowDimmerForm>()},
    {"DimmerAlphaBlendValue", nullptr, dfr_File, dcr_Copy, DorvField<&R::DimmerAlphaBlendValue>()},
    {"DimmerFormColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::DimmerFormColor>()},
    {"NumberOfJobFilesBackups", nullptr, dfr_File, dcr_Copy, DorvField<&R::NumberOfJobFilesBackups>()},
    {"NumberOfDorvCommonFilesBackups", nullptr, dfr_File, dcr_Copy, DorvField<&R::NumberOfDorvCommonFilesBackups>()},
    {"NumberOfUndoRedoCopies", nullptr, dfr_File, dcr_Copy, DorvField<&R::NumberOfUndoRedoCopies>()},
    {"MeasureDesignTime", nullptr, dfr_File, dcr_Copy, DorvField<&R::MeasureDesignTime>()},
    {"BreakInterval", nullptr, dfr_File, dcr_Copy, DorvField<&R::BreakInterval>()},
    {"ShowDesignTime", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowDesignTime>()},
    {"SummaryTitle", nullptr, dfr_File, dcr_Copy, DorvField<&R::SummaryTitle, 80>()},
    {"ShowAppHeaders", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowAppHeaders>()},
    {"ShowReportHeaders", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowReportHeaders>()},
    {"ShowItemHeaders", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowItemHeaders>()},
    {"ShowItemDescription", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowItemDescription>()},
    {"ShowAlternativeItems", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowAlternativeItems>()},
    {"ShowImportedItems", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowImportedItems>()},
    {"PrintSummaryFirst", nullptr, dfr_File, dcr_Copy, DorvField<&R::PrintSummaryFirst>()},
    {"SummaryLeftMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::SummaryLeftMargin>()},
    {"SummaryRightMargin", nullptr, dfr_File, dcr_Copy, DorvField<&R::SummaryRightMargin>()},
    {"SummaryIndentation", nullptr, dfr_File, dcr_Copy, DorvField<&R::SummaryIndentation>()},
    {"BackgroundColour", nullptr, dfr_File, dcr_Copy, DorvField<&R::BackgroundColour>()},
    {"RoofColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::RoofColor>()},
    {"SubFloorColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::SubFloorColor>()},
    {"CantileverPathColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::CantileverPathColor>()},
    {"OverhangPatchColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::OverhangPatchColor>()},
    {"ErrorColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::ErrorColor>()},
    {"ErrorFontColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::ErrorFontColor>()},
    {"SelectedColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::SelectedColor>()},
    {"FocusColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::FocusColor>()},
    {"FocusFontColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::FocusFontColor>()},
    {"FocusBorderColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::FocusBorderColor>()},
    {"MarkListBackgroundColour", nullptr, dfr_File, dcr_Copy, DorvField<&R::MarkListBackgroundColour>()},
    {"HintBackgroundColour", nullptr, dfr_File, dcr_Copy, DorvField<&R::HintBackgroundColour>()},
    {"ShowCoordinateSystem", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowCoordinateSystem>()},
    {"ShowGlobalCSystem", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowGlobalCSystem>()},
    {"ShowNodeNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowNodeNumber>()},
    {"ShowNode", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowNode>()},
    {"ShowEdgeNumber", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowEdgeNumber>()},
    {"DrawSolid", nullptr, dfr_File, dcr_Copy, DorvField<&R::DrawSolid>()},
    {"Draw2D", nullptr, dfr_File, dcr_Copy, DorvField<&R::Draw2D>()},
    {"DrawTransparent", nullptr, dfr_File, dcr_Copy, DorvField<&R::DrawTransparent>()},
    {"DrawTransparentSM", nullptr, dfr_File, dcr_Copy, DorvField<&R::DrawTransparentSM>()},
    {"TransparencyIndex", nullptr, dfr_File, dcr_Copy, DorvField<&R::TransparencyIndex>()},
    {"SpanDepthCoefficient", nullptr, dfr_File, dcr_Setter, DorvField<&R::SpanDepthCoefficient>(), dww_Always,
     &PasteScale<sct_SpanDepth>},
    {"LoadDepthCoefficient", nullptr, dfr_File, dcr_Setter, DorvField<&R::LoadDepthCoefficient>(), dww_Always,
     &PasteScale<sct_LoadDepth>},
    {"ArrowDepthCoefficient", nullptr, dfr_File, dcr_Setter, DorvField<&R::ArrowDepthCoefficient>(), dww_Always,
     &PasteScale<sct_ArrowDepth>},
    {"ArrowWidthCoefficient", nullptr, dfr_File, dcr_Setter, DorvField<&R::ArrowWidthCoefficient>(), dww_Always,
     &PasteScale<sct_ArrowWidth>},
    {"NodeSize", nullptr, dfr_File, dcr_Setter, DorvField<&R::NodeSize>(), dww_Always,
     &PasteScale<sct_NodeSize>},
    {"PictureSizeScr", nullptr, dfr_File, dcr_Setter, DorvField<&R::PictureSizeScr>(), dww_Always,
     &PasteScale<sct_PictureSizeScr>},
    {"PictureSizeRep", nullptr, dfr_File, dcr_Setter, DorvField<&R::PictureSizeRep>(), dww_Always,
     &PasteScale<sct_PictureSizeRep>},
    {"LabelSize", nullptr, dfr_File, dcr_Setter, DorvField<&R::LabelSize>(), dww_Always,
     &PasteScale<sct_LabelSize>},
    {"FastenerLogoSize", nullptr, dfr_File, dcr_Setter, DorvField<&R::FastenerLogoSize>(), dww_Always,
     &PasteScale<sct_FastenerLogoSize>},
    {"LineDiameter", nullptr, dfr_File, dcr_Setter, DorvField<&R::LineDiameter>(), dww_Always,
     &PasteScale<sct_LineDiameter>},
    {"PixelsPerInch", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PixelsPerInch>()},
    {"PrintToPrinter", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintToPrinter>()},
    {"PrintingInColor", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::PrintingInColor>()},
    {"ViewResults", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::ViewResults>()},
    {"UpdateSummary", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::UpdateSummary>()},
    {"PreviewCAD", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::PreviewCAD>()},
    {"DrawSelected", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::DrawSelected>()},
    {"UseMinimumScale", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::UseMinimumScale>()},
    {"ShowBackground", nullptr, dfr_File, dcr_Copy, DorvField<&R::ShowBackground>()},
    {"RecalculateAll", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::RecalculateAll>()},
    {"HoldCalculation", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::HoldCalculation>()},
    {"DefaultPrinterValid", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::DefaultPrinterValid>()},
    {"SelectedPrinterValid", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::SelectedPrinterValid>()},
    {"SelectedPDFPrinterValid", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::SelectedPDFPrinterValid>()},
    {"CalculateAllFailed", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CalculateAllFailed>()},
    {"AutoPopUpEditor", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::AutoPopUpEditor>()},
    {"ShowValidationError", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ShowValidationError>()},
    {"JobInUse", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::JobInUse>()},
    {"CompanyName", nullptr, dfr_File, dcr_Keep, DorvField<&R::CompanyName, 128>()},
    {"UserName", nullptr, dfr_File, dcr_Keep, DorvField<&R::UserName, 80>()},
    {"ApplicationName", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ApplicationName, 15>()},
    {"DisplayMaterialInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayMaterialInOrder>()},
    {"DisplayTimberSizeInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayTimberSizeInOrder>()},
    {"DisplayBoltInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayBoltInOrder>()},
    {"DisplayBoltGroupInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayBoltGroupInOrder>()},
    {"DisplayBoltGradeInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayBoltGradeInOrder>()},
    {"DisplayWeldInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayWeldInOrder>()},
    {"DisplayDescriptionInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayDescriptionInOrder>()},
    {"DisplayMemberModelInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayMemberModelInOrder>()},
    {"DisplayProjectTypeInOrder", nullptr, dfr_File, dcr_Copy, DorvField<&R::DisplayProjectTypeInOrder>()},
    {"NonPreferredSizeColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::NonPreferredSizeColor>()},
    {"PreferredWidthSizeColor", nullptr, dfr_File, dcr_Copy, DorvField<&R::PreferredWidthSizeColor>()},
    {"ValidDataEntered", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ValidDataEntered>()},
    {"CompRunningCount", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CompRunningCount>()},
    {"FootRunningCount", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::FootRunningCount>()},
    {"LoadRunningCount", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LoadRunningCount>()},
    {"WindRunningCount", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::WindRunningCount>()},
    {"DraftRunningCount", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::DraftRunningCount>()},
    {"LockDrawings", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LockDrawings>()},
    {"ShowDesignMethod", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ShowDesignMethod>()},
    {"ShowCritical", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ShowCritical>()},
    {"AllowableStress", nullptr, dfr_File, dcr_Copy, DorvField<&R::AllowableStress>(), dww_NotDefault},
    {"MaterialCodeType", nullptr, dfr_File, dcr_Copy, DorvField<&R::MaterialCodeType>(), dww_NotDefault},
    {"MissingDataType", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::MissingDataType>()},
}};

constexpr std::array<const char*, 147> attributeOrder{
    "PrintBorderAroundSched", "ShowIntroductionScreen", "LineStyleName", "LastFileCount", "PrintColor",
    "PrintPageNumbers", "PrintWarningMessages", "PrintToFit", "MinimumFontSize", "SelectedPDFPrinterName",
    "SelectedPrinterName", "SubHeading", "PractNumber", "CompanyBMP", "MainFormBMP", "DataBaseSystemPath1",
    "DataBaseSystemPath2", "NSISPath", "CompanyName", "UserName", "BeforePageNumber", "AfterPageNumber",
    "ResetPageNumber", "PrintRoundBorders", "PrintSTDFormAsBorder", "PrintDuplex", "PrintAlternateMargins",
    "ShowRammedEarthEquation", "PrintDate", "PrintTime", "PrintUserName", "PrintUserEmailAddress",
    "PrintRegistrationNumber", "DoSpellCheck", "DoAutomaticUpdate", "SaveMarkNameInUC", "PrintZORUradi",
    "PrintDORVload", "PrintMemberSchedule", "PrintImportedFrameSummary", "PrintFrameReaction",
    "PrintCalculationSummary", "PrintCriticalCalculations", "PrintAllCalculations", "PrintMemberSummary",
    "PrintZEZIdirad", "PrintDAVAvudov", "PrintDORVVodova", "PrintFootingSchedule", "PrintDORVFoot",
    "PrintDORVConnection", "PrintSTDFormsToAssignedPr", "ShowFullPrintReportsTree", "PrintBlankPages",
    "StartPageNumber", "LeftMargin", "RightMargin", "TopMargin", "BottomMargin", "AutomaticUpdateDate",
    "ValidateJobFiles", "ZipJobFiles", "ZipDorvCommonFiles", "ConfirmToDelete", "ConfirmToCancel",
    "SaveDeletedMarks", "AutomaticSaveRecovery", "AutomaticSaveRemind", "RecoverySavingInterval",
    "RemindSavingInterval", "MeasureDesignTime", "BreakInterval", "ShowDesignTime", "ShowMarksInTreeView",
    "ScrollIncrementSpeed", "ShowPreferredDimensions", "ShowFocusColor", "ShowFocusBorder", "ShowFocusLabel",
    "ReturnIsTab", "ShowDimmerForm", "DimmerAlphaBlendValue", "DimmerFormColor", "NumberOfJobFilesBackups",
    "NumberOfDorvCommonFilesBackups", "NumberOfUndoRedoCopies", "SummaryTitle", "ShowAppHeaders",
    "ShowReportHeaders", "ShowItemHeaders", "ShowItemDescription", "ShowAlternativeItems", "ShowImportedItems",
    "PrintSummaryFirst", "SummaryLeftMargin", "SummaryRightMargin", "SummaryIndentation", "DrawSolid", "Draw2D",
    "DrawTransparent", "DrawTransparentSM", "TransparencyIndex", "ShowCoordinateSystem", "ShowBackground",
    "ShowGlobalCSystem", "ShowNodeNumber", "ShowNode", "ShowEdgeNumber", "BackgroundColour", "RoofColor",
    "SubFloorColor", "CantileverPathColor", "OverhangPatchColor", "ErrorColor", "ErrorFontColor",
    "SelectedColor", "MarkListBackgroundColour", "HintBackgroundColour", "HintStyle", "StatusBarDataType",
    "StatusBarDataWidth", "FocusColor", "FocusFontColor", "FocusBorderColor", "SpanDepthCoefficient",
    "LoadDepthCoefficient", "ArrowDepthCoefficient", "ArrowWidthCoefficient", "NodeSize", "PictureSizeScr",
    "PictureSizeRep", "LabelSize", "FastenerLogoSize", "LineDiameter", "DisplayMaterialInOrder",
    "DisplayTimberSizeInOrder", "DisplayBoltInOrder", "DisplayBoltGroupInOrder", "DisplayBoltGradeInOrder",
    "DisplayWeldInOrder", "DisplayDescriptionInOrder", "DisplayMemberModelInOrder", "DisplayProjectTypeInOrder",
    "NonPreferredSizeColor", "PreferredWidthSizeColor", "AllowableStress", "MaterialCodeType",
};
// clang-format on

// The drawing scales: field, setter range, the value read in minimum mode and the reset value.
enum MinimumRule : uint8_t
{
    mr_WhileMinimumScale, // reads `minimum` while UseMinimumScale is set
    mr_AtLeastLow,        // reads the stored value when it is at least the low bound, else the low bound
    mr_AtMostHigh         // reads the stored value when it is at most the high bound, else the high bound
};

struct ScaleEntry
{
    ScaleType kind;
    double R::*field;
    double low;
    double high;
    double minimum;
    MinimumRule rule;
    double reset; // the value ResetScale stores
};

constexpr std::array<ScaleEntry, 10> scales{{
    {sct_SpanDepth, &R::SpanDepthCoefficient, 0.5, 2, 0.5, mr_WhileMinimumScale, 1.0},
    {sct_LoadDepth, &R::LoadDepthCoefficient, 0.5, 2, 0.5, mr_WhileMinimumScale, 1.0},
    {sct_ArrowDepth, &R::ArrowDepthCoefficient, 0.5, 2, 0.5, mr_WhileMinimumScale, 1.0},
    {sct_ArrowWidth, &R::ArrowWidthCoefficient, 0.5, 2, 0.5, mr_WhileMinimumScale, 1.0},
    {sct_NodeSize, &R::NodeSize, 3, 12, 3, mr_WhileMinimumScale, 6.0},
    {sct_PictureSizeScr, &R::PictureSizeScr, 1, 2, 1, mr_AtLeastLow, 1.0},
    {sct_PictureSizeRep, &R::PictureSizeRep, 0.35, 1, 1, mr_AtMostHigh, 0.35},
    {sct_LabelSize, &R::LabelSize, 4, 16, 4, mr_WhileMinimumScale, 8.0},
    {sct_FastenerLogoSize, &R::FastenerLogoSize, 0.5, 2, 0.5, mr_WhileMinimumScale, 1.0},
    {sct_LineDiameter, &R::LineDiameter, 0.1, 10, 0.1, mr_WhileMinimumScale, 1.0},
}};

const ScaleEntry* FindScale(ScaleType kind)
{
    for (const auto& scale : scales) {
        if (scale.kind == kind) {
            return &scale;
        }
    }
    return nullptr;
}

// The roundings a new record starts with.
struct RoundingDefault
{
    DorvSystemDataObject role;
    int32_t digits1;
    int32_t digits2;
    double roundUpTo;
};

constexpr std::array<RoundingDefault, 10> roundingDefaults{{
    {sdo_forceRound, 2, 1, 10},
    {sdo_momentRound, 2, 1, 10},
    {sdo_pressureRound, 2, 1, 10},
    {sdo_distanceRound, 1, 0, 10},
    {sdo_areaRound, 1, 0, 10},
    {sdo_inertiaRound, 2, 1, 10},
    {sdo_stressRatioRound, 2, 0, 0},
    {sdo_stressRound, 1, 0, 10},
    {sdo_volumeRound, 1, 0, 10},
    {sdo_angleRound, 1, 0, 10},
}};

// How each owned object is made and what a new record gives it.
struct OwnedRow
{
    DorvSystemDataObject role;
    const DorvClassType& (*type)();
    void (*init)(DorvObjectClass& object);
};

void NoInit(DorvObjectClass& /*object*/)
{}

// The title fonts a new record starts with; the other fonts keep the font defaults.
template <int Size, TFontStyle... Styles>
void TitleFont(DorvObjectClass& object)
{
    auto& font = static_cast<DorvFontClass&>(object);
    font.Setsize(Size);
    font.Setstyle(TFontStyles{Styles...});
}

template <class T>
OwnedRow Owned(DorvSystemDataObject role, void (*init)(DorvObjectClass&) = &NoInit)
{
    return {role, &DorvClassOf<T>, init};
}

// The starting digits of the rounding at `index` of the defaults.
template <size_t Index>
void RoundingStart(DorvObjectClass& object)
{
    constexpr RoundingDefault start = roundingDefaults[Index];
    static_cast<DorvRoundingClass&>(object).SetRounding(start.digits1, start.digits2, start.roundUpTo);
}

template <size_t... Index>
void AddRoundings(std::vector<OwnedRow>& list, std::index_sequence<Index...> /*indices*/)
{
    (list.push_back(Owned<DorvRoundingClass>(roundingDefaults[Index].role, &RoundingStart<Index>)), ...);
}

const std::vector<OwnedRow>& OwnedRows()
{
    static const std::vector<OwnedRow> rows = [] {
        std::vector<OwnedRow> list{
            Owned<DorvFontClass>(sdo_systemFont),
            Owned<DorvFontClass>(sdo_systemCADFont),
            Owned<DorvFontClass>(sdo_summaryTitleFont, &TitleFont<12, fsBold, fsUnderline>),
            Owned<DorvFontClass>(sdo_appTitleFont, &TitleFont<10, fsBold>),
            Owned<DorvFontClass>(sdo_reportTitleFont, &TitleFont<9, fsBold>),
            Owned<DorvFontClass>(sdo_itemTitleFont),
            Owned<DorvFontClass>(sdo_hintFont),
            Owned<DorvScheduleFontClass>(sdo_scheduleFont),
            Owned<DorvCompanyDataClass>(sdo_companyData),
        };
        AddRoundings(list, std::make_index_sequence<roundingDefaults.size()>());
        const OwnedRow sections[] = {
            Owned<DaroDadoveSystemDataClass>(sdo_roreroSystemData),
            Owned<DorvBracingSystemDataClass>(sdo_bracingSystemData),
            Owned<DorvConnectSystemDataClass>(sdo_connectSystemData),
            Owned<DorvDraftSystemDataClass>(sdo_draftSystemData),
            Owned<DorvFootSystemDataClass>(sdo_footSystemData),
            Owned<DorvFrontSystemDataClass>(sdo_frontSystemData),
            Owned<DorvLoadSystemDataClass>(sdo_loadSystemData),
            Owned<ZoruRadiSystemDataClass>(sdo_windSystemData),
            Owned<DorvReportSelectClass>(sdo_reportSelect),
            Owned<DorvCompSystemDataClass>(sdo_compSystemData),
            Owned<DorvRevisionSystemDataClass>(sdo_revisionSystemData),
            Owned<DorvTreatmentSystemDataClass>(sdo_treatmentSystemData),
            Owned<DorvMaterialSystemDataClass>(sdo_materialSystemData),
        };
        list.insert(list.end(), std::begin(sections), std::end(sections));
        return list;
    }();
    return rows;
}

const OwnedRow* FindOwnedRow(DorvSystemDataObject role)
{
    for (const auto& row : OwnedRows()) {
        if (row.role == role) {
            return &row;
        }
    }
    return nullptr;
}

const QString defaultPrinterName = QStringLiteral("Default Printer");
const QString defaultUserName = QStringLiteral("Default user");

QString PrinterNameOf(const R& record)
{
    return record.SelectedPrinterName.trimmed().isEmpty() ? defaultPrinterName : record.SelectedPrinterName;
}

void PastePrinterName(const R& source, DorvObjectClass& target)
{
    static_cast<DorvSystemDataClass&>(target).SetselectedPrinterName(PrinterNameOf(source));
}

// The folder the record stores; empty when it stores none.
QString StoredDatabaseFolder(const R& record)
{
    const QString stored = record.DataBaseSystemPath1 + record.DataBaseSystemPath2;
    if (stored.trimmed().isEmpty()) {
        return {};
    }
    // A text without a separator is taken as a folder name of its own.
    const qsizetype separator = std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\'));
    return separator < 0 ? stored + u'/' : stored.left(separator + 1);
}

QString DefaultDatabaseFolder()
{
    return DorvProgramFolder() + QStringLiteral("database/");
}

// The changed mark first, then the folder through the setter, which marks a real change.
void PasteDatabaseFolder(const R& source, DorvObjectClass& target)
{
    auto& record = static_cast<DorvSystemDataClass&>(target);
    record.data().DBSystemPathChanged = source.DBSystemPathChanged;
    const QString folder = StoredDatabaseFolder(source);
    record.SetdataBaseSystemPath(folder.isEmpty() ? DefaultDatabaseFolder() : folder);
}

double ScaleOf(const R& record, ScaleType kind)
{
    const ScaleEntry* scale = FindScale(kind);
    if (!scale) {
        return 0;
    }
    const double stored = record.*(scale->field);
    switch (scale->rule) {
    case mr_AtLeastLow:
        return stored >= scale->low ? stored : scale->low;
    case mr_AtMostHigh:
        return stored <= scale->high ? stored : scale->high;
    case mr_WhileMinimumScale:
        break;
    }
    return record.UseMinimumScale ? scale->minimum : stored;
}

} // namespace

// -------------------- The record --------------------

const DorvFieldTable<R>& DorvSystemDataSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("DorvSystemDataClass", systemDataFields, attributeOrder);
    return table;
}

void DorvSystemDataSaveDataType::Transfer(DorvRecordIo& io)
{
    Fields().Transfer(*this, io);
}

// -------------------- DorvSystemDataClass --------------------

DorvSystemDataClass::DorvSystemDataClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{
    const double today = DateTimeFromQDateTime(QDate::currentDate());
    data_.PrintDateTime = today;
    data_.AutomaticUpdateDate = today;
}

DorvObjectClass* DorvSystemDataClass::GetOwned(DorvSystemDataObject role) const
{
    if (owned_[role]) {
        return owned_[role].get();
    }
    const OwnedRow* row = FindOwnedRow(role);
    if (!row) {
        return nullptr;
    }
    // Objects are given their starting values before they join the record, so that the record is not
    // marked modified.
    std::unique_ptr<DorvObjectClass> object = row->type().create(nullptr);
    row->init(*object);
    object->ReSetModified();
    object->SetjustModified(false);
    // Making a missing part changes what the record holds, not what it is.
    const_cast<DorvSystemDataClass*>(this)->SetOwned(owned_[role], std::move(object));
    return owned_[role].get();
}

void DorvSystemDataClass::MakeAllOwned() const
{
    for (const auto& row : OwnedRows()) {
        GetOwned(row.role);
    }
}

DorvSystemDataClass::~DorvSystemDataClass() = default;

void DorvSystemDataClass::SetText(QString R::*field, const QString& value)
{
    if (StoreCutText(data_.*field, value, R::Fields().TextWidth(field))) {
        SetModified();
    }
}

QString DorvSystemDataClass::GetselectedPrinterName() const
{
    return PrinterNameOf(data_);
}

void DorvSystemDataClass::SetlastFileCount(int32_t count)
{
    data_.LastFileCount = count;
    while (fileDataList_->count() > std::max(count, 0)) {
        fileDataList_->Delete(fileDataList_->count());
    }
}

QString DorvSystemDataClass::GetlastFileName() const
{
    return fileDataList_->isEmpty() ? QString() : fileDataList_->GetItem(1)->GetlastFileName();
}

QString DorvSystemDataClass::GetlastDataPath() const
{
    return fileDataList_->isEmpty() ? QString() : fileDataList_->GetItem(1)->GetlastDataPath();
}

void DorvSystemDataClass::SetLastFileData(const QString& dataPath, const QString& fileName)
{
    const QString wanted = AsciiUpperCase(dataPath + fileName);
    int found = 0;
    for (int i = 1; i <= fileDataList_->count() && found == 0; ++i) {
        const DorvFileDataClass* entry = fileDataList_->GetItem(i);
        if (AsciiUpperCase(entry->GetlastDataPath() + entry->GetlastFileName()) == wanted) {
            found = i;
        }
    }
    if (found > 0) {
        fileDataList_->Delete(found);
    } else if (fileDataList_->count() == std::max(data_.LastFileCount, 1)) {
        // A bound below 1 (a hand-edited file) still keeps the job just used.
        fileDataList_->Delete(fileDataList_->count());
    }
    auto entry = DorvCreate<DorvFileDataClass>(this);
    entry->SetlastFileName(fileName);
    entry->SetlastDataPath(dataPath);
    fileDataList_->Insert(1, std::move(entry));
}

void DorvSystemDataClass::ClearLastFiles()
{
    while (fileDataList_->count() > 1) {
        fileDataList_->Delete(fileDataList_->count());
    }
}

DorvFileDataClass* DorvSystemDataClass::CreateAndAddFileData()
{
    auto entry = DorvCreate<DorvFileDataClass>(this);
    DorvFileDataClass* added = entry.get();
    fileDataList_->Add(std::move(entry));
    return added;
}

void DorvSystemDataClass::ClearBackupDirFromFileData()
{
    // Folders made by the backup commands end in "(backups)" or "(backup n)".
    const QString marker = QStringLiteral("(BACKUP");
    for (int i = fileDataList_->count(); i >= 2; --i) {
        if (AsciiUpperCase(fileDataList_->GetItem(i)->GetlastDataPath()).contains(marker)) {
            fileDataList_->Delete(i);
        }
    }
}

QString DorvSystemDataClass::GetdataBaseSystemPath()
{
    if (QString stored = StoredDatabaseFolder(data_); !stored.isEmpty()) {
        return stored;
    }
    const QString folder = DefaultDatabaseFolder();
    SplitPathFields(folder, PathWidth, data_.DataBaseSystemPath1, data_.DataBaseSystemPath2);
    return folder;
}

void DorvSystemDataClass::SetdataBaseSystemPath(const QString& path)
{
    if (GetdataBaseSystemPath() == path) {
        return;
    }
    SplitPathFields(path, PathWidth, data_.DataBaseSystemPath1, data_.DataBaseSystemPath2);
    data_.DBSystemPathChanged = true;
    SetModified();
}

QString DorvSystemDataClass::GetdataBaseSystemPath1() const
{
    QString stored = data_.DataBaseSystemPath1 + data_.DataBaseSystemPath2;
    if (stored.trimmed().isEmpty()) {
        return stored;
    }
    // The separators the record may end a folder with: its own on Linux, and those of older files.
    while (stored.size() > 1 && (stored.endsWith(u'/') || stored.endsWith(u'\\'))) {
        stored.chop(1);
    }
    return stored;
}

double DorvSystemDataClass::ScaleResetValue(ScaleType kind)
{
    const ScaleEntry* scale = FindScale(kind);
    return scale ? scale->reset : 0;
}

double DorvSystemDataClass::GetScale(ScaleType kind) const
{
    return ScaleOf(data_, kind);
}

void DorvSystemDataClass::SetScale(ScaleType kind, double value)
{
    const ScaleEntry* scale = FindScale(kind);
    if (!scale) {
        return;
    }
    double stored = value;
    if (std::isnan(value) || value < scale->low) {
        stored = scale->low;
    } else if (value > scale->high) {
        stored = scale->high;
    }
    data_.*(scale->field) = stored;
}

DorvRoundingClass* DorvSystemDataClass::GetRounding(DorvSystemDataObject role) const
{
    return dynamic_cast<DorvRoundingClass*>(GetOwned(role));
}

DorvCompanyDataClass* DorvSystemDataClass::GetcompanyData() const
{
    return static_cast<DorvCompanyDataClass*>(GetOwned(sdo_companyData));
}

DorvMaterialSystemDataClass* DorvSystemDataClass::GetmaterialSystemData() const
{
    return static_cast<DorvMaterialSystemDataClass*>(GetOwned(sdo_materialSystemData));
}

void DorvSystemDataClass::Setuser(DorvObjectClass* user)
{
    user_ = user;
    if (user_) {
        SetuserName(user_->Getname());
    }
}

QString DorvSystemDataClass::GetcurrentUserName() const
{
    return user_ ? user_->Getname() : defaultUserName;
}

void DorvSystemDataClass::CreateLists()
{
    Declared::CreateLists();
    fileDataList_ = std::make_unique<DorvFileDataListClass>(this);
    projectTypeList_ = std::make_unique<ProjectTypeListClass>(this);
    hotKeyList_ = std::make_unique<DorvHotKeyListClass>(this);
}

void DorvSystemDataClass::ClearLists()
{
    Declared::ClearLists();
    fileDataList_->Clear();
    projectTypeList_->Clear();
    hotKeyList_->Clear();
}

void DorvSystemDataClass::StoreSaveData()
{
    Declared::StoreSaveData();
    if (user_) {
        data_.UserName = user_->Getname().left(R::Fields().TextWidth(&R::UserName));
    }
}

void DorvSystemDataClass::ResetHotKeys()
{
    hotKeyList_->Clear();
    UpdateHotKeys();
}

template <class T, auto Count, DorvSystemDataObject... Roles>
constexpr DorvOwnedPart<DorvSystemDataClass>
DorvSystemDataClass::RolePart(const char* name, int8_t filePosition, DorvOwnedTakeRule takes,
                              DorvOwnedWriteRule write, bool paste)
{
    return DorvInFileAt(
        filePosition,
        DorvOwnedRoles<T, &DorvSystemDataClass::owned_, &DorvSystemDataClass::GetOwned, Count, Roles...>(
            name, write, paste, don_Always, takes));
}

const DorvOwnedParts<DorvSystemDataClass>& DorvSystemDataClass::Parts()
{
    using S = DorvSystemDataClass;
    static constexpr DorvOwnedPart<S> parts[] = {
        DorvInFileAt(0, DorvOwnedItems<&S::fileDataList_, dlp_Replace, &S::CreateAndAddFileData>(
                            "fileData", dow_Always, don_Always)),
        DorvInFileAt(1, DorvOwnedItems<&S::projectTypeList_, dlp_Replace, &S::CreateAndAddProjectType>(
                            "projectTypes", dow_Always, don_Always)),
        DorvInFileAt(2, DorvOwnedItems<&S::hotKeyList_, dlp_SharedOntoReset, &S::ResetHotKeys>(
                            "hotKeys", dow_Always, don_Always)),
        // Snapshot order; in the file the lists, the fonts and the roundings, then the module sections
        // in their file order; the company is not written.
        RolePart<DorvFontClass, &S::fontsRestored_, sdo_systemFont, sdo_summaryTitleFont, sdo_appTitleFont,
                 sdo_reportTitleFont, sdo_itemTitleFont, sdo_hintFont, sdo_systemCADFont>("fonts", 3,
                                                                                          dot_Kind),
        RolePart<DorvScheduleFontClass, nullptr, sdo_scheduleFont>("scheduleFont", 4, dot_Kind),
        RolePart<DorvCompanyDataClass, nullptr, sdo_companyData>("companyData", -1, dot_ExactClass,
                                                                 dow_SnapshotOnly, false),
        RolePart<DorvRoundingClass, &S::roundingsRestored_, sdo_forceRound, sdo_momentRound,
                 sdo_pressureRound, sdo_distanceRound, sdo_areaRound, sdo_inertiaRound, sdo_stressRatioRound,
                 sdo_stressRound, sdo_volumeRound, sdo_angleRound>("roundings", 5, dot_Kind),
        RolePart<DaroDadoveSystemDataClass, nullptr, sdo_roreroSystemData>("roreroSystemData", 9),
        RolePart<DorvBracingSystemDataClass, nullptr, sdo_bracingSystemData>("bracingSystemData", 13),
        RolePart<DorvConnectSystemDataClass, nullptr, sdo_connectSystemData>("connectSystemData", 10),
        RolePart<DorvDraftSystemDataClass, nullptr, sdo_draftSystemData>("draftSystemData", 11),
        RolePart<DorvFootSystemDataClass, nullptr, sdo_footSystemData>("footSystemData", 6),
        RolePart<DorvFrontSystemDataClass, nullptr, sdo_frontSystemData>("frontSystemData", 12),
        RolePart<DorvLoadSystemDataClass, nullptr, sdo_loadSystemData>("loadSystemData", 8),
        RolePart<ZoruRadiSystemDataClass, nullptr, sdo_windSystemData>("windSystemData", 7),
        RolePart<DorvReportSelectClass, nullptr, sdo_reportSelect>("reportSelect", 14),
        RolePart<DorvCompSystemDataClass, nullptr, sdo_compSystemData>("compSystemData", 15),
        RolePart<DorvRevisionSystemDataClass, nullptr, sdo_revisionSystemData>("revisionSystemData", 16),
        RolePart<DorvTreatmentSystemDataClass, nullptr, sdo_treatmentSystemData>("treatmentSystemData", 17),
        RolePart<DorvMaterialSystemDataClass, nullptr, sdo_materialSystemData>("materialSystemData", 18),
    };
    static constexpr DorvOwnedParts<S> table(parts, dpl_AfterBase, doc_Uncounted, dto_ExactClassFirst);
    return table;
}

void DorvSystemDataClass::FixUp()
{
    Declared::FixUp();
    // The parts the file did not hold are fixed up with the rest, as if made with the record.
    MakeAllOwned();
    for (const auto& object : owned_) {
        if (object) {
            object->FixUp();
        }
    }
    if (const auto* users = dynamic_cast<const DorvSettingsUserLookup*>(Getparent())) {
        user_ = users->FindSettingsUser(data_.UserName);
    }
    UpdateHotKeys();
}

void DorvSystemDataClass::UpdateHotKeys()
{
    for (const HotKeyTypeSet kind : {hkt_Add, hkt_Copy, hkt_Delete}) {
        if (FindHotKey(kind)) {
            continue;
        }
        auto hotKey = DorvCreate<DorvHotKeyClass>(this);
        hotKey->SetkeyType(kind);
        hotKeyList_->Add(std::move(hotKey));
    }
}

DorvHotKeyClass* DorvSystemDataClass::FindHotKey(HotKeyTypeSet kind) const
{
    for (int i = 1; i <= hotKeyList_->count(); ++i) {
        if (hotKeyList_->GetItem(i)->GetkeyType() == kind) {
            return hotKeyList_->GetItem(i);
        }
    }
    return nullptr;
}

void DorvSystemDataClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    // The base part alone: the fields' paste below also tells whether a text changed.
    DorvObjectClass::PastePropertiesTo(target, copyName);
    auto* record = dynamic_cast<DorvSystemDataClass*>(&target);
    if (!record) {
        return;
    }
    if (PasteFields(*record)) {
        record->SetModified();
    }
    Parts().PastePropertiesTo(*this, *record, copyName);
}

void RegisterSettingsRecordClasses()
{
    DorvObjectClass::RegisterClass<DorvClientDataClass>();
    DorvObjectClass::RegisterClass<DorvCompanyDataClass>();
    DorvObjectClass::RegisterClass<DorvMaterialSystemDataClass>();
    DorvObjectClass::RegisterClass<DaroDadoveSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvBracingSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvConnectSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvDraftSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvFootSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvFrontSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvLoadSystemDataClass>();
    DorvObjectClass::RegisterClass<ZoruRadiSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvCompSystemDataClass>();
    DorvObjectClass::RegisterClass<DorvRoundingClass>();
    DorvObjectClass::RegisterClass<DorvFileDataClass>();
    DorvObjectClass::RegisterClass<DorvSystemDataClass>();
    DorvObjectClass::RegisterClass<ProjectTypeClass>();
    DorvObjectClass::RegisterClass<DorvUserDataClass>();
    DorvObjectClass::RegisterClass<DorvSystemDataCollectionClass>();
    DorvObjectClass::RegisterClass<DorvSystemDataChangeClass>();
}
