#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "common/geometry/face.h"
#include "materials/manufactured_code.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// A timber material for the codes: its family and rates, and the codes it owns.
class CodeTestMaterial : public DorvObjectClass, public DorvManufacturedCodeMaterial
{
public:
    using DorvObjectClass::DorvObjectClass;

    TimberType GettypeOfTimber() const override { return type; }
    double GetmaterialCostPerTonne() const override { return costPerTonne; }
    double GetmaterialEmbodiedEnergy() const override { return energyPerKg; }

    template <class T = TimberIBeamCodeClass>
    T* AddCode()
    {
        auto code = DorvCreate<T>(this);
        T* added = code.get();
        codes.Add(std::move(code));
        return added;
    }

    TimberType type = MIB;
    double costPerTonne = 0;
    double energyPerKg = 0;
    ManufacturedCodeListClass codes{this};
};

struct Section
{
    int32_t depth;
    int32_t flangeTop;
    int32_t flangeBottom;
    int32_t flangeWidth;
    double webThick;
};

void SetSection(CommonManufacturedCodeClass& code, const Section& section)
{
    code.Setdepth(section.depth);
    code.SetflangeDepthTop(section.flangeTop);
    code.SetflangeDepthBottom(section.flangeBottom);
    code.SetflangeWidth(section.flangeWidth);
    code.SetwebThick(section.webThick);
}

// Every capacity the checks ask for, positive.
ManufacturedPropertiesRecord Capacities(double value)
{
    ManufacturedPropertiesRecord record;
    record.MomentMax = record.ShearMax = record.EndReactMax = value;
    record.InterReactMaxNoStiff = record.InterReactMaxStiff = record.F_B = value;
    return record;
}

// A code that passes every check.
void MakeValid(CommonManufacturedCodeClass& code)
{
    SetSection(code, {240, 45, 45, 58, 10});
    code.SetEI(400);
    code.SetGJ(1);
    code.SetGAW(2);
    code.SetworkingStressData(Capacities(5));
    code.SetlimitStateData(Capacities(6));
    code.Setweight(4.2);
}

std::vector<std::pair<float, float>> CornersOf(const DorvFaceClass& face)
{
    std::vector<std::pair<float, float>> corners;
    for (int i = 1; i <= face.GetnumberOfFacePoints(); ++i) {
        const TPoint3D& point = face.GetFacePoint(i)->Getpoint();
        EXPECT_EQ(point.X, 0);
        corners.emplace_back(point.Y, point.Z);
    }
    return corners;
}

} // namespace

TEST(ManufacturedCode, SectionValuesOfAnIBeam)
{
    struct Case
    {
        Section section;
        int32_t flangeDepthMin;
        double webDepth;
        double area;
        double perimeter;
        double iyy;
    };
    const Case cases[] = {
        // Flanges 45: the let-in is half of 45 = 22.5, capped at 12, so the web is 240 - 90 + 2 × 12 =
        // 174 deep. Area 150 × 10 + 58 × 90 = 1500 + 5220 = 6720. Perimeter 2 × (240 + 2 × 58 - 10) =
        // 692. Iyy = 10³ × 150 / 12 + 90 × 58³ / 12 = 12500 + 90 × 195112 / 12 = 12500 + 1463340 =
        // 1475840.
        {{240, 45, 45, 58, 10}, 45, 174, 6720, 692, 1475840},
        // Flanges 20 (top) and 36: the smaller is 20, its half 10 is under the cap, so the web is
        // 240 - 56 + 2 × 10 = 204. Area 184 × 10 + 58 × 56 = 1840 + 3248 = 5088. Iyy = 1000 × 184 / 12 +
        // 56 × 195112 / 12 = 15333.33 + 910522.67 = 925856.
        {{240, 20, 36, 58, 10}, 20, 204, 5088, 692, 925856},
    };
    for (const Case& c : cases) {
        auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
        SetSection(*code, c.section);
        EXPECT_EQ(code->GetflangeDepthMin(), c.flangeDepthMin);
        EXPECT_DOUBLE_EQ(code->GetwebDepth(), c.webDepth);
        EXPECT_DOUBLE_EQ(code->GetsectionArea(), c.area);
        EXPECT_DOUBLE_EQ(code->GetoutsidePerimeter(), c.perimeter);
        EXPECT_NEAR(code->GetIyy(), c.iyy, 1e-6);
        EXPECT_DOUBLE_EQ(code->GetactualWidth(), c.section.flangeWidth);
        EXPECT_DOUBLE_EQ(code->GetactualDepth(), c.section.depth);
    }
    // A code without a section of its own has none.
    auto plain = DorvCreate<ManufacturedCodeClass>(nullptr);
    plain->Setdepth(240);
    EXPECT_EQ(plain->GetsectionArea(), 0);
    EXPECT_EQ(plain->GetoutsidePerimeter(), 0);
}

TEST(ManufacturedCode, ValidationNamesTheFirstFailingValue)
{
    auto message = [](const char* name) {
        return QStringLiteral("The value for ") + QString::fromUtf8(name) +
               QStringLiteral(" must be greater than 0.");
    };
    using Change = void (*)(CommonManufacturedCodeClass&);
    struct Case
    {
        Change change;
        const char* failing;
    };
    // Each step starts from a valid code and breaks one value; the earlier checks win over later ones.
    const Case cases[] = {
        {[](CommonManufacturedCodeClass& c) { c.Setdepth(0); }, "depth"},
        {[](CommonManufacturedCodeClass& c) { c.SetflangeWidth(0); }, "flange width"},
        {[](CommonManufacturedCodeClass& c) { c.SetflangeDepthTop(0); }, "flange depth top"},
        {[](CommonManufacturedCodeClass& c) { c.SetflangeDepthBottom(-1); }, "flange depth bottom"},
        {[](CommonManufacturedCodeClass& c) { c.SetwebThick(0); }, "web thickness"},
        {[](CommonManufacturedCodeClass& c) { c.SetEI(0); }, "working stress EI"},
        {[](CommonManufacturedCodeClass& c) { c.SetGJ(-1); }, "working stress GJ"},
        {[](CommonManufacturedCodeClass& c) { c.SetGAW(0); }, "working stress GAW"},
        {[](CommonManufacturedCodeClass& c) { c.SetY_Mod(0); }, "E flange"},
        {[](CommonManufacturedCodeClass& c) {
             auto record = c.GetworkingStressData();
             record.EndReactMax = 0;
             c.SetworkingStressData(record);
         },
         "working stress maximum end reaction"},
        {[](CommonManufacturedCodeClass& c) {
             auto record = c.GetworkingStressData();
             record.F_B = 0;
             c.SetworkingStressData(record);
         },
         "working stress F'b flange"},
        // The I-section's checks pass before the base's weight is asked for.
        {[](CommonManufacturedCodeClass& c) {
             c.Setweight(0);
             auto record = c.GetlimitStateData();
             record.MomentMax = 0;
             c.SetlimitStateData(record);
         },
         "self weight"},
        {[](CommonManufacturedCodeClass& c) {
             auto record = c.GetlimitStateData();
             record.InterReactMaxStiff = 0;
             c.SetlimitStateData(record);
         },
         "limit state maximum internal reaction with web stiffner"},
        {[](CommonManufacturedCodeClass& c) {
             auto record = c.GetlimitStateData();
             record.InterReactMaxNoStiff = -2;
             record.F_B = 0;
             c.SetlimitStateData(record);
         },
         "limit state maximum internal reaction without web stiffner"},
    };
    for (const Case& c : cases) {
        auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
        MakeValid(*code);
        ASSERT_EQ(code->GetValidationMessage(), QString());
        c.change(*code);
        EXPECT_EQ(code->GetValidationMessage(), message(c.failing)) << c.failing;
    }
    // A new I-beam code fails first on its depth; a new base code on its weight.
    EXPECT_EQ(DorvCreate<TimberIBeamCodeClass>(nullptr)->GetValidationMessage(), message("depth"));
    EXPECT_EQ(DorvCreate<ManufacturedCodeClass>(nullptr)->GetValidationMessage(), message("self weight"));
}

TEST(ManufacturedCode, ValidateTellsTheUserAndRecordsTheCode)
{
    RecordingMessageSink sink;
    auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
    code->Setname(QStringLiteral("I240"));
    EXPECT_FALSE(code->Validate(nullptr, nullptr, false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(ValidationErrors().Contains(ManufacturedCodeClass::ValidationCode));

    EXPECT_FALSE(code->Validate(nullptr, nullptr, true));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0],
              QStringLiteral("IBeam code I240 - The value for depth must be greater than 0."));

    MakeValid(*code);
    EXPECT_TRUE(code->Validate(nullptr, nullptr, true));
    EXPECT_FALSE(ValidationErrors().Contains(ManufacturedCodeClass::ValidationCode));
    EXPECT_EQ(sink.messages.size(), 1);
}

TEST(ManufacturedCode, SettersStoreRealChangesOnly)
{
    auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
    // Capacity records compare within 1e-4.
    ManufacturedPropertiesRecord record = code->GetworkingStressData();
    record.MomentMax += 0.00005;
    code->SetworkingStressData(record);
    EXPECT_FALSE(code->Getmodified());
    EXPECT_EQ(code->GetworkingStressData().MomentMax, 0);
    record.MomentMax = 0.0002;
    code->SetworkingStressData(record);
    EXPECT_TRUE(code->Getmodified());
    EXPECT_EQ(code->GetworkingStressData().MomentMax, 0.0002);

    // EI and GJ keep any value that is not exactly equal; the other reals compare within 1e-6.
    auto stiff = DorvCreate<TimberIBeamCodeClass>(nullptr);
    stiff->SetEI(1e-9);
    EXPECT_EQ(stiff->GetEI(), 1e-9);
    EXPECT_TRUE(stiff->Getmodified());
    auto shear = DorvCreate<TimberIBeamCodeClass>(nullptr);
    shear->SetGAW(1e-9);
    EXPECT_EQ(shear->GetGAW(), 0);
    EXPECT_FALSE(shear->Getmodified());
}

TEST(ManufacturedCode, K12NegReadsOneUntilMemberDesignSetsIt)
{
    auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
    EXPECT_EQ(code->GetK12Neg(), 1.0);
    code->SetK12Neg(0.85);
    EXPECT_EQ(code->GetK12Neg(), 0.85);
    code->SetK12Neg(0);
    EXPECT_EQ(code->GetK12Neg(), 1.0);
}

TEST(ManufacturedCode, CostAndEnergyPerMetre)
{
    struct Case
    {
        const char* what;
        bool inMaterial;
        bool applyUserCost;
        double cost;
        double energy;
    };
    // Weight 6.72 kg/m at 2500 per tonne: 6.72 / 1000 × 2500 = 16.8 per metre; energy 6.72 kg/m × 3 MJ/kg =
    // 20.16 MJ/m. User values 11 and 13.
    const Case cases[] = {
        {"from the material's rates, by mass", true, false, 16.8, 20.16},
        {"the user's values", true, true, 11, 13},
        {"outside a material", false, false, 0, 0},
        {"the user's values outside a material", false, true, 11, 13},
    };
    for (const Case& c : cases) {
        auto material = DorvCreate<CodeTestMaterial>(nullptr);
        material->costPerTonne = 2500;
        material->energyPerKg = 3;
        auto loose = DorvCreate<TimberIBeamCodeClass>(nullptr);
        TimberIBeamCodeClass* code = c.inMaterial ? material->AddCode() : loose.get();
        SetSection(*code, {240, 45, 45, 58, 10});
        code->Setweight(6.72);
        code->SetuserCost(11);
        code->SetuserEnergy(13);
        code->SetapplyUserCost(c.applyUserCost);
        EXPECT_NEAR(code->Getcost(), c.cost, 1e-9) << c.what;
        EXPECT_NEAR(code->Getenergy(), c.energy, 1e-9) << c.what;
    }
}

TEST(ManufacturedCode, FileAlwaysCarriesEveryAttributeAndRoundTrips)
{
    auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
    EXPECT_EQ(AttributeNames(*code),
              (QStringList{"Depth", "Weight", "Preference", "UserCost", "UserEnergy", "ApplyUserCost",
                           "BaseLength", "ApplyCalculated", "FlangeWidth", "FlangeDepthTop",
                           "FlangeDepthBottom", "WebThick", "EI", "GJ", "GAW", "Y_Mod"}));
    const QString xml = XmlOf(*code);
    EXPECT_TRUE(xml.contains(QStringLiteral("<WorkingStressData ")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LimitStateData ")));
    EXPECT_TRUE(xml.contains(QStringLiteral("F_B=\"53\"")));

    MakeValid(*code);
    code->Setname(QStringLiteral("I240x58"));
    code->Setpreference(false);
    code->SetK12Neg(0.7);
    ManufacturedPropertiesRecord limit = code->GetlimitStateData();
    limit.MomentMaxPos = 9; // not a file value
    code->SetlimitStateData(limit);
    const auto read = XmlRoundTrip(*code);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Getname(), QStringLiteral("I240x58"));
    EXPECT_EQ(read->GetIyy(), code->GetIyy());
    EXPECT_EQ(read->Getweight(), 4.2);
    EXPECT_FALSE(read->Getpreference());
    EXPECT_EQ(read->GetEI(), 400);
    EXPECT_EQ(read->GetworkingStressData(), Capacities(5));
    EXPECT_EQ(read->GetlimitStateData(), Capacities(6));
    EXPECT_EQ(read->GetK12Neg(), 1.0);

    // A snapshot keeps the whole records and member design's K12.
    const auto copy = SnapshotRoundTrip(*code);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetlimitStateData().MomentMaxPos, 9);
    EXPECT_EQ(copy->GetK12Neg(), 0.7);
    EXPECT_EQ(copy->GetflangeWidth(), 58);
}

TEST(ManufacturedCode, ReadsOlderFiles)
{
    const auto read = ReadXml<TimberIBeamCodeClass>(XmlDocument(
        QStringLiteral("<TimberIBeamCodeClass Name=\"Old\" depth=\"300\" FlangeDepth=\"40\">"
                       "<LimitedStateData MomentMax=\"12.5\" ShearMax=\"7\" F_B=\"40\" NumOfLayers=\"3\"/>"
                       "</TimberIBeamCodeClass>")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Getdepth(), 300);
    EXPECT_EQ(read->GetflangeDepthTop(), 40);
    EXPECT_EQ(read->GetflangeDepthBottom(), 40);
    EXPECT_EQ(read->GetlimitStateData().MomentMax, 12.5);
    EXPECT_EQ(read->GetlimitStateData().ShearMax, 7);
    EXPECT_EQ(read->GetlimitStateData().F_B, 40);
    EXPECT_EQ(read->GetlimitStateData().NumOfLayers, 0);
    EXPECT_EQ(read->GetworkingStressData().F_B, 18);
}

TEST(ManufacturedCode, PasteCopiesWhatBothClassesHold)
{
    auto source = DorvCreate<TimberIBeamCodeClass>(nullptr);
    MakeValid(*source);
    source->Setname(QStringLiteral("S"));
    source->SetK12Neg(0.6);
    source->SetbaseLength(3000);
    source->SetapplyUserCost(true);

    auto same = DorvCreate<TimberIBeamCodeClass>(nullptr);
    source->PastePropertiesTo(*same, true);
    EXPECT_EQ(same->Getname(), QStringLiteral("S"));
    EXPECT_EQ(same->GetIyy(), source->GetIyy());
    EXPECT_EQ(same->GetbaseLength(), 3000);
    EXPECT_TRUE(same->GetapplyUserCost());
    EXPECT_EQ(same->GetlimitStateData(), Capacities(6));
    EXPECT_EQ(same->GetK12Neg(), 1.0);

    // Into a code without the I section only the shared values go.
    auto plain = DorvCreate<ManufacturedCodeClass>(nullptr);
    source->PastePropertiesTo(*plain, true);
    EXPECT_EQ(plain->Getdepth(), 240);
    EXPECT_EQ(plain->Getweight(), 4.2);
    EXPECT_EQ(plain->GetworkingStressData(), Capacities(5));
    EXPECT_EQ(plain->GetK12Neg(), 1.0);
}

TEST(ManufacturedCode, DrawingFacesFollowTheMaterialFamily)
{
    using Corners = std::vector<std::pair<float, float>>;
    struct Case
    {
        TimberType type;
        std::vector<FaceMaterialTypeSet> kinds;
    };
    const Case cases[] = {
        {MIB, {fmt_MIB, fmt_MIB, fmt_MIBFl}},
        {MIBCST, {fmt_MIB, fmt_MIB, fmt_MIBFl}},
        {MTB, {fmt_MTB, fmt_MTB, fmt_MTB, fmt_MTB, fmt_MTBFl}},
        {SST, {}},
        {MCL, {}},
    };
    for (const Case& c : cases) {
        auto material = DorvCreate<CodeTestMaterial>(nullptr);
        material->type = c.type;
        TimberIBeamCodeClass* code = material->AddCode();
        SetSection(*code, {240, 45, 45, 58, 10});
        code->RefreshData();
        ASSERT_EQ(code->numberOfFaces(), static_cast<int>(c.kinds.size())) << EnumName(c.type).toStdString();
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(code->GetFace(static_cast<int>(i) + 1)->GetfaceMaterialType(), c.kinds[i]);
        }
    }

    // I-beam: the web (t 10 in b 58 lies from z 24 to 34) is let 12 mm into each 45 mm flange, so it runs
    // from y 33 to 207, its 174 mm web depth.
    auto material = DorvCreate<CodeTestMaterial>(nullptr);
    TimberIBeamCodeClass* code = material->AddCode();
    SetSection(*code, {240, 45, 45, 58, 10});
    code->RefreshData();
    EXPECT_EQ(CornersOf(*code->GetFace(1)),
              (Corners{{0, 0}, {45, 0}, {45, 24}, {33, 24}, {33, 34}, {45, 34}, {45, 58}, {0, 58}, {0, 0}}));
    EXPECT_EQ(CornersOf(*code->GetFace(3)), (Corners{{33, 24}, {207, 24}, {207, 34}, {33, 34}, {33, 24}}));
    // TecBeam: the web runs the full depth and is drawn in 2D only.
    material->type = MTB;
    code->SetToRedraw();
    code->RefreshData();
    EXPECT_EQ(CornersOf(*code->GetFace(5)), (Corners{{0, 24}, {240, 24}, {240, 34}, {0, 34}, {0, 24}}));
    EXPECT_EQ(code->GetFace(5)->GetfaceType(), fct_For2D);
    EXPECT_EQ(CornersOf(*code->GetFace(4)), (Corners{{195, 34}, {240, 34}, {240, 58}, {195, 58}, {195, 34}}));

    // Outside a material there is nothing to draw.
    auto loose = DorvCreate<TimberIBeamCodeClass>(nullptr);
    SetSection(*loose, {240, 45, 45, 58, 10});
    loose->RefreshData();
    EXPECT_EQ(loose->numberOfFaces(), 0);
}

TEST(ManufacturedCode, WebStiffenersSitEachSideOfTheCentredWeb)
{
    auto code = DorvCreate<TimberIBeamCodeClass>(nullptr);
    SetSection(*code, {240, 45, 30, 58, 10});
    DorvFaceListClass faces(code.get());
    code->UpdateWebStiffnerFacePoints(faces, 20);
    ASSERT_EQ(faces.count(), 2);
    // Between the flanges (y 30 to 195), moved down by half of 240: y -90 to 75; the web face at z ±5,
    // the stiffener's outer face 20 further out.
    using Points = std::vector<std::pair<float, float>>;
    EXPECT_EQ(CornersOf(*faces.GetItem(1)), (Points{{-90, 5}, {75, 5}, {75, 25}, {-90, 25}, {-90, 5}}));
    EXPECT_EQ(CornersOf(*faces.GetItem(2)), (Points{{75, -5}, {-90, -5}, {-90, -25}, {75, -25}, {75, -5}}));
    EXPECT_EQ(faces.GetItem(1)->GetfaceType(), fct_For3D);
}
