#pragma once

// DorvSystemDataClass, the settings record of one company and one user: print options and page
// numbering, paths, recent jobs, window and view preferences, colours, drawing scales, file-management
// switches, display orders, the fonts and roundings of outputs, project types, hot keys and one
// settings section per module. It also carries the run-time state of the current print and of the
// running modules, kept in snapshots but never written to the settings file.
//
// The record's fields are one table (record order, attribute name, older name, file and copy rules),
// from which the snapshot record, the attributes and the copy are driven. The objects it owns sit in
// role slots, so that the restore, write and copy orders are lists of roles.

#include "common/core/declared_fields.h"
#include "common/core/editing_types.h"
#include "common/core/enum_names.h"
#include "common/core/field_table.h"
#include "common/core/material_types.h"
#include "common/core/object.h"
#include "common/core/object_list.h"
#include "common/core/view_types.h"
#include "common/settings/rounding.h"
#include "common/settings/settings_record_operations.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class DorvCompanyDataClass;
class DorvHotKeyClass;
class DorvHotKeyListClass;
class DorvMaterialSystemDataClass;
class DorvSystemCommonDataClass;
class QObject;

// How hints are drawn.
enum THintStyle : uint8_t
{
    hsRectangle,
    hsRounded
};
template <>
struct DorvEnumInfo<THintStyle>
{
    static constexpr auto names = DorvSplitNames<hsRounded + 1>("hsRectangle hsRounded");
};

struct DorvSystemDataSaveDataType
{
    bool PrintBorderAroundSched = true;
    bool ShowIntroductionScreen = true;
    QString LineStyleName;
    int32_t LastFileCount = 4;
    QString SelectedPDFPrinterName;
    QString SelectedPrinterName;
    QString SubHeading;
    QString PractNumber;
    QString CompanyBMP;
    QString MainFormBMP;
    QString DataBaseSystemPath1;
    QString DataBaseSystemPath2;
    QString NSISPath;
    QString PastFileName;
    QString PastDataPath;
    QString LastCADDataPath;
    QString LastPDFFilePath;
    QString LastCADFile;
    QString BeforePageNumber{QStringLiteral("C")};
    QString AfterPageNumber;
    bool PrintSTDFormAsBorder = false;
    bool ResetPageNumber = false;
    bool PrintDuplex = false;
    bool PrintAlternateMargins = false;
    bool PrintDate = false;
    bool PrintColor = false;
    bool PrintTime = false;
    bool PrintUserName = true;
    bool PrintUserEmailAddress = false;
    bool PrintRegistrationNumber = true;
    bool PrintRoundBorders = true;
    bool PrintPageNumbers = true;
    bool PrintWarningMessages = true;
    bool PrintToFit = true;
    int32_t MinimumFontSize = 5;
    bool ShowRammedEarthEquation = false;
    bool DoSpellCheck = true;
    bool DoAutomaticUpdate = true;
    bool SaveMarkNameInUC = true;
    int32_t LeftMargin = 20;
    int32_t RightMargin = 5;
    int32_t TopMargin = 5;
    int32_t BottomMargin = 5;
    double PrintDateTime = 0;
    double AutomaticUpdateDate = 0;
    bool PrintZORUradi = false;
    bool PrintDORVload = false;
    bool PrintMemberSchedule = false;
    bool PrintImportedFrameSummary = false;
    bool PrintFrameReaction = false;
    bool PrintCalculationSummary = false;
    bool PrintCriticalCalculations = false;
    bool PrintAllCalculations = false;
    bool PrintMemberSummary = false;
    bool PrintZEZIdirad = false;
    bool PrintDAVAvudov = false;
    bool PrintDORVVodova = false;
    bool PrintFootingSchedule = false;
    bool PrintDORVFoot = false;
    bool PrintDORVConnection = false;
    bool PrintSTDFormsToAssignedPr = false;
    bool ShowFullPrintReportsTree = false;
    int32_t UserPageCount = 0;
    bool UseUserPageCount = false;
    bool PrintBlankPages = false;
    int32_t StartPageNumber = 1;
    int32_t CurrentPageNumber = 0;
    int32_t TotalPageCount = 0;
    ReportTypeSet CurrentReportType = rt_None;
    THintStyle HintStyle = hsRectangle;
    StatusBarDataTypeSet StatusBarDataType = sbd_Client;
    int32_t StatusBarDataWidth = 300;
    bool PrintingJobSummary = false;
    bool PrintingPreview = false;
    bool ShowPageReference = true;
    bool ShowBorder = true;
    bool UseSTDFormWorkingArea = false;
    int32_t WarningCount = 0;
    bool PrintToDummyCanvas = true;
    bool PrintPortrait = true;
    QString PrinterName;
    int32_t PrinterPageWidth = 0;
    int32_t PrinterPageHeight = 0;
    QString PaperSize;
    bool DBSystemPathChanged = false;
    bool PrintingFirstPage = true;
    bool MoveDrawingsDown = false;
    bool PrintToPDF = false;
    bool PrintNewPage = false;
    bool ValidateJobFiles = true;
    bool ZipJobFiles = true;
    bool ZipDorvCommonFiles = true;
    bool ConfirmToDelete = true;
    bool ConfirmToCancel = true;
    bool SaveDeletedMarks = true;
    bool AutomaticSaveRecovery = true;
    bool AutomaticSaveRemind = true;
    int32_t RecoverySavingInterval = 5;
    int32_t RemindSavingInterval = 5;
    bool ShowMarksInTreeView = true;
    int32_t ScrollIncrementSpeed = 80;
    bool ShowPreferredDimensions = false;
    bool ShowFocusColor = true;
    bool ShowFocusBorder = true;
    bool ShowFocusLabel = true;
    bool ReturnIsTab = true;
    bool ShowDimmerForm = true;
    int32_t DimmerAlphaBlendValue = 125;
    TColor DimmerFormColor = static_cast<TColor>(0xFF00000FU);
    int32_t NumberOfJobFilesBackups = 5;
    int32_t NumberOfDorvCommonFilesBackups = 3;
    int32_t NumberOfUndoRedoCopies = 6;
    bool MeasureDesignTime = true;
    int32_t BreakInterval = 5;
    bool ShowDesignTime = true;
    QString SummaryTitle{QStringLiteral("C O N T E N T S")};
    bool ShowAppHeaders = true;
    bool ShowReportHeaders = true;
    bool ShowItemHeaders = true;
    bool ShowItemDescription = true;
    bool ShowAlternativeItems = true;
    bool ShowImportedItems = true;
    bool PrintSummaryFirst = false;
    int32_t SummaryLeftMargin = 10;
    int32_t SummaryRightMargin = 10;
    int32_t SummaryIndentation = 10;
    TColor BackgroundColour = 0x00FFFF80;
    TColor RoofColor = 0x000000FF;
    TColor SubFloorColor = 0x00808080;
    TColor CantileverPathColor = 0x000000FF;
    TColor OverhangPatchColor = 0x000000FF;
    TColor ErrorColor = 0x0000FFFF;
    TColor ErrorFontColor = 0x000000FF;
    TColor SelectedColor = 0x000080FF;
    TColor FocusColor = 0x00F0CAA6;
    TColor FocusFontColor = 0x00000000;
    TColor FocusBorderColor = 0x000000FF;
    TColor MarkListBackgroundColour = 0x00F0CAA6;
    TColor HintBackgroundColour = static_cast<TColor>(0xFF000018U);
    bool ShowCoordinateSystem = true;
    bool ShowGlobalCSystem = true;
    bool ShowNodeNumber = true;
    bool ShowNode = true;
    bool ShowEdgeNumber = true;
    bool DrawSolid = true;
    bool Draw2D = true;
    bool DrawTransparent = false;
    bool DrawTransparentSM = false;
    double TransparencyIndex = 0.4;
    double SpanDepthCoefficient = 1.0;
    double LoadDepthCoefficient = 1.0;
    double ArrowDepthCoefficient = 1.0;
    double ArrowWidthCoefficient = 1.0;
    double NodeSize = 6.0;
    double PictureSizeScr = 1.0;
    double PictureSizeRep = 1.0;
    double LabelSize = 8.0;
    double FastenerLogoSize = 1.0;
    double LineDiameter = 1.0;
    double PixelsPerInch = 1.0;
    bool PrintToPrinter = false;
    bool PrintingInColor = true;
    bool ViewResults = false;
    bool UpdateSummary = false;
    bool PreviewCAD = false;
    bool DrawSelected = true;
    bool UseMinimumScale = false;
    bool ShowBackground = true;
    bool RecalculateAll = false;
    bool HoldCalculation = false;
    bool DefaultPrinterValid = true;
    bool SelectedPrinterValid = true;
    bool SelectedPDFPrinterValid = true;
    bool CalculateAllFailed = false;
    bool AutoPopUpEditor = true;
    bool ShowValidationError = true;
    bool JobInUse = false;
    QString CompanyName;
    QString UserName;
    QString ApplicationName;
    int32_t DisplayMaterialInOrder = 0;
    int32_t DisplayTimberSizeInOrder = 0;
    int32_t DisplayBoltInOrder = 1;
    int32_t DisplayBoltGroupInOrder = 1;
    int32_t DisplayBoltGradeInOrder = 1;
    int32_t DisplayWeldInOrder = 1;
    int32_t DisplayDescriptionInOrder = 0;
    int32_t DisplayMemberModelInOrder = 0;
    int32_t DisplayProjectTypeInOrder = 0;
    TColor NonPreferredSizeColor = 0x00808080;
    TColor PreferredWidthSizeColor = 0x00F0CAA6;
    bool ValidDataEntered = false;
    int32_t CompRunningCount = 0;
    int32_t FootRunningCount = 0;
    int32_t LoadRunningCount = 0;
    int32_t WindRunningCount = 0;
    int32_t DraftRunningCount = 0;
    bool LockDrawings = false;
    bool ShowDesignMethod = false;
    bool ShowCritical = false;
    double AllowableStress = 1.0;
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    UpdateMissingDataType MissingDataType;

    // The fields in record order.
    static const DorvFieldTable<DorvSystemDataSaveDataType>& Fields();
    // The attribute names in the order the settings file holds them.
    void Transfer(DorvRecordIo& io);
};

// What the settings record asks of the settings collection it lies in: the user of a name.
class DorvSettingsUserLookup
{
public:
    virtual ~DorvSettingsUserLookup() = default;
    // The user whose name equals `name` without regard to case; nullptr when there is none.
    virtual DorvObjectClass* FindSettingsUser(const QString& name) const = 0;
};

// The objects a settings record owns, in the order the record creates them.
enum DorvSystemDataObject : uint8_t
{
    sdo_systemFont,
    sdo_systemCADFont,
    sdo_summaryTitleFont,
    sdo_appTitleFont,
    sdo_reportTitleFont,
    sdo_itemTitleFont,
    sdo_hintFont,
    sdo_scheduleFont,
    sdo_companyData,
    sdo_forceRound,
    sdo_momentRound,
    sdo_pressureRound,
    sdo_distanceRound,
    sdo_areaRound,
    sdo_inertiaRound,
    sdo_stressRatioRound,
    sdo_stressRound,
    sdo_volumeRound,
    sdo_angleRound,
    sdo_roreroSystemData,
    sdo_bracingSystemData,
    sdo_connectSystemData,
    sdo_draftSystemData,
    sdo_footSystemData,
    sdo_frontSystemData,
    sdo_loadSystemData,
    sdo_windSystemData,
    sdo_reportSelect,
    sdo_compSystemData,
    sdo_revisionSystemData,
    sdo_treatmentSystemData,
    sdo_materialSystemData,
    sdo_Count
};

// The record's fields follow from its table, its lists and the objects of its roles from its parts.
class DorvSystemDataClass
    : public DorvDeclaredFields<DorvObjectClass, DorvSystemDataSaveDataType, DorvSystemDataClass>
{
    using R = DorvSystemDataSaveDataType;

public:
    DorvSystemDataClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvSystemDataClass() override;

    static constexpr int PathWidth = 255;

    // --- Fields (the plain ones store without change marking; texts mark the record modified) ---

    bool GetprintBorderAroundSched() const { return data_.PrintBorderAroundSched; }
    void SetprintBorderAroundSched(bool value) { data_.PrintBorderAroundSched = value; }
    bool GetshowIntroductionScreen() const { return data_.ShowIntroductionScreen; }
    void SetshowIntroductionScreen(bool value) { data_.ShowIntroductionScreen = value; }
    QString GetlineStyleName() const { return data_.LineStyleName; }
    void SetlineStyleName(const QString& value) { SetText(&R::LineStyleName, value); }
    QString GetselectedPDFPrinterName() const { return data_.SelectedPDFPrinterName; }
    void SetselectedPDFPrinterName(const QString& value) { SetText(&R::SelectedPDFPrinterName, value); }
    QString GetsubHeading() const { return data_.SubHeading; }
    void SetsubHeading(const QString& value) { SetText(&R::SubHeading, value); }
    QString GetpractNumber() const { return data_.PractNumber; }
    void SetpractNumber(const QString& value) { SetText(&R::PractNumber, value); }
    QString GetcompanyBMP() const { return data_.CompanyBMP; }
    void SetcompanyBMP(const QString& value) { SetText(&R::CompanyBMP, value); }
    QString GetmainFormBMP() const { return data_.MainFormBMP; }
    void SetmainFormBMP(const QString& value) { SetText(&R::MainFormBMP, value); }
    QString GetnsisPath() const { return data_.NSISPath; }
    void SetnsisPath(const QString& value) { SetText(&R::NSISPath, value); }
    QString GetpastFileName() const { return data_.PastFileName; }
    void SetpastFileName(const QString& value) { SetText(&R::PastFileName, value); }
    QString GetpastDataPath() const { return data_.PastDataPath; }
    void SetpastDataPath(const QString& value) { SetText(&R::PastDataPath, value); }
    QString GetlastCADDataPath() const { return data_.LastCADDataPath; }
    void SetlastCADDataPath(const QString& value) { SetText(&R::LastCADDataPath, value); }
    QString GetlastPDFFilePath() const { return data_.LastPDFFilePath; }
    void SetlastPDFFilePath(const QString& value) { SetText(&R::LastPDFFilePath, value); }
    QString GetlastCADFile() const { return data_.LastCADFile; }
    void SetlastCADFile(const QString& value) { SetText(&R::LastCADFile, value); }
    QString GetbeforePageNumber() const { return data_.BeforePageNumber; }
    void SetbeforePageNumber(const QString& value) { SetText(&R::BeforePageNumber, value); }
    QString GetafterPageNumber() const { return data_.AfterPageNumber; }
    void SetafterPageNumber(const QString& value) { SetText(&R::AfterPageNumber, value); }
    bool GetprintSTDFormAsBorder() const { return data_.PrintSTDFormAsBorder; }
    void SetprintSTDFormAsBorder(bool value) { data_.PrintSTDFormAsBorder = value; }
    bool GetresetPageNumber() const { return data_.ResetPageNumber; }
    void SetresetPageNumber(bool value) { data_.ResetPageNumber = value; }
    bool GetprintDuplex() const { return data_.PrintDuplex; }
    void SetprintDuplex(bool value) { data_.PrintDuplex = value; }
    bool GetprintAlternateMargins() const { return data_.PrintAlternateMargins; }
    void SetprintAlternateMargins(bool value) { data_.PrintAlternateMargins = value; }
    bool GetprintDate() const { return data_.PrintDate; }
    void SetprintDate(bool value) { data_.PrintDate = value; }
    bool GetprintColor() const { return data_.PrintColor; }
    void SetprintColor(bool value) { data_.PrintColor = value; }
    bool GetprintTime() const { return data_.PrintTime; }
    void SetprintTime(bool value) { data_.PrintTime = value; }
    bool GetprintUserName() const { return data_.PrintUserName; }
    void SetprintUserName(bool value) { data_.PrintUserName = value; }
    bool GetprintUserEmailAddress() const { return data_.PrintUserEmailAddress; }
    void SetprintUserEmailAddress(bool value) { data_.PrintUserEmailAddress = value; }
    bool GetprintRegistrationNumber() const { return data_.PrintRegistrationNumber; }
    void SetprintRegistrationNumber(bool value) { data_.PrintRegistrationNumber = value; }
    bool GetprintRoundBorders() const { return data_.PrintRoundBorders; }
    void SetprintRoundBorders(bool value) { data_.PrintRoundBorders = value; }
    bool GetprintPageNumbers() const { return data_.PrintPageNumbers; }
    void SetprintPageNumbers(bool value) { data_.PrintPageNumbers = value; }
    bool GetprintWarningMessages() const { return data_.PrintWarningMessages; }
    void SetprintWarningMessages(bool value) { data_.PrintWarningMessages = value; }
    bool GetprintToFit() const { return data_.PrintToFit; }
    void SetprintToFit(bool value) { data_.PrintToFit = value; }
    int32_t GetminimumFontSize() const { return data_.MinimumFontSize; }
    void SetminimumFontSize(int32_t value) { data_.MinimumFontSize = value; }
    bool GetshowRammedEarthEquation() const { return data_.ShowRammedEarthEquation; }
    void SetshowRammedEarthEquation(bool value) { data_.ShowRammedEarthEquation = value; }
    bool GetdoSpellCheck() const { return data_.DoSpellCheck; }
    void SetdoSpellCheck(bool value) { data_.DoSpellCheck = value; }
    bool GetdoAutomaticUpdate() const { return data_.DoAutomaticUpdate; }
    void SetdoAutomaticUpdate(bool value) { data_.DoAutomaticUpdate = value; }
    bool GetsaveMarkNameInUC() const { return data_.SaveMarkNameInUC; }
    void SetsaveMarkNameInUC(bool value) { data_.SaveMarkNameInUC = value; }
    int32_t GetleftMargin() const { return data_.LeftMargin; }
    void SetleftMargin(int32_t value) { data_.LeftMargin = value; }
    int32_t GetrightMargin() const { return data_.RightMargin; }
    void SetrightMargin(int32_t value) { data_.RightMargin = value; }
    int32_t GettopMargin() const { return data_.TopMargin; }
    void SettopMargin(int32_t value) { data_.TopMargin = value; }
    int32_t GetbottomMargin() const { return data_.BottomMargin; }
    void SetbottomMargin(int32_t value) { data_.BottomMargin = value; }
    double GetprintDateTime() const { return data_.PrintDateTime; }
    void SetprintDateTime(double value) { data_.PrintDateTime = value; }
    double GetautomaticUpdateDate() const { return data_.AutomaticUpdateDate; }
    void SetautomaticUpdateDate(double value) { data_.AutomaticUpdateDate = value; }
    bool GetprintZORUradi() const { return data_.PrintZORUradi; }
    void SetprintZORUradi(bool value) { data_.PrintZORUradi = value; }
    bool GetprintDORVload() const { return data_.PrintDORVload; }
    void SetprintDORVload(bool value) { data_.PrintDORVload = value; }
    bool GetprintMemberSchedule() const { return data_.PrintMemberSchedule; }
    void SetprintMemberSchedule(bool value) { data_.PrintMemberSchedule = value; }
    bool GetprintImportedFrameSummary() const { return data_.PrintImportedFrameSummary; }
    void SetprintImportedFrameSummary(bool value) { data_.PrintImportedFrameSummary = value; }
    bool GetprintFrameReaction() const { return data_.PrintFrameReaction; }
    void SetprintFrameReaction(bool value) { data_.PrintFrameReaction = value; }
    bool GetprintCalculationSummary() const { return data_.PrintCalculationSummary; }
    void SetprintCalculationSummary(bool value) { data_.PrintCalculationSummary = value; }
    bool GetprintCriticalCalculations() const { return data_.PrintCriticalCalculations; }
    void SetprintCriticalCalculations(bool value) { data_.PrintCriticalCalculations = value; }
    bool GetprintAllCalculations() const { return data_.PrintAllCalculations; }
    void SetprintAllCalculations(bool value) { data_.PrintAllCalculations = value; }
    bool GetprintMemberSummary() const { return data_.PrintMemberSummary; }
    void SetprintMemberSummary(bool value) { data_.PrintMemberSummary = value; }
    bool GetprintZEZIdirad() const { return data_.PrintZEZIdirad; }
    void SetprintZEZIdirad(bool value) { data_.PrintZEZIdirad = value; }
    bool GetprintDAVAvudov() const { return data_.PrintDAVAvudov; }
    void SetprintDAVAvudov(bool value) { data_.PrintDAVAvudov = value; }
    bool GetprintDORVVodova() const { return data_.PrintDORVVodova; }
    void SetprintDORVVodova(bool value) { data_.PrintDORVVodova = value; }
    bool GetprintFootingSchedule() const { return data_.PrintFootingSchedule; }
    void SetprintFootingSchedule(bool value) { data_.PrintFootingSchedule = value; }
    bool GetprintDORVFoot() const { return data_.PrintDORVFoot; }
    void SetprintDORVFoot(bool value) { data_.PrintDORVFoot = value; }
    bool GetprintDORVConnection() const { return data_.PrintDORVConnection; }
    void SetprintDORVConnection(bool value) { data_.PrintDORVConnection = value; }
    bool GetprintSTDFormsToAssignedPr() const { return data_.PrintSTDFormsToAssignedPr; }
    void SetprintSTDFormsToAssignedPr(bool value) { data_.PrintSTDFormsToAssignedPr = value; }
    bool GetshowFullPrintReportsTree() const { return data_.ShowFullPrintReportsTree; }
    void SetshowFullPrintReportsTree(bool value) { data_.ShowFullPrintReportsTree = value; }
    int32_t GetuserPageCount() const { return data_.UserPageCount; }
    void SetuserPageCount(int32_t value) { data_.UserPageCount = value; }
    bool GetuseUserPageCount() const { return data_.UseUserPageCount; }
    void SetuseUserPageCount(bool value) { data_.UseUserPageCount = value; }
    bool GetprintBlankPages() const { return data_.PrintBlankPages; }
    void SetprintBlankPages(bool value) { data_.PrintBlankPages = value; }
    int32_t GetstartPageNumber() const { return data_.StartPageNumber; }
    void SetstartPageNumber(int32_t value) { data_.StartPageNumber = value; }
    int32_t GetcurrentPageNumber() const { return data_.CurrentPageNumber; }
    void SetcurrentPageNumber(int32_t value) { data_.CurrentPageNumber = value; }
    int32_t GettotalPageCount() const { return data_.TotalPageCount; }
    void SettotalPageCount(int32_t value) { data_.TotalPageCount = value; }
    ReportTypeSet GetcurrentReportType() const { return data_.CurrentReportType; }
    void SetcurrentReportType(ReportTypeSet value) { data_.CurrentReportType = value; }
    THintStyle GethintStyle() const { return data_.HintStyle; }
    void SethintStyle(THintStyle value) { data_.HintStyle = value; }
    StatusBarDataTypeSet GetstatusBarDataType() const { return data_.StatusBarDataType; }
    void SetstatusBarDataType(StatusBarDataTypeSet value) { data_.StatusBarDataType = value; }
    int32_t GetstatusBarDataWidth() const { return data_.StatusBarDataWidth; }
    void SetstatusBarDataWidth(int32_t value) { data_.StatusBarDataWidth = value; }
    bool GetprintingJobSummary() const { return data_.PrintingJobSummary; }
    void SetprintingJobSummary(bool value) { data_.PrintingJobSummary = value; }
    bool GetprintingPreview() const { return data_.PrintingPreview; }
    void SetprintingPreview(bool value) { data_.PrintingPreview = value; }
    bool GetshowPageReference() const { return data_.ShowPageReference; }
    void SetshowPageReference(bool value) { data_.ShowPageReference = value; }
    bool GetshowBorder() const { return data_.ShowBorder; }
    void SetshowBorder(bool value) { data_.ShowBorder = value; }
    bool GetuseSTDFormWorkingArea() const { return data_.UseSTDFormWorkingArea; }
    void SetuseSTDFormWorkingArea(bool value) { data_.UseSTDFormWorkingArea = value; }
    int32_t GetwarningCount() const { return data_.WarningCount; }
    void SetwarningCount(int32_t value) { data_.WarningCount = value; }
    bool GetprintToDummyCanvas() const { return data_.PrintToDummyCanvas; }
    void SetprintToDummyCanvas(bool value) { data_.PrintToDummyCanvas = value; }
    bool GetprintPortrait() const { return data_.PrintPortrait; }
    void SetprintPortrait(bool value) { data_.PrintPortrait = value; }
    QString GetprinterName() const { return data_.PrinterName; }
    void SetprinterName(const QString& value) { SetText(&R::PrinterName, value); }
    int32_t GetprinterPageWidth() const { return data_.PrinterPageWidth; }
    void SetprinterPageWidth(int32_t value) { data_.PrinterPageWidth = value; }
    int32_t GetprinterPageHeight() const { return data_.PrinterPageHeight; }
    void SetprinterPageHeight(int32_t value) { data_.PrinterPageHeight = value; }
    QString GetpaperSize() const { return data_.PaperSize; }
    void SetpaperSize(const QString& value) { SetText(&R::PaperSize, value); }
    bool GetdbSystemPathChanged() const { return data_.DBSystemPathChanged; }
    void SetdbSystemPathChanged(bool value) { data_.DBSystemPathChanged = value; }
    bool GetprintingFirstPage() const { return data_.PrintingFirstPage; }
    void SetprintingFirstPage(bool value) { data_.PrintingFirstPage = value; }
    bool GetmoveDrawingsDown() const { return data_.MoveDrawingsDown; }
    void SetmoveDrawingsDown(bool value) { data_.MoveDrawingsDown = value; }
    bool GetprintToPDF() const { return data_.PrintToPDF; }
    void SetprintToPDF(bool value) { data_.PrintToPDF = value; }
    bool GetprintNewPage() const { return data_.PrintNewPage; }
    void SetprintNewPage(bool value) { data_.PrintNewPage = value; }
    bool GetvalidateJobFiles() const { return data_.ValidateJobFiles; }
    void SetvalidateJobFiles(bool value) { data_.ValidateJobFiles = value; }
    bool GetzipJobFiles() const { return data_.ZipJobFiles; }
    void SetzipJobFiles(bool value) { data_.ZipJobFiles = value; }
    bool GetzipDorvCommonFiles() const { return data_.ZipDorvCommonFiles; }
    void SetzipDorvCommonFiles(bool value) { data_.ZipDorvCommonFiles = value; }
    bool GetconfirmToDelete() const { return data_.ConfirmToDelete; }
    void SetconfirmToDelete(bool value) { data_.ConfirmToDelete = value; }
    bool GetconfirmToCancel() const { return data_.ConfirmToCancel; }
    void SetconfirmToCancel(bool value) { data_.ConfirmToCancel = value; }
    bool GetsaveDeletedMarks() const { return data_.SaveDeletedMarks; }
    void SetsaveDeletedMarks(bool value) { data_.SaveDeletedMarks = value; }
    bool GetautomaticSaveRecovery() const { return data_.AutomaticSaveRecovery; }
    void SetautomaticSaveRecovery(bool value) { data_.AutomaticSaveRecovery = value; }
    bool GetautomaticSaveRemind() const { return data_.AutomaticSaveRemind; }
    void SetautomaticSaveRemind(bool value) { data_.AutomaticSaveRemind = value; }
    int32_t GetrecoverySavingInterval() const { return data_.RecoverySavingInterval; }
    void SetrecoverySavingInterval(int32_t value) { data_.RecoverySavingInterval = value; }
    int32_t GetremindSavingInterval() const { return data_.RemindSavingInterval; }
    void SetremindSavingInterval(int32_t value) { data_.RemindSavingInterval = value; }
    bool GetshowMarksInTreeView() const { return data_.ShowMarksInTreeView; }
    void SetshowMarksInTreeView(bool value) { data_.ShowMarksInTreeView = value; }
    int32_t GetscrollIncrementSpeed() const { return data_.ScrollIncrementSpeed; }
    void SetscrollIncrementSpeed(int32_t value) { data_.ScrollIncrementSpeed = value; }
    bool GetshowPreferredDimensions() const { return data_.ShowPreferredDimensions; }
    void SetshowPreferredDimensions(bool value) { data_.ShowPreferredDimensions = value; }
    bool GetshowFocusColor() const { return data_.ShowFocusColor; }
    void SetshowFocusColor(bool value) { data_.ShowFocusColor = value; }
    bool GetshowFocusBorder() const { return data_.ShowFocusBorder; }
    void SetshowFocusBorder(bool value) { data_.ShowFocusBorder = value; }
    bool GetshowFocusLabel() const { return data_.ShowFocusLabel; }
    void SetshowFocusLabel(bool value) { data_.ShowFocusLabel = value; }
    bool GetreturnIsTab() const { return data_.ReturnIsTab; }
    void SetreturnIsTab(bool value) { data_.ReturnIsTab = value; }
    bool GetshowDimmerForm() const { return data_.ShowDimmerForm; }
    void SetshowDimmerForm(bool value) { data_.ShowDimmerForm = value; }
    int32_t GetdimmerAlphaBlendValue() const { return data_.DimmerAlphaBlendValue; }
    void SetdimmerAlphaBlendValue(int32_t value) { data_.DimmerAlphaBlendValue = value; }
    TColor GetdimmerFormColor() const { return data_.DimmerFormColor; }
    void SetdimmerFormColor(TColor value) { data_.DimmerFormColor = value; }
    int32_t GetnumberOfJobFilesBackups() const { return data_.NumberOfJobFilesBackups; }
    void SetnumberOfJobFilesBackups(int32_t value) { data_.NumberOfJobFilesBackups = value; }
    int32_t GetnumberOfDorvCommonFilesBackups() const { return data_.NumberOfDorvCommonFilesBackups; }
    void SetnumberOfDorvCommonFilesBackups(int32_t value) { data_.NumberOfDorvCommonFilesBackups = value; }
    int32_t GetnumberOfUndoRedoCopies() const { return data_.NumberOfUndoRedoCopies; }
    void SetnumberOfUndoRedoCopies(int32_t value) { data_.NumberOfUndoRedoCopies = value; }
    bool GetmeasureDesignTime() const { return data_.MeasureDesignTime; }
    void SetmeasureDesignTime(bool value) { data_.MeasureDesignTime = value; }
    int32_t GetbreakInterval() const { return data_.BreakInterval; }
    void SetbreakInterval(int32_t value) { data_.BreakInterval = value; }
    bool GetshowDesignTime() const { return data_.ShowDesignTime; }
    void SetshowDesignTime(bool value) { data_.ShowDesignTime = value; }
    QString GetsummaryTitle() const { return data_.SummaryTitle; }
    void SetsummaryTitle(const QString& value) { SetText(&R::SummaryTitle, value); }
    bool GetshowAppHeaders() const { return data_.ShowAppHeaders; }
    void SetshowAppHeaders(bool value) { data_.ShowAppHeaders = value; }
    bool GetshowReportHeaders() const { return data_.ShowReportHeaders; }
    void SetshowReportHeaders(bool value) { data_.ShowReportHeaders = value; }
    bool GetshowItemHeaders() const { return data_.ShowItemHeaders; }
    void SetshowItemHeaders(bool value) { data_.ShowItemHeaders = value; }
    bool GetshowItemDescription() const { return data_.ShowItemDescription; }
    void SetshowItemDescription(bool value) { data_.ShowItemDescription = value; }
    bool GetshowAlternativeItems() const { return data_.ShowAlternativeItems; }
    void SetshowAlternativeItems(bool value) { data_.ShowAlternativeItems = value; }
    bool GetshowImportedItems() const { return data_.ShowImportedItems; }
    void SetshowImportedItems(bool value) { data_.ShowImportedItems = value; }
    bool GetprintSummaryFirst() const { return data_.PrintSummaryFirst; }
    void SetprintSummaryFirst(bool value) { data_.PrintSummaryFirst = value; }
    int32_t GetsummaryLeftMargin() const { return data_.SummaryLeftMargin; }
    void SetsummaryLeftMargin(int32_t value) { data_.SummaryLeftMargin = value; }
    int32_t GetsummaryRightMargin() const { return data_.SummaryRightMargin; }
    void SetsummaryRightMargin(int32_t value) { data_.SummaryRightMargin = value; }
    int32_t GetsummaryIndentation() const { return data_.SummaryIndentation; }
    void SetsummaryIndentation(int32_t value) { data_.SummaryIndentation = value; }
    TColor GetbackgroundColour() const { return data_.BackgroundColour; }
    void SetbackgroundColour(TColor value) { data_.BackgroundColour = value; }
    TColor GetroofColor() const { return data_.RoofColor; }
    void SetroofColor(TColor value) { data_.RoofColor = value; }
    TColor GetsubFloorColor() const { return data_.SubFloorColor; }
    void SetsubFloorColor(TColor value) { data_.SubFloorColor = value; }
    TColor GetcantileverPathColor() const { return data_.CantileverPathColor; }
    void SetcantileverPathColor(TColor value) { data_.CantileverPathColor = value; }
    TColor GetoverhangPatchColor() const { return data_.OverhangPatchColor; }
    void SetoverhangPatchColor(TColor value) { data_.OverhangPatchColor = value; }
    TColor GeterrorColor() const { return data_.ErrorColor; }
    void SeterrorColor(TColor value) { data_.ErrorColor = value; }
    TColor GeterrorFontColor() const { return data_.ErrorFontColor; }
    void SeterrorFontColor(TColor value) { data_.ErrorFontColor = value; }
    TColor GetselectedColor() const { return data_.SelectedColor; }
    void SetselectedColor(TColor value) { data_.SelectedColor = value; }
    TColor GetfocusColor() const { return data_.FocusColor; }
    void SetfocusColor(TColor value) { data_.FocusColor = value; }
    TColor GetfocusFontColor() const { return data_.FocusFontColor; }
    void SetfocusFontColor(TColor value) { data_.FocusFontColor = value; }
    TColor GetfocusBorderColor() const { return data_.FocusBorderColor; }
    void SetfocusBorderColor(TColor value) { data_.FocusBorderColor = value; }
    TColor GetmarkListBackgroundColour() const { return data_.MarkListBackgroundColour; }
    void SetmarkListBackgroundColour(TColor value) { data_.MarkListBackgroundColour = value; }
    TColor GethintBackgroundColour() const { return data_.HintBackgroundColour; }
    void SethintBackgroundColour(TColor value) { data_.HintBackgroundColour = value; }
    bool GetshowCoordinateSystem() const { return data_.ShowCoordinateSystem; }
    void SetshowCoordinateSystem(bool value) { data_.ShowCoordinateSystem = value; }
    bool GetshowGlobalCSystem() const { return data_.ShowGlobalCSystem; }
    void SetshowGlobalCSystem(bool value) { data_.ShowGlobalCSystem = value; }
    bool GetshowNodeNumber() const { return data_.ShowNodeNumber; }
    void SetshowNodeNumber(bool value) { data_.ShowNodeNumber = value; }
    bool GetshowNode() const { return data_.ShowNode; }
    void SetshowNode(bool value) { data_.ShowNode = value; }
    bool GetshowEdgeNumber() const { return data_.ShowEdgeNumber; }
    void SetshowEdgeNumber(bool value) { data_.ShowEdgeNumber = value; }
    bool GetdrawSolid() const { return data_.DrawSolid; }
    void SetdrawSolid(bool value) { data_.DrawSolid = value; }
    bool Getdraw2D() const { return data_.Draw2D; }
    void Setdraw2D(bool value) { data_.Draw2D = value; }
    bool GetdrawTransparent() const { return data_.DrawTransparent; }
    void SetdrawTransparent(bool value) { data_.DrawTransparent = value; }
    bool GetdrawTransparentSM() const { return data_.DrawTransparentSM; }
    void SetdrawTransparentSM(bool value) { data_.DrawTransparentSM = value; }
    double GettransparencyIndex() const { return data_.TransparencyIndex; }
    void SettransparencyIndex(double value) { data_.TransparencyIndex = value; }
    double GetpixelsPerInch() const { return data_.PixelsPerInch; }
    void SetpixelsPerInch(double value) { data_.PixelsPerInch = value; }
    bool GetprintToPrinter() const { return data_.PrintToPrinter; }
    void SetprintToPrinter(bool value) { data_.PrintToPrinter = value; }
    bool GetprintingInColor() const { return data_.PrintingInColor; }
    void SetprintingInColor(bool value) { data_.PrintingInColor = value; }
    bool GetviewResults() const { return data_.ViewResults; }
    void SetviewResults(bool value) { data_.ViewResults = value; }
    bool GetupdateSummary() const { return data_.UpdateSummary; }
    void SetupdateSummary(bool value) { data_.UpdateSummary = value; }
    bool GetpreviewCAD() const { return data_.PreviewCAD; }
    void SetpreviewCAD(bool value) { data_.PreviewCAD = value; }
    bool GetdrawSelected() const { return data_.DrawSelected; }
    void SetdrawSelected(bool value) { data_.DrawSelected = value; }
    bool GetuseMinimumScale() const { return data_.UseMinimumScale; }
    void SetuseMinimumScale(bool value) { data_.UseMinimumScale = value; }
    bool GetshowBackground() const { return data_.ShowBackground; }
    void SetshowBackground(bool value) { data_.ShowBackground = value; }
    bool GetrecalculateAll() const { return data_.RecalculateAll; }
    void SetrecalculateAll(bool value) { data_.RecalculateAll = value; }
    bool GetholdCalculation() const { return data_.HoldCalculation; }
    void SetholdCalculation(bool value) { data_.HoldCalculation = value; }
    bool GetdefaultPrinterValid() const { return data_.DefaultPrinterValid; }
    void SetdefaultPrinterValid(bool value) { data_.DefaultPrinterValid = value; }
    bool GetselectedPrinterValid() const { return data_.SelectedPrinterValid; }
    void SetselectedPrinterValid(bool value) { data_.SelectedPrinterValid = value; }
    bool GetselectedPDFPrinterValid() const { return data_.SelectedPDFPrinterValid; }
    void SetselectedPDFPrinterValid(bool value) { data_.SelectedPDFPrinterValid = value; }
    bool GetcalculateAllFailed() const { return data_.CalculateAllFailed; }
    void SetcalculateAllFailed(bool value) { data_.CalculateAllFailed = value; }
    bool GetautoPopUpEditor() const { return data_.AutoPopUpEditor; }
    void SetautoPopUpEditor(bool value) { data_.AutoPopUpEditor = value; }
    bool GetshowValidationError() const { return data_.ShowValidationError; }
    void SetshowValidationError(bool value) { data_.ShowValidationError = value; }
    bool GetjobInUse() const { return data_.JobInUse; }
    void SetjobInUse(bool value) { data_.JobInUse = value; }
    QString GetcompanyName() const { return data_.CompanyName; }
    void SetcompanyName(const QString& value) { SetText(&R::CompanyName, value); }
    QString GetuserName() const { return data_.UserName; }
    void SetuserName(const QString& value) { SetText(&R::UserName, value); }
    QString GetapplicationName() const { return data_.ApplicationName; }
    void SetapplicationName(const QString& value) { SetText(&R::ApplicationName, value); }
    int32_t GetdisplayMaterialInOrder() const { return data_.DisplayMaterialInOrder; }
    void SetdisplayMaterialInOrder(int32_t value) { data_.DisplayMaterialInOrder = value; }
    int32_t GetdisplayTimberSizeInOrder() const { return data_.DisplayTimberSizeInOrder; }
    void SetdisplayTimberSizeInOrder(int32_t value) { data_.DisplayTimberSizeInOrder = value; }
    int32_t GetdisplayBoltInOrder() const { return data_.DisplayBoltInOrder; }
    void SetdisplayBoltInOrder(int32_t value) { data_.DisplayBoltInOrder = value; }
    int32_t GetdisplayBoltGroupInOrder() const { return data_.DisplayBoltGroupInOrder; }
    void SetdisplayBoltGroupInOrder(int32_t value) { data_.DisplayBoltGroupInOrder = value; }
    int32_t GetdisplayBoltGradeInOrder() const { return data_.DisplayBoltGradeInOrder; }
    void SetdisplayBoltGradeInOrder(int32_t value) { data_.DisplayBoltGradeInOrder = value; }
    int32_t GetdisplayWeldInOrder() const { return data_.DisplayWeldInOrder; }
    void SetdisplayWeldInOrder(int32_t value) { data_.DisplayWeldInOrder = value; }
    int32_t GetdisplayDescriptionInOrder() const { return data_.DisplayDescriptionInOrder; }
    void SetdisplayDescriptionInOrder(int32_t value) { data_.DisplayDescriptionInOrder = value; }
    int32_t GetdisplayMemberModelInOrder() const { return data_.DisplayMemberModelInOrder; }
    void SetdisplayMemberModelInOrder(int32_t value) { data_.DisplayMemberModelInOrder = value; }
    int32_t GetdisplayProjectTypeInOrder() const { return data_.DisplayProjectTypeInOrder; }
    void SetdisplayProjectTypeInOrder(int32_t value) { data_.DisplayProjectTypeInOrder = value; }
    TColor GetnonPreferredSizeColor() const { return data_.NonPreferredSizeColor; }
    void SetnonPreferredSizeColor(TColor value) { data_.NonPreferredSizeColor = value; }
    TColor GetpreferredWidthSizeColor() const { return data_.PreferredWidthSizeColor; }
    void SetpreferredWidthSizeColor(TColor value) { data_.PreferredWidthSizeColor = value; }
    bool GetvalidDataEntered() const { return data_.ValidDataEntered; }
    void SetvalidDataEntered(bool value) { data_.ValidDataEntered = value; }
    int32_t GetcompRunningCount() const { return data_.CompRunningCount; }
    void SetcompRunningCount(int32_t value) { data_.CompRunningCount = value; }
    int32_t GetfootRunningCount() const { return data_.FootRunningCount; }
    void SetfootRunningCount(int32_t value) { data_.FootRunningCount = value; }
    int32_t GetloadRunningCount() const { return data_.LoadRunningCount; }
    void SetloadRunningCount(int32_t value) { data_.LoadRunningCount = value; }
    int32_t GetwindRunningCount() const { return data_.WindRunningCount; }
    void SetwindRunningCount(int32_t value) { data_.WindRunningCount = value; }
    int32_t GetdraftRunningCount() const { return data_.DraftRunningCount; }
    void SetdraftRunningCount(int32_t value) { data_.DraftRunningCount = value; }
    bool GetlockDrawings() const { return data_.LockDrawings; }
    void SetlockDrawings(bool value) { data_.LockDrawings = value; }
    bool GetshowDesignMethod() const { return data_.ShowDesignMethod; }
    void SetshowDesignMethod(bool value) { data_.ShowDesignMethod = value; }
    bool GetshowCritical() const { return data_.ShowCritical; }
    void SetshowCritical(bool value) { data_.ShowCritical = value; }
    double GetallowableStress() const { return data_.AllowableStress; }
    void SetallowableStress(double value) { data_.AllowableStress = value; }
    MaterialCodeTypeSet GetmaterialCodeType() const { return data_.MaterialCodeType; }
    void SetmaterialCodeType(MaterialCodeTypeSet value) { data_.MaterialCodeType = value; }
    UpdateMissingDataType GetmissingDataType() const { return data_.MissingDataType; }
    void SetmissingDataType(const UpdateMissingDataType& value) { data_.MissingDataType = value; }

    // The stored printer, or "Default Printer" while it is blank.
    QString GetselectedPrinterName() const;
    void SetselectedPrinterName(const QString& value) { SetText(&R::SelectedPrinterName, value); }
    int32_t GetlastFileCount() const { return data_.LastFileCount; }
    // Stores the bound and drops entries from the end of the recent-job list while it is longer.
    void SetlastFileCount(int32_t count);

    // --- Recent jobs, newest first ---

    // The name and folder of the job opened or saved last; empty while the list is empty.
    QString GetlastFileName() const;
    QString GetlastDataPath() const;
    // 1-based.
    DorvFileDataClass* GetLastFile(int index) const { return fileDataList_->GetItem(index); }
    int GetnumberOfLastFiles() const { return fileDataList_->count(); }
    // Puts the job first: an entry of the same folder and name (ASCII letters compared without regard
    // to case) moves there; otherwise a new one, dropping the last entry when the list is full.
    void SetLastFileData(const QString& dataPath, const QString& fileName);
    // Keeps only the newest entry.
    void ClearLastFiles();
    // Removes every entry.
    void ClearFileData() { fileDataList_->Clear(); }
    // Appends an empty entry.
    DorvFileDataClass* CreateAndAddFileData();
    // Drops every entry after the first whose folder lies in a backup folder ("(backup" in any case).
    void ClearBackupDirFromFileData();
    // The database folder with a trailing separator; while none is stored, the program folder's
    // "database" folder, which is then stored (without a change mark).
    QString GetdataBaseSystemPath();
    // Stores a changed folder, marks the record modified and notes that the folder changed.
    void SetdataBaseSystemPath(const QString& path);
    // The stored folder without trailing backslashes.
    QString GetdataBaseSystemPath1() const;

    // Drawing scales: the setters keep the value inside the scale's range (a value that is not a
    // number takes the low bound); the getters read the minimum while UseMinimumScale is set.
    double GetScale(ScaleType kind) const;
    void SetScale(ScaleType kind, double value);
    double GetspanDepthCoefficient() const { return GetScale(sct_SpanDepth); }
    double GetloadDepthCoefficient() const { return GetScale(sct_LoadDepth); }
    double GetarrowDepthCoefficient() const { return GetScale(sct_ArrowDepth); }
    double GetarrowWidthCoefficient() const { return GetScale(sct_ArrowWidth); }
    double GetnodeSize() const { return GetScale(sct_NodeSize); }
    double GetpictureSizeScr() const { return GetScale(sct_PictureSizeScr); }
    double GetpictureSizeRep() const { return GetScale(sct_PictureSizeRep); }
    double GetlabelSize() const { return GetScale(sct_LabelSize); }
    double GetfastenerLogoSize() const { return GetScale(sct_FastenerLogoSize); }
    double GetlineDiameter() const { return GetScale(sct_LineDiameter); }
    void SetspanDepthCoefficient(double value) { SetScale(sct_SpanDepth, value); }
    void SetloadDepthCoefficient(double value) { SetScale(sct_LoadDepth, value); }
    void SetarrowDepthCoefficient(double value) { SetScale(sct_ArrowDepth, value); }
    void SetarrowWidthCoefficient(double value) { SetScale(sct_ArrowWidth, value); }
    void SetnodeSize(double value) { SetScale(sct_NodeSize, value); }
    void SetpictureSizeScr(double value) { SetScale(sct_PictureSizeScr, value); }
    void SetpictureSizeRep(double value) { SetScale(sct_PictureSizeRep, value); }
    void SetlabelSize(double value) { SetScale(sct_LabelSize, value); }
    void SetfastenerLogoSize(double value) { SetScale(sct_FastenerLogoSize, value); }
    void SetlineDiameter(double value) { SetScale(sct_LineDiameter, value); }
    // The value a scale of the record's own goes back to; 0 for a kind the record does not keep.
    static double ScaleResetValue(ScaleType kind);
    // Stores the scale's reset value; the deflection ratio is reset by the member-design section.
    void ResetScale(ScaleType kind);
    // Resets each kind of the set, in kind order.
    void ResetAllScales(ScaleSetType kinds);

    // --- Page numbering during a print ---

    // The module section that numbers the pages of a report kind during a job print; nullptr for a kind
    // that no module numbers.
    DorvSystemCommonDataClass* GetReportSection(ReportTypeSet kind) const;
    // At the start of a print: the counters go back to just before the start pages.
    void ResetPrintingCounters();
    // After each printed page: the common counters and those of the current kind's section go up by 1.
    void UpdatePrintingCounters();
    void UpdateCurrentPageNumber() { ++data_.CurrentPageNumber; }
    // The number and the text printed on the current page.
    int32_t GetpageNumber() const;
    QString GetpageString() const;
    // The page-number prefix and the first page number of a report kind, for the contents page.
    QString FindBeforePageNumber(ReportTypeSet kind) const;
    int32_t FindStartPageNumber(ReportTypeSet kind) const;
    int32_t GetactualTotalPageCount() const;
    bool GethasToPrintReportContents() const;

    // --- Paths, printers and view state ---

    // Remembers the previous job, without marking the record modified.
    void SetPastFileData(const QString& dataPath, const QString& fileName);
    // The qualification and the registration number of the user of that name (without regard to case)
    // in the collection that holds this record; empty outside a collection or for an unknown user.
    QString FindUserQualification(const QString& userName) const;
    QString FindUserRegNumber(const QString& userName) const;
    bool GetcanPrintToPrinter() const { return true; }
    bool GetcanPrintToCADPrinter() const { return true; }
    // The PDF printer of the settings is installed (names compared without regard to case).
    bool GetcanPrintToPDFPrinter() const;
    bool GetprintBothSideOfPage() const { return data_.PrintDuplex || data_.PrintAlternateMargins; }
    bool GetopenInViewMode() const { return data_.JobInUse; }
    // Copies the focus switches and colours into the record the editors paint focused controls with.
    void SetFocusAttributes(TFocusAttributes& attributes) const;

    // The whole record. The plain fields may be written directly (editors keep working copies), the
    // texts through their setters, which cut them and mark the record modified.
    const DorvSystemDataSaveDataType& Getdata() const { return data_; }
    DorvSystemDataSaveDataType& data() { return data_; }

    // --- Owned lists and objects ---

    DorvFileDataListClass& GetfileDataList() const { return *fileDataList_; }
    ProjectTypeListClass& GetprojectTypeList() const { return *projectTypeList_; }
    DorvHotKeyListClass& GethotKeyList() const { return *hotKeyList_; }
    // Makes sure the list holds a hot key of each kind, adding the missing ones (no key) in kind order.
    void UpdateHotKeys();
    // The first hot key of the kind; nullptr when there is none.
    DorvHotKeyClass* FindHotKey(HotKeyTypeSet kind) const;
    // The first hot key of the key code whose modifiers are exactly those held; nullptr when none is.
    DorvHotKeyClass* FindHotKey(int32_t key, TShiftState shift) const;
    // 1-based.
    DorvHotKeyClass* GetHotKey(int index) const;
    int GetnumberOfHotKeys() const;
    void ClearHotKeys();

    // Project types.
    ProjectTypeClass* CreateAndAddProjectType();
    // 1-based.
    ProjectTypeClass* GetProjectType(int index) const { return projectTypeList_->GetItem(index); }
    int GetnumberOfProjectTypes() const { return projectTypeList_->count(); }
    // Removes and frees the project type.
    void RemoveProjectType(ProjectTypeClass* projectType);
    void ClearProjectTypes() { projectTypeList_->Clear(); }
    // The base name, a blank and the smallest number from 1 that no project type is named.
    QString GetNextProjectTypeName(const QString& baseName) const;
    // Another project type than `skip` has exactly this name.
    bool ProjectTypeNameAlreadyExists(const QString& name, const ProjectTypeClass* skip) const;
    // 0: names ascending in natural order, an empty name first; 1: descending; other orders do nothing.
    void SortProjectTypes(int order);
    // The undo snapshot of the project types, and its restore in place of the current list.
    void SaveItUndoRedoProjects(DorvStream& stream);
    void RestoreItUndoRedoProjects(DorvStream& stream);

    // Fills the record from the older INI settings files in `folder` (with a trailing separator):
    // missing files, sections and keys give the defaults, and nothing raises.
    void LoadFromFile(const QString& folder, DorvProgressClass* progress);
    // The object of a role, made with the record's starting values when first asked for; nullptr only
    // for a role whose class this build does not hold.
    DorvObjectClass* GetOwned(DorvSystemDataObject role) const;
    DorvRoundingClass* GetRounding(DorvSystemDataObject role) const;
    DorvCompanyDataClass* GetcompanyData() const;
    DorvMaterialSystemDataClass* GetmaterialSystemData() const;

    // --- References (never owned, never written) ---

    DorvObjectClass* Getuser() const { return user_.Get(); }
    // Links the user and takes its name into UserName at once.
    void Setuser(DorvObjectClass* user);
    // The linked user's name, or "Default user" when no user is linked.
    QString GetcurrentUserName() const;
    DorvObjectClass* GetapplicationSettings() const { return applicationSettings_.Get(); }
    void SetapplicationSettings(DorvObjectClass* settings) { applicationSettings_ = settings; }
    QObject* GetcurrentControl() const { return currentControl_.data(); }
    void SetcurrentControl(QObject* control) { currentControl_ = control; }

    // --- Virtual operations ---

    void CreateLists() override;
    void ClearLists() override;
    void StoreSaveData() override;
    void FixUp() override;
    // The fields by their table's rules (a changed text marks the target; the printer, the database
    // folder, the recent-file count and the scales go through the target's setters), then the parts.
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

private:
    // Stores a text cut to its width and marks the record modified, only on an exact change.
    void SetText(QString R::*field, const QString& value);
    // Makes the starting object of every role that has none yet.
    void MakeAllOwned() const;
    // The hot key list as a new record holds it: one key of each kind, none set.
    void ResetHotKeys();

    // The recent files, the project types and the hot keys, then the parts of each role: the snapshot
    // holds them in this order, the file the lists, fonts and roundings, then the module sections in
    // their own order, and not the company. A rebuilt child of exactly a part's class goes there, else
    // to the first part of a class it derives from; the plain fonts and the roundings fill their roles
    // in arrival order. A paste replaces the lists (the hot keys pasted by position onto a new record's)
    // and pastes each role's object but the company onto the target's, with its name.
    friend Declared;
    static const DorvOwnedParts<DorvSystemDataClass>& Parts();
    template <class T, auto Count, DorvSystemDataObject... Roles>
    static constexpr DorvOwnedPart<DorvSystemDataClass>
    RolePart(const char* name, int8_t filePosition, DorvOwnedTakeRule takes = dot_ExactClass,
             DorvOwnedWriteRule write = dow_Always, bool paste = true);

    std::unique_ptr<DorvFileDataListClass> fileDataList_;
    std::unique_ptr<ProjectTypeListClass> projectTypeList_;
    std::unique_ptr<DorvHotKeyListClass> hotKeyList_;
    // Made when first needed: a record read from a file takes nearly all of them from the file, and
    // making the defaults only to free them cost a large part of a read.
    mutable std::array<std::unique_ptr<DorvObjectClass>, sdo_Count> owned_;
    // Plain fonts and roundings restored since the lists were created: they fill their roles in order.
    int fontsRestored_ = 0;
    int roundingsRestored_ = 0;
    // The record refers to its user and to the application settings; both links empty when those are
    // freed.
    DorvLink<DorvObjectClass> user_{this};
    DorvLink<DorvObjectClass> applicationSettings_{this};
    QPointer<QObject> currentControl_;
};

// Registers the classes of the settings record, in the order the settings files need them.
void RegisterSettingsRecordClasses();
