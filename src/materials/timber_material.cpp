#include "materials/timber_material.h"

#include "common/core/calculation_errors.h"
#include "common/core/natural_sort.h"
#include "common/core/number_format.h"
#include "common/core/save_record.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "materials/tecbeam_code.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// -------------------- Design data of the manufactured products --------------------

using MD = ManufacturedDataRecord;

namespace {

// A data file holds the record as one element whose attributes are value lists.
constexpr const char* designDataParts[] = {"ChiShear", "ChiBending", "K1", "F_t_web"};

// The values of one part of the record, writable when the record is.
template <class Record>
auto ValueList(Record& record, size_t part)
{
    using Value = std::conditional_t<std::is_const_v<Record>, const double, double>;
    switch (part) {
    case 0:
        return std::span<Value>(record.ChiShear);
    case 1:
        return std::span<Value>(record.ChiBending);
    case 2:
        return std::span<Value>(record.K1);
    default:
        return std::span<Value>(&record.F_t_web, 1);
    }
}

QString PartText(const MD& record, size_t part)
{
    return FloatArrayToText(ValueList(record, part));
}

void ReadPart(MD& record, size_t part, const QString& text)
{
    const std::span<double> values = ValueList(record, part);
    TextToFloatArray(text, values, static_cast<int>(values.size()), u' ');
}

} // namespace

ManufacturedDataRecord ManufacturedDataRecord::LimitStateDefaults()
{
    ManufacturedDataRecord record;
    record.ChiShear = {0.8, 0.8, 0.8};
    record.ChiBending = {0.8, 0.8, 0.8};
    record.K1 = {0.57, 0.8, 0.94, 0.97, 1.0, 1.0};
    return record;
}

void ManufacturedDataRecord::Transfer(DorvRecordIo& io)
{
    for (size_t part = 0; part < std::size(designDataParts); ++part) {
        for (double& value : ValueList(*this, part)) {
            io.Double(value);
        }
    }
}

bool ManufacturedDataRecord::operator==(const ManufacturedDataRecord& other) const
{
    for (size_t part = 0; part < std::size(designDataParts); ++part) {
        const auto mine = ValueList(*this, part);
        const auto theirs = ValueList(other, part);
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!field_table_detail::Same(mine[i], theirs[i])) {
                return false;
            }
        }
    }
    return true;
}

// -------------------- The material's record --------------------

namespace {

using R = TimberMaterialSaveDataType;
using TM = TimberMaterialClass;

template <auto Member>
constexpr DorvFieldOps<R> DesignDataField()
{
    DorvFieldOps<R> ops;
    ops.transfer = [](R& record, DorvRecordIo& io) { (record.*Member).Transfer(io); };
    ops.same = [](const R& a, const R& b) { return a.*Member == b.*Member; };
    ops.copy = [](const R& source, R& target) {
        target.*Member = source.*Member;
        return false;
    };
    ops.parts = designDataParts;
    ops.partText = [](const R& record, size_t part) { return PartText(record.*Member, part); };
    ops.putPart = [](const R& record, size_t part, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setAttribute(name, PartText(record.*Member, part));
    };
    ops.partFromText = [](R& record, size_t part, const QString& text) {
        ReadPart(record.*Member, part, text);
    };
    ops.samePart = [](const R& a, const R& b, size_t part) {
        return PartText(a.*Member, part) == PartText(b.*Member, part);
    };
    return ops;
}

// The two K12 coefficients as one attribute of blank-separated values; a value that is not a number
// leaves its coefficient as it was.
constexpr DorvFieldOps<R> K12Field()
{
    DorvFieldOps<R> ops;
    ops.transfer = [](R& record, DorvRecordIo& io) {
        for (double& value : record.K12) {
            io.Double(value);
        }
    };
    ops.same = [](const R& a, const R& b) {
        return field_table_detail::Same(a.K12[0], b.K12[0]) && field_table_detail::Same(a.K12[1], b.K12[1]);
    };
    ops.copy = [](const R& source, R& target) {
        target.K12 = source.K12;
        return false;
    };
    ops.toText = [](const R& record) { return FloatArrayToText(record.K12); };
    ops.put = [](const R& record, DorvXmlAttributes& attributes, const QString& name) {
        attributes.setAttribute(name, FloatArrayToText(record.K12));
    };
    ops.fromText = [](R& record, const QString& text) {
        TextToFloatArray(text, record.K12, static_cast<int>(record.K12.size()), u' ');
    };
    return ops;
}

constexpr DorvFieldRow<R> materialFields[] = {
    {"UseInGrade", nullptr, dfr_File, dcr_Setter, DorvField<&R::UseInGrade>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetuseInGrade, &R::UseInGrade>()},
    {"Manufactured", nullptr, dfr_File, dcr_Keep, DorvField<&R::Manufactured>(), dww_NotDefault},
    {"Composite", nullptr, dfr_File, dcr_Keep, DorvField<&R::Composite>(), dww_NotDefault},
    {"CanBeTreated", nullptr, dfr_File, dcr_Setter, DorvField<&R::CanBeTreated>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetcanBeTreated, &R::CanBeTreated>()},
    {"SoftWood", nullptr, dfr_File, dcr_Setter, DorvField<&R::SoftWood>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetsoftWood, &R::SoftWood>()},
    {"RoundTimber", nullptr, dfr_File, dcr_Keep, DorvField<&R::RoundTimber>(), dww_NotDefault},
    {"GlueLam", nullptr, dfr_File, dcr_Keep, DorvField<&R::GlueLam>(), dww_NotDefault},
    {"LamsVertical", nullptr, dfr_File, dcr_Setter, DorvField<&R::LamsVertical>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetlamsVertical, &R::LamsVertical>()},
    {"RadiataPine", nullptr, dfr_File, dcr_Setter, DorvField<&R::RadiataPine>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetradiataPine, &R::RadiataPine>()},
    {"ApplyFinish", nullptr, dfr_File, dcr_Setter, DorvField<&R::ApplyFinish>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetapplyFinish, &R::ApplyFinish>()},
    {"PreCamberRadius", nullptr, dfr_File, dcr_Setter, DorvField<&R::PreCamberRadius>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetpreCamberRadius, &R::PreCamberRadius>()},
    {"J21", nullptr, dfr_File, dcr_Setter, DorvField<&R::J21>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::Setj21, &R::J21>()},
    {"J22", nullptr, dfr_File, dcr_Setter, DorvField<&R::J22>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::Setj22, &R::J22>()},
    {"LaminationThickness", nullptr, dfr_File, dcr_Setter, DorvField<&R::LaminationThickness>(),
     dww_NotDefault, DorvPasteBy<TM, &TM::SetlaminationThickness, &R::LaminationThickness>()},
    {"SteelDiameter", nullptr, dfr_File, dcr_Setter, DorvField<&R::SteelDiameter>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetsteelDiameter, &R::SteelDiameter>()},
    {"SteelDensity", nullptr, dfr_File, dcr_Setter, DorvField<&R::SteelDensity>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetsteelDensity, &R::SteelDensity>()},
    {"ESteel", nullptr, dfr_File, dcr_Setter, DorvField<&R::ESteel>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SeteSteel, &R::ESteel>()},
    {"J2WidthCheck", nullptr, dfr_File, dcr_Setter, DorvField<&R::J2WidthCheck>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::Setj2WidthCheck, &R::J2WidthCheck>()},
    // Set through the setter after the other fields, so that the target's codes are converted.
    {"TypeOfTimber", nullptr, dfr_File, dcr_Special, DorvField<&R::TypeOfTimber>(), dww_NotDefault},
    {"DefaultGradeIndex", nullptr, dfr_File, dcr_Copy, DorvField<&R::DefaultGradeIndex>(), dww_NotDefault},
    {"DefaultManufacturedCodeIndex", nullptr, dfr_File, dcr_Copy,
     DorvField<&R::DefaultManufacturedCodeIndex>(), dww_NotDefault},
    {"EndBearLengthMin", nullptr, dfr_File, dcr_Setter, DorvField<&R::EndBearLengthMin>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetendBearLengthMin, &R::EndBearLengthMin>()},
    {"InterBearLengthMin", nullptr, dfr_File, dcr_Setter, DorvField<&R::InterBearLengthMin>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetinterBearLengthMin, &R::InterBearLengthMin>()},
    {"EndBearLengthMax", nullptr, dfr_File, dcr_Setter, DorvField<&R::EndBearLengthMax>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetendBearLengthMax, &R::EndBearLengthMax>()},
    {"Note", nullptr, dfr_File, dcr_Setter, DorvField<&R::Note, R::NoteLength>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::Setnote, &R::Note>()},
    {"K12", nullptr, dfr_File, dcr_Copy, K12Field(), dww_Always},
    {"UseK1", nullptr, dfr_File, dcr_Setter, DorvField<&R::UseK1>(), dww_NotDefault,
     DorvPasteBy<TM, &TM::SetuseK1, &R::UseK1>()},
    {"TimberProfileName", nullptr, dfr_File, dcr_Copy,
     DorvField<&R::TimberProfileName, R::ProfileNameLength>(), dww_NotDefault},
    {"CurrentGradeIndex", nullptr, dfr_RunTime, dcr_Copy, DorvField<&R::CurrentGradeIndex>()},
    {"CurrentManufacturedCodeIndex", nullptr, dfr_RunTime, dcr_Copy,
     DorvField<&R::CurrentManufacturedCodeIndex>()},
    {"TMWorkingStressData", nullptr, dfr_Element, dcr_Copy, DesignDataField<&R::WorkingStressData>(),
     dww_Always},
    {"TMLimitStateData", "TMLimitedStateData", dfr_Element, dcr_Copy, DesignDataField<&R::LimitStateData>(),
     dww_Always},
};

constexpr const char* materialFileOrder[] = {
    "UseInGrade",
    "Manufactured",
    "Composite",
    "CanBeTreated",
    "SoftWood",
    "RoundTimber",
    "GlueLam",
    "LamsVertical",
    "RadiataPine",
    "ApplyFinish",
    "PreCamberRadius",
    "J21",
    "J2WidthCheck",
    "J22",
    "LaminationThickness",
    "SteelDensity",
    "SteelDiameter",
    "ESteel",
    "TypeOfTimber",
    "DefaultGradeIndex",
    "DefaultManufacturedCodeIndex",
    "EndBearLengthMin",
    "InterBearLengthMin",
    "EndBearLengthMax",
    "Note",
    "K12",
    "UseK1",
    "TimberProfileName",
};

} // namespace

const DorvFieldTable<R>& TimberMaterialSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("TimberMaterialClass", materialFields, materialFileOrder);
    return table;
}

// -------------------- Families --------------------

namespace {

constexpr TimberSetType manufacturedTypes{MIB, MIBCST, MCL, MTB, PWB};
constexpr TimberSetType iBeamTypes{MIB, MIBCST, MTB};
constexpr TimberSetType solidTypes{GLB, LVL, SST};
constexpr TimberSetType notLaminating{MIB, MIBCST, MTB, RT};

// The face kind of each family, in TimberType order; PWB has none of its own.
constexpr FaceMaterialTypeSet faceKinds[] = {fmt_CST, fmt_GLB,    fmt_LVL, fmt_MIB, fmt_MIBCST,   fmt_MCL,
                                             fmt_MTB, fmt_NotDef, fmt_RT,  fmt_SST, fmt_NotDefTim};
static_assert(std::size(faceKinds) == NotDefTim + 1);

// The class of product code a family holds.
enum CodeKind
{
    ck_None,
    ck_IBeam,
    ck_TecBeam,
    ck_CrossLam,
    ck_WebbedBeam
};

constexpr CodeKind CodeKindOf(TimberType type)
{
    switch (type) {
    case MIB:
    case MIBCST:
        return ck_IBeam;
    case MTB:
        return ck_TecBeam;
    case MCL:
        return ck_CrossLam;
    case PWB:
        return ck_WebbedBeam;
    default:
        return ck_None;
    }
}

// The changes of family whose codes are carried over into codes of the new family's class.
struct CodeConversion
{
    CodeKind from;
    CodeKind to;
};
constexpr CodeConversion codeConversions[] = {
    {ck_CrossLam, ck_IBeam},   {ck_TecBeam, ck_IBeam},  {ck_IBeam, ck_TecBeam},
    {ck_CrossLam, ck_TecBeam}, {ck_IBeam, ck_CrossLam}, {ck_TecBeam, ck_CrossLam},
};

bool Converts(CodeKind from, CodeKind to)
{
    return std::any_of(std::begin(codeConversions), std::end(codeConversions),
                       [&](const CodeConversion& c) { return c.from == from && c.to == to; });
}

// Asked before a change of family drops the material's codes.
QString DropCodesQuestion(const QString& materialName)
{
    return QStringLiteral("The product codes of ") + materialName +
           QStringLiteral(
               " cannot be kept for the new timber type and will be removed. Do you want to change "
               "the timber type?");
}

// The default grades of a new material.
struct DefaultGrade
{
    const char* name;
    FGradeTypeSet grade;
};
constexpr DefaultGrade defaultGrades[] = {
    {"F4", fgt_F4},   {"F5", fgt_F5},   {"F7", fgt_F7},   {"F8", fgt_F8},   {"F11", fgt_F11},
    {"F14", fgt_F14}, {"F17", fgt_F17}, {"F22", fgt_F22}, {"F27", fgt_F27}, {"F34", fgt_F34},
};

// The item at a 1-based index; nullptr outside the list.
template <class List>
auto ItemAt(const List& list, int index) -> decltype(list.GetItem(1))
{
    return index >= 1 && index <= list.count() ? list.GetItem(index) : nullptr;
}

template <class List, class Item>
int NumberOf(const List& list, const Item* item)
{
    return item ? std::max(list.IndexOf(item), 0) : 0;
}

} // namespace

bool TimberMaterialClass::Getmanufactured() const
{
    return manufacturedTypes.Contains(data_.TypeOfTimber);
}

bool TimberMaterialClass::GettimberIBeam() const
{
    return iBeamTypes.Contains(data_.TypeOfTimber);
}

bool TimberMaterialClass::GettimberSolid() const
{
    return solidTypes.Contains(data_.TypeOfTimber);
}

bool TimberMaterialClass::GetcanLaminate() const
{
    return !notLaminating.Contains(data_.TypeOfTimber);
}

FaceMaterialTypeSet TimberMaterialClass::GetfaceMaterialType() const
{
    const FaceMaterialTypeSet kind = faceKinds[data_.TypeOfTimber];
    return kind == fmt_NotDef ? Declared::GetfaceMaterialType() : kind;
}

// -------------------- Lifetime --------------------

const DorvOwnedParts<TimberMaterialClass>& TimberMaterialClass::Parts()
{
    static constexpr DorvOwnedPart<TimberMaterialClass> parts[] = {
        DorvOwnedItems<&TimberMaterialClass::grades_>("grades", dow_Always),
        DorvOwnedItems<&TimberMaterialClass::codes_>("codes", dow_Always),
        DorvOwnedSlot<&TimberMaterialClass::dimensions_>("dimensions", dow_Always, true),
    };
    static constexpr DorvOwnedParts<TimberMaterialClass> table(parts, dpl_BeforeBase);
    return table;
}

TimberMaterialClass::TimberMaterialClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{
    SetOwned(dimensions_, DorvCreate<DorvDimensionsCollectionClass>(this));
}

TimberMaterialClass::~TimberMaterialClass()
{
    // The codes and grades go before the dimensions their entries link to.
    codes_.reset();
    grades_.reset();
    dimensions_.reset();
}

std::unique_ptr<TimberMaterialClass> TimberMaterialClass::CreateMaterial(DorvObjectClass* parent)
{
    auto material = DorvCreate<TimberMaterialClass>(parent);
    for (const DefaultGrade& entry : defaultGrades) {
        TimberGradeClass* grade = material->CreateAndAddGrade();
        grade->Setname(QString::fromLatin1(entry.name));
        grade->SetDefaults(entry.grade);
    }
    return material;
}

void TimberMaterialClass::CreateLists()
{
    Declared::CreateLists();
    grades_ = std::make_unique<TimberGradeListClass>(this);
    codes_ = std::make_unique<ManufacturedCodeListClass>(this);
}

void TimberMaterialClass::ClearLists()
{
    Declared::ClearLists();
    if (grades_) {
        grades_->Clear();
    }
    dimensions_->ClearLists();
}

// -------------------- Properties --------------------

void TimberMaterialClass::SettypeOfTimber(TimberType type)
{
    if (type == data_.TypeOfTimber || !ConvertCodes(type)) {
        return;
    }
    data_.TypeOfTimber = type;
    ClearSizeFormatLists();
    SetDefaultSizeFormatList();
    SetModified();
}

std::unique_ptr<ManufacturedCodeClass> TimberMaterialClass::NewCodeFor(TimberType type)
{
    switch (CodeKindOf(type)) {
    case ck_IBeam:
        return DorvCreate<TimberIBeamCodeClass>(this);
    case ck_TecBeam:
        return DorvCreate<ZiruriRedBeamCodeClass>(this);
    default:
        return nullptr;
    }
}

bool TimberMaterialClass::ConvertCodes(TimberType type)
{
    if (codes_->isEmpty()) {
        return true;
    }
    const CodeKind from = CodeKindOf(data_.TypeOfTimber);
    const CodeKind to = CodeKindOf(type);
    // Both families hold the same class of code: the codes stay as they are.
    if (from == to && to != ck_None) {
        return true;
    }
    std::unique_ptr<ManufacturedCodeClass> probe = Converts(from, to) ? NewCodeFor(type) : nullptr;
    if (!probe) {
        if (DorvMessageDlg(DropCodesQuestion(Getname()), mtConfirmation, DlgButton(mbYes) | DlgButton(mbNo),
                           mbNo) != mrYes) {
            return false;
        }
        codes_->Clear();
        return true;
    }
    const int oldCount = codes_->count();
    for (int i = 1; i <= oldCount; ++i) {
        std::unique_ptr<ManufacturedCodeClass> converted = probe ? std::move(probe) : NewCodeFor(type);
        codes_->GetItem(i)->PastePropertiesTo(*converted, true);
        codes_->Add(std::move(converted));
    }
    for (int i = 0; i < oldCount; ++i) {
        codes_->Delete(1);
    }
    return true;
}

void TimberMaterialClass::SetuseInGrade(bool value)
{
    if (value == data_.UseInGrade) {
        return;
    }
    data_.UseInGrade = value;
    defaultGrade_.Set(nullptr);
    UpdateNormalisationData();
    SetModified();
}

void TimberMaterialClass::Setnote(const QString& value)
{
    if (data_.Note != value) {
        data_.Note = value.left(Record::NoteLength);
        SetModified();
    }
}

double TimberMaterialClass::GetK12(int index) const
{
    return index >= 1 && index <= 2 ? data_.K12[static_cast<size_t>(index - 1)] : 0;
}

void TimberMaterialClass::SetK12(int index, double value)
{
    if (index >= 1 && index <= 2) {
        data_.K12[static_cast<size_t>(index - 1)] = value;
    }
}

// -------------------- Links --------------------

TimberGradeClass* TimberMaterialClass::GetdefaultGrade() const
{
    return defaultGrade_ ? defaultGrade_.Get() : GetFirstGrade(data_.UseInGrade);
}

void TimberMaterialClass::SetdefaultGrade(TimberGradeClass* grade)
{
    if (defaultGrade_.Get() != grade) {
        defaultGrade_.Set(grade);
        SetModified();
    }
}

ManufacturedCodeClass* TimberMaterialClass::GetdefaultCode() const
{
    return defaultCode_ ? defaultCode_.Get() : GetCode(1);
}

void TimberMaterialClass::SetdefaultCode(ManufacturedCodeClass* code)
{
    if (defaultCode_.Get() != code) {
        defaultCode_.Set(code);
        SetModified();
    }
}

void TimberMaterialClass::SettimberProfile(DorvTimberProfileClass* profile)
{
    if (timberProfile_.Get() != profile) {
        timberProfile_.Set(profile);
        SetModified();
    }
}

// -------------------- Grades --------------------

TimberGradeClass* TimberMaterialClass::CreateAndAddGrade()
{
    return AppendNew<TimberGradeClass>(*grades_);
}

void TimberMaterialClass::RemoveGrade(TimberGradeClass* grade)
{
    RemoveItem(*grades_, grade);
}

TimberGradeClass* TimberMaterialClass::GetGrade(int index) const
{
    return ItemAt(*grades_, index);
}

int TimberMaterialClass::GetnumberOfInGrades() const
{
    return static_cast<int>(
        std::count_if(grades_->begin(), grades_->end(),
                      [](const TimberGradeClass* grade) { return grade->GetuseInGrade(); }));
}

TimberGradeClass* TimberMaterialClass::GetGradeByName(const QString& name) const
{
    for (TimberGradeClass* grade : *grades_) {
        if (SameTextIgnoringAsciiCase(grade->Getname(), name)) {
            return grade;
        }
    }
    return nullptr;
}

bool TimberMaterialClass::GradeNameAlreadyExists(const QString& name, bool useInGrade) const
{
    return std::any_of(grades_->begin(), grades_->end(), [&](const TimberGradeClass* grade) {
        return grade->GetuseInGrade() == useInGrade && grade->Getname() == name;
    });
}

TimberGradeClass* TimberMaterialClass::GetFirstGrade(bool useInGrade) const
{
    for (TimberGradeClass* grade : *grades_) {
        if (grade->GetuseInGrade() == useInGrade) {
            return grade;
        }
    }
    return nullptr;
}

TimberGradeClass* TimberMaterialClass::GetNextGrade(const TimberGradeClass* grade) const
{
    const int index = grades_->IndexOf(grade);
    if (index < 1) {
        return nullptr;
    }
    for (int i = index + 1; i <= grades_->count(); ++i) {
        if (grades_->GetItem(i)->GetuseInGrade() == grade->GetuseInGrade()) {
            return grades_->GetItem(i);
        }
    }
    return nullptr;
}

// -------------------- Product codes --------------------

TimberIBeamCodeClass* TimberMaterialClass::CreateAndAddIBeamCode()
{
    return AppendNew<TimberIBeamCodeClass>(*codes_);
}

ZiruriRedBeamCodeClass* TimberMaterialClass::CreateAndAddTecBeamCode()
{
    return AppendNew<ZiruriRedBeamCodeClass>(*codes_);
}

void TimberMaterialClass::RemoveCode(ManufacturedCodeClass* code)
{
    RemoveItem(*codes_, code);
}

ManufacturedCodeClass* TimberMaterialClass::GetCode(int index) const
{
    return ItemAt(*codes_, index);
}

ManufacturedCodeClass* TimberMaterialClass::GetCodeByName(const QString& name) const
{
    for (ManufacturedCodeClass* code : *codes_) {
        if (SameTextIgnoringAsciiCase(code->Getname(), name)) {
            return code;
        }
    }
    return nullptr;
}

bool TimberMaterialClass::CodeNameAlreadyExists(const QString& name,
                                                const ManufacturedCodeClass* except) const
{
    return std::any_of(codes_->begin(), codes_->end(), [&](const ManufacturedCodeClass* code) {
        return code != except && code->Getname() == name;
    });
}

ManufacturedCodeClass* TimberMaterialClass::GetNextCode(const ManufacturedCodeClass* code) const
{
    const int index = codes_->IndexOf(code);
    return index < 1 ? nullptr : ItemAt(*codes_, index + 1);
}

ManufacturedCodeClass* TimberMaterialClass::GetClosestCode(double depth, double width) const
{
    double bestDepth = 10000;
    double bestWidth = 10000;
    ManufacturedCodeClass* closest = nullptr;
    for (ManufacturedCodeClass* code : *codes_) {
        // Plain I-beam codes only: TecBeam and webbed-beam codes are not chosen by their size.
        if (typeid(*code) != typeid(TimberIBeamCodeClass)) {
            continue;
        }
        const double depthDistance = std::fabs(code->GetactualDepth() - depth);
        const double widthDistance = std::fabs(code->GetactualWidth() - width);
        if (depthDistance <= bestDepth && widthDistance <= bestWidth) {
            closest = code;
            bestDepth = depthDistance;
            bestWidth = widthDistance;
        }
    }
    return closest;
}

ManufacturedCodeClass* TimberMaterialClass::GetClosestCode(const QString& depth, const QString& width) const
{
    double depthValue = 0;
    double widthValue = 0;
    if (!TryTextToFloat(depth, depthValue) || !TryTextToFloat(width, widthValue)) {
        return nullptr;
    }
    return GetClosestCode(depthValue, widthValue);
}

void TimberMaterialClass::SortCodes(int32_t order)
{
    using Less = bool (*)(const DorvObjectClass*, const DorvObjectClass*);
    static constexpr Less orders[] = {
        [](const DorvObjectClass* a, const DorvObjectClass* b) {
            return MarkNameGreater(b->Getname(), a->Getname());
        },
        [](const DorvObjectClass* a, const DorvObjectClass* b) {
            return MarkNameGreater(a->Getname(), b->Getname());
        },
        [](const DorvObjectClass* a, const DorvObjectClass* b) {
            const auto* first = static_cast<const ManufacturedCodeClass*>(a);
            const auto* second = static_cast<const ManufacturedCodeClass*>(b);
            return std::pair(first->GetactualDepth(), first->GetactualWidth()) <
                   std::pair(second->GetactualDepth(), second->GetactualWidth());
        },
    };
    if (order >= 0 && order < static_cast<int32_t>(std::size(orders))) {
        codes_->Sort(orders[order]);
    }
}

// -------------------- Dimensions --------------------

DepthDimensionClass* TimberMaterialClass::GetDepthBySize(const QString& size) const
{
    return dimensions_->GetExactDepth(size);
}

WidthDimensionClass* TimberMaterialClass::GetWidthBySize(const QString& size) const
{
    return dimensions_->GetExactWidth(size);
}

DepthDimensionClass* TimberMaterialClass::GetClosestDepth(double size) const
{
    return dimensions_->GetClosestDepth(size);
}

DepthDimensionClass* TimberMaterialClass::GetClosestDepth(const QString& size) const
{
    return dimensions_->GetClosestDepth(size);
}

WidthDimensionClass* TimberMaterialClass::GetClosestWidth(double size) const
{
    return dimensions_->GetClosestWidth(size);
}

WidthDimensionClass* TimberMaterialClass::GetClosestWidth(const QString& size) const
{
    return dimensions_->GetClosestWidth(size);
}

DepthDimensionClass* TimberMaterialClass::GetNextDepth(const DepthDimensionClass* depth) const
{
    return dimensions_->GetNextDepth(depth);
}

WidthDimensionClass* TimberMaterialClass::GetNextWidth(const WidthDimensionClass* width) const
{
    return dimensions_->GetNextWidth(width);
}

// -------------------- Maintenance --------------------

void TimberMaterialClass::SortTimberSizes(int32_t order)
{
    for (TimberGradeClass* grade : *grades_) {
        grade->SortTimberSizes(order);
    }
}

void TimberMaterialClass::UpdateTimberSizes()
{
    for (TimberGradeClass* grade : *grades_) {
        if (!Getmanufactured() && grade->GetuseInGrade() == data_.UseInGrade && grade->Getpreference()) {
            grade->UpdateTimberSizes();
        } else {
            grade->ClearTimberSizes();
        }
    }
}

void TimberMaterialClass::UpdateGradeGr()
{
    if (Getmanufactured()) {
        return;
    }
    for (TimberGradeClass* grade : *grades_) {
        if (grade->GetGr() == 0) {
            grade->SetGr(RoundHalfEven(grade->GetE() / 12));
        }
    }
}

void TimberMaterialClass::UpdateNormalisationData()
{
    if (Getmanufactured() || !data_.UseInGrade) {
        for (TimberGradeClass* grade : *grades_) {
            grade->ClearNormalisationLists();
        }
        return;
    }
    for (int i = 1; i <= dimensions_->GetnumberOfDepths(); ++i) {
        for (TimberGradeClass* grade : *grades_) {
            grade->UpdateNormalisationList(dimensions_->GetDepth(i), true, true);
        }
    }
    for (int i = 1; i <= dimensions_->GetnumberOfWidths(); ++i) {
        for (TimberGradeClass* grade : *grades_) {
            grade->UpdateNormalisationList(dimensions_->GetWidth(i), true, false);
        }
    }
}

void TimberMaterialClass::CheckNormalisationData()
{
    for (TimberGradeClass* grade : *grades_) {
        grade->CheckNormalisationData();
    }
}

void TimberMaterialClass::FixUpGradeNFDuplicates()
{
    for (TimberGradeClass* grade : *grades_) {
        grade->FixUpDuplicates();
    }
}

void TimberMaterialClass::UpdateTecBeamCodes()
{
    if (data_.TypeOfTimber != MTB) {
        return;
    }
    std::vector<ManufacturedCodeClass*> replaced;
    const int oldCount = codes_->count();
    for (int i = 1; i <= oldCount; ++i) {
        ManufacturedCodeClass* code = codes_->GetItem(i);
        if (dynamic_cast<ZiruriRedBeamCodeClass*>(code)) {
            continue;
        }
        code->PastePropertiesTo(*CreateAndAddTecBeamCode(), true);
        replaced.push_back(code);
    }
    for (ManufacturedCodeClass* code : replaced) {
        RemoveCode(code);
    }
}

void TimberMaterialClass::RecalculateProperties(const LoadMaterialCollectionRecord& options)
{
    for (ManufacturedCodeClass* code : *codes_) {
        if (code->ValidateAllData1(nullptr, nullptr, false, false)) {
            code->RecalculateProperties(options);
        }
    }
}

// -------------------- Validation --------------------

namespace {

// A common value that must lie in a closed range for the families it applies to.
struct RangeCheck
{
    double (*value)(const R&);
    TimberSetType families;
    double low;
    double high;
    const char* what;
    // The bounds are shown as reals rather than whole numbers.
    bool realBounds;
};

constexpr TimberSetType allTypes = TimberSetType::All();
constexpr TimberSetType creepWidthTypes{GLB, RT, SST};

constexpr RangeCheck rangeChecks[] = {
    {[](const R& r) { return r.J21; }, allTypes, 0.5, 5, "J2", true},
    {[](const R& r) { return r.J2WidthCheck; }, creepWidthTypes, 10, 1000, "J2 width", false},
    {[](const R& r) { return r.J22; }, creepWidthTypes, 0.5, 5, "J22", true},
    {[](const R& r) { return r.PreCamberRadius; }, TimberSetType{GLB}, 0, 5000, "pre camber radius", false},
    {[](const R& r) { return r.LaminationThickness; }, TimberSetType{GLB, LVL, CST}, 1, 100,
     "lamination thickness", false},
    {[](const R& r) { return r.SteelDiameter; }, TimberSetType{CST}, 5, 150, "steel bar diameter", false},
    {[](const R& r) { return r.SteelDensity; }, TimberSetType{CST}, 2000, 10000, "steel density", false},
    {[](const R& r) { return static_cast<double>(r.ESteel); }, TimberSetType{CST}, 50000, 300000, "E steel",
     false},
};

QString BoundText(double bound, bool real)
{
    return real ? XmlRealText(bound) : QString::number(static_cast<int64_t>(bound));
}

struct BearingCheck
{
    int32_t R::*field;
    const char* what;
};
constexpr BearingCheck bearingChecks[] = {
    {&R::EndBearLengthMin, "minimum end bearing length"},
    {&R::EndBearLengthMax, "maximum end bearing length"},
    {&R::InterBearLengthMin, "minimum internal bearing length"},
};
constexpr int32_t MaxBearingLength = 200;

// The position of a list value in messages, from 1.
QString Position(size_t index)
{
    return QString::number(index + 1);
}

// The first value of the list that is not positive; -1 when all are.
int FirstNotPositive(std::span<const double> values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

QString TimberMaterialClass::CommonDataFault() const
{
    for (const RangeCheck& check : rangeChecks) {
        if (!check.families.Contains(data_.TypeOfTimber)) {
            continue;
        }
        const double value = check.value(data_);
        if (!(value >= check.low && value <= check.high)) {
            return QStringLiteral("The value for ") + QString::fromLatin1(check.what) +
                   QStringLiteral(" must be between ") + BoundText(check.low, check.realBounds) +
                   QStringLiteral(" and ") + BoundText(check.high, check.realBounds) + QStringLiteral(".");
        }
    }
    if (!Getmanufactured()) {
        if (dimensions_->GetnumberOfDepths() < 1) {
            return QStringLiteral("At least one depth must be set.");
        }
        if (dimensions_->GetnumberOfWidths() < 1) {
            return QStringLiteral("At least one width must be set.");
        }
    }
    return {};
}

QString TimberMaterialClass::ManufacturedDataFault() const
{
    for (const BearingCheck& check : bearingChecks) {
        const int32_t length = data_.*check.field;
        if (length <= 0 || length > MaxBearingLength) {
            return QStringLiteral("The value for ") + QString::fromLatin1(check.what) +
                   QStringLiteral(" must be greater than 0 and less or equal 200.");
        }
    }
    const bool crossLam = GettimberMCL();
    if (const int i = FirstNotPositive(data_.K12); i >= 0) {
        return crossLam ? QStringLiteral("The value for K12") + (i == 0 ? u'X' : u'Y') +
                              QStringLiteral(" coefficient must be greater than 0.")
                        : QStringLiteral("The value for K12[") + Position(static_cast<size_t>(i)) +
                              QStringLiteral("] coefficient must be greater than 0.");
    }
    if (const int i = FirstNotPositive(data_.WorkingStressData.K1); i >= 0) {
        return QStringLiteral("The value for working stress K1[") + Position(static_cast<size_t>(i)) +
               QStringLiteral("] coefficient must be greater than 0.");
    }
    const QString limitState = crossLam ? QStringLiteral("limit state") : QStringLiteral("limited state");
    const MD& limit = data_.LimitStateData;
    if (const int i = FirstNotPositive(limit.K1); i >= 0) {
        return QStringLiteral("The value for ") + limitState + QStringLiteral(" K1[") +
               Position(static_cast<size_t>(i)) + QStringLiteral("] coefficient must be greater than 0.");
    }
    const std::pair<std::span<const double>, const char*> chiLists[] = {{limit.ChiShear, "Shear"},
                                                                        {limit.ChiBending, "Bending"}};
    for (const auto& [values, action] : chiLists) {
        const int i = FirstNotPositive(values);
        if (i < 0) {
            continue;
        }
        const QString position = Position(static_cast<size_t>(i));
        const QString word = QString::fromLatin1(action);
        return crossLam
                   ? QStringLiteral("The value for limit state factor for '") + word +
                         QStringLiteral("' for Application Category ") + position +
                         QStringLiteral(" must be greater than 0.")
                   : QStringLiteral("The value for limited state chi[") + position + QStringLiteral("] ") +
                         word.toLower() + QStringLiteral(" coefficient must be greater than 0.");
    }
    if (!(data_.WorkingStressData.F_t_web > 0)) {
        return QStringLiteral("The value for working stress F't web must be greater than 0.");
    }
    if (!(limit.F_t_web > 0)) {
        return QStringLiteral("The value for limit state F't web must be greater than 0.");
    }
    return {};
}

namespace {

// Shows `fault` when asked; true when there is none.
bool Passes(const QString& fault, bool showError)
{
    if (fault.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(fault, mtError);
    }
    return false;
}

} // namespace

bool TimberMaterialClass::Validate(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    QString fault = CommonDataFault();
    if (fault.isEmpty() && Getmanufactured()) {
        fault = ManufacturedDataFault();
    }
    return ConcludeValidation(ValidationCode, fault, showError);
}

bool TimberMaterialClass::ValidateCommonData(bool showError) const
{
    return Passes(CommonDataFault(), showError);
}

bool TimberMaterialClass::ValidateManufactured(DorvObjectClass* owner, const DorvSystemDataClass* systemData,
                                               bool showError)
{
    if (!Passes(ManufacturedDataFault(), showError)) {
        return false;
    }
    for (ManufacturedCodeClass* code : *codes_) {
        if (!code->Validate(owner, systemData, showError)) {
            return false;
        }
    }
    return true;
}

bool TimberMaterialClass::ValidateDynamicFactors(bool showError) const
{
    ValidationErrors().Exclude(DynamicFactorsValidationCode);
    if (Declared::ValidateDynamicFactors(showError)) {
        return true;
    }
    RecordValidationError(DynamicFactorsValidationCode);
    return false;
}

bool TimberMaterialClass::ValidateAllData(DorvObjectClass* owner, const DorvSystemDataClass* systemData,
                                          bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    bool valid = ValidateCommonData(showError) && ValidateDynamicFactors(showError);
    if (valid && Getmanufactured()) {
        valid = ValidateManufactured(owner, systemData, showError);
    } else if (valid) {
        for (TimberGradeClass* grade : *grades_) {
            if (grade->GetuseInGrade() == data_.UseInGrade && !grade->Validate(showError)) {
                valid = false;
                break;
            }
        }
    }
    if (!valid) {
        RecordValidationError(ValidationCode);
    }
    return valid;
}

// -------------------- Catalogue slots --------------------

void TimberMaterialClass::SetDefaultSizeFormatList()
{
    Declared::SetDefaultSizeFormatList();
    struct Entry
    {
        const char* name;
        const char* code;
    };
    static constexpr Entry manufacturedEntries[] = {{"Size", "<SIZE>"}, {"Material name", "<MATERIAL_NAME>"}};
    static constexpr Entry sizedEntries[] = {{"Depth", "<DEPTH>"},
                                             {"Width", "<WIDTH>"},
                                             {"Grade", "<GRADE>"},
                                             {"Material name", "<MATERIAL_NAME>"}};
    const std::span<const Entry> entries = Getmanufactured() ? std::span<const Entry>(manufacturedEntries)
                                                             : std::span<const Entry>(sizedEntries);
    for (const Entry& entry : entries) {
        MaterialSizeFormatClass* format = CreateAndAddMaterialSizeFormat();
        format->Setname(QString::fromLatin1(entry.name));
        format->Setcode(QString::fromLatin1(entry.code));
    }
}

void TimberMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    if (kind == rift_All || kind == rift_Grade) {
        for (TimberGradeClass* grade : *grades_) {
            grade->Setimport(state);
        }
    }
    if (kind == rift_All || kind == rift_Depth || kind == rift_Width) {
        dimensions_->ResetImportFlag(kind, state);
    }
    if (kind == rift_All || kind == rift_Code) {
        for (ManufacturedCodeClass* code : *codes_) {
            code->Setimport(state);
        }
    }
}

// -------------------- Saving and loading --------------------

void TimberMaterialClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.DefaultGradeIndex = NumberOf(*grades_, defaultGrade_.Get());
    data_.CurrentGradeIndex = NumberOf(*grades_, currentGrade_.Get());
    data_.DefaultManufacturedCodeIndex = NumberOf(*codes_, defaultCode_.Get());
    data_.CurrentManufacturedCodeIndex = NumberOf(*codes_, currentCode_.Get());
    if (timberProfile_) {
        data_.TimberProfileName = timberProfile_->Getname().left(Record::ProfileNameLength);
    }
}

void TimberMaterialClass::RestoreObject(std::unique_ptr<DorvObjectClass> object)
{
    // Older files kept the dimensions directly under the material.
    if (dynamic_cast<DepthDimensionClass*>(object.get())) {
        object->PastePropertiesTo(*dimensions_->CreateAndAddDepth(), true);
        return;
    }
    if (dynamic_cast<WidthDimensionClass*>(object.get())) {
        object->PastePropertiesTo(*dimensions_->CreateAndAddWidth(), true);
        return;
    }
    Declared::RestoreObject(std::move(object));
}

void TimberMaterialClass::RenumberComponents()
{
    Declared::RenumberComponents();
    grades_->RenumberItems();
    for (TimberGradeClass* grade : *grades_) {
        grade->RenumberComponents();
    }
    dimensions_->RenumberComponents();
    codes_->RenumberItems();
}

void TimberMaterialClass::FixUp()
{
    Declared::FixUp();
    defaultGrade_.Set(ItemAt(*grades_, data_.DefaultGradeIndex));
    currentGrade_.Set(ItemAt(*grades_, data_.CurrentGradeIndex));
    defaultCode_.Set(ItemAt(*codes_, data_.DefaultManufacturedCodeIndex));
    currentCode_.Set(ItemAt(*codes_, data_.CurrentManufacturedCodeIndex));
    for (TimberGradeClass* grade : *grades_) {
        grade->FixUp();
    }
    dimensions_->FixUp();
    for (ManufacturedCodeClass* code : *codes_) {
        code->FixUp();
    }
    const auto* catalogue = GetParent<DorvTimberProfileSource>();
    timberProfile_.Set(catalogue ? catalogue->GetTimberProfileByName(data_.TimberProfileName) : nullptr);
}

void TimberMaterialClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    Declared::SetToRedraw();
    if (!Getmanufactured()) {
        return;
    }
    // The codes' requests would come back up to the material.
    SetmodifySelf(false);
    for (ManufacturedCodeClass* code : *codes_) {
        code->SetToRedraw();
    }
    SetmodifySelf(true);
}

// -------------------- Paste --------------------

void TimberMaterialClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* material = dynamic_cast<TimberMaterialClass*>(&target);
    if (!material) {
        return;
    }
    material->SettypeOfTimber(data_.TypeOfTimber);
    PasteGradesAndCodesTo(*material, false);
}

void TimberMaterialClass::PastePropertiesToImport(DorvMaterialClass& target, bool copyName)
{
    Declared::PastePropertiesToImport(target, copyName);
    auto* material = dynamic_cast<TimberMaterialClass*>(&target);
    if (!material) {
        return;
    }
    PasteFields(*material);
    material->SettypeOfTimber(data_.TypeOfTimber);
    dimensions_->PastePropertiesToImport(*material->dimensions_, copyName);
    PasteGradesAndCodesTo(*material, true);
}

void TimberMaterialClass::PasteGradesAndCodesTo(TimberMaterialClass& target, bool importOnly)
{
    for (TimberGradeClass* grade : *grades_) {
        if (importOnly && !grade->Getimport()) {
            continue;
        }
        TimberGradeClass* into = importOnly ? target.GetGradeByName(grade->Getname()) : nullptr;
        grade->PastePropertiesTo(into ? *into : *target.CreateAndAddGrade(), true);
    }
    for (ManufacturedCodeClass* code : *codes_) {
        if (importOnly && !code->Getimport()) {
            continue;
        }
        ManufacturedCodeClass* into = importOnly ? target.GetCodeByName(code->Getname()) : nullptr;
        if (!into) {
            // The class the family calls for; a family whose own class is not made here keeps the
            // source code's class.
            std::unique_ptr<ManufacturedCodeClass> made = target.NewCodeFor(data_.TypeOfTimber);
            if (!made) {
                made.reset(static_cast<ManufacturedCodeClass*>(
                    DorvObjectClass::GetClassReferenceByID(code->GetClassID())->create(&target).release()));
            }
            into = made.get();
            target.codes_->Add(std::move(made));
            target.SetModified();
        }
        code->PastePropertiesTo(*into, true);
    }
}
