#include <gtest/gtest.h>

#include "common/core/object.h"
#include "platform/ini_file.h"
#include "test_classes.h"

namespace {

// A chain of three objects, the lowest owned by the middle one, the middle by the top.
struct Chain
{
    std::unique_ptr<TestNodeClass> top = DorvCreate<TestNodeClass>(nullptr);
    TestNodeClass* middle = top->AddItem<TestNodeClass>();
    TestLeafClass* low = middle->AddItem<TestLeafClass>();

    Chain()
    {
        for (DorvObjectClass* o :
             {static_cast<DorvObjectClass*>(top.get()), static_cast<DorvObjectClass*>(middle),
              static_cast<DorvObjectClass*>(low)}) {
            o->Setcalculated(true);
        }
    }
};

// A model class whose object part does not start the object, so that its object part and its own part
// lie at different addresses.
class ExtraPart
{
public:
    virtual ~ExtraPart() = default;
    int extra = 7;
};

class OffsetObjectClass : public ExtraPart, public DorvObjectClass
{
public:
    OffsetObjectClass(DorvCreateKey key, DorvObjectClass* parent) : DorvObjectClass(key, parent) {}
};

class DerivedOffsetObjectClass : public OffsetObjectClass
{
public:
    using OffsetObjectClass::OffsetObjectClass;
};

} // namespace

TEST(DorvObject, ConstructionSetsDefaultsAndMarksNothing)
{
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    EXPECT_EQ(leaf->Getname(), "Leaf") << "the class default name";
    EXPECT_EQ(leaf->Getcolor(), 0x00FF00) << "the class default colour";
    EXPECT_TRUE(leaf->GetmodifySelf());
    EXPECT_TRUE(leaf->GetmodifyParent());
    EXPECT_TRUE(leaf->Getvisible());
    EXPECT_FALSE(leaf->Getmodified());
    EXPECT_FALSE(leaf->GetjustModified());
    EXPECT_FALSE(leaf->Getcalculated());
    EXPECT_FALSE(leaf->Getselected());
    EXPECT_FALSE(leaf->Getprocess());
    EXPECT_EQ(leaf->GetsaveNumber(), 0);
    EXPECT_EQ(leaf->Getnumber(), 0);
    EXPECT_EQ(leaf->Getparent(), nullptr);

    const auto plain = DorvCreate<DorvObjectClass>(nullptr);
    EXPECT_EQ(plain->Getname(), "");
    EXPECT_EQ(plain->Getcolor(), 0xFF0000) << "blue in 0x00BBGGRR order";
}

TEST(DorvObject, SetModifiedTravelsUpTheChainAndSetsJustModified)
{
    Chain chain;
    chain.low->SetModified();
    for (DorvObjectClass* o :
         {static_cast<DorvObjectClass*>(chain.top.get()), static_cast<DorvObjectClass*>(chain.middle),
          static_cast<DorvObjectClass*>(chain.low)}) {
        EXPECT_TRUE(o->Getmodified());
        EXPECT_TRUE(o->GetjustModified());
    }
}

TEST(DorvObject, SetModifiedWithoutModifySelfChangesNothing)
{
    Chain chain;
    chain.low->SetmodifySelf(false);
    chain.low->SetModified();
    chain.low->SetToCalculate();
    EXPECT_FALSE(chain.low->Getmodified());
    EXPECT_FALSE(chain.low->GetjustModified());
    EXPECT_TRUE(chain.low->Getcalculated());
    EXPECT_FALSE(chain.middle->Getmodified());
    EXPECT_TRUE(chain.middle->Getcalculated());
    EXPECT_FALSE(chain.top->Getmodified());
}

TEST(DorvObject, SetModifiedStopsAtAnObjectWithoutModifyParent)
{
    Chain chain;
    chain.middle->SetmodifyParent(false);
    chain.low->SetModified();
    chain.low->SetToCalculate();
    EXPECT_TRUE(chain.low->Getmodified());
    EXPECT_TRUE(chain.middle->Getmodified()) << "the object itself is marked";
    EXPECT_TRUE(chain.middle->GetjustModified());
    EXPECT_FALSE(chain.middle->Getcalculated());
    EXPECT_FALSE(chain.top->Getmodified()) << "its parents are not";
    EXPECT_FALSE(chain.top->GetjustModified());
    EXPECT_TRUE(chain.top->Getcalculated());
}

TEST(DorvObject, SetToCalculateClearsCalculatedUpTheChain)
{
    Chain chain;
    chain.low->SetToCalculate();
    EXPECT_FALSE(chain.low->Getcalculated());
    EXPECT_FALSE(chain.middle->Getcalculated());
    EXPECT_FALSE(chain.top->Getcalculated());
    EXPECT_FALSE(chain.top->Getmodified()) << "to be calculated is not modified";
}

TEST(DorvObject, SetToCalculateStopsAtAnAncestorAlreadyToBeCalculated)
{
    Chain chain;
    chain.middle->Setcalculated(false);
    chain.low->SetToCalculate();
    EXPECT_FALSE(chain.low->Getcalculated());
    // The middle one told the top when it was marked; here the top was calculated since.
    EXPECT_TRUE(chain.top->Getcalculated());
}

TEST(DorvObject, SetToRedrawOnAPlainObjectChangesNoField)
{
    Chain chain;
    DorvStream before;
    chain.top->SaveIt(before);
    chain.low->SetToRedraw();
    DorvStream after;
    chain.top->SaveIt(after);
    EXPECT_EQ(before.data(), after.data());
}

TEST(DorvObject, SetnameMarksOnlyARealChange)
{
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    leaf->Setname(QStringLiteral("Beam"));
    EXPECT_TRUE(leaf->Getmodified());
    EXPECT_TRUE(leaf->GetjustModified());

    leaf->ReSetModified();
    leaf->SetjustModified(false);
    leaf->Setname(QStringLiteral("Beam"));
    EXPECT_FALSE(leaf->Getmodified()) << "the same name again is no change";
    EXPECT_FALSE(leaf->GetjustModified());

    leaf->Setname(QStringLiteral("BEAM"));
    EXPECT_TRUE(leaf->Getmodified()) << "a change of letter case is a change";
    EXPECT_EQ(leaf->Getname(), "BEAM");
}

TEST(DorvObject, SetnameKeepsTheFirst80Characters)
{
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    QString name;
    for (int i = 0; i < 100; ++i) {
        name += QChar(u'a' + i % 26);
    }
    leaf->Setname(name);
    EXPECT_EQ(leaf->Getname(), name.left(80));
}

TEST(DorvObject, SetcolorMarksNothingAndHasChangedFollowsTheDefault)
{
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    EXPECT_FALSE(leaf->GethasChanged());
    leaf->Setcolor(0x0000FF);
    EXPECT_FALSE(leaf->Getmodified());
    EXPECT_TRUE(leaf->GethasChanged());
    leaf->Setcolor(leaf->GetDefaultColor());
    EXPECT_FALSE(leaf->GethasChanged());
}

TEST(DorvObject, GetParentFindsTheFirstAncestorOfAClassButNeverItself)
{
    Chain chain;
    // The middle node matches TestNodeClass, but it is the object itself when asked of itself.
    EXPECT_EQ(chain.low->GetParent<TestNodeClass>(), chain.middle);
    EXPECT_EQ(chain.middle->GetParent<TestNodeClass>(), chain.top.get());
    EXPECT_EQ(chain.top->GetParent<TestNodeClass>(), nullptr);
    EXPECT_EQ(chain.middle->GetParent<TestLeafClass>(), nullptr);

    // By class reference, a subclass of the class asked for matches too.
    auto sub = DorvCreate<TestSubNodeClass>(nullptr);
    TestLeafClass* leaf = sub->AddItem<TestLeafClass>();
    EXPECT_EQ(leaf->GetParent(DorvClassOf<TestNodeClass>()), sub.get());
    EXPECT_EQ(leaf->GetParent(DorvClassOf<DorvObjectClass>()), sub.get());
    EXPECT_EQ(sub->GetParent(DorvClassOf<TestSubNodeClass>()), nullptr);
}

TEST(DorvObject, EmptyBoundingRectVanishesInAUnion)
{
    const auto plain = DorvCreate<DorvObjectClass>(nullptr);
    const TDorvRectF marker = plain->GetboundingRect();
    EXPECT_EQ(marker, TDorvRectF::Create(100000, -100000, -100000, 100000));
    const TDorvRectF extent = TDorvRectF::Create(0, 10, 20, 0);
    bool nonEmpty = false;
    EXPECT_EQ(TDorvRectF::Union(marker, extent, &nonEmpty), extent);
    EXPECT_TRUE(nonEmpty);
    EXPECT_EQ(plain->GetboundingVolume(),
              TDorvVolumeF::Create(100000, -100000, -100000, -100000, 100000, 100000));
}

TEST(DorvObject, PastePropertiesToCopiesNameAndColourAndEmptiesTheTargetsLists)
{
    const auto source = DorvCreate<TestNodeClass>(nullptr);
    source->Setname(QStringLiteral("J1"));
    source->Setcolor(0x123456);
    const auto target = DorvCreate<TestNodeClass>(nullptr);
    target->AddItem<TestLeafClass>();

    source->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->Getname(), "");
    EXPECT_EQ(target->Getcolor(), 0x123456);
    EXPECT_EQ(target->items->count(), 0);
    EXPECT_FALSE(target->Getmodified()) << "a colour carries no change mark";

    source->PastePropertiesToUndoRedo(*target);
    EXPECT_EQ(target->Getname(), "J1");
    EXPECT_TRUE(target->Getmodified());
}

TEST(DorvObject, LoadFromIniFileReadsTheNumberedSection)
{
    const DorvIniFile ini = DorvIniFile::FromText(QStringLiteral("[Wall3DrvObjectClass]\r\n"
                                                                 "name = North wall\r\n"
                                                                 "SaveNumber=12\r\n"));
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    leaf->Setnumber(3);
    leaf->LoadFromIniFile(ini, QStringLiteral("Wall"));
    EXPECT_EQ(leaf->Getname(), "North wall");
    EXPECT_EQ(leaf->GetsaveNumber(), 12);

    const auto missing = DorvCreate<TestLeafClass>(nullptr);
    missing->Setnumber(4);
    missing->LoadFromIniFile(ini, QStringLiteral("Wall"));
    EXPECT_EQ(missing->Getname(), "") << "a missing section leaves the name empty";
    EXPECT_EQ(missing->GetsaveNumber(), 0);
}

TEST(DorvColor, IsStoredBlueGreenRedWithRedInTheLowByte)
{
    // The base default 0xFF0000 is pure blue.
    EXPECT_EQ(ColorToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorToQColor(0x0080FF), QColor(255, 128, 0));
    EXPECT_EQ(QColorToColor(QColor(255, 128, 0)), 0x0080FF);
}

// The kept answer of the class test is that of dynamic_cast whatever classes come in turn, for classes
// whose own part lies away from their object part as well.
TEST(DorvObject, CastByClassAnswersAsDynamicCastWhateverComesInTurn)
{
    const auto node = DorvCreate<TestNodeClass>(nullptr);
    const auto leaf = DorvCreate<TestLeafClass>(nullptr);
    const auto offset = DorvCreate<OffsetObjectClass>(nullptr);
    const auto derived = DorvCreate<DerivedOffsetObjectClass>(nullptr);
    const auto otherDerived = DorvCreate<DerivedOffsetObjectClass>(nullptr);
    DorvObjectClass* const sequence[] = {node.get(),         offset.get(), offset.get(), derived.get(),
                                         otherDerived.get(), leaf.get(),   leaf.get(),   node.get(),
                                         derived.get(),      nullptr,      offset.get()};
    for (DorvObjectClass* object : sequence) {
        EXPECT_EQ(DorvCast<OffsetObjectClass>(object), dynamic_cast<OffsetObjectClass*>(object));
        EXPECT_EQ(DorvCast<DerivedOffsetObjectClass>(object),
                  dynamic_cast<DerivedOffsetObjectClass*>(object));
        EXPECT_EQ(DorvCast<TestNodeClass>(object), dynamic_cast<TestNodeClass*>(object));
    }
    EXPECT_NE(static_cast<void*>(DorvCast<OffsetObjectClass>(static_cast<DorvObjectClass*>(derived.get()))),
              static_cast<void*>(static_cast<DorvObjectClass*>(derived.get())))
        << "the object part lies away from the class's own";
    EXPECT_EQ(DorvCast<OffsetObjectClass>(static_cast<DorvObjectClass*>(derived.get()))->extra, 7);
}
