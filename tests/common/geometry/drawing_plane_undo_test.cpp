#include <gtest/gtest.h>

#include "common/core/undo_controller.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/drawing_plane_undo.h"

#include <QStringList>

#include <memory>

namespace {

// The least plan model: an object owning a drawing-plane list.
class PlanModelStub : public DorvObjectClass, public DorvDrawingPlaneOwner
{
public:
    using DorvObjectClass::DorvObjectClass;

    DorvDrawingPlaneListClass planes{this};
    int fixUps = 0;

    DorvDrawingPlaneListClass& GetdrawingPlanes() override { return planes; }
    DorvObjectClass& GetdrawingPlaneOwnerObject() override { return *this; }

    DorvDrawingPlaneClass& AddPlane(const QString& name)
    {
        auto plane = DorvDrawingPlaneClass::CreatePlane(this);
        plane->Setname(name);
        DorvDrawingPlaneClass& added = *plane;
        planes.Add(std::move(plane));
        return added;
    }
    QStringList PlaneNames() const
    {
        QStringList names;
        for (int index = 1; index <= planes.count(); ++index) {
            names << planes.GetItem(index)->Getname();
        }
        return names;
    }

    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override { planes.TakeIfOfClass(object); }
    void RenumberComponents() override { planes.RenumberItems(); }
    void FixUp() override
    {
        ++fixUps;
        for (int index = 1; index <= planes.count(); ++index) {
            planes.GetItem(index)->FixUp();
        }
    }
};

class DrawingPlaneUndo : public ::testing::Test
{
protected:
    // The dialog's order: push the command with the user's depth, then take the snapshot.
    DorvBracingEditorsCommand& PushSnapshot(DorvUndoRedoEditorsTypeSet kind = urest_DrawingPlanes)
    {
        auto* command =
            controller.DoCommand(std::make_unique<DorvBracingEditorsCommand>(model.get(), kind), 3);
        command->SetUndoValue(model.get());
        return *command;
    }

    std::unique_ptr<PlanModelStub> model = DorvCreate<PlanModelStub>(nullptr);
    TController controller;
};

TEST_F(DrawingPlaneUndo, UndoRemovesThePlanesAddedSinceAndRedoBringsThemBack)
{
    model->AddPlane(QStringLiteral("Ground floor"));
    PushSnapshot();
    DorvDrawingPlaneClass& first = model->AddPlane(QStringLiteral("First floor"));
    first.SetplanType(dpt_YZPlane);
    model->AddPlane(QStringLiteral("Roof"));

    controller.Undo(model.get());
    ASSERT_EQ(model->PlaneNames(), QStringList{QStringLiteral("Ground floor")});
    const DorvDrawingPlaneClass* ground = model->planes.GetItem(1);
    EXPECT_EQ(ground->Getparent(), model.get());
    EXPECT_EQ(ground->Getnumber(), 1);
    EXPECT_GE(model->fixUps, 1) << "the restored planes are re-linked";

    controller.Redo(model.get());
    EXPECT_EQ(model->PlaneNames(), (QStringList{QStringLiteral("Ground floor"), QStringLiteral("First floor"),
                                                QStringLiteral("Roof")}));
    const DorvDrawingPlaneClass* redone = model->planes.GetItem(2);
    EXPECT_EQ(redone->GetplanType(), dpt_YZPlane);
    EXPECT_EQ(redone->Getnumber(), 2);
    // A YZ plane's normal is (-1, 0, 0): its axes came back with it.
    EXPECT_NEAR(redone->Getnormal().X, -1, 1e-9);

    // Undo again after the redo: back to the snapshot once more.
    controller.Undo(model.get());
    EXPECT_EQ(model->PlaneNames(), QStringList{QStringLiteral("Ground floor")});
}

TEST_F(DrawingPlaneUndo, UndoBringsBackRemovedPlanesAndTheirSettings)
{
    DorvDrawingPlaneClass& ground = model->AddPlane(QStringLiteral("Ground floor"));
    ground.SetratioType(rt_100);
    model->AddPlane(QStringLiteral("Section A"));
    PushSnapshot();
    model->planes.Delete(1);
    model->planes.GetItem(1)->SetprintLandscape(true);

    controller.Undo(model.get());
    ASSERT_EQ(model->PlaneNames(),
              (QStringList{QStringLiteral("Ground floor"), QStringLiteral("Section A")}));
    EXPECT_EQ(model->planes.GetItem(1)->GetratioType(), rt_100);
    EXPECT_FALSE(model->planes.GetItem(2)->GetprintLandscape());
}

TEST_F(DrawingPlaneUndo, AnEmptyListIsAValidSnapshot)
{
    PushSnapshot();
    model->AddPlane(QStringLiteral("Ground floor"));
    controller.Undo(model.get());
    EXPECT_TRUE(model->planes.isEmpty());
    controller.Redo(model.get());
    EXPECT_EQ(model->PlaneNames(), QStringList{QStringLiteral("Ground floor")});
}

// A command that was never given its snapshot, one of another kind, and one used with a model that has
// no drawing planes leave the planes as they are.
TEST_F(DrawingPlaneUndo, NothingIsRestoredWithoutASnapshotOfTheDrawingPlanes)
{
    model->AddPlane(QStringLiteral("Ground floor"));
    controller.DoCommand(std::make_unique<DorvBracingEditorsCommand>(model.get(), urest_DrawingPlanes), 3);
    PushSnapshot(urest_BracingFloors);
    model->AddPlane(QStringLiteral("Roof"));
    const QStringList both{QStringLiteral("Ground floor"), QStringLiteral("Roof")};

    controller.Undo(model.get()); // another kind: no scope registered for this model
    EXPECT_EQ(model->PlaneNames(), both);
    controller.Undo(model.get()); // no snapshot taken
    EXPECT_EQ(model->PlaneNames(), both);
    controller.Redo(model.get());
    EXPECT_EQ(model->PlaneNames(), both);

    const auto other = DorvCreate<DorvDrawingPlaneClass>(nullptr);
    DorvBracingEditorsCommand command(other.get(), urest_DrawingPlanes);
    command.SetUndoValue(other.get());
    EXPECT_EQ(command.p_UndoStream.size(), 0);
    command.Reverse(model.get());
    EXPECT_EQ(model->PlaneNames(), both);
}

} // namespace
