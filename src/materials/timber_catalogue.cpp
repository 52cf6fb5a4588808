#include "materials/timber_catalogue.h"

#include "base/dorv_exception.h"
#include "common/core/field_table.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "common/core/xml_writer.h"
#include "common/settings/system_file_reading.h"
#include "materials/catalogue_file.h"
#include "materials/catalogue_lists.h"
#include "platform/legacy_ini.h"

#include <QFile>

#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace catalogue_lists;
using R = DorvTimberMaterialCollectionSaveDataType;
using C = DorvTimberMaterialCollectionClass;

// Both live in snapshots only; the file keeps neither.
const DorvFieldRow<R> collectionFields[] = {
    {"CurrentMaterialName", nullptr, dfr_RunTime, dcr_Keep,
     DorvField<&R::CurrentMaterialName, R::NameLength>()},
    {"LastSortingIndex", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LastSortingIndex>()},
};

QString MaterialsCaption(const C&)
{
    return QStringLiteral("Saving timber material data");
}
QString TreatmentsCaption(const C&)
{
    return QStringLiteral("Saving timber treatment data");
}

// The two record lists hold classes of one line of descent: each takes only its own kind.
bool IsMissingMaterial(const MatchMissingMaterialClass& record)
{
    return dynamic_cast<const MatchMissingTimberMaterialClass*>(&record) != nullptr;
}
bool IsMissingSupportMaterial(const MatchMissingMaterialClass& record)
{
    return dynamic_cast<const MatchMissingSupportMaterialClass*>(&record) != nullptr;
}

// Product-box materials are built from the others, so they sort, recalculate and resolve after them.
int TypeRank(const DorvObjectClass* material)
{
    return static_cast<const TimberMaterialClass*>(material)->GettypeOfTimber() == PWB ? 11 : 1;
}

// The families a bearing's support material may be taken from.
constexpr std::array<TimberType, 4> supportTypes{GLB, LVL, RT, SST};

// The profiles every catalogue offers, in order: the first when there is none, the second beside it.
constexpr std::array<const char*, 2> defaultProfileNames{"Standard", "GLTAA"};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvTimberMaterialCollectionClass", collectionFields);
    return table;
}

const DorvOwnedParts<C>& C::Parts()
{
    static constexpr DorvOwnedPart<C> parts[] = {
        DorvShowingProgress(&MaterialsCaption, DorvOwnedItems<&C::materials_>("materials", dow_Always)),
        DorvShowingProgress(&TreatmentsCaption, DorvOwnedItems<&C::treatments_>("treatments", dow_Always)),
        DorvOwnedItems<&C::profiles_>("profiles", dow_Always),
        DorvOwnedItems<&C::missingMaterials_, dlp_None, nullptr, &IsMissingMaterial>("missingMaterials",
                                                                                     dow_Always),
        DorvOwnedItems<&C::missingSupportMaterials_, dlp_None, nullptr, &IsMissingSupportMaterial>(
            "missingSupportMaterials", dow_Always),
    };
    static constexpr DorvOwnedParts<C> table(parts, dpl_BeforeBase);
    return table;
}

QString C::FileNameFor(MaterialCodeTypeSet materialCode)
{
    return materialCode == mct_NewZealand ? QStringLiteral("DorvTimberMaterialNZ.3dta")
                                          : QStringLiteral("DorvTimberMaterial.3dta");
}

void C::CreateLists()
{
    Declared::CreateLists();
    currentMaterial_.Clear();
    materials_ = std::make_unique<TimberMaterialListClass>(this);
    treatments_ = std::make_unique<DorvTimberTreatmentListClass>(this);
    profiles_ = std::make_unique<DorvTimberProfileListClass>(this);
    missingMaterials_ = std::make_unique<MatchMissingMaterialListClass>(this);
    missingSupportMaterials_ = std::make_unique<MatchMissingMaterialListClass>(this);
}

void C::ClearLists()
{
    Declared::ClearLists();
    SortMaterials(3);
    currentMaterial_.Clear();
    // The profiles and the replacements the user chose stay.
    if (materials_) {
        materials_->Clear();
    }
    if (treatments_) {
        treatments_->Clear();
    }
}

void C::SetcurrentMaterial(TimberMaterialClass* material)
{
    if (material == currentMaterial_.Get()) {
        return;
    }
    currentMaterial_.Set(material);
    data_.CurrentMaterialName = material ? material->Getname().left(Record::NameLength) : QString();
}

int C::GetnumberOfMaterialsToImport() const
{
    int count = 0;
    for (const TimberMaterialClass* material : *materials_) {
        count += material->Getimport() ? 1 : 0;
    }
    return count;
}

TimberMaterialClass* C::CreateAndAddMaterial()
{
    std::unique_ptr<TimberMaterialClass> material = TimberMaterialClass::CreateMaterial(this);
    TimberMaterialClass* added = material.get();
    // Now, not at the next fix-up: a catalogue saved before one must read back as it was written.
    added->SetDefaultSizeFormatList();
    added->SetsortNumber(materials_->Add(std::move(material)));
    SetModified();
    return added;
}

DorvTimberTreatmentClass* C::CreateAndAddTreatment()
{
    SetModified();
    return AddNew(*treatments_, this);
}

DorvTimberProfileClass* C::CreateAndAddProfile(const QString& name)
{
    DorvTimberProfileClass* profile = AddNew(*profiles_, this);
    profile->Setname(name);
    SetModified();
    return profile;
}

void C::RemoveMaterial(TimberMaterialClass* material)
{
    if (material == currentMaterial_.Get()) {
        SetcurrentMaterial(nullptr);
    }
    RemoveFrom(*materials_, material);
    SetModified();
}

void C::RemoveTreatment(DorvTimberTreatmentClass* treatment)
{
    RemoveFrom(*treatments_, treatment);
    SetModified();
}

TimberMaterialClass* C::GetMaterialByName(const QString& name) const
{
    return FindByName(*materials_, name);
}

DorvTimberTreatmentClass* C::GetTreatmentByName(const QString& name) const
{
    return FindByName(*treatments_, name);
}

DorvTimberProfileClass* C::GetProfileByName(const QString& name) const
{
    return FindByName(*profiles_, name);
}

bool C::MaterialNameAlreadyExists(const QString& name, const TimberMaterialClass* except) const
{
    return NameTakenBesides(*materials_, name, except);
}

bool C::TreatmentNameAlreadyExists(const QString& name, const DorvTimberTreatmentClass* except) const
{
    return NameTakenBesides(*treatments_, name, except);
}

QString C::GetNextTreatmentName(const QString& name) const
{
    return NextFreeName(*treatments_, name, u'_');
}

TimberMaterialClass* C::GetFirstMaterialByType(TimberType type) const
{
    for (TimberMaterialClass* material : *materials_) {
        if (material->GettypeOfTimber() == type) {
            return material;
        }
    }
    return nullptr;
}

QString C::GetFirstSupportMaterialName() const
{
    for (const TimberMaterialClass* material : *materials_) {
        const bool supportType = std::find(supportTypes.begin(), supportTypes.end(),
                                           material->GettypeOfTimber()) != supportTypes.end();
        if (supportType && !material->GetuseInGrade()) {
            return material->Getname();
        }
    }
    return {};
}

MatchMissingMaterialClass* C::FindMatchMissingMaterial(const QString& missingName, bool createNew)
{
    return FindMatchMissingIn<MatchMissingTimberMaterialClass>(*missingMaterials_, missingName, createNew);
}

void C::SortMaterials(int order)
{
    data_.LastSortingIndex = order;
    switch (order) {
    case 0:
    case 1:
        SortByName(*materials_, order);
        return;
    case 2:
        materials_->Sort([](const DorvObjectClass* a, const DorvObjectClass* b) {
            return static_cast<const TimberMaterialClass*>(a)->GetsortNumber() <
                   static_cast<const TimberMaterialClass*>(b)->GetsortNumber();
        });
        return;
    case 3:
    case 4:
        materials_->Sort([order](const DorvObjectClass* a, const DorvObjectClass* b) {
            return order == 3 ? TypeRank(a) < TypeRank(b) : TypeRank(b) < TypeRank(a);
        });
        return;
    default:
        return;
    }
}

void C::SortTreatments(int order)
{
    SortByName(*treatments_, order);
}

void C::SortTimberSizes(int order)
{
    for (TimberMaterialClass* material : *materials_) {
        material->SortTimberSizes(order);
    }
}

void C::RecalculateProperties(const LoadMaterialCollectionRecord& options)
{
    const int32_t remembered = data_.LastSortingIndex;
    SortMaterials(3);
    for (TimberMaterialClass* material : *materials_) {
        material->RecalculateProperties(options);
    }
    SortMaterials(remembered);
}

void C::UpdateTimberSizes()
{
    for (TimberMaterialClass* material : *materials_) {
        if (material->Getmodified()) {
            material->UpdateTimberSizes();
        }
    }
}

void C::ResetImportFlag(ResetImportFlagTypeSet kind, bool state)
{
    for (TimberMaterialClass* material : *materials_) {
        if (kind == rift_All) {
            material->Setimport(state);
        }
        material->ResetImportFlag(kind, state);
    }
}

void C::FixUpTreatmentData()
{
    CallOnEach(*materials_, &TimberMaterialClass::FixUpTreatmentData);
}

void C::StoreSaveTreatmentData()
{
    CallOnEach(*materials_, &TimberMaterialClass::StoreSaveTreatmentData);
}

void C::UpdateMaterialsTreatmentList()
{
    CallOnEach(*materials_, &TimberMaterialClass::UpdateTreatmentList);
}

void C::RestoreItUndoRedoList(DorvOwnedListBase& list, DorvStream& stream)
{
    list.Clear();
    RestoreItUndoRedoItems(stream);
    DoAfterRestoreItUndoRedo();
}

void C::RestoreItUndoRedoMaterials(DorvStream& stream)
{
    RestoreItUndoRedoList(*materials_, stream);
    for (TimberMaterialClass* material : *materials_) {
        material->SetToRedraw();
    }
}

void C::RestoreItUndoRedoTreatments(DorvStream& stream)
{
    RestoreItUndoRedoList(*treatments_, stream);
}

std::vector<DorvTreatmentClass*> C::GetCatalogueTreatments() const
{
    return {treatments_->begin(), treatments_->end()};
}

DorvTreatmentClass* C::FindTreatment(SpanMaterialTypeSet kind, const QString& name) const
{
    if (kind == smt_Timber) {
        return GetTreatmentByName(name);
    }
    const auto* library = GetParent<DorvTreatmentLibrary>();
    return library ? library->FindTreatment(kind, name) : nullptr;
}

void C::StoreSaveData()
{
    Declared::StoreSaveData();
    // The name itself: a name that reads like an escape ("&amp;") must find its material again.
    if (const TimberMaterialClass* material = currentMaterial_.Get()) {
        data_.CurrentMaterialName = material->Getname().left(Record::NameLength);
    }
}

void C::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    AddVersionNumber(attributes);
}

void C::RenumberComponents()
{
    Declared::RenumberComponents();
    materials_->RenumberItems();
    for (TimberMaterialClass* material : *materials_) {
        material->RenumberComponents();
    }
    treatments_->RenumberItems();
}

void C::UpgradeOlderData()
{
    const int32_t version = GetversionNumber();
    if (version < SizesVersion) {
        for (TimberMaterialClass* material : *materials_) {
            material->UpdateTimberSizes();
        }
    }
    if (version < GradeDataVersion) {
        for (TimberMaterialClass* material : *materials_) {
            material->UpdateGradeGr();
            material->UpdateTecBeamCodes();
            material->CheckNormalisationData();
            material->UpdateNormalisationData();
        }
    }
}

void C::FixUp()
{
    Declared::FixUp();
    if (profiles_->count() == 0) {
        CreateAndAddProfile(QString::fromLatin1(defaultProfileNames[0]));
    }
    if (profiles_->count() == 1) {
        CreateAndAddProfile(QString::fromLatin1(defaultProfileNames[1]));
    }
    UpgradeOlderData();
    // Cross-laminated and product-box materials resolve after the materials they are built from.
    const auto stage = [](const TimberMaterialClass* material) {
        switch (material->GettypeOfTimber()) {
        case MCL:
            return 1;
        case PWB:
            return 2;
        default:
            return 0;
        }
    };
    for (int pass = 0; pass <= 2; ++pass) {
        for (TimberMaterialClass* material : *materials_) {
            if (stage(material) == pass) {
                material->FixUp();
            }
        }
    }
    currentMaterial_.Set(GetMaterialByName(data_.CurrentMaterialName));
}

void C::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* catalogue = dynamic_cast<C*>(&target);
    if (!catalogue) {
        return;
    }
    for (TimberMaterialClass* material : *materials_) {
        material->PastePropertiesTo(*catalogue->CreateAndAddMaterial(), true);
    }
}

void C::SaveCollection(const QString& folder, MaterialCodeTypeSet materialCode, DorvProgressClass* progress)
{
    SaveToFile(folder + FileNameFor(materialCode), progress);
}

// -------------------- Older INI timber data --------------------

namespace {

// One material's own keys of the older file and their defaults; a missing key takes the default.
struct LegacyIntegerKey
{
    const char* key;
    int32_t defaultValue;
    void (TimberMaterialClass::*set)(int32_t);
};
constexpr LegacyIntegerKey legacyIntegerKeys[] = {
    {"ESteel", 200000, &TimberMaterialClass::SeteSteel},
    {"End Bearing", 35, &TimberMaterialClass::SetendBearLengthMin},
    {"Internal Bearing", 70, &TimberMaterialClass::SetinterBearLengthMin},
    {"End Bearing Max", 35, &TimberMaterialClass::SetendBearLengthMax},
};
// Integers in the file, real values in the material.
struct LegacyWholeKey
{
    const char* key;
    int32_t defaultValue;
    void (TimberMaterialClass::*set)(double);
};
constexpr LegacyWholeKey legacyWholeKeys[] = {
    {"LaminationThickness", 10, &TimberMaterialClass::SetlaminationThickness},
    {"SteelDiameter", 18, &TimberMaterialClass::SetsteelDiameter},
    {"J2WidthCheck", 0, &TimberMaterialClass::Setj2WidthCheck},
};
// Taken only when the text is a number.
struct LegacyRealKey
{
    const char* key;
    void (TimberMaterialClass::*set)(double);
};
constexpr LegacyRealKey legacyRealKeys[] = {
    {"PreCamber", &TimberMaterialClass::SetpreCamberRadius},
    {"J2", &TimberMaterialClass::Setj21},
    {"J2_2", &TimberMaterialClass::Setj22},
};
struct LegacyFlagKey
{
    const char* key;
    void (TimberMaterialClass::*set)(bool);
};
constexpr LegacyFlagKey legacyFlagKeys[] = {
    {" Softwood", &TimberMaterialClass::SetsoftWood},
    {"Lams Vertical", &TimberMaterialClass::SetlamsVertical},
    {"Round Species", &TimberMaterialClass::SetradiataPine},
    {"Use K1", &TimberMaterialClass::SetuseK1},
};

// The family the older flags name, the first that is set deciding.
struct LegacyTypeFlag
{
    const char* key;
    bool defaultValue;
    TimberType type;
};
constexpr LegacyTypeFlag legacyTypeFlags[] = {
    {"Manufactured", false, MIB},
    {"Round Timber", false, RT},
    {"CompositeSteelTimber", false, CST},
    {"GlueLam", true, GLB},
};

const QString defaultK1Values = QStringLiteral("0.53 0.88 1.14 1.40 1.75 1.75");

std::optional<double> NumberIn(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Items of a blank-separated list that are numbers greater than 0 replace the values at their places;
// the other values stay.
template <size_t N>
void TakePositiveItems(const QString& list, std::array<double, N>& values)
{
    const QStringList items = list.split(u' ', Qt::SkipEmptyParts);
    for (size_t i = 0; i < N && i < static_cast<size_t>(items.size()); ++i) {
        const std::optional<double> value = NumberIn(items[static_cast<qsizetype>(i)]);
        if (value && *value > 0) {
            values[i] = *value;
        }
    }
}

// χ values 1 to 3 from `key`, `key`2 and `key`3; each only when greater than 0.
void TakeChiValues(const TDrvIniFile& file, const QString& section, const QString& key,
                   std::array<double, 3>& values)
{
    const QString keys[] = {key, key + u'2', key + u'3'};
    for (size_t i = 0; i < values.size(); ++i) {
        const double value = file.ReadReal(section, keys[i], 0.8);
        if (value > 0) {
            values[i] = value;
        }
    }
}

void ReadLegacyMaterialKeys(const TDrvIniFile& file, TimberMaterialClass& material)
{
    const QString name = material.Getname();
    for (const LegacyFlagKey& flag : legacyFlagKeys) {
        (material.*flag.set)(file.ReadBool(name, QString::fromLatin1(flag.key), false));
    }
    for (const LegacyIntegerKey& entry : legacyIntegerKeys) {
        (material.*entry.set)(file.ReadInteger(name, QString::fromLatin1(entry.key), entry.defaultValue));
    }
    for (const LegacyWholeKey& entry : legacyWholeKeys) {
        (material.*entry.set)(file.ReadInteger(name, QString::fromLatin1(entry.key), entry.defaultValue));
    }
    for (const LegacyRealKey& entry : legacyRealKeys) {
        if (const auto value =
                NumberIn(file.ReadString(name, QString::fromLatin1(entry.key), QStringLiteral("0")))) {
            (material.*entry.set)(*value);
        }
    }
    material.Setnote(file.ReadString(name, QStringLiteral("Notes"), QString()));
    std::array<double, 2> k12{material.GetK12(1), material.GetK12(2)};
    TakePositiveItems(file.ReadString(name, QStringLiteral("K12"), QStringLiteral("1 1")), k12);
    material.SetK12(1, k12[0]);
    material.SetK12(2, k12[1]);

    ManufacturedDataRecord workingStress = material.GetworkingStressData();
    ManufacturedDataRecord limitState = material.GetlimitStateData();
    TakeChiValues(file, name, QStringLiteral("CHI"), limitState.ChiShear);
    TakeChiValues(file, name, QStringLiteral("CHI Bending"), limitState.ChiBending);
    TakePositiveItems(file.ReadString(name, QStringLiteral("K1 Values"), defaultK1Values), workingStress.K1);
    TakePositiveItems(file.ReadString(name, QStringLiteral("K1 Values LS"), defaultK1Values), limitState.K1);
    workingStress.F_t_web = file.ReadReal(name, QStringLiteral("F_t_web"), 10.4);
    limitState.F_t_web = file.ReadReal(name, QStringLiteral("F_t_web LS"), 10.4);
    material.SetworkingStressData(workingStress);
    material.SetlimitStateData(limitState);

    TimberType type = SST;
    for (const LegacyTypeFlag& flag : legacyTypeFlags) {
        if (file.ReadBool(name, QString::fromLatin1(flag.key), flag.defaultValue)) {
            type = flag.type;
            break;
        }
    }
    material.SettypeOfTimber(type);
    material.SetuseInGrade(file.ReadBool(name, QStringLiteral("Use Ingrade"), true));
}

// Depths (or widths) from the numeric keys of the material's section, with the section's under-size.
template <class Dimension>
void ReadLegacyDimensions(const TDrvIniFile& file, const QString& material, const QString& kind,
                          Dimension* (DorvDimensionsCollectionClass::*create)(),
                          DorvDimensionsCollectionClass& dimensions)
{
    const double underSize =
        NumberIn(file.ReadString(material + QStringLiteral(" UnderSize Limits"), kind, QStringLiteral("0")))
            .value_or(0);
    for (const QString& key : file.ReadSection(material + u' ' + kind)) {
        if (const auto size = NumberIn(key)) {
            Dimension* dimension = (dimensions.*create)();
            dimension->Setsize(*size);
            dimension->SetunderSize(std::round(underSize));
        }
    }
}

// A product code's list: item n (from 1) when it is there and is a number.
class LegacyItems
{
public:
    explicit LegacyItems(const QString& list) : items_(list.split(u' ', Qt::SkipEmptyParts)) {}

    std::optional<double> operator()(int n) const
    {
        return n >= 1 && n <= items_.size() ? NumberIn(items_[n - 1]) : std::nullopt;
    }

private:
    QStringList items_;
};

// The capacities both design methods' lists give, by item.
struct LegacyCapacityItem
{
    int item;
    double ManufacturedPropertiesRecord::*field;
};
constexpr LegacyCapacityItem legacyCapacityItems[] = {
    {6, &ManufacturedPropertiesRecord::MomentMax},
    {7, &ManufacturedPropertiesRecord::ShearMax},
    {11, &ManufacturedPropertiesRecord::EndReactMax},
    {12, &ManufacturedPropertiesRecord::InterReactMaxNoStiff},
    {13, &ManufacturedPropertiesRecord::InterReactMaxStiff},
    {15, &ManufacturedPropertiesRecord::F_B},
};

ManufacturedPropertiesRecord TakeCapacities(const LegacyItems& items, ManufacturedPropertiesRecord record)
{
    for (const LegacyCapacityItem& entry : legacyCapacityItems) {
        if (const auto value = items(entry.item)) {
            record.*entry.field = *value;
        }
    }
    return record;
}

const QString legacyCodeDefault = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

void ReadLegacyCode(const TDrvIniFile& file, const QString& material, TimberIBeamCodeClass& code)
{
    const QString key = code.Getname();
    const LegacyItems ws(
        file.ReadString(material + QStringLiteral(" Ingrade Properties"), key, legacyCodeDefault));
    const LegacyItems ls(file.ReadString(
        QStringLiteral("LS ") + material + QStringLiteral(" Ingrade Properties"), key, legacyCodeDefault));
    const auto whole = [](double value) { return static_cast<int32_t>(std::lround(value)); };
    if (const auto value = ws(1)) {
        code.Setdepth(whole(*value));
    }
    if (const auto value = ws(5)) {
        code.Setweight(*value);
    }
    code.SetworkingStressData(TakeCapacities(ws, code.GetworkingStressData()));
    code.SetlimitStateData(TakeCapacities(ls, code.GetlimitStateData()));
    if (const auto value = ws(2)) {
        code.SetflangeWidth(whole(*value));
    }
    if (const auto value = ws(3)) {
        code.SetflangeDepthTop(whole(*value));
        code.SetflangeDepthBottom(whole(*value));
    }
    if (const auto value = ws(8)) {
        code.SetEI(std::round(*value));
    }
    if (const auto value = ws(10)) {
        code.SetGJ(std::round(*value));
    }
    if (const auto value = ws(4)) {
        code.SetwebThick(*value);
    }
    if (const auto value = ws(14)) {
        code.SetY_Mod(*value);
    }
    if (const auto value = ws(16)) {
        code.SetGAW(*value);
    }
    // A code that gives no flange values takes the material's.
    ManufacturedPropertiesRecord workingStress = code.GetworkingStressData();
    ManufacturedPropertiesRecord limitState = code.GetlimitStateData();
    if (workingStress.F_B == 0) {
        workingStress.F_B = file.ReadReal(material, QStringLiteral("Fb Flange"), 18);
    }
    if (limitState.F_B == 0) {
        limitState.F_B = file.ReadReal(material, QStringLiteral("Fb Flange LS"), 53);
    }
    code.SetworkingStressData(workingStress);
    code.SetlimitStateData(limitState);
    if (code.GetY_Mod() == 0) {
        code.SetY_Mod(file.ReadReal(material, QStringLiteral("E Flange"), 15200));
    }
}

// Each size format whose code the text names is applied; the words after the code, up to the next
// code, become its text.
void ReadLegacyDisplayFormat(const TDrvIniFile& file, TimberMaterialClass& material)
{
    const QString text =
        file.ReadString(material.Getname(), QStringLiteral("TimberDisplayFormat"), QString());
    for (int i = 1; i <= material.GetnumberOfSizeFormats(); ++i) {
        MaterialSizeFormatClass* format = material.GetSizeFormat(i);
        const QString code = format->Getcode();
        const qsizetype at = code.isEmpty() ? -1 : text.indexOf(code);
        if (at < 0) {
            continue;
        }
        format->Setapply(true);
        const qsizetype from = at + code.size();
        const qsizetype next = text.indexOf(u'<', from);
        const QString words = text.mid(from, next < 0 ? -1 : next - from).trimmed();
        if (!words.isEmpty()) {
            format->Settext(words);
        }
    }
}

void ReadLegacyGrades(const TDrvIniFile& file, TimberMaterialClass& material)
{
    const QString name = material.Getname();
    while (material.GetnumberOfGrades() > 0) {
        material.RemoveGrade(material.GetGrade(1));
    }
    for (const QString& key : file.ReadSection(QStringLiteral("AS1720 Properties"))) {
        TimberGradeClass* grade = material.CreateAndAddGrade();
        grade->Setname(key);
        grade->LoadFromFile(file);
    }
    for (const QString& key : file.ReadSection(name + QStringLiteral(" Ingrade Properties"))) {
        TimberGradeClass* grade = material.CreateAndAddGrade();
        grade->Setname(key);
        grade->SetuseInGrade(true);
        grade->LoadFromFile(file);
        TimberIBeamCodeClass* code = material.CreateAndAddIBeamCode();
        code->Setname(key);
        ReadLegacyCode(file, name, *code);
    }
    const int32_t density = file.ReadInteger(name, QStringLiteral("Density"), 0);
    const int32_t moisture = file.ReadInteger(name, QStringLiteral("Moisture"), 15);
    for (int i = 1; i <= material.GetnumberOfGrades(); ++i) {
        material.GetGrade(i)->Setdensity(density);
        material.GetGrade(i)->Setmoisture(moisture);
    }
    material.SetdefaultGrade(
        material.GetGradeByName(file.ReadString(name, QStringLiteral("Default Grade"), QString())));
}

} // namespace

void C::ImportFromLegacyFile(const QString& folder, bool useSystemFile, DorvProgressClass* progress)
{
    const QString fileName =
        folder + (useSystemFile ? QStringLiteral("TimbProp.dta") : QStringLiteral("Timber.dta"));
    if (!QFile::exists(fileName)) {
        return;
    }
    const TDrvIniFile file(fileName);
    if (file.tooLarge()) {
        throw EReadError(QStringLiteral("The timber data file \"%1\" is too large to be one.").arg(fileName));
    }
    const QStringList names = file.ReadSection(QStringLiteral("Species List"));
    if (progress) {
        progress->SetCaption(QStringLiteral("Loading timber material data"));
        progress->SetMin(0);
        progress->SetMax(static_cast<int32_t>(names.size()));
    }
    int done = 0;
    for (const QString& name : names) {
        TimberMaterialClass* material = CreateAndAddMaterial();
        material->Setname(name);
        ReadLegacyMaterialKeys(file, *material);
        ReadLegacyGrades(file, *material);
        DorvDimensionsCollectionClass& dimensions = *material->GetdimensionsCollection();
        ReadLegacyDimensions(file, name, QStringLiteral("Depth"),
                             &DorvDimensionsCollectionClass::CreateAndAddDepth, dimensions);
        ReadLegacyDimensions(file, name, QStringLiteral("Width"),
                             &DorvDimensionsCollectionClass::CreateAndAddWidth, dimensions);
        material->RenumberComponents();
        material->UpdateNormalisationData();
        for (int i = 1; i <= material->GetnumberOfGrades(); ++i) {
            material->GetGrade(i)->LoadNormalisationDataFromFile(file);
        }
        ReadLegacyDisplayFormat(file, *material);
        if (progress) {
            progress->SetPosition(++done);
        }
    }
}

// -------------------- Loading --------------------

std::unique_ptr<C> LoadTimberMaterialCollection(DorvObjectClass* parent, const QString& folder,
                                                const LoadMaterialCollectionRecord& options,
                                                DorvProgressClass* progress)
{
    auto catalogue = DorvCreate<C>(parent);
    const QString ownName = C::FileNameFor(options.MaterialCodeType);
    const QString fileName = FindFileIgnoringCase(folder, ownName);
    if (fileName.isEmpty()) {
        return catalogue;
    }
    if (progress) {
        progress->SetCaption(QStringLiteral("Loading timber material data"));
    }
    std::unique_ptr<C> read =
        ReadCatalogueFile(fileName, *catalogue, parent, progress, QStringLiteral("timber catalogue"));
    read->RenumberComponents();
    read->SetDataPaths(folder, folder, ownName);
    read->ReSetModified();
    return read;
}
